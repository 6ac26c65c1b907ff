#pragma once

#include <memory>
#include <string_view>

#include "chunks/container_chunk.h"

class ClassChunk;
class LineReader;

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

  // Offered every top-level class before it is read: the filter may take
  // it by a skim instead (ClassChunk::Skim), which leaves the reader past the
  // class and the class without a body, and then answers true. The class
  // still comes to Take as read.
  virtual bool SkimInstead(ClassChunk& /*type*/, LineReader& /*in*/) { return false; }
};
