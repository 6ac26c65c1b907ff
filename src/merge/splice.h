#pragma once

#include "chunks/document_chunk.h"
#include "listing/class_chunk.h"

// Where a chunk that the mod added is looked for a place in the release.
enum class AnchorSearch {
  // After the release's counterpart of the chunk's predecessor only.
  Predecessor,
  // After the counterpart of the nearest earlier chunk that has one, so that
  // a neighbour the release renamed or dropped does not leave it homeless.
  NearestNeighbour,
};

// Puts a copy of `n`, a chunk of the mod's class, into the release's class
// `c`, after its anchor: the counterpart in `c` of a chunk before `n`, or the
// last of the custom attribute lines that directly follow that counterpart,
// which stay with what they belong to. The anchor takes that chunk's
// blank-line count, so the spacing between the two is the mod's. Answers the
// copy; null, and `c` unchanged, when no anchor is found.
Chunk* Splice(const Chunk& n, ClassChunk& c, AnchorSearch search);

// The same for a top-level chunk of the mod, placed into the release's
// document `c` after the nearest earlier neighbour that `c` has.
Chunk* Splice(const Chunk& n, DocumentChunk& c);
