#pragma once

#include "chunks/chunk.h"
#include "listing/class_chunk.h"

// The whole body of a class of the mod that was read from the very bytes of
// its counterpart in the original listing: nothing in the class changed, so
// the merge passes it by, and the class keeps no other child. It holds no
// bytes (the listing's pages may have gone) and writes nothing but its blank
// lines: nothing writes or copies a class that the merge passes by.
class UnchangedBodyChunk : public Chunk {
 public:
  ChunkKind Kind() const override { return ChunkKind::UnchangedBody; }
};

// Whether the class is the original's as it stands: its body is an
// unchanged body.
inline bool HasUnchangedBody(const ClassChunk& type) {
  return type.first && type.first->Kind() == ChunkKind::UnchangedBody;
}
