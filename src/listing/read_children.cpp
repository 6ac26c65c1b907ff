#include "listing/read_children.h"

#include <memory>
#include <string>

#include "chunks/text_chunks.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/class_chunk.h"
#include "listing/columns.h"
#include "listing/field_chunk.h"
#include "listing/method_chunk.h"
#include "listing/property_chunk.h"
#include "listing/read_error.h"

namespace {

// Which chunk begins at `line` in a container of depth `depth`.
std::unique_ptr<Chunk> Recognise(std::string_view line, const ContainerChunk& container, int depth) {
  if (depth >= 0) {
    size_t braceColumn = 2 * static_cast<size_t>(depth);
    if (KeywordAt(line, "{", braceColumn)) return std::make_unique<BraceChunk>(true);
    if (KeywordAt(line, "}", braceColumn)) return std::make_unique<BraceChunk>(false);
  }
  if (KeywordAt(line, ".assembly extern", 0)) return std::make_unique<AssemblyRefChunk>();
  size_t column = 2 * static_cast<size_t>(depth + 1);
  // ".class extern " declares an exported type (a forwarder), not a class.
  if (KeywordAt(line, ".class", column) && RestFrom(line, column).substr(0, 14) != ".class extern ") {
    if (depth + 2 > kMaxClassDepth) {
      throw ReadError{"FATAL ERROR: Classes nested more than " + std::to_string(kMaxClassDepth) +
                      " levels deep!\n"};
    }
    return std::make_unique<ClassChunk>();
  }
  if (container.Kind() == ChunkKind::Class) {
    if (KeywordAt(line, ".method", column)) return std::make_unique<MethodChunk>();
    if (KeywordAt(line, ".field", column)) return std::make_unique<FieldChunk>();
    if (KeywordAt(line, ".property", column)) return std::make_unique<PropertyChunk>();
  }
  if (KeywordAt(line, "//", column)) return std::make_unique<CommentChunk>();
  if (line == "\r\n") return nullptr;
  return std::make_unique<LineChunk>();
}

Chunk* ReadChunkAtDepth(ContainerChunk& container, int depth, LineReader& in) {
  size_t start = in.Tell();
  auto line = in.ReadLine();
  if (!line) return nullptr;
  std::unique_ptr<Chunk> chunk = Recognise(*line, container, depth);
  if (!chunk) return const_cast<LineChunk*>(blankLineMarker);
  in.Seek(start);
  chunk->parent = &container;
  chunk->Parse(in);
  return chunk.release();
}

}  // namespace

Chunk* ReadChunk(ContainerChunk& container, LineReader& in) {
  return ReadChunkAtDepth(container, container.Depth(), in);
}

void ReadChildren(ContainerChunk& container, LineReader& in, const ClassRead& classRead) {
  int depth = container.Depth();
  while (Chunk* read = ReadChunkAtDepth(container, depth, in)) {
    if (classRead && read->Kind() == ChunkKind::Class) classRead(static_cast<ClassChunk&>(*read));
    std::unique_ptr<Chunk> chunk;
    if (read == blankLineMarker) {
      // An empty line counts on the chunk above it unless nothing can take it.
      if (container.last && container.last->Kind() != ChunkKind::Comment) {
        ++container.last->blankLines;
        continue;
      }
      chunk = blankLineMarker->Copy();
    } else {
      chunk.reset(read);
    }
    Chunk* last = container.last;
    if (last && last->Kind() == ChunkKind::Comment) {
      auto& comment = static_cast<CommentChunk&>(*last);
      if (chunk->Kind() == ChunkKind::Comment) {
        comment.AbsorbComment(static_cast<CommentChunk&>(*chunk).text);
        continue;
      }
      if (chunk->AbsorbComment(comment.text)) container.Unlink(comment);
    }
    bool closesBody = chunk->Kind() == ChunkKind::CloseBrace;
    container.Append(std::move(chunk));
    if (closesBody) return;
  }
}
