#include "merge/splice.h"

#include <vector>

#include "chunks/text_chunks.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/columns.h"
#include "listing/copy_chunk.h"

namespace {

template <typename FindCounterpart>
Chunk* SpliceAfterAnchor(const Chunk& n, ContainerChunk& c, AnchorSearch search, FindCounterpart counterpart) {
  // Each step back is one lookup; a run of new chunks finds the copy of the
  // one before it at the first step.
  for (const Chunk* p = n.prev; p; p = search == AnchorSearch::NearestNeighbour ? p->prev : nullptr) {
    if (Chunk* anchor = counterpart(*p)) {
      // The empty lines between the two are the mod's; the copy brings those below it.
      anchor->blankLines = p->blankLines;
      std::unique_ptr<Chunk> copy = CopyChunk(n);
      Chunk* placed = copy.get();
      c.InsertAfter(*anchor, std::move(copy));
      return placed;
    }
  }
  return nullptr;
}

// A predecessor with twins (chunks of its identity) in the mod's list or
// the release's is an anchor only as the k-th of as many twins in each;
// otherwise which of the release's twins it stands for is unknown.
template <typename List>
Chunk* AmongTwins(const List& c, const Chunk& p, Chunk* firstOfIdentity) {
  if (!firstOfIdentity || !p.parent) return firstOfIdentity;
  const auto& mod = static_cast<const List&>(*p.parent);
  if (!mod.HoldsTwinsOf(p) && !c.HoldsTwinsOf(p)) return firstOfIdentity;
  std::vector<Chunk*> mine = mod.FindTwins(p), theirs = c.FindTwins(p);
  if (mine.size() != theirs.size()) return nullptr;
  for (size_t i = 0; i < mine.size(); ++i) {
    if (mine[i] == &p) return theirs[i];
  }
  return nullptr;
}

bool SameLineText(const Chunk& child, const Chunk& query) {
  return static_cast<const LineChunk&>(child).Equals(query);
}

// The release's counterpart of a top-level chunk of the mod: a class or a
// reference by identity, a plain line or comment run by its text.
Chunk* TopLevelCounterpart(const DocumentChunk& c, const Chunk& p) {
  switch (p.Kind()) {
    case ChunkKind::Class:
      return AmongTwins(c, p, c.FindClass(static_cast<const ClassChunk&>(p)));
    case ChunkKind::AssemblyRef:
      return AmongTwins(c, p, c.FindReference(static_cast<const AssemblyRefChunk&>(p)));
    case ChunkKind::Line:
    case ChunkKind::Comment:
      return c.FindFirst(p, SameLineText);
    default:
      return nullptr;
  }
}

// Custom attribute lines right after an anchor belong to what stands before
// them (after the open brace, to the class): a member put in front of them
// would take them as its own. A deeper line continues the line above it (an
// attribute's blob; below the open brace, a stray one): a member put in
// front of it would cut it off from that line, and the declaration lines,
// merged before the members and kept out where such a line stood below
// them, would find the member there in a second graft and go in. A new
// member goes after the last of them.
Chunk* PastAttributeLines(Chunk& anchor) {
  Chunk* place = &anchor;
  for (Chunk* next = anchor.next; next && next->Kind() == ChunkKind::Line; next = next->next) {
    std::string_view line = static_cast<const LineChunk&>(*next).text.view();
    size_t column = 2 * static_cast<size_t>(next->Depth());
    if (!KeywordAt(line, ".custom", column) && !ContinuesAttribute(line, column)) break;
    place = next;
  }
  return place;
}

}  // namespace

Chunk* Splice(const Chunk& n, ClassChunk& c, AnchorSearch search) {
  return SpliceAfterAnchor(n, c, search, [&c](const Chunk& p) {
    Chunk* anchor = IsMember(p.Kind()) ? AmongTwins(c, p, c.FindChild(p)) : c.FindChild(p);
    return anchor ? PastAttributeLines(*anchor) : nullptr;
  });
}

Chunk* Splice(const Chunk& n, DocumentChunk& c) {
  return SpliceAfterAnchor(n, c, AnchorSearch::NearestNeighbour,
                           [&c](const Chunk& p) { return TopLevelCounterpart(c, p); });
}
