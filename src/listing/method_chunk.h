#pragma once

#include "chunks/chunk.h"

// A ".method" declaration with its body. The code-size and max-stack lines and
// the brace lines are not kept as text: Write rebuilds them.
class MethodChunk : public Chunk {
 public:
  static constexpr std::string_view kKeyword = ".method";

  // The header after ".method " and every line before the "{" line, verbatim.
  Text rawSignature;
  // The identity: the signature's words from the first "instance" or "static"
  // on, joined by single spaces; absent when neither word occurs.
  Text signatureKey;
  // All words of the signature joined by single spaces: the identity of a
  // method without a signature key, so that such a method still pairs with
  // its own counterpart instead of being taken for a new one every time.
  Text wholeSignatureKey;
  // Body lines read before a code size or max stack was taken.
  Text headText;
  int codeSize = -1;
  int maxStack = -1;
  // Body lines read after a code size or max stack was taken.
  Text bodyText;
  // The name on the closing line's end comment, or "***UNKNOWN NAME***".
  Text endName;

  ChunkKind Kind() const override { return ChunkKind::Method; }
  void Parse(LineReader& in) override;
  void Write(OutputBuffer& out) const override;
  std::optional<std::string_view> LookupKey() const override;

  // Takes a deep copy of the source's content; keeps this chunk's own
  // prefix when the source has none.
  void Assign(const MethodChunk& source);
  // Same numbers, same raw signature, same head and body (ignoring ASCII
  // case unless told otherwise).
  bool Equals(const MethodChunk& other, LetterCase letterCase = LetterCase::Ignored) const;
  // Both have a signature key and the keys are equal, or neither has one
  // and all their signature words are equal.
  bool SameIdentity(const MethodChunk& other) const;
  void SplitSignature();

 private:
  void TakeBodyBeforeClosingLine(LineReader& in, size_t column);
};
