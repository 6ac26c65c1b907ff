#pragma once

#include "chunks/container_chunk.h"

// A ".class" declaration: its header line, the lines up to its opening brace
// (extends and implements clauses) and its body as a child list.
class ClassChunk : public ContainerChunk {
 public:
  static constexpr std::string_view kKeyword = ".class";

  // The class name: the rest of the header after the attribute words.
  Text name;
  // The attribute words between ".class " and the name, as written.
  Text attributes;
  // The lines between the header and the "{" line, verbatim; absent if none.
  Text extendsText;
  // The listing bytes the class was read from, its header line through its
  // last line; empty for a class that was not read from a listing.
  std::string_view listingBytes;

  ChunkKind Kind() const override { return ChunkKind::Class; }
  void Parse(LineReader& in) override;
  void Write(OutputBuffer& out) const override;
  std::optional<uint64_t> LookupHash() const override { return KeyHash(name.view()); }

  // Whether both classes were read from the very same bytes: then they are
  // equal, both ways, without a look at their members.
  bool ReadFromSameBytes(const ClassChunk& other) const {
    return !listingBytes.empty() && listingBytes == other.listingBytes;
  }
  bool EqualsMutual(const ClassChunk& other) const;
  // Whether every declaration of this class is present, unchanged, in the
  // other: same header, and every nested class, method, field, property and
  // event found there and equal. Plain lines, comments and braces do not count.
  bool Equals(const ClassChunk* other) const;
  // Same name, same depth and the same enclosing classes, level by level.
  bool SameIdentity(const ClassChunk& other) const;
  // The first child that is the counterpart of a chunk one level deeper in
  // another listing: by identity for classes and members, by text for
  // plain lines, comments and braces.
  Chunk* FindChild(const Chunk& other) const;
  // Every child of a class's or member's identity, in list order: more than
  // one where this class holds twins of it (an obfuscated class may declare
  // several fields of one name).
  std::vector<Chunk*> FindTwins(const Chunk& other) const;
  bool HoldsTwinsOf(const Chunk& other) const;

 private:
  void ParseHeader(LineReader& in);
};
