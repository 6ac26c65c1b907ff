#include "listing/class_comparison.h"

#include <vector>

#include "listing/accessor_block_chunk.h"
#include "listing/declaration_lines.h"
#include "listing/field_chunk.h"
#include "listing/method_chunk.h"

bool ClassChunk::EqualsMutual(const ClassChunk& other) const {
  ClassComparison comparison;
  return comparison.EqualsMutual(*this, other);
}

bool ClassChunk::Equals(const ClassChunk* other) const {
  ClassComparison comparison;
  return comparison.Equals(*this, other);
}

bool ClassComparison::EqualsMutual(const ClassChunk& x, const ClassChunk& y) {
  // The addresses are ordered so that (x, y) and (y, x) share one entry.
  auto key = &x < &y ? std::make_pair(&x, &y) : std::make_pair(&y, &x);
  auto found = answers_.find(key);
  if (found != answers_.end()) return found->second;
  // With field a in x and fields a and b in y, the first walk succeeds and the second one fails on
  // b.
  bool answer = Equals(x, &y) && Equals(y, &x);
  answers_.emplace(key, answer);
  return answer;
}

bool ClassComparison::MemberEquals(const Chunk& child, const Chunk& found) {
  switch (child.Kind()) {
    case ChunkKind::Class:
      return EqualsMutual(static_cast<const ClassChunk&>(child), static_cast<const ClassChunk&>(found));
    case ChunkKind::Method:
      return static_cast<const MethodChunk&>(child).Equals(static_cast<const MethodChunk&>(found));
    case ChunkKind::Field:
      return static_cast<const FieldChunk&>(child).Equals(static_cast<const FieldChunk&>(found));
    case ChunkKind::Property:
    case ChunkKind::Event:
      return static_cast<const AccessorBlockChunk&>(child).Equals(static_cast<const AccessorBlockChunk&>(found));
    default:
      return true;
  }
}

// Twins (members of one identity) are compared as a group at the first of
// them, the k-th with the other's k-th, so that a twin added, removed or
// changed is a difference. Later twins were compared with the first.
bool ClassComparison::MemberFoundEqual(const ClassChunk& self, const Chunk& child, const ClassChunk& other) {
  const Chunk* found = other.FindChild(child);
  if (!found) return false;
  if (!self.HoldsTwinsOf(child) && !other.HoldsTwinsOf(child)) return MemberEquals(child, *found);
  if (self.FindChild(child) != &child) return true;
  std::vector<Chunk*> mine = self.FindTwins(child), theirs = other.FindTwins(child);
  if (mine.size() != theirs.size()) return false;
  for (size_t i = 0; i < mine.size(); ++i) {
    if (!MemberEquals(*mine[i], *theirs[i])) return false;
  }
  return true;
}

bool ClassComparison::Equals(const ClassChunk& self, const ClassChunk* other) {
  if (!other) return false;
  if (self.name.view() != other->name.view()) return false;
  if (self.attributes.view() != other->attributes.view()) return false;
  if (!SameText(self.extendsText, other->extendsText)) return false;
  // The attributes and layout lines of a class declare as much as its members.
  if (!SameBodyLines(self, *other)) return false;
  for (const Chunk* child = self.first; child; child = child->next) {
    if (IsMember(child->Kind()) && !MemberFoundEqual(self, *child, *other)) return false;
  }
  return true;
}
