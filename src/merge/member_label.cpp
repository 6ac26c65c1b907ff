#include "merge/member_label.h"

#include "listing/accessor_block_chunk.h"
#include "listing/class_chunk.h"
#include "listing/field_chunk.h"
#include "listing/method_chunk.h"

namespace {

// The cast is unchecked, so the member's parent must be a class.
std::string OwnerName(const Chunk& member) {
  return std::string(static_cast<const ClassChunk&>(*member.parent).name.view());
}

// A top-level class (its parent is the document, or none yet) has no
// enclosing class to name.
std::string Label(const ClassChunk& type) {
  std::string name(type.name.view());
  // Only the directly enclosing class is named: Deep within Inner within Outer gives "Class
  // Inner/Deep".
  if (!type.parent || type.parent->Kind() != ChunkKind::Class) return "Class " + name;
  return "Class " + OwnerName(type) + "/" + name;
}

std::string Label(const MethodChunk& method) { return "Method " + std::string(MethodName(method)); }

std::string Label(const FieldChunk& field) {
  return "Field " + OwnerName(field) + "." + std::string(field.name.view());
}

// Properties and events share one chunk type, so the kind has to decide the noun.
std::string Label(const AccessorBlockChunk& member) {
  std::string_view noun = member.Kind() == ChunkKind::Event ? "Event " : "Property ";
  return std::string(noun) + std::string(member.endName.present() ? member.endName.view() : "(null)");
}

}  // namespace

std::string_view MethodName(const MethodChunk& method) {
  return method.endName.present() ? method.endName.view() : "***UNKNOWN NAME***";
}

std::string MemberLabel(const Chunk& member) {
  switch (member.Kind()) {
    case ChunkKind::Class:
      return Label(static_cast<const ClassChunk&>(member));
    case ChunkKind::Method:
      return Label(static_cast<const MethodChunk&>(member));
    case ChunkKind::Field:
      return Label(static_cast<const FieldChunk&>(member));
    case ChunkKind::Property:
    case ChunkKind::Event:
      return Label(static_cast<const AccessorBlockChunk&>(member));
    // Other kinds have no label and give an empty string.
    default:
      return {};
  }
}
