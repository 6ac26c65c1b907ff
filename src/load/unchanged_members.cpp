/*
 * Members are matched between two listings by a hash of where they stand and what they are, and
 * then by their bytes. The shared state is the sorted record vector of each class: the recording
 * pass fills it, the pairing pass sets `paired` in it, and the last pass reads those flags, so the
 * three must run in that order. Enter and Leave keep a stack of class hashes, from which every
 * Take builds the same key for the same place.
 */
#include "load/unchanged_members.h"

#include <algorithm>
#include <span>
#include <string>

#include "load/kept_chunks.h"

namespace {

// The order of mixing counts: a class B inside A gets another hash than a class A inside B.
uint64_t Mix(uint64_t seed, uint64_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}


bool ByHash(const MemberRecord& x, const MemberRecord& y) { return x.hash < y.hash; }

// Whether two members of one list share a hash: twins, or (rarely) a hash
// that two keys share, which only sends the class to the full reading.
bool HasEqualHashes(std::vector<uint64_t>& hashes) {
  // This reorders the caller's vector, which PairingFilter can afford since it clears `seen_` on
  // entering the next top-level class.
  std::sort(hashes.begin(), hashes.end());
  return std::adjacent_find(hashes.begin(), hashes.end()) != hashes.end();
}

// Needs records sorted by ByHash. The span views the records themselves, so a caller can set
// `paired` through it; with no match it is empty.
std::span<MemberRecord> RecordsWithHash(std::vector<MemberRecord>& records, uint64_t hash) {
  auto [from, to] = std::equal_range(records.begin(), records.end(), MemberRecord{hash, {}}, ByHash);
  return {from, to};
}

}  // namespace

void PlaceTracker::Enter(ContainerChunk& container) {
  if (container.Kind() != ChunkKind::Class) return;
  uint64_t outer = places_.empty() ? 0 : places_.back();
  places_.push_back(Mix(outer, KeyHash(static_cast<ClassChunk&>(container).name.view())));
}

void PlaceTracker::Leave(ContainerChunk& container) {
  if (container.Kind() == ChunkKind::Class) places_.pop_back();
}

// Call only between Enter and Leave of a class, as the stack must not be empty. Members of one
// kind without a lookup hash all count as 0 and so look like twins within one class.
uint64_t PlaceTracker::MemberHash(const Chunk& member) const {
  uint64_t place = Mix(places_.back(), static_cast<uint64_t>(member.Kind()));
  return Mix(place, member.LookupHash().value_or(0));
}

RecordingFilter::RecordingFilter(MemberRecords& records, std::unordered_set<const ClassChunk*>* skimmed)
    : records_(records), skimmed_(skimmed) {}

bool RecordingFilter::SkimInstead(ClassChunk& type, LineReader& in) {
  if (!skimmed_ || !type.Skim(in, records_.largeClass)) return false;
  skimmed_->insert(&type);
  return true;
}

std::unique_ptr<Chunk> RecordingFilter::Take(ContainerChunk& container, std::unique_ptr<Chunk> chunk,
                                             const ChunkSource& source) {
  if (container.Kind() == ChunkKind::Class) {
    if (IsMember(chunk->Kind())) current_.push_back({MemberHash(*chunk), source.bytes});
    Discard(std::move(chunk), source);
    return nullptr;
  }
  if (chunk->Kind() != ChunkKind::Class) return chunk;
  // A top-level class, read: its list is empty already.
  auto& type = static_cast<ClassChunk&>(*chunk);
  type.DropBody();
  // Emptied before the size and twin checks, so that a class that is not recorded leaves nothing
  // behind for the next one.
  std::vector<MemberRecord> members = std::move(current_);
  current_.clear();
  if (type.listingBytes.size() < records_.largeClass) return chunk;
  std::sort(members.begin(), members.end(), ByHash);
  auto sameHash = [](const MemberRecord& x, const MemberRecord& y) { return x.hash == y.hash; };
  // Sorting put equal hashes side by side: 3, 7, 7 ends here without an entry, and PairingFilter
  // then finds no records for the class.
  if (std::adjacent_find(members.begin(), members.end(), sameHash) != members.end()) return chunk;
  records_.byClass[&type].members = std::move(members);
  return chunk;
}

void PairingFilter::Enter(ContainerChunk& container) {
  PlaceTracker::Enter(container);
  // Nested classes leave `active_` and `seen_` alone, so their members are looked up in the
  // records of the top-level class around them.
  if (container.Kind() != ChunkKind::Class || container.Depth() != 0) return;
  const ClassChunk* counterpart = original_.FindClass(static_cast<ClassChunk&>(container));
  auto found = counterpart ? records_.byClass.find(counterpart) : records_.byClass.end();
  // An original class that is the counterpart of more than one class of the
  // mod is read in full for all but the first.
  bool first = counterpart && counterparts_.insert(counterpart).second;
  active_ = found != records_.byClass.end() && first ? &found->second : nullptr;
  seen_.clear();
}

void PairingFilter::Leave(ContainerChunk& container) {
  PlaceTracker::Leave(container);
  if (container.Kind() != ChunkKind::Class || container.Depth() != 0 || !active_) return;
  // An entry is made even when twins turn up: Read is then true and Paired false.
  read_[&static_cast<ClassChunk&>(container)] = !HasEqualHashes(seen_);
  active_ = nullptr;
}

std::unique_ptr<Chunk> PairingFilter::Take(ContainerChunk& container, std::unique_ptr<Chunk> chunk,
                                           const ChunkSource& source) {
  if (!active_ || container.Kind() != ChunkKind::Class) return chunk;
  if (!IsMember(chunk->Kind())) return KeepOwned(container, std::move(chunk), source);
  uint64_t hash = MemberHash(*chunk);
  seen_.push_back(hash);
  for (MemberRecord& record : RecordsWithHash(active_->members, hash)) {
    // Compares content, as the two listings lie in different memory.
    if (record.bytes == source.bytes) {
      record.paired = true;
      return JoinRun(container, std::move(chunk), source);
    }
  }
  return KeepOwned(container, std::move(chunk), source);
}

bool PairingFilter::Read(const ClassChunk& mod) const { return read_.contains(&mod); }

bool PairingFilter::Paired(const ClassChunk& mod) const {
  auto found = read_.find(&mod);
  return found != read_.end() && found->second;
}

std::unique_ptr<Chunk> UnpairedFilter::Take(ContainerChunk& container, std::unique_ptr<Chunk> chunk,
                                            const ChunkSource& source) {
  if (container.Kind() != ChunkKind::Class) return chunk;
  if (IsMember(chunk->Kind())) {
    for (const MemberRecord& record : RecordsWithHash(records_.members, MemberHash(*chunk))) {
      // Compares addresses, not content, so this reading must run over the same memory as the
      // recording did. A member with a record that was never paired is kept.
      if (record.paired && record.bytes.data() == source.bytes.data()) {
        Discard(std::move(chunk), source);
        return nullptr;
      }
    }
  }
  return KeepOwned(container, std::move(chunk), source);
}
