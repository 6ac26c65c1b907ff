#include "listing/copy_chunk.h"

#include "chunks/text_chunks.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/class_chunk.h"
#include "listing/event_chunk.h"
#include "listing/field_chunk.h"
#include "listing/method_chunk.h"
#include "listing/property_chunk.h"

namespace {

template <typename Member>
std::unique_ptr<Chunk> CopyMember(const Chunk& source) {
  // For members with an Assign of their own, Assign has to carry the layout as well, since
  // CopyCommon is not called here.
  auto copy = std::make_unique<Member>();
  copy->Assign(static_cast<const Member&>(source));
  return copy;
}

// The caller makes the chunk because its type decides the kind; only the layout and the text are
// filled in here.
std::unique_ptr<Chunk> CopyLine(std::unique_ptr<LineChunk> copy, const Chunk& source) {
  copy->CopyCommon(source);
  copy->text = static_cast<const LineChunk&>(source).text;
  return copy;
}

std::unique_ptr<Chunk> CopyClass(const ClassChunk& source) {
  auto copy = std::make_unique<ClassChunk>();
  copy->CopyCommon(source);
  copy->name = source.name;
  copy->attributes = source.attributes;
  copy->extendsText = source.extendsText;
  // Append in source order keeps the order of the children, and it takes over each copy.
  for (const Chunk* child = source.first; child; child = child->next) copy->Append(CopyChunk(*child));
  return copy;
}

}  // namespace

std::unique_ptr<Chunk> CopyChunk(const Chunk& source) {
  switch (source.Kind()) {
    case ChunkKind::Comment:
      return CopyLine(std::make_unique<CommentChunk>(), source);
    case ChunkKind::OpenBrace:
    case ChunkKind::CloseBrace:
      return CopyLine(std::make_unique<BraceChunk>(source.Kind() == ChunkKind::OpenBrace), source);
    case ChunkKind::Class:
      return CopyClass(static_cast<const ClassChunk&>(source));
    case ChunkKind::Method:
      return CopyMember<MethodChunk>(source);
    case ChunkKind::Field:
      return CopyMember<FieldChunk>(source);
    case ChunkKind::Property:
      return CopyMember<PropertyChunk>(source);
    case ChunkKind::Event:
      return CopyMember<EventChunk>(source);
    case ChunkKind::AssemblyRef:
      return static_cast<const AssemblyRefChunk&>(source).Copy();
    case ChunkKind::Document:
      return nullptr;  // a document is never anyone's child
    case ChunkKind::Line:
      break;
  }
  return CopyLine(std::make_unique<LineChunk>(), source);
}
