#include "check/changed_constants.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "check/declared_member.h"
#include "check/il_words.h"
#include "listing/class_chunk.h"
#include "listing/field_chunk.h"
#include "listing/method_chunk.h"
#include "merge/member_label.h"

namespace {

// An integer as the code loads it: ldc.i4 loads 32 bits, ldc.i8 64.
struct Number {
  bool wide = false;
  uint64_t bits = 0;
  bool operator==(const Number&) const = default;
};

struct NumberHash {
  size_t operator()(const Number& number) const { return std::hash<uint64_t>()(number.bits) ^ number.wide; }
};

// A literal field whose value the release changed.
struct Constant {
  std::string owner;
  std::string label;
  std::string before;
  std::string after;
  std::optional<Number> number;
  // The original's string, as the listing writes it between the quotes.
  std::string text;
};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '=' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  return text;
}

// A written integer: "0x" and hexadecimal digits (the bits), or decimal.
std::optional<uint64_t> ParseInteger(std::string_view text) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.starts_with("0x") || text.starts_with("0X")) {
    auto [at, error] = std::from_chars(text.data() + 2, end, value, 16);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
  }
  int64_t signedValue = 0;
  auto [at, error] = std::from_chars(text.data(), end, signedValue);
  if (error != std::errc() || at != end) return std::nullopt;
  return static_cast<uint64_t>(signedValue);
}

Number Loaded32(int64_t value) { return {false, static_cast<uint32_t>(value)}; }

// The value of an initializer of integer type ("int32(0x0000000A)",
// "int8(0xFD)", "bool(true)") as the code loads it; none for other types.
std::optional<Number> InitializerNumber(std::string_view value) {
  size_t open = value.find('(');
  if (open == std::string_view::npos || !value.ends_with(')')) return std::nullopt;
  std::string_view type = value.substr(0, open);
  std::string_view inside = value.substr(open + 1, value.size() - open - 2);
  if (type == "bool") {
    if (inside == "true") return Loaded32(1);
    if (inside == "false") return Loaded32(0);
    return std::nullopt;
  }
  auto bits = ParseInteger(inside);
  if (!bits) return std::nullopt;
  if (type == "int64" || type == "uint64") return Number{true, *bits};
  if (type == "int8") return Loaded32(static_cast<int8_t>(*bits));
  if (type == "uint8") return Loaded32(static_cast<uint8_t>(*bits));
  if (type == "int16") return Loaded32(static_cast<int16_t>(*bits));
  if (type == "uint16" || type == "char") return Loaded32(static_cast<uint16_t>(*bits));
  if (type == "int32" || type == "uint32") return Loaded32(static_cast<int32_t>(*bits));
  return std::nullopt;
}

// The output's chunks that the run carried from the mod: a value there is
// the mod's, not the release's.
using FromMod = std::unordered_set<const Chunk*>;

void AddIfChanged(const FieldChunk& before, const FieldChunk* found, const std::string& owner,
                  const FromMod& fromMod, std::vector<Constant>& constants) {
  if (!found || fromMod.contains(found)) return;
  std::string_view was = Trimmed(before.initializer.view());
  std::string_view now = Trimmed(found->initializer.view());
  if (was.empty() || now.empty() || was == now) return;
  Constant constant{owner, owner + "::" + FieldName(before), std::string(was), std::string(now), {}, {}};
  if (was.size() > 2 && was.front() == '"' && was.back() == '"') {
    constant.text = was.substr(1, was.size() - 2);
  } else {
    constant.number = InitializerNumber(was);
    if (!constant.number) return;
  }
  constants.push_back(std::move(constant));
}

bool IsLiteral(const FieldChunk& field) { return HasWord(field.declaration.view(), "literal"); }

// The first field and the first nested class of each name in a class, as
// a lookup finds them. Gathered in one pass: most classes are looked into
// here for a few fields, and the class's own index would hash every method.
struct FieldsAndClasses {
  std::unordered_map<std::string_view, const FieldChunk*> fields;
  std::unordered_map<std::string_view, const ClassChunk*> classes;

  explicit FieldsAndClasses(const ClassChunk& type) {
    for (const Chunk* child = type.first; child; child = child->next) {
      if (child->Kind() == ChunkKind::Field) {
        const auto& field = static_cast<const FieldChunk&>(*child);
        fields.emplace(field.name.view(), &field);
      } else if (child->Kind() == ChunkKind::Class) {
        const auto& nested = static_cast<const ClassChunk&>(*child);
        classes.emplace(nested.name.view(), &nested);
      }
    }
  }

  template <typename Member>
  static const Member* Find(const std::unordered_map<std::string_view, const Member*>& map, std::string_view name) {
    auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
  }
};

void CollectChanged(const ClassChunk& before, const ClassChunk& release, const FromMod& fromMod,
                    std::vector<Constant>& constants) {
  // A class that the release read from the original's very bytes changed no
  // constant of it: what differs in the output now is the mod's.
  if (before.ReadFromSameBytes(release)) return;
  std::optional<FieldsAndClasses> inRelease;
  std::string owner;
  for (const Chunk* child = before.first; child; child = child->next) {
    bool literal = child->Kind() == ChunkKind::Field && IsLiteral(static_cast<const FieldChunk&>(*child));
    if (!literal && child->Kind() != ChunkKind::Class) continue;
    if (!inRelease) inRelease.emplace(release);
    if (literal) {
      const auto& field = static_cast<const FieldChunk&>(*child);
      if (owner.empty()) owner = ClassPath(before);
      AddIfChanged(field, FieldsAndClasses::Find(inRelease->fields, field.name.view()), owner, fromMod, constants);
    } else {
      const auto& nested = static_cast<const ClassChunk&>(*child);
      if (const ClassChunk* counterpart = FieldsAndClasses::Find(inRelease->classes, nested.name.view())) {
        CollectChanged(nested, *counterpart, fromMod, constants);
      }
    }
  }
}

