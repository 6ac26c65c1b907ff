#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chunks/chunk.h"

// A hash index over a container's children by kind and lookup key, so that
// finding a child's counterpart does not scan the whole list. Each bucket
// keeps its chunks in list order; the caller still applies the real match
// test, so the index only narrows the candidates and the first match in list
// order is the same as a linear scan would find.
class ChildIndex {
 public:
  bool built() const { return built_; }
  void Build(Chunk* first);
  void Clear();

  // Chunks that may match a query of this kind and key, in list order.
  const std::vector<Chunk*>* Candidates(ChunkKind kind, std::string_view key) const;

  // Records a chunk appended at the end of the list.
  void AddLast(Chunk& chunk);
  // Records a chunk inserted inside the list. Its place among chunks with the
  // same key is unknown, so that case answers false and the index must be rebuilt.
  bool AddInserted(Chunk& chunk);

 private:
  static uint64_t Hash(ChunkKind kind, std::string_view key);

  std::unordered_map<uint64_t, std::vector<Chunk*>> buckets_;
  bool built_ = false;
};
