#pragma once

#include <memory>

#include "chunks/container_chunk.h"
#include "listing/line_reader.h"

// Classes nested in more levels than this (a top-level class is one level)
// are refused as a reading error rather than risking the stack.
constexpr int kMaxClassDepth = 10000;

// What the reader finds at the next line of the input.
enum class Found { End, BlankLine, Chunk };

struct ReadResult {
  Found found;
  // The new chunk, parsed and not linked in, when `found` is Chunk.
  std::unique_ptr<Chunk> chunk;
};

// Recognises the chunk that begins at the next line, creates it with the
// container as parent and lets it parse itself. A line that is exactly
// "\r\n" is consumed and answered as a blank line, not as a chunk.
ReadResult ReadChunk(ContainerChunk& container, LineReader& in);

// Fills the container's (empty) list from the input: merges consecutive
// comment lines, offers a comment run to the chunk right below it as prefix
// (a chunk that refuses leaves the run in the list), and counts empty lines
// on the chunk above them, unless that is a comment run or there is none:
// then the empty line is a line chunk of its own. Stops at the end of the
// input or right after a class body's close brace.
void ReadChildren(ContainerChunk& container, LineReader& in);
