#pragma once

#include "chunks/chunk.h"

// Any line that no other rule recognises, kept byte for byte.
class LineChunk : public Chunk {
 public:
  LineChunk() = default;
  explicit LineChunk(std::string_view line) : text(Text::View(line)) {}

  Text text;

  ChunkKind Kind() const override { return ChunkKind::Line; }
  void Parse(LineReader& in) override;
  void Write(OutputBuffer& out) const override;
  bool AbsorbComment(const Text&) override { return false; }
  std::optional<uint64_t> LookupHash() const override { return KeyHash(text.view()); }

  // Same kind and the same bytes; prefix and blank lines do not count.
  bool Equals(const Chunk& other) const;
  // Whether the line holds nothing but white space, which declares nothing.
  bool IsBlank() const;
  bool EqualsMutual(const Chunk& other) const { return Equals(other); }
};

// A run of consecutive "//" lines at the comment column of their container.
class CommentChunk : public LineChunk {
 public:
  ChunkKind Kind() const override { return ChunkKind::Comment; }
  bool AbsorbComment(const Text& comment) override;
};

// The "{" or "}" line of a class body.
class BraceChunk : public LineChunk {
 public:
  explicit BraceChunk(bool open) : isOpen(open) {}

  bool isOpen;

  ChunkKind Kind() const override { return isOpen ? ChunkKind::OpenBrace : ChunkKind::CloseBrace; }
};
