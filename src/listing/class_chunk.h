#pragma once

#include "chunks/container_chunk.h"

class ChildFilter;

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
  // Set in the new release's tree only, on a class whose writing gives its
  // very listing bytes and that the merge does not look into: it holds no
  // body, and Write puts `listingBytes`.
  bool writtenAsBytes = false;

  ChunkKind Kind() const override { return ChunkKind::Class; }
  void Parse(LineReader& in) override;
  void Write(OutputBuffer& out) const override;
  std::optional<uint64_t> LookupHash() const override { return KeyHash(name.view()); }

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
  // Whether this class, or a class nested in it, holds two nested classes,
  // methods, fields, properties or events of one kind and lookup key. Lookups by
  // identity may then pair a member with the wrong one of the two, so that
  // even a class read from the same bytes as another can compare unequal.
  bool HasTwinMembers() const;

  // How the class holds its body, apart from reading and writing it.

  // Reads the header of a top-level class and takes the class to end with
  // the first line after it that begins with "}", which is where its reading
  // ends in every listing a disassembler writes (only a member whose own
  // lines held such a line would make it end later). No body is read. Answers
  // false, with the reader back where it was, when there is no such line or
  // the class would be `limit` bytes or more.
  bool Skim(LineReader& in, size_t limit);
  // Drops the body; when the class was the last thing read, the memory the
  // body took is used again. Dropping a body that is gone already does
  // nothing.
  void DropBody();
  // Drops the body when the class, written, would give its very listing
  // bytes (`scratch`, a buffer without a descriptor, takes that writing), so
  // that from then on it is written as those bytes. Answers whether it did.
  bool KeepAsBytes(OutputBuffer& scratch);
  // Reads the class again, body included, from `bytes`: those it was read
  // from, or a copy of them; `filter`, when given, sees the reading.
  void ReadAgain(std::string_view bytes, ChildFilter* filter = nullptr);

 private:
  void ParseHeader(LineReader& in);
  // Everything Write puts but the prefix and the blank lines after.
  void WriteOwnLines(OutputBuffer& out) const;

  // Where the memory of the body began and ended; both null once the body
  // is dropped, so that a second drop cannot take back memory that later
  // chunks use.
  const char* bodyMemory_ = nullptr;
  const char* bodyMemoryEnd_ = nullptr;
};
