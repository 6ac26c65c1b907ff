#include "check/code_reference.h"

#include <array>
#include <vector>

#include "check/il_words.h"
#include "listing/accessor_block_chunk.h"
#include "listing/class_chunk.h"
#include "listing/method_chunk.h"

namespace {

enum class Operand { Method, Call, Field, FieldStore, Type, Token, Override };

struct Instruction {
  std::string_view opcode;
  Operand operand;
};

constexpr std::array<Instruction, 27> kInstructions{{
    {"call", Operand::Call},        {"callvirt", Operand::Method},     {"newobj", Operand::Method},
    {"ldftn", Operand::Method},     {"ldvirtftn", Operand::Method},    {"jmp", Operand::Method},
    {"ldfld", Operand::Field},      {"ldflda", Operand::FieldStore},   {"stfld", Operand::FieldStore},
    {"ldsfld", Operand::Field},     {"ldsflda", Operand::FieldStore},  {"stsfld", Operand::FieldStore},
    {"ldtoken", Operand::Token},    {"box", Operand::Type},            {"unbox", Operand::Type},
    {"unbox.any", Operand::Type},   {"castclass", Operand::Type},      {"isinst", Operand::Type},
    {"newarr", Operand::Type},      {"initobj", Operand::Type},        {"ldobj", Operand::Type},
    {"stobj", Operand::Type},       {"cpobj", Operand::Type},          {"sizeof", Operand::Type},
    {"mkrefany", Operand::Type},    {"refanyval", Operand::Type},      {"constrained.", Operand::Type},
}};

// Accessor lines of properties and events name a method each.
constexpr std::array<std::string_view, 6> kAccessors{".get", ".set", ".addon", ".removeon", ".fire", ".other"};

bool IsPrimitive(std::string_view word) {
  static constexpr std::array<std::string_view, 19> kPrimitives{
      "void",   "bool",   "char",    "int8",    "int16",   "int32",  "int64",    "uint8",  "uint16", "uint32",
      "uint64", "float32", "float64", "string", "object", "typedref", "native", "unsigned", "int"};
  for (std::string_view primitive : kPrimitives) {
    if (word == primitive) return true;
  }
  return false;
}

// The definition name of a type that the listing itself must declare, from
// one word without its class/valuetype keyword; none for anything else.
std::optional<std::string> OwnTypeName(std::string_view word) {
  // A leading [ means a name in another assembly, as in [mscorlib]System.Type, and a leading ! a
  // generic parameter.
  if (word.empty() || word[0] == '[' || word[0] == '!' || IsPrimitive(word)) return std::nullopt;
  char last = word.back();
  if (last == ']' || last == '&' || last == '*' || FindTopLevel(word, "(") != std::string_view::npos) {
    return std::nullopt;
  }
  std::string name = DefinitionName(word);
  // Bare angle brackets are dropped as generic arguments, so <Module>, which holds the global
  // members, comes out empty unless it was quoted; both spellings are refused.
  if (name.empty() || name == "<Module>") return std::nullopt;
  return name;
}

// Drops what follows an element type: [], [0...,0...], &, *.
std::string_view ElementType(std::string_view word) {
  while (!word.empty()) {
    char last = word.back();
    if (last == '&' || last == '*') {
      word.remove_suffix(1);
    } else if (last == ']') {
      size_t open = word.rfind('[');
      // Without a [ the word would not get shorter and the loop would not end; a [ at the very
      // start would leave no type name.
      if (open == std::string_view::npos || open == 0) return word;
      word = word.substr(0, open);
    } else {
      break;
    }
  }
  return word;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Plain loops rather than find_first_not_of, which looks each byte up in
// the set by a call: this runs on every line of the code checked.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Where the first space or tab stands, or npos.
size_t WordEnd(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' || text[i] == '\t') return i;
  }
  return std::string_view::npos;
}

std::optional<CodeReference> ReadOperand(std::string_view operand, Operand kind) {
  switch (kind) {
    case Operand::Method:
      return ReadMemberReference(operand, CodeReference::Kind::Method);
    case Operand::Call: {
      auto reference = ReadMemberReference(operand, CodeReference::Kind::Method);
      // A static method has no override to pass over.
      if (reference) reference->direct = Trimmed(operand).starts_with("instance ");
      return reference;
    }
    case Operand::Field:
      return ReadMemberReference(operand, CodeReference::Kind::Field);
    case Operand::FieldStore: {
      auto reference = ReadMemberReference(operand, CodeReference::Kind::Field);
      if (reference) reference->writes = true;
      return reference;
    }
    case Operand::Type:
      return ReadTypeReference(operand);
    case Operand::Token: {
      std::vector<std::string_view> words = TopLevelWords(operand);
      if (!words.empty() && words[0] == "method") {
        return ReadMemberReference(operand.substr(operand.find("method") + 6), CodeReference::Kind::Method);
      }
      if (!words.empty() && words[0] == "field") {
        return ReadMemberReference(operand.substr(operand.find("field") + 5), CodeReference::Kind::Field);
      }
      return ReadTypeReference(operand);
    }
    case Operand::Override: {
      std::vector<std::string_view> words = TopLevelWords(operand);
      std::optional<CodeReference> reference;
      if (!words.empty() && words[0] == "method") {
        reference = ReadMemberReference(operand.substr(operand.find("method") + 6), CodeReference::Kind::Method);
      } else if (words.size() == 1) {
        // The short form names the method without its signature.
        reference = ReadMemberReference(operand, CodeReference::Kind::Field);
        if (reference) reference->kind = CodeReference::Kind::Method;
      }
      if (reference) reference->overrides = true;
      return reference;
    }
  }
  return std::nullopt;
}

// The operand kind and operand of a line that makes a reference: an
// instruction ("IL_0001:  call ..."), an ".override" or an accessor line.
std::optional<std::pair<Operand, std::string_view>> ReferenceLine(std::string_view line) {
  line = Trimmed(line);
  if (line.starts_with("IL_")) {
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view rest = Trimmed(line.substr(colon + 1));
    size_t end = WordEnd(rest);
    std::string_view opcode = rest.substr(0, end);
    for (const Instruction& instruction : kInstructions) {
      if (opcode == instruction.opcode) {
        // The operand keeps its leading blanks. An opcode that ends the line gets an empty
        // operand, as substr at npos would throw.
        return std::pair{instruction.operand, end == std::string_view::npos ? std::string_view{} : rest.substr(end)};
      }
    }
    return std::nullopt;
  }
  size_t end = WordEnd(line);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view keyword = line.substr(0, end);
  if (keyword == ".override") return std::pair{Operand::Override, line.substr(end)};
  for (std::string_view accessor : kAccessors) {
    if (keyword == accessor) return std::pair{Operand::Method, line.substr(end)};
  }
  return std::nullopt;
}

// Reads the references of a run of lines; an operand whose parameter list
// runs on is taken together with the lines that continue it.
void ScanLines(std::string_view text, const std::function<void(const CodeReference&)>& visit) {
  size_t position = 0;
  auto nextLine = [&]() {
    size_t end = text.find('\n', position);
    // The line keeps its newline; a last line without one runs to the end of the text, and
    // position then equals text.size(), which ends both loops below.
    std::string_view line = text.substr(position, end == std::string_view::npos ? end : end - position + 1);
    position = end == std::string_view::npos ? text.size() : end + 1;
    return line;
  };
  // Holds the joined text that operand points into, so it must outlive the ReadOperand call.
  std::string joined;
  while (position < text.size()) {
    auto found = ReferenceLine(nextLine());
    if (!found) continue;
    std::string_view operand = found->second;
    if (OpenParentheses(operand) > 0) {
      joined.assign(operand);
      // "void Lib::Many(int32," has one open parenthesis; adding "string)" brings the count to 0
      // and gives "void Lib::Many(int32, string)". Lines taken here are not looked at as
      // instructions of their own.
      while (OpenParentheses(joined) > 0 && position < text.size()) {
        joined += ' ';
        joined += Trimmed(nextLine());
      }
      operand = joined;
    }
    // The reference lives just for this call, so a visitor that keeps it must copy it.
    if (auto reference = ReadOperand(operand, found->first)) visit(*reference);
  }
}

}  // namespace

