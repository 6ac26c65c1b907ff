#include "chunks/container_chunk.h"

#include <algorithm>
#include <utility>

namespace {
// Lists this short are scanned; an index does not pay for itself.
constexpr size_t kIndexThreshold = 16;
}

ContainerChunk::~ContainerChunk() { Clear(); }

void ContainerChunk::Clear() {
  Chunk* chunk = first;
  while (chunk) {
    Chunk* following = chunk->next;
    delete chunk;
    chunk = following;
  }
  first = last = nullptr;
  count_ = 0;
  Changed();
}

void ContainerChunk::Write(OutputBuffer& out) const {
  for (const Chunk* chunk = first; chunk; chunk = chunk->next) {
    out.EndLine();
    chunk->Write(out);
  }
}

void ContainerChunk::Append(std::unique_ptr<Chunk> owned) {
  Chunk* child = owned.release();
  child->parent = this;
  child->prev = last;
  child->next = nullptr;
  if (last) {
    last->next = child;
  } else {
    first = child;
  }
  last = child;
  ++count_;
  Changed();
}

void ContainerChunk::InsertAfter(Chunk& anchor, std::unique_ptr<Chunk> owned) {
  Chunk* child = owned.release();
  child->parent = this;
  child->prev = &anchor;
  child->next = anchor.next;
  if (anchor.next) {
    anchor.next->prev = child;
  } else {
    last = child;
  }
  anchor.next = child;
  ++count_;
  NoteInserted(*child);
}

void ContainerChunk::InsertBefore(Chunk& anchor, std::unique_ptr<Chunk> owned) {
  if (anchor.prev) return InsertAfter(*anchor.prev, std::move(owned));
  Chunk* child = owned.release();
  child->parent = this;
  child->prev = nullptr;
  child->next = &anchor;
  anchor.prev = child;
  first = child;
  ++count_;
  NoteInserted(*child);
}

std::unique_ptr<Chunk> ContainerChunk::Unlink(Chunk& child) {
  if (child.prev) {
    child.prev->next = child.next;
  } else {
    first = child.next;
  }
  if (child.next) {
    child.next->prev = child.prev;
  } else {
    last = child.prev;
  }
  child.prev = child.next = nullptr;
  child.parent = nullptr;
  --count_;
  Changed();
  return std::unique_ptr<Chunk>(&child);
}

void ContainerChunk::Changed() {
  index_.reset();
  twins_ = TwinsKnown::Unknown;
}

// The index takes a chunk of a new lookup hash as it is; that one is no twin.
void ContainerChunk::NoteInserted(Chunk& child) {
  bool newHash = index_ && index_->AddInserted(child);
  if (!newHash) Changed();
}

namespace {
bool CountsForTwins(const Chunk& chunk) { return IsMember(chunk.Kind()) || chunk.Kind() == ChunkKind::AssemblyRef; }

// A short list, which has no index, by a sort of its keys.
bool ShortListSharesAKey(const Chunk* first) {
  std::vector<std::pair<ChunkKind, uint64_t>> keys;
  for (const Chunk* child = first; child; child = child->next) {
    if (!CountsForTwins(*child)) continue;
    if (auto lookupHash = child->LookupHash()) keys.emplace_back(child->Kind(), *lookupHash);
  }
  std::sort(keys.begin(), keys.end());
  return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
}
}  // namespace

bool ContainerChunk::MayHoldTwins() const {
  if (twins_ == TwinsKnown::Unknown) {
    bool shared;
    if (count_ < kIndexThreshold) {
      shared = ShortListSharesAKey(first);
    } else {
      // A long list is searched through its index anyway; the index has its
      // chunks ordered by hash already.
      if (!index_) index_ = std::make_unique<ChildIndex>(first);
      shared = index_->AnyHashShared(CountsForTwins);
    }
    twins_ = shared ? TwinsKnown::Maybe : TwinsKnown::None;
  }
  return twins_ == TwinsKnown::Maybe;
}

template <typename Visit>
void ContainerChunk::VisitMatches(const Chunk& query, MatchTest matches, Visit visit) const {
  auto lookupHash = query.LookupHash();
  if (!lookupHash) return;
  ChunkKind kind = query.Kind();
  // A short list is scanned, and answers as the index would: a child whose
  // lookup hash is not the query's is no match, so that a lookup hash that
  // disagrees with the match test fails in lists of any length.
  if (count_ < kIndexThreshold) {
    for (Chunk* child = first; child; child = child->next) {
      if (child->Kind() == kind && matches(*child, query) && child->LookupHash() == lookupHash && !visit(child)) return;
    }
    return;
  }
  if (!index_) index_ = std::make_unique<ChildIndex>(first);
  for (const ChildIndex::Entry& candidate : index_->Candidates(kind, *lookupHash)) {
    if (candidate.chunk->Kind() == kind && matches(*candidate.chunk, query) && !visit(candidate.chunk)) return;
  }
}

Chunk* ContainerChunk::FindFirst(const Chunk& query, MatchTest matches) const {
  Chunk* found = nullptr;
  VisitMatches(query, matches, [&](Chunk* child) {
    found = child;
    return false;
  });
  return found;
}

std::vector<Chunk*> ContainerChunk::FindAll(const Chunk& query, MatchTest matches) const {
  std::vector<Chunk*> found;
  VisitMatches(query, matches, [&](Chunk* child) {
    found.push_back(child);
    return true;
  });
  return found;
}

bool ContainerChunk::MatchesMoreThanOne(const Chunk& query, MatchTest matches) const {
  int found = 0;
  VisitMatches(query, matches, [&](Chunk*) { return ++found < 2; });
  return found > 1;
}
