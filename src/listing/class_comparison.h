#pragma once

#include <map>
#include <utility>

#include "listing/class_chunk.h"

// Compares classes of two listings and remembers the answer for every pair
// of classes it has compared both ways, so that a nested class is compared
// once however many levels above it ask about it. The answers stay valid only
// while neither listing changes in a way that the comparison sees.
class ClassComparison {
 public:
  bool EqualsMutual(const ClassChunk& x, const ClassChunk& y);
  bool Equals(const ClassChunk& self, const ClassChunk* other);

 private:
  bool MemberEquals(const Chunk& child, const Chunk& found);
  bool MemberFoundEqual(const ClassChunk& self, const Chunk& child, const ClassChunk& other);

  std::map<std::pair<const ClassChunk*, const ClassChunk*>, bool> answers_;
};