std::optional<CodeReference> ReadMemberReference(std::string_view operand, CodeReference::Kind kind) {
  std::string_view member;
  size_t separator = std::string_view::npos;
  for (std::string_view word : TopLevelWords(operand)) {
    // A :: inside quotes, generic arguments or parameters does not count, so the return type and
    // "instance" are passed over and the word with the member remains.
    size_t at = FindTopLevel(word, "::");
    if (at == std::string_view::npos) continue;
    // Two words with :: leave it open which one is the member.
    if (!member.empty()) return std::nullopt;
    member = word;
    separator = at;
  }
  if (member.empty()) return std::nullopt;
  auto type = OwnTypeName(member.substr(0, separator));
  if (!type) return std::nullopt;
  std::string_view rest = member.substr(separator + 2);
  size_t open = FindTopLevel(rest, "(");
  CodeReference reference = CodeReference::ToMember(kind, std::move(*type), {});
  if (kind == CodeReference::Kind::Method) {
    if (open == std::string_view::npos || rest.back() != ')') return std::nullopt;
    // For "Make<int32>(!!0)" open is 11 and the size 16, so the list is the three bytes "!!0" and
    // the shape "<1>!!". The arity is taken from the name before DefinitionName drops its generic
    // arguments.
    reference.parameters = MethodShape(rest.substr(0, open), ParameterTypes(rest.substr(open + 1, rest.size() - open - 2), false));
    rest = rest.substr(0, open);
  } else if (open != std::string_view::npos) {
    return std::nullopt;
  }
  reference.name = DefinitionName(rest);
  if (reference.name.empty()) return std::nullopt;
  return reference;
}

