#include "chunks/child_index.h"

#include <algorithm>
#include <bit>

namespace {

using Entries = std::vector<ChildIndex::Entry>;

// Stable: entries of one hash keep their list order. Nearly all buckets
// hold one or two entries; only a bucket that many hashes share (they
// would have to be made to) is worth a sort that allocates.
void SortByHash(Entries::iterator begin, Entries::iterator end) {
  auto before = [](const ChildIndex::Entry& x, const ChildIndex::Entry& y) { return x.hash < y.hash; };
  if (end - begin > 16) return std::stable_sort(begin, end, before);
  for (auto at = begin; at != end; ++at) {
    ChildIndex::Entry entry = *at;
    auto to = at;
    for (; to != begin && before(entry, *(to - 1)); --to) *to = *(to - 1);
    *to = entry;
  }
}

}  // namespace

uint64_t ChildIndex::Hash(ChunkKind kind, uint64_t lookupHash) {
  return lookupHash ^ (static_cast<uint64_t>(kind) * 0x9E3779B97F4A7C15ull);
}

ChildIndex::ChildIndex(Chunk* first) {
  std::vector<Entry> listed;
  for (Chunk* chunk = first; chunk; chunk = chunk->next) {
    if (auto hash = chunk->LookupHash()) listed.push_back({Hash(chunk->Kind(), *hash), chunk});
  }
  // About one entry per bucket. Buckets are ranges of hashes in order, so
  // entries placed bucket by bucket in list order, then ordered by hash
  // within each bucket (a handful at most), end up sorted by hash and in
  // list order within one hash, without a sort of them all.
  bucketBits_ = std::bit_width(listed.size());
  bucketStarts_.assign((size_t{1} << bucketBits_) + 1, 0);
  for (const Entry& entry : listed) ++bucketStarts_[Bucket(entry.hash) + 1];
  for (size_t bucket = 1; bucket < bucketStarts_.size(); ++bucket) bucketStarts_[bucket] += bucketStarts_[bucket - 1];
  entries_.resize(listed.size());
  std::vector<uint32_t> next(bucketStarts_.begin(), bucketStarts_.end() - 1);
  for (const Entry& entry : listed) entries_[next[Bucket(entry.hash)]++] = entry;
  for (size_t bucket = 0; bucket + 1 < bucketStarts_.size(); ++bucket) {
    SortByHash(entries_.begin() + bucketStarts_[bucket], entries_.begin() + bucketStarts_[bucket + 1]);
  }
  runEnds_.resize(entries_.size());
  for (size_t i = entries_.size(); i-- > 0;) {
    bool runGoesOn = i + 1 < entries_.size() && entries_[i + 1].hash == entries_[i].hash;
    runEnds_[i] = runGoesOn ? runEnds_[i + 1] : static_cast<uint32_t>(i + 1);
  }
}

bool ChildIndex::AnyHashShared(bool (*counts)(const Chunk&)) const {
  for (size_t i = 0; i + 1 < entries_.size(); ++i) {
    if (runEnds_[i] != i + 1 && counts(*entries_[i].chunk)) return true;
  }
  return false;
}

std::span<const ChildIndex::Entry> ChildIndex::InBucket(uint64_t hash) const {
  size_t bucket = Bucket(hash);
  return {entries_.begin() + bucketStarts_[bucket], entries_.begin() + bucketStarts_[bucket + 1]};
}

std::span<const ChildIndex::Entry> ChildIndex::Candidates(ChunkKind kind, uint64_t lookupHash) const {
  uint64_t hash = Hash(kind, lookupHash);
  if (auto found = inserted_.find(hash); found != inserted_.end()) return {&found->second, 1};
  size_t bucket = Bucket(hash);
  size_t begin = bucketStarts_[bucket], end = bucketStarts_[bucket + 1];
  while (begin != end && entries_[begin].hash < hash) begin = runEnds_[begin];
  if (begin == end || entries_[begin].hash != hash) return {};
  return {entries_.begin() + static_cast<ptrdiff_t>(begin), entries_.begin() + runEnds_[begin]};
}

bool ChildIndex::AddInserted(Chunk& chunk) {
  auto lookupHash = chunk.LookupHash();
  if (!lookupHash) return true;
  uint64_t hash = Hash(chunk.Kind(), *lookupHash);
  for (const Entry& entry : InBucket(hash)) {
    if (entry.hash == hash) return false;
  }
  return inserted_.emplace(hash, Entry{hash, &chunk}).second;
}
