#pragma once

#include <functional>
#include <string_view>

#include "chunks/chunk.h"
#include "listing/class_chunk.h"

// Members of a class, one after the other, that the mod left exactly as they
// were, kept only as the bytes they were read from. A large class that the mod
// changed in a few places then costs little more than those places; whatever
// needs the members themselves reads them again from the bytes.
class UnchangedRunChunk : public Chunk {
 public:
  // From the first member's first line through the last member's last line:
  // the comment lines above the first member are the run's prefix, the empty
  // lines after the last one its blank lines.
  std::string_view bytes;

  ChunkKind Kind() const override { return ChunkKind::UnchangedRun; }
  void Write(OutputBuffer& out) const override;
};

// Reads a run's chunks again one at a time and shows each to `visit`; each
// is gone before the next is read, so that a long run never costs a tree.
void ForEachRunChunk(const UnchangedRunChunk& run, const std::function<void(const Chunk&)>& visit);

// A run's members read again, as the children of a stand-in for the run's
// class, for as long as this lives. Their memory is taken back at the end, so
// no chunk that must outlive them may be made meanwhile.
class RunMembers {
 public:
  explicit RunMembers(const UnchangedRunChunk& run);
  ~RunMembers();
  RunMembers(const RunMembers&) = delete;
  RunMembers& operator=(const RunMembers&) = delete;

  Chunk* first() const { return standIn_.first; }
  Chunk* last() const { return standIn_.last; }

 private:
  const UnchangedRunChunk& run_;
  const char* memory_;
  ClassChunk standIn_;
};
