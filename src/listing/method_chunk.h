#pragma once

#include "chunks/chunk.h"

// A ".method" declaration with its body. The code-size and max-stack lines and
// the brace lines are not kept as text: Write rebuilds them, the numbers'
// lines only above body lines. A method with code-size and max-stack lines
// but no body lines is written without them; its numbers stay, and `Equals`
// still compares them.
class MethodChunk : public Chunk {
 public:
  static constexpr std::string_view kKeyword = ".method";

  // The header after ".method " and every line before the "{" line, verbatim.
  // Its words are the maximal runs of bytes other than space, CR and LF.
  Text rawSignature;
  // Body lines read before a code size or max stack was taken.
  Text headText;
  int codeSize = -1;
  int maxStack = -1;
  // Body lines read after a code size or max stack was taken.
  Text bodyText;
  // The name on the closing line's end comment; absent when the closing line
  // has none (a disassembler writes a bare "}" for a method without code), so
  // that the line is written back as it was.
  Text endName;

  ChunkKind Kind() const override { return ChunkKind::Method; }
  void Parse(LineReader& in) override;
  void Write(OutputBuffer& out) const override;
  // A hash of the identity words, equal for methods of the same identity.
  std::optional<uint64_t> LookupHash() const override;

  // Takes a deep copy of the source's content; keeps this chunk's own
  // prefix when the source has none.
  void Assign(const MethodChunk& source);
  // Same numbers, same raw signature, same head and body, byte for byte.
  bool Equals(const MethodChunk& other) const;
  // A method's identity is the words of its signature from the first
  // "instance" or "static" on, or, when neither word occurs, all its words,
  // so that such a method still pairs with its own counterpart instead of
  // being taken for a new one every time. Two methods have the same identity
  // when both have one of the first kind or both of the second, and the words
  // are the same; spacing and line breaks between words do not count. The
  // words are compared and hashed where they stand: no key is built for any
  // of the many methods that a run reads.
  bool SameIdentity(const MethodChunk& other) const;

 private:
  void TakeBodyBeforeClosingLine(LineReader& in, size_t column);
};
