#include "merge/enum_values.h"

#include <string_view>

namespace {

// Whether `word` stands in `text` as a whole word between blanks or line ends;
// with `afterAssembly`, also as the end of a word that names its assembly
// ("[mscorlib]System.Enum").
bool HasWord(std::string_view text, std::string_view word, bool afterAssembly = false) {
  constexpr std::string_view kBlanks = " \t\r\n";
  for (size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    size_t end = text.find_first_of(kBlanks, start);
    std::string_view found = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    if (found == word) return true;
    if (afterAssembly && found.ends_with(word) && found[found.size() - word.size() - 1] == ']') return true;
    if (end == std::string_view::npos) break;
    start = text.find_first_not_of(kBlanks, end);
  }
  return false;
}

bool IsLiteral(const FieldChunk& field) { return HasWord(field.declaration.view(), "literal"); }

}  // namespace

const FieldChunk* ReleaseFieldOfTheSameValue(const FieldChunk& n, const ClassChunk& c) {
  if (!HasWord(c.extendsText.view(), "System.Enum", true) || !IsLiteral(n) || n.initializer.view().empty()) {
    return nullptr;
  }
  auto& b = static_cast<const ClassChunk&>(*n.parent);
  for (const Chunk* child = c.first; child; child = child->next) {
    if (child->Kind() != ChunkKind::Field) continue;
    auto& field = static_cast<const FieldChunk&>(*child);
    if (IsLiteral(field) && field.initializer.view() == n.initializer.view() && !b.FindChild(field)) {
      return &field;
    }
  }
  return nullptr;
}
