#include "chunks/child_index.h"

#include <functional>

uint64_t ChildIndex::Hash(ChunkKind kind, std::string_view key) {
  uint64_t hash = std::hash<std::string_view>{}(key);
  return hash ^ (static_cast<uint64_t>(kind) * 0x9E3779B97F4A7C15ull);
}

void ChildIndex::Build(Chunk* first) {
  buckets_.clear();
  built_ = true;
  for (Chunk* chunk = first; chunk; chunk = chunk->next) AddLast(*chunk);
}

void ChildIndex::Clear() {
  buckets_.clear();
  built_ = false;
}

const std::vector<Chunk*>* ChildIndex::Candidates(ChunkKind kind, std::string_view key) const {
  auto found = buckets_.find(Hash(kind, key));
  return found == buckets_.end() ? nullptr : &found->second;
}

void ChildIndex::AddLast(Chunk& chunk) {
  if (auto key = chunk.LookupKey()) buckets_[Hash(chunk.Kind(), *key)].push_back(&chunk);
}

bool ChildIndex::AddInserted(Chunk& chunk) {
  auto key = chunk.LookupKey();
  if (!key) return true;
  std::vector<Chunk*>& bucket = buckets_[Hash(chunk.Kind(), *key)];
  if (!bucket.empty()) return false;
  bucket.push_back(&chunk);
  return true;
}
