#include "chunks/child_index.h"

#include <algorithm>

namespace {
bool Before(const ChildIndex::Entry& a, const ChildIndex::Entry& b) { return a.hash < b.hash; }
bool HashBelow(const ChildIndex::Entry& entry, uint64_t hash) { return entry.hash < hash; }
}  // namespace

uint64_t ChildIndex::Hash(ChunkKind kind, uint64_t lookupHash) {
  return lookupHash ^ (static_cast<uint64_t>(kind) * 0x9E3779B97F4A7C15ull);
}

ChildIndex::ChildIndex(Chunk* first) {
  // Room for every child at once: grown by doubling, the vector of a large
  // class would hold up to twice the room it needs, and three times that
  // while it moves.
  size_t count = 0;
  for (Chunk* chunk = first; chunk; chunk = chunk->next) ++count;
  entries_.reserve(count);
  for (Chunk* chunk = first; chunk; chunk = chunk->next) {
    if (auto hash = chunk->LookupHash()) entries_.push_back({Hash(chunk->Kind(), *hash), chunk});
  }
  // The entries were added in list order; a stable sort keeps that order
  // among entries of one hash.
  std::stable_sort(entries_.begin(), entries_.end(), Before);
}

std::span<const ChildIndex::Entry> ChildIndex::Candidates(ChunkKind kind, uint64_t lookupHash) const {
  uint64_t hash = Hash(kind, lookupHash);
  if (auto found = inserted_.find(hash); found != inserted_.end()) return {&found->second, 1};
  auto begin = std::lower_bound(entries_.begin(), entries_.end(), hash, HashBelow);
  auto end = begin;
  while (end != entries_.end() && end->hash == hash) ++end;
  return {begin, end};
}

bool ChildIndex::AddInserted(Chunk& chunk) {
  auto lookupHash = chunk.LookupHash();
  if (!lookupHash) return true;
  uint64_t hash = Hash(chunk.Kind(), *lookupHash);
  auto at = std::lower_bound(entries_.begin(), entries_.end(), hash, HashBelow);
  if (at != entries_.end() && at->hash == hash) return false;
  return inserted_.emplace(hash, Entry{hash, &chunk}).second;
}
