#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "chunks/child_index.h"
#include "chunks/chunk.h"

// A chunk that owns a doubly linked list of children (a document or a class).
class ContainerChunk : public Chunk {
 public:
  ~ContainerChunk() override;

  Chunk* first = nullptr;
  Chunk* last = nullptr;

  // Writes the children in list order, each from the start of a line: after
  // a child whose last line lacks its line end, CR LF comes first. A class
  // writes its own lines around these (ClassChunk::Write).
  void Write(OutputBuffer& out) const override;

  void Append(std::unique_ptr<Chunk> child);
  void InsertAfter(Chunk& anchor, std::unique_ptr<Chunk> child);
  void InsertBefore(Chunk& anchor, std::unique_ptr<Chunk> child);
  std::unique_ptr<Chunk> Unlink(Chunk& child);
  // Deletes all children.
  void Clear();

  // The first child in list order of the query's kind, with the query's
  // lookup key, that `matches(child, query)` accepts; null when none does or
  // the query has no lookup key.
  using MatchTest = bool (*)(const Chunk& child, const Chunk& query);
  Chunk* FindFirst(const Chunk& query, MatchTest matches) const;
  // Every child that FindFirst could answer, in list order.
  std::vector<Chunk*> FindAll(const Chunk& query, MatchTest matches) const;
  // Whether more than one child matches: the query has twins here.
  bool MatchesMoreThanOne(const Chunk& query, MatchTest matches) const;
  // Whether two members (or references) of this list share a kind and lookup
  // key, as twins do; false for nearly every list, which then needs no
  // search for twins. Worked out once until the list changes.
  bool MayHoldTwins() const;

 private:
  // Calls `visit` with each matching child in list order until it answers false.
  template <typename Visit>
  void VisitMatches(const Chunk& query, MatchTest matches, Visit visit) const;

  // The list changed: what was worked out about it no longer holds.
  void Changed();
  void NoteInserted(Chunk& child);

  size_t count_ = 0;
  enum class TwinsKnown : uint8_t { Unknown, None, Maybe };
  mutable TwinsKnown twins_ = TwinsKnown::Unknown;
  // Built by the first lookup that needs it and dropped when the list changes
  // in a way it cannot follow; most containers never need one.
  mutable std::unique_ptr<ChildIndex> index_;
};
