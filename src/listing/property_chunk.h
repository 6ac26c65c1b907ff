#pragma once

#include "chunks/chunk.h"

// A ".property" declaration with its body.
class PropertyChunk : public Chunk {
 public:
  static constexpr std::string_view kKeyword = ".property";

  // The name on the closing line's end comment; absent when there is none.
  Text endName;
  // The header after ".property " and every line before the "{" line, verbatim.
  Text signature;
  // The lines between the brace lines, verbatim; absent when there are none.
  Text bodyText;

  ChunkKind Kind() const override { return ChunkKind::Property; }
  void Parse(LineReader& in) override;
  void Write(OutputBuffer& out) const override;
  std::optional<std::string_view> LookupKey() const override { return signature.view(); }

  void Assign(const PropertyChunk& source);
  // Same signature exactly; bodies equal ignoring ASCII case.
  bool Equals(const PropertyChunk& other) const;
  bool SameIdentity(const PropertyChunk& other) const { return signature.view() == other.signature.view(); }
};