std::optional<CodeReference> ReadTypeReference(std::string_view operand) {
  std::string_view type;
  for (std::string_view word : TopLevelWords(operand)) {
    if (word == "class" || word == "valuetype") continue;
    // A second word, as in "native int", is no form of a declared type.
    if (!type.empty()) return std::nullopt;
    type = word;
  }
  auto name = OwnTypeName(ElementType(type));
  if (!name) return std::nullopt;
  return CodeReference::ToType(std::move(*name));
}

void ForEachCodeReference(const Chunk& chunk, const std::function<void(const CodeReference&)>& visit) {
  switch (chunk.Kind()) {
    case ChunkKind::Method: {
      const auto& method = static_cast<const MethodChunk&>(chunk);
      // Head and body are scanned apart, so an operand is not joined across them.
      ScanLines(method.headText.view(), visit);
      ScanLines(method.bodyText.view(), visit);
      return;
    }
    case ChunkKind::Property:
    case ChunkKind::Event:
      ScanLines(static_cast<const AccessorBlockChunk&>(chunk).bodyText.view(), visit);
      return;
    default:
      // Children are not entered: the caller must pass each method, property or event itself.
      return;
  }
}

void ForEachMemberReference(const Chunk& chunk, const MemberReferenceVisit& visit) {
  if (chunk.Kind() == ChunkKind::Class) {
    for (const Chunk* child = static_cast<const ClassChunk&>(chunk).first; child; child = child->next) {
      ForEachMemberReference(*child, visit);
    }
    return;
  }
  ForEachCodeReference(chunk, [&](const CodeReference& reference) { visit(chunk, reference); });
}

void ForEachOverride(const MethodChunk& method, const std::function<void(const CodeReference&)>& visit) {
  ScanLines(method.headText.view(), [&](const CodeReference& reference) {
    if (reference.overrides) visit(reference);
  });
}
