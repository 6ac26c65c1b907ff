#pragma once

#include <memory>

#include "chunks/chunk.h"

// An ".assembly extern" block: the header line at column 0 with the name of
// the referenced assembly, and the lines through its closing "}" line.
class AssemblyRefChunk : public Chunk {
 public:
  static constexpr std::string_view kKeyword = ".assembly extern";

  Text name;
  // Every line after the header through the first line that begins with "}".
  Text bodyText;

  ChunkKind Kind() const override { return ChunkKind::AssemblyRef; }
  void Parse(LineReader& in) override;
  void Write(OutputBuffer& out) const override;
  std::optional<uint64_t> LookupHash() const override { return KeyHash(name.view()); }

  bool SameIdentity(const AssemblyRefChunk& other) const { return name.view() == other.name.view(); }
  // A copy without links, for splicing into another document.
  std::unique_ptr<AssemblyRefChunk> Copy() const;
};
