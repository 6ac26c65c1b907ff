#include "check/declared_member.h"

#include <algorithm>
#include <vector>

#include "check/il_words.h"
#include "listing/class_chunk.h"
#include "listing/method_chunk.h"

namespace {

// Where the parameter list of a signature begins and ends: the last
// parenthesised group at top level (attribute words such as pinvokeimpl(...)
// and a return type's marshal(...) come before the name, the implementation
// words after the list have none). One pass, with the quotes and brackets
// that FindTopLevel knows: this runs on every signature a lookup reads.
std::optional<std::pair<size_t, size_t>> ParameterList(std::string_view signature) {
  std::optional<std::pair<size_t, size_t>> list;
  int depth = 0;
  char quote = 0;
  for (size_t i = 0; i < signature.size(); ++i) {
    char c = signature[i];
    if (quote) {
      if (c == '\\' && quote == '"') {
        ++i;
      } else if (c == quote) {
        quote = 0;
      }
    } else if (c == '(' && depth == 0) {
      int parentheses = 0;
      size_t close = i;
      for (; close < signature.size(); ++close) {
        if (signature[close] == '(') ++parentheses;
        if (signature[close] == ')' && --parentheses == 0) break;
      }
      if (close == signature.size()) return std::nullopt;
      list = std::pair{i, close};
      i = close;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '<' || c == '(' || c == '[') {
      ++depth;
    } else if (c == '>' || c == ')' || c == ']') {
      depth = std::max(0, depth - 1);
    }
  }
  return list;
}

}  // namespace

namespace {

// Where a method's name and its parameter list stand in its signature.
struct MethodParts {
  size_t nameBegin, open, close;
};

std::optional<MethodParts> FindMethodParts(std::string_view signature) {
  auto list = ParameterList(signature);
  if (!list) return std::nullopt;
  auto [open, close] = *list;
  // The name stands right before the list, after its generic parameters.
  size_t end = open;
  if (end > 0 && signature[end - 1] == '>') {
    int depth = 0;
    while (end > 0) {
      char c = signature[--end];
      if (c == '>') ++depth;
      if (c == '<' && --depth == 0) break;
    }
  }
  size_t begin = end;
  if (begin > 1 && signature[begin - 1] == '\'') {
    begin = signature.rfind('\'', begin - 2);
    if (begin == std::string_view::npos) return std::nullopt;
  } else {
    while (begin > 0 && signature[begin - 1] != ' ' && signature[begin - 1] != '\n' && signature[begin - 1] != '\t') {
      --begin;
    }
  }
  if (begin == open) return std::nullopt;
  return MethodParts{begin, open, close};
}

}  // namespace

std::string ClassPath(const ClassChunk& type) {
  std::string own = ClassName(type);
  if (type.parent && type.parent->Kind() == ChunkKind::Class) {
    return ClassPath(static_cast<const ClassChunk&>(*type.parent)) + "/" + own;
  }
  return own;
}

bool MethodHasWord(std::string_view signature, std::string_view word) {
  auto parts = FindMethodParts(signature);
  return parts && HasWord(signature.substr(0, parts->nameBegin), word);
}

bool ClassHasWord(const ClassChunk& type, std::string_view word) { return HasWord(type.attributes.view(), word); }

BaseClass ReadBaseClass(std::string_view extendsText) {
  std::vector<std::string_view> words = TopLevelWords(extendsText);
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i] != "extends") continue;
    std::string_view base = words[i + 1];
    if ((base == "class" || base == "valuetype") && i + 2 < words.size()) base = words[i + 2];
    if (base.starts_with('[')) {
      std::string_view unqualified = base.substr(base.find(']') + 1);
      bool objectLike = unqualified == "System.Object" || unqualified == "System.ValueType";
      return {objectLike ? BaseClass::Kind::ObjectLike : BaseClass::Kind::OtherAssembly, {}};
    }
    return {BaseClass::Kind::Own, DefinitionName(base)};
  }
  return {};
}

std::vector<std::string> OwnInterfaces(std::string_view extendsText) {
  std::vector<std::string> interfaces;
  bool listed = false;
  for (std::string_view word : TopLevelWords(extendsText)) {
    if (word == "implements") {
      listed = true;
      continue;
    }
    if (word == "extends") listed = false;
    if (!listed || word == "class" || word == "valuetype" || word == ",") continue;
    while (word.ends_with(',')) word.remove_suffix(1);
    while (word.starts_with(',')) word.remove_prefix(1);
    if (word.empty() || word.starts_with('[')) continue;
    std::string name = DefinitionName(word);
    if (!name.empty()) interfaces.push_back(std::move(name));
  }
  return interfaces;
}

std::optional<std::string_view> MethodNameAsWritten(std::string_view signature) {
  auto parts = FindMethodParts(signature);
  if (!parts) return std::nullopt;
  return signature.substr(parts->nameBegin, parts->open - parts->nameBegin);
}

std::optional<MethodDeclaration> ReadMethodDeclaration(std::string_view signature) {
  auto parts = FindMethodParts(signature);
  if (!parts) return std::nullopt;
  auto [begin, open, close] = *parts;
  std::string name = DefinitionName(signature.substr(begin, open - begin));
  if (name.empty()) return std::nullopt;
  return MethodDeclaration{std::move(name), MethodShape(signature.substr(begin, open - begin),
                                                        ParameterTypes(signature.substr(open + 1, close - open - 1), true))};
}

std::optional<std::string_view> PlainClassName(std::string_view header) {
  // One pass with a switch: find_first_of would look each byte up in the
  // set by a call, and every top-level class's header is asked.
  size_t wordBegin = 0;
  for (size_t i = 0; i < header.size(); ++i) {
    switch (header[i]) {
      case '\'':
      case '"':
      case '<':
      case '>':
      case '(':
      case ')':
      case '[':
      case ']':
        return std::nullopt;
      case ' ':
      case '\t':
      case '\r':
      case '\n':
        wordBegin = i + 1;
        break;
      default:
        break;
    }
  }
  if (wordBegin == header.size()) return std::nullopt;
  return header.substr(wordBegin);
}

std::string ClassName(std::string_view header) {
  if (auto plain = PlainClassName(header)) return std::string(*plain);
  std::vector<std::string_view> words = TopLevelWords(header);
  return words.empty() ? std::string() : DefinitionName(words.back());
}

std::string ClassName(const ClassChunk& type) { return ClassName(type.name.view()); }

std::string FieldName(const FieldChunk& field) {
  std::vector<std::string_view> words = TopLevelWords(field.declaration.view());
  if (words.size() >= 2 && words.back() == "at") return DefinitionName(words[words.size() - 2]);
  return DefinitionName(field.name.view());
}

std::optional<CodeReference> DeclaredAs(const Chunk& member) {
  if (member.Kind() == ChunkKind::Class) {
    return CodeReference::ToType(ClassPath(static_cast<const ClassChunk&>(member)));
  }
  if (!member.parent || member.parent->Kind() != ChunkKind::Class) return std::nullopt;
  std::string owner = ClassPath(static_cast<const ClassChunk&>(*member.parent));
  if (member.Kind() == ChunkKind::Field) {
    return CodeReference::ToMember(CodeReference::Kind::Field, owner, FieldName(static_cast<const FieldChunk&>(member)));
  }
  if (member.Kind() != ChunkKind::Method) return std::nullopt;
  auto method = ReadMethodDeclaration(static_cast<const MethodChunk&>(member).rawSignature.view());
  if (!method) return std::nullopt;
  return CodeReference::ToMember(CodeReference::Kind::Method, owner, std::move(method->name),
                                std::move(method->parameters));
}
