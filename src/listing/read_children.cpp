#include "listing/read_children.h"

#include <memory>
#include <string>

#include "chunks/text_chunks.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/class_chunk.h"
#include "listing/columns.h"
#include "listing/event_chunk.h"
#include "listing/field_chunk.h"
#include "listing/method_chunk.h"
#include "listing/property_chunk.h"
#include "listing/read_error.h"

namespace {

// Declares an exported type (a forwarder to another assembly), not a class.
constexpr std::string_view kExportedType = ".class extern ";

// Which chunk begins at `line` in a container of depth `depth`; null for an
// empty line.
std::unique_ptr<Chunk> Recognise(std::string_view line, const ContainerChunk& container, int depth) {
  if (depth >= 0) {
    size_t braceColumn = 2 * static_cast<size_t>(depth);
    if (KeywordAt(line, "{", braceColumn)) return std::make_unique<BraceChunk>(true);
    if (KeywordAt(line, "}", braceColumn)) return std::make_unique<BraceChunk>(false);
  }
  if (KeywordAt(line, AssemblyRefChunk::kKeyword, 0)) return std::make_unique<AssemblyRefChunk>();
  size_t column = 2 * static_cast<size_t>(depth + 1);
  if (KeywordAt(line, ClassChunk::kKeyword, column) && !RestFrom(line, column).starts_with(kExportedType)) {
    if (depth + 2 > kMaxClassDepth) {
      throw ReadError{"FATAL ERROR: Classes nested more than " + std::to_string(kMaxClassDepth) +
                      " levels deep!\n"};
    }
    return std::make_unique<ClassChunk>();
  }
  if (container.Kind() == ChunkKind::Class) {
    if (KeywordAt(line, MethodChunk::kKeyword, column)) return std::make_unique<MethodChunk>();
    if (KeywordAt(line, FieldChunk::kKeyword, column)) return std::make_unique<FieldChunk>();
    if (KeywordAt(line, PropertyChunk::kKeyword, column)) return std::make_unique<PropertyChunk>();
    if (KeywordAt(line, EventChunk::kKeyword, column)) return std::make_unique<EventChunk>();
  }
  if (KeywordAt(line, "//", column)) return std::make_unique<CommentChunk>();
  // Only a bare CR LF is empty: a line of spaces, say, is a plain line, so
  // that it is written back as it was, not as the CR LF of an empty line.
  if (line == "\r\n") return nullptr;
  return std::make_unique<LineChunk>();
}

ReadResult ReadChunkAtDepth(ContainerChunk& container, int depth, LineReader& in) {
  size_t start = in.Tell();
  auto line = in.ReadLine();
  if (!line) return {Found::End, nullptr};
  std::unique_ptr<Chunk> chunk = Recognise(*line, container, depth);
  if (!chunk) return {Found::BlankLine, nullptr};
  in.Seek(start);
  chunk->parent = &container;
  chunk->Parse(in);
  return {Found::Chunk, std::move(chunk)};
}

}  // namespace

ReadResult ReadChunk(ContainerChunk& container, LineReader& in) {
  return ReadChunkAtDepth(container, container.Depth(), in);
}

void ReadChildren(ContainerChunk& container, LineReader& in) {
  int depth = container.Depth();
  while (true) {
    ReadResult read = ReadChunkAtDepth(container, depth, in);
    if (read.found == Found::End) return;
    std::unique_ptr<Chunk> chunk = std::move(read.chunk);
    if (read.found == Found::BlankLine) {
      // An empty line counts on the chunk above it. Not on a comment run: the
      // chunk below would still take the run as prefix, and the count would
      // go with the run. As a line chunk of its own (so too with no chunk
      // above) it stays in place and keeps the run apart from the chunk below.
      if (container.last && container.last->Kind() != ChunkKind::Comment) {
        ++container.last->blankLines;
        continue;
      }
      chunk = std::make_unique<LineChunk>("\r\n");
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
