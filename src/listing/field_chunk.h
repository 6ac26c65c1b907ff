#pragma once

#include "chunks/chunk.h"

// A ".field" line: declaration words, name and optional initial value.
class FieldChunk : public Chunk {
 public:
  static constexpr std::string_view kKeyword = ".field";

  // The words between ".field " and the name (attributes and type).
  Text declaration;
  // From the first " = " to the line end, or empty when there is none; a
  // value that runs on over deeper lines, to the end of the last of them;
  // for a field laid over data, from " at " on (" at D_00004000").
  Text initializer;
  // The last word before the initializer (or the line end); may be empty.
  Text name;
  // The field's ".custom" lines with their continuation lines, verbatim;
  // absent when the field has none.
  Text attributeText;

  ChunkKind Kind() const override { return ChunkKind::Field; }
  void Parse(LineReader& in) override;
  void Write(OutputBuffer& out) const override;
  std::optional<uint64_t> LookupHash() const override { return KeyHash(name.view()); }

  void Assign(const FieldChunk& source);
  // Same name, declaration, initializer and attributes, byte for byte.
  bool Equals(const FieldChunk& other) const;
  bool SameIdentity(const FieldChunk& other) const { return name.view() == other.name.view(); }

 private:
  void ReadValueLines(LineReader& in, size_t column, std::string_view above);
  void ReadAttributes(LineReader& in, size_t column);
};
