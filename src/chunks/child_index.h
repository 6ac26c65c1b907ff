#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "chunks/chunk.h"

// An index over a container's children by a hash of kind and lookup key, so
// that finding a child's counterpart does not scan the whole list. Entries
// of one hash stay in list order; the caller still applies the real match
// test, so the index only narrows the candidates and the first match in list
// order is the same as a linear scan would find.
class ChildIndex {
 public:
  struct Entry {
    uint64_t hash;
    Chunk* chunk;
  };

  // Indexes the list that begins at `first`.
  explicit ChildIndex(Chunk* first);

  // The entries that may match a query of this kind and lookup hash, in list order.
  std::span<const Entry> Candidates(ChunkKind kind, uint64_t lookupHash) const;

  // Whether two indexed chunks that `counts` accepts share a hash (of kind
  // and lookup key), as twins do. Chunks inserted since the build each have
  // a hash of their own, so they share none.
  bool AnyHashShared(bool (*counts)(const Chunk&)) const;

  // Records a chunk inserted into the list after the index was built. Its
  // place among chunks of the same hash is unknown, so that case answers
  // false and the index must be built anew.
  bool AddInserted(Chunk& chunk);

 private:
  static uint64_t Hash(ChunkKind kind, uint64_t lookupHash);

  // The bucket of a hash: its top bits, as many as the table has.
  size_t Bucket(uint64_t hash) const { return bucketBits_ == 0 ? 0 : hash >> (64 - bucketBits_); }
  // The entries of a bucket.
  std::span<const Entry> InBucket(uint64_t hash) const;

  std::vector<Entry> entries_;  // sorted by hash, in list order within one hash
  // For each entry, where the entries of its hash end: a lookup skips a run
  // of one hash in one step, however many chunks share it (an obfuscated
  // assembly gives thousands of members one name).
  std::vector<uint32_t> runEnds_;
  // Where each bucket's entries begin in `entries_`, and one past the last.
  // A lookup goes straight to its bucket instead of searching all entries.
  std::vector<uint32_t> bucketStarts_;
  int bucketBits_ = 0;
  // Chunks inserted since the build, each the only one of its hash.
  std::unordered_map<uint64_t, Entry> inserted_;
};
