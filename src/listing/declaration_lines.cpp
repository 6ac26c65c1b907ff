#include "listing/declaration_lines.h"

#include <algorithm>
#include <array>

#include "chunks/text_chunks.h"
#include "listing/columns.h"

namespace {

// Directives that a class or the assembly holds at most once.
constexpr std::array<std::string_view, 6> kSingleDirectives = {".pack", ".size", ".ver", ".hash", ".locale",
                                                               ".publickey"};

std::string_view TrimEnd(std::string_view text) {
  size_t end = text.find_last_not_of(" \t");
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view FirstWords(std::string_view text, int count) {
  size_t at = 0;
  for (int word = 0; word < count && at != std::string_view::npos; ++word) {
    at = text.find(' ', text.find_first_not_of(' ', at));
  }
  return at == std::string_view::npos ? text : text.substr(0, at);
}

std::string_view KeyOf(std::string_view head) {
  head = TrimEnd(CutAtLineEnd(head));
  std::string_view directive = FirstWords(head, 1);
  for (std::string_view single : kSingleDirectives) {
    if (directive == single) return directive;
  }
  if (directive == ".custom") return TrimEnd(head.substr(0, head.find(" = ")));
  // A method is overridden once: by what, is what changes.
  if (directive == ".override") return head.substr(0, head.find(" with "));
  if (directive == ".permissionset") return FirstWords(head, 2);
  return head;
}

// Directives whose ".custom" lines follow them at their column.
bool OwnsAttributesBelow(std::string_view head) {
  return head.starts_with(".param ") || head.starts_with(".interfaceimpl ");
}

const LineChunk* PlainLine(const Chunk& chunk) {
  if (chunk.Kind() != ChunkKind::Line) return nullptr;
  auto& line = static_cast<const LineChunk&>(chunk);
  return line.IsBlank() ? nullptr : &line;
}

const LineChunk* NextPlainLine(const Chunk* chunk) {
  for (; chunk; chunk = chunk->next) {
    if (const LineChunk* line = PlainLine(*chunk)) return line;
  }
  return nullptr;
}

}  // namespace

DeclarationPlace BodyOf(const ClassChunk& cls) {
  Chunk* open = cls.first && cls.first->Kind() == ChunkKind::OpenBrace ? cls.first : nullptr;
  Chunk* close = cls.last && cls.last->Kind() == ChunkKind::CloseBrace ? cls.last : nullptr;
  return {&cls, open, close, 2 * static_cast<size_t>(cls.Depth() + 1)};
}

DeclarationPlace AssemblyBlockOf(const DocumentChunk& document) {
  constexpr std::string_view kAssembly = ".assembly ";
  for (Chunk* chunk = document.first; chunk; chunk = chunk->next) {
    const LineChunk* header = PlainLine(*chunk);
    if (!header || !header->text.view().starts_with(kAssembly)) continue;
    Chunk* open = chunk->next;
    if (!open || open->Kind() != ChunkKind::Line || !static_cast<LineChunk&>(*open).text.view().starts_with('{')) {
      return {};
    }
    for (Chunk* close = open->next; close; close = close->next) {
      if (close->Kind() == ChunkKind::Line && static_cast<LineChunk&>(*close).text.view().starts_with('}')) {
        return {&document, open, close, 2};
      }
    }
    return {};
  }
  return {};
}

std::vector<DeclarationLines> FindDeclarationLines(const DeclarationPlace& place) {
  std::vector<DeclarationLines> found;
  if (!place.container) return found;
  Chunk* start = place.open ? place.open->next : place.container->first;
  // Whether the chunk before is a line of the last declaration found, with
  // no empty line after it.
  bool continues = false;
  for (Chunk* chunk = start; chunk && chunk != place.close; chunk = chunk->next) {
    const LineChunk* line = PlainLine(*chunk);
    if (!line) {
      continues = false;
      continue;
    }
    std::string_view text = line->text.view();
    bool ownersAttribute = continues && found.back().ownsAttributesBelow && KeywordAt(text, ".custom", place.column);
    if (continues && (ContinuesAttribute(text, place.column) || ownersAttribute)) {
      found.back().last = chunk;
      found.back().text += text;
    } else {
      std::string_view head = RestFrom(text, std::min(place.column, text.find_first_not_of(' ')));
      found.push_back({chunk, chunk, std::string(text), KeyOf(head), OwnsAttributesBelow(head)});
    }
    continues = chunk->blankLines == 0;
  }
  return found;
}

bool SameBodyLines(const ClassChunk& x, const ClassChunk& y) {
  const LineChunk* a = NextPlainLine(x.first);
  const LineChunk* b = NextPlainLine(y.first);
  while (a && b && a->text.view() == b->text.view()) {
    a = NextPlainLine(a->next);
    b = NextPlainLine(b->next);
  }
  return !a && !b;
}
