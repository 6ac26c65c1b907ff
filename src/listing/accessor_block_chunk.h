#pragma once

#include <string_view>

#include "chunks/chunk.h"

// The constants in which a property and an event differ.
struct AccessorBlockTraits {
  ChunkKind kind;
  std::string_view keyword;    // the declaration keyword, as ".property"
  std::string_view endMarker;  // the end comment of the closing line, as "// end of property "
  // Fatal messages for input that ends before the header line, before the
  // "{" line, and before the closing line (the last one is followed by the
  // signature and "!\n").
  const char* noHeader;
  const char* noOpeningBrace;
  std::string_view noClosingLine;
};

// A declaration whose body lists accessor methods: a ".property" with its
// ".get" and ".set" lines or an ".event" with its ".addon" and ".removeon"
// lines. Both are read, written and compared alike; the traits hold the rest.
class AccessorBlockChunk : public Chunk {
 public:
  explicit AccessorBlockChunk(const AccessorBlockTraits& traits) : traits_(traits) {}

  // The name on the closing line's end comment; absent when there is none.
  Text endName;
  // The header after the keyword and one character, and every line before
  // the "{" line, verbatim.
  Text signature;
  // The lines between the brace lines, verbatim; absent when there are none.
  Text bodyText;

  ChunkKind Kind() const override { return traits_.kind; }
  void Parse(LineReader& in) override;
  void Write(OutputBuffer& out) const override;
  std::optional<uint64_t> LookupHash() const override { return KeyHash(signature.view()); }

  void Assign(const AccessorBlockChunk& source);
  // Same signature and body, byte for byte.
  bool Equals(const AccessorBlockChunk& other) const;
  bool SameIdentity(const AccessorBlockChunk& other) const { return signature.view() == other.signature.view(); }

 private:
  const AccessorBlockTraits& traits_;
};
