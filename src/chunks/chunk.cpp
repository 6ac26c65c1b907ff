#include "chunks/chunk.h"

#include "chunks/arena.h"
#include "chunks/container_chunk.h"

#include <functional>

#ifndef ILGRAFT_PLAIN_HEAP
void* Chunk::operator new(size_t size) { return arena::Allocate(size); }
#endif

int Chunk::Depth() const {
  int depth = -1;
  for (const Chunk* chunk = parent; chunk; chunk = chunk->parent) ++depth;
  return depth;
}

void Chunk::CopyCommon(const Chunk& source) {
  if (source.prefix.present()) prefix = source.prefix;
  blankLines = source.blankLines;
}

void Chunk::Parse(LineReader&) {}

void Chunk::Write(OutputBuffer& out) const { WriteBlankLines(out); }

bool Chunk::AbsorbComment(const Text& comment) {
  if (prefix.present()) return false;
  prefix = comment;
  return true;
}

void Chunk::WriteBlankLines(OutputBuffer& out) const {
  if (blankLines <= 0) return;
  out.EndLine();
  out.PutRepeated("\r\n", static_cast<uint64_t>(blankLines));
}

void WriteIndent(OutputBuffer& out, int depth) { out.PutRepeated("  ", depth > 0 ? static_cast<uint64_t>(depth) : 0); }

// std::hash promises equal results for equal bytes only within one run of the program, so these
// values must not be stored.
uint64_t KeyHash(std::string_view key) { return std::hash<std::string_view>{}(key); }

// A new member kind has to be listed here: the default quietly answers false for it.
bool IsMember(ChunkKind kind) {
  switch (kind) {
    case ChunkKind::Class:
    case ChunkKind::Method:
    case ChunkKind::Field:
    case ChunkKind::Property:
    case ChunkKind::Event:
      return true;
    default:
      return false;
  }
}
