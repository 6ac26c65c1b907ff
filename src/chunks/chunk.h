#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "chunks/output_buffer.h"
#include "chunks/text.h"

class ContainerChunk;
class LineReader;

// What a chunk stands for; generic code (reader, finders, merge) dispatches on it.
enum class ChunkKind : unsigned char {
  Document = 0,
  Line = 1,
  Comment = 2,
  OpenBrace = 3,
  CloseBrace = 4,
  Class = 5,
  Method = 6,
  Field = 7,
  Property = 8,
  AssemblyRef = 9,
  Event = 10,
};

// Whether chunks of this kind are members of a class, found by identity
// and carried one by one: nested classes, methods, fields, properties and
// events.
bool IsMember(ChunkKind kind);

// One recognised element of a listing. Besides its own content a chunk
// carries the comment run that stood directly above it (`prefix`), unless it
// refuses one (plain lines and braces do: the run then stays a chunk of its
// own; a comment line joins the run), and the number of empty lines that
// followed it (`blankLines`; an empty line after a comment run or at the
// start of a list is a line chunk of its own). Writing the tree so gives the
// listing back with its comments and spacing in place.
class Chunk {
 public:
  Chunk() = default;
  Chunk(const Chunk&) = delete;
  Chunk& operator=(const Chunk&) = delete;
  virtual ~Chunk() = default;

  // Chunks live in the arena; deleting one runs its destructor and leaves
  // the memory there. Sanitizer builds use the ordinary heap instead, so
  // that they can still see every use of a chunk after its deletion.
#ifndef ILGRAFT_PLAIN_HEAP
  static void* operator new(size_t size);
  static void operator delete(void*) {}
#endif

  Chunk* prev = nullptr;
  Chunk* next = nullptr;
  ContainerChunk* parent = nullptr;
  Text prefix;
  int64_t blankLines = 0;

  // Number of ancestors minus one: -1 for a document, 0 for a top-level chunk.
  int Depth() const;

  // Takes over another chunk's layout, the one rule for every copy: the
  // source's blank-line count, and its prefix when it has one. A chunk keeps
  // its own prefix when the source has none, so a release's member that is
  // overwritten by the mod's keeps the comment above it. Each kind's Assign
  // or Copy then overwrites all of its own texts.
  void CopyCommon(const Chunk& source);
  virtual ChunkKind Kind() const { return ChunkKind::Line; }
  // Reads the chunk from the start of its first line through its last line.
  virtual void Parse(LineReader& in);
  // Writes the chunk in listing form. The base writes the blank lines only.
  virtual void Write(OutputBuffer& out) const;
  // Offers a comment run as prefix; accepted when there is none yet.
  virtual bool AbsorbComment(const Text& comment);

  // The hash of the identity or text under which a container indexes this
  // chunk for lookups; chunks without one are never found by lookups. Chunks
  // that lookups match have equal hashes.
  virtual std::optional<uint64_t> LookupHash() const { return std::nullopt; }

 protected:
  void WriteBlankLines(OutputBuffer& out) const;
};

// The lookup hash of a chunk identified by bytes as they stand.
uint64_t KeyHash(std::string_view key);

// The two-space unit written once per depth level before a rebuilt line.
void WriteIndent(OutputBuffer& out, int depth);
