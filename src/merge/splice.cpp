#include "merge/splice.h"

#include "chunks/text_chunks.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/copy_chunk.h"

namespace {

template <typename FindCounterpart>
bool SpliceAfterAnchor(const Chunk& n, ContainerChunk& c, AnchorSearch search, FindCounterpart counterpart) {
  // Each step back is one lookup; a run of new chunks finds the copy of the
  // one before it at the first step.
  for (const Chunk* p = n.prev; p; p = search == AnchorSearch::NearestNeighbour ? p->prev : nullptr) {
    if (Chunk* anchor = counterpart(*p)) {
      anchor->blankLines = p->blankLines;
      c.InsertAfter(*anchor, CopyChunk(n));
      return true;
    }
  }
  return false;
}

bool SameLineText(const Chunk& child, const Chunk& query) {
  return static_cast<const LineChunk&>(child).Equals(query);
}

// The release's counterpart of a top-level chunk of the mod: a class or a
// reference by identity, a plain line or comment run by its text.
Chunk* TopLevelCounterpart(const DocumentChunk& c, const Chunk& p) {
  switch (p.Kind()) {
    case ChunkKind::Class:
      return c.FindClass(static_cast<const ClassChunk&>(p));
    case ChunkKind::AssemblyRef:
      return c.FindReference(static_cast<const AssemblyRefChunk&>(p));
    case ChunkKind::Line:
    case ChunkKind::Comment:
      return c.FindFirst(p, SameLineText);
    default:
      return nullptr;
  }
}

}  // namespace

bool Splice(const Chunk& n, ClassChunk& c, AnchorSearch search) {
  return SpliceAfterAnchor(n, c, search, [&c](const Chunk& p) { return c.FindChild(p); });
}

bool Splice(const Chunk& n, DocumentChunk& c) {
  return SpliceAfterAnchor(n, c, AnchorSearch::NearestNeighbour,
                           [&c](const Chunk& p) { return TopLevelCounterpart(c, p); });
}