std::vector<Constant> ChangedConstants(const DocumentChunk& original, const DocumentChunk& output,
                                       const Report& report) {
  FromMod fromMod;
  for (const CarriedChunk& carried : report.carried) fromMod.insert(carried.output);
  std::vector<Constant> constants;
  for (const Chunk* chunk = original.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() != ChunkKind::Class) continue;
    const auto& before = static_cast<const ClassChunk&>(*chunk);
    if (const ClassChunk* release = output.FindClass(before)) CollectChanged(before, *release, fromMod, constants);
  }
  return constants;
}

// What one line of code holds: the integer that an ldc loads, or the text
// of an ldstr.
struct Held {
  std::optional<Number> number;
  std::string_view text;
};

std::string_view NextWord(std::string_view& rest) {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  size_t end = 0;
  while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t' && rest[end] != '\r' && rest[end] != '\n') ++end;
  std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

std::optional<Held> HeldBy(std::string_view line) {
  std::string_view rest = line;
  std::string_view label = NextWord(rest);
  if (!label.starts_with("IL_") || !label.ends_with(':')) return std::nullopt;
  std::string_view opcode = NextWord(rest);
  if (opcode == "ldstr") return Held{std::nullopt, Trimmed(rest)};
  if (!opcode.starts_with("ldc.i")) return std::nullopt;
  if (opcode == "ldc.i4.m1" || opcode == "ldc.i4.M1") return Held{Loaded32(-1), {}};
  if (opcode.size() == 8 && opcode.starts_with("ldc.i4.") && opcode[7] >= '0' && opcode[7] <= '8') {
    return Held{Loaded32(opcode[7] - '0'), {}};
  }
  auto bits = ParseInteger(NextWord(rest));
  if (!bits) return std::nullopt;
  if (opcode == "ldc.i8") return Held{Number{true, *bits}, {}};
  if (opcode == "ldc.i4" || opcode == "ldc.i4.s") return Held{Loaded32(static_cast<int32_t>(*bits)), {}};
  return std::nullopt;
}

bool IsNamePart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         c == '@' || c == '`' || c == '?' || c == '.' || c == '/';
}

// Whether the text names the type: the name as a whole word, not a part of
// a longer name or another assembly's type.
bool Names(std::string_view text, std::string_view type) {
  for (size_t at = text.find(type); at != std::string_view::npos; at = text.find(type, at + 1)) {
    char before = at == 0 ? ' ' : text[at - 1];
    char after = at + type.size() < text.size() ? text[at + type.size()] : ' ';
    if (!IsNamePart(before) && before != ']' && !IsNamePart(after)) return true;
  }
  return false;
}

bool RefersTo(const MethodChunk& method, const std::string& owner) {
  if (method.parent && method.parent->Kind() == ChunkKind::Class &&
      ClassPath(static_cast<const ClassChunk&>(*method.parent)) == owner) {
    return true;
  }
  for (std::string_view text : {method.rawSignature.view(), method.headText.view(), method.bodyText.view()}) {
    if (Names(text, owner)) return true;
  }
  return false;
}

class ConstantUses {
 public:
  explicit ConstantUses(std::vector<Constant> constants) : constants_(std::move(constants)) {
    for (size_t i = 0; i < constants_.size(); ++i) {
      if (constants_[i].number) {
        byNumber_.emplace(*constants_[i].number, i);
      } else {
        strings_.push_back(i);
      }
    }
  }

  bool empty() const { return constants_.empty(); }

  void NameHolders(const Chunk& chunk, Report& report) const {
    if (chunk.Kind() == ChunkKind::Class) {
      for (const Chunk* child = static_cast<const ClassChunk&>(chunk).first; child; child = child->next) {
        NameHolders(*child, report);
      }
      return;
    }
    if (chunk.Kind() != ChunkKind::Method) return;
    const auto& method = static_cast<const MethodChunk&>(chunk);
    std::vector<size_t> held;
    std::unordered_set<size_t> seen;
    ForEachHeld(method.bodyText.view(), [&](const Held& value) {
      if (value.number) {
        auto [begin, end] = byNumber_.equal_range(*value.number);
        for (auto it = begin; it != end; ++it) {
          if (seen.insert(it->second).second) held.push_back(it->second);
        }
        return;
      }
      for (size_t i : strings_) {
        if (value.text.find(constants_[i].text) != std::string_view::npos && seen.insert(i).second) held.push_back(i);
      }
    });
    for (size_t i : held) {
      const Constant& constant = constants_[i];
      if (!RefersTo(method, constant.owner)) continue;
      report.Log({"FAIL: ", MemberLabel(method), " may hold the old value of ", constant.label, " (", constant.before,
                  " in the original, ", constant.after, " in the new release)!\r\n"});
      ++report.failedCount;
    }
  }

 private:
  template <typename Visit>
  static void ForEachHeld(std::string_view code, Visit visit) {
    size_t position = 0;
    while (position < code.size()) {
      size_t end = code.find('\n', position);
      if (end == std::string_view::npos) end = code.size();
      if (auto value = HeldBy(code.substr(position, end - position))) visit(*value);
      position = end + 1;
    }
  }

  std::vector<Constant> constants_;
  std::unordered_multimap<Number, size_t, NumberHash> byNumber_;
  std::vector<size_t> strings_;
};

}  // namespace

void ReportChangedConstants(const DocumentChunk& original, const DocumentChunk& output, Report& report) {
  ConstantUses uses(ChangedConstants(original, output, report));
  if (uses.empty()) return;
  for (const CarriedChunk& carried : report.carried) uses.NameHolders(*carried.output, report);
}
