#include "listing/class_comparison.h"

#include "listing/accessor_block_chunk.h"
#include "listing/declaration_lines.h"
#include "listing/field_chunk.h"
#include "listing/method_chunk.h"

namespace {

template <typename Member>
bool MemberEquals(const Chunk& child, const Chunk* found) {
  return found && static_cast<const Member&>(child).Equals(static_cast<const Member&>(*found));
}

}  // namespace

bool ClassChunk::EqualsMutual(const ClassChunk& other) const {
  ClassComparison comparison;
  return comparison.EqualsMutual(*this, other);
}

bool ClassChunk::Equals(const ClassChunk* other) const {
  ClassComparison comparison;
  return comparison.Equals(*this, other);
}

bool ClassComparison::EqualsMutual(const ClassChunk& x, const ClassChunk& y) {
  auto key = &x < &y ? std::make_pair(&x, &y) : std::make_pair(&y, &x);
  auto found = answers_.find(key);
  if (found != answers_.end()) return found->second;
  bool answer = Equals(x, &y) && Equals(y, &x);
  answers_.emplace(key, answer);
  return answer;
}

bool ClassComparison::Equals(const ClassChunk& self, const ClassChunk* other) {
  if (!other) return false;
  if (self.name.view() != other->name.view()) return false;
  if (self.attributes.view() != other->attributes.view()) return false;
  if (!SameText(self.extendsText, other->extendsText)) return false;
  // The attributes and layout lines of a class declare as much as its members.
  if (!SameBodyLines(self, *other)) return false;
  for (const Chunk* child = self.first; child; child = child->next) {
    switch (child->Kind()) {
      case ChunkKind::Class: {
        auto* found = static_cast<const ClassChunk*>(other->FindChild(*child));
        if (!found || !EqualsMutual(static_cast<const ClassChunk&>(*child), *found)) return false;
        break;
      }
      case ChunkKind::Method:
        if (!MemberEquals<MethodChunk>(*child, other->FindChild(*child))) return false;
        break;
      case ChunkKind::Field:
        if (!MemberEquals<FieldChunk>(*child, other->FindChild(*child))) return false;
        break;
      case ChunkKind::Property:
      case ChunkKind::Event:
        if (!MemberEquals<AccessorBlockChunk>(*child, other->FindChild(*child))) return false;
        break;
      default:
        break;
    }
  }
  return true;
}

