#pragma once

#include <memory>
#include <string_view>

#include "chunks/container_chunk.h"

// Where a chunk that the reader just made came from: its own lines (from its
// first line through its last, without the comment lines it took as prefix),
// and the place in the arena where its memory begins. A chunk made for an
// empty line has no lines, only its memory.
struct ChunkSource {
  std::string_view bytes;
  const char* memory = nullptr;
};

// Lets a caller of the reader change what goes into the tree while it is read:
// it sees every container before and after its list is read, and every chunk
// right before it is linked into its container's list. Reading a large
// listing this way never holds more of it than the filter keeps.
class ChildFilter {
 public:
  virtual ~ChildFilter() = default;

  virtual void Enter(ContainerChunk& /*container*/) {}
  virtual void Leave(ContainerChunk& /*container*/) {}
  // The chunk to link in its place: the chunk itself, another one, or none.
  // A close brace must be linked.
  virtual std::unique_ptr<Chunk> Take(ContainerChunk& container, std::unique_ptr<Chunk> chunk,
                                      const ChunkSource& source) = 0;

  // Top-level classes smaller than this many bytes are skimmed (see
  // ClassChunk::Skim) instead of read; none when 0. The filter sees them as
  // read, without bodies.
  size_t skimClassesBelow = 0;
};
