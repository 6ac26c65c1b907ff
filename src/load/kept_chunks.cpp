/*
 * Decides what outlives the reading of a chunk whose views and arena memory are to go. Whatever is
 * still needed is first copied out of the chunk, then Discard gives its memory back, and only then
 * is its replacement made, be it a second reading or an unchanged run.
 */
#include "load/kept_chunks.h"

#include <optional>
#include <string>

#include "chunks/arena.h"
#include "listing/line_reader.h"
#include "listing/read_children.h"
#include "listing/unchanged_run_chunk.h"

namespace {

std::optional<std::string> CopyOf(const Text& text) {
  if (!text.present()) return std::nullopt;
  return std::string(text.view());
}

// An absent text stays absent and does not turn into an empty one.
Text OwnedText(const std::optional<std::string>& bytes) { return bytes ? Text::Owned(*bytes) : Text(); }

}  // namespace

void OwnHeaderTexts(ClassChunk& type) {
  type.prefix = type.prefix.Copied();
  type.name = type.name.Copied();
  type.attributes = type.attributes.Copied();
  type.extendsText = type.extendsText.Copied();
}

void Discard(std::unique_ptr<Chunk> chunk, const ChunkSource& source) {
  // The destructor must run before the rewind, while the chunk's memory is still its own.
  chunk.reset();
  arena::Rewind(source.memory);
}

std::unique_ptr<Chunk> KeepOwned(ContainerChunk& container, std::unique_ptr<Chunk> chunk,
                                 const ChunkSource& source) {
  if (!source.bytes.data()) return chunk;
  if (chunk->Kind() == ChunkKind::Class) {
    OwnHeaderTexts(static_cast<ClassChunk&>(*chunk));
    return chunk;
  }
  std::string bytes(source.bytes);
  // The prefix is carried over by hand, as the chunk holding it is destroyed before the second
  // reading.
  std::optional<std::string> prefix = CopyOf(chunk->prefix);
  Discard(std::move(chunk), source);
  LineReader in(Text::Owned(bytes).view());
  ReadResult again = ReadChunk(container, in);
  again.chunk->prefix = OwnedText(prefix);
  return std::move(again.chunk);
}

std::unique_ptr<Chunk> JoinRun(ContainerChunk& container, std::unique_ptr<Chunk> member, const ChunkSource& source) {
  std::optional<std::string> prefix = CopyOf(member->prefix);
  Discard(std::move(member), source);
  if (container.last && container.last->Kind() == ChunkKind::UnchangedRun) {
    // The run is stretched to the member's end: a run at offset 100 with 50 bytes and a member at
    // 170 with 30 give 100 bytes from offset 100. This needs both to view the same listing.
    auto& run = static_cast<UnchangedRunChunk&>(*container.last);
    // Only empty lines and the member's own comment lines lie between.
    run.bytes = {run.bytes.data(), static_cast<size_t>(source.bytes.data() + source.bytes.size() - run.bytes.data())};
    run.blankLines = 0;
    return nullptr;
  }
  auto run = std::make_unique<UnchangedRunChunk>();
  run->bytes = source.bytes;
  run->prefix = OwnedText(prefix);
  return run;
}
