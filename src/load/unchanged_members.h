#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "chunks/document_chunk.h"
#include "listing/child_filter.h"
#include "listing/class_chunk.h"

// Reading a large class that the mod changed in a few places so that the
// members it left alone cost next to nothing.
//
// The original listing is read once without keeping any class body: for each
// member of a large class, at any depth, only a record is kept: a hash of its
// place and identity, and its bytes. The mod's counterpart is then read with
// each member looked up there: a member with the very bytes of its original
// is paired with it and becomes part of an unchanged run; the mod's other
// chunks are kept, as copies of their bytes. Finally the original class is
// read again without its paired members.
//
// The merge then gives the same answers as with the full trees: a paired
// member is one that the merge would have found equal to its original, and
// so left alone except for noting when the new release lacks it; without
// twin members (two of one kind and key in one list) no other lookup can
// find or miss a paired member. Classes with twins are read in full.

// One member of the original class.
struct MemberRecord {
  uint64_t hash;
  std::string_view bytes;
  bool paired = false;
};

// The records of one class, sorted by hash.
struct ClassRecords {
  std::vector<MemberRecord> members;
};

// Classes at least this large are recorded member by member; smaller ones are
// cheaper to read again in full from a copy of their bytes.
constexpr size_t kLargeClass = size_t{1} << 20;

// The records of the original listing's large classes.
struct MemberRecords {
  std::unordered_map<const ClassChunk*, ClassRecords> byClass;
  // The large-class limit of the reading, its skims' included (tests lower it).
  size_t largeClass = kLargeClass;
};

// Keeps track of the class being read: a hash of its name and those of the
// classes around it.
class PlaceTracker : public ChildFilter {
 public:
  void Enter(ContainerChunk& container) override;
  void Leave(ContainerChunk& container) override;

 protected:
  // The hash of a member of the class being read.
  uint64_t MemberHash(const Chunk& member) const;

 private:
  std::vector<uint64_t> places_;
};

// Reads the original listing: drops every class body, and records the members
// of the large classes that have no twins. Given `skimmed`, the classes below
// the same limit are skimmed instead of read, and go into that set: the filter
// sees no members of a skimmed class, so the one limit for both keeps any
// large class from being recorded with none.
class RecordingFilter : public PlaceTracker {
 public:
  RecordingFilter(MemberRecords& records, std::unordered_set<const ClassChunk*>* skimmed);
  bool SkimInstead(ClassChunk& type, LineReader& in) override;
  std::unique_ptr<Chunk> Take(ContainerChunk& container, std::unique_ptr<Chunk> chunk,
                              const ChunkSource& source) override;

 private:
  MemberRecords& records_;
  std::unordered_set<const ClassChunk*>* skimmed_;
  std::vector<MemberRecord> current_;
};

// Reads the mod's listing: pairs the members of each class that has records
// with them.
class PairingFilter : public PlaceTracker {
 public:
  PairingFilter(const DocumentChunk& original, MemberRecords& records) : original_(original), records_(records) {}
  void Enter(ContainerChunk& container) override;
  void Leave(ContainerChunk& container) override;
  std::unique_ptr<Chunk> Take(ContainerChunk& container, std::unique_ptr<Chunk> chunk,
                              const ChunkSource& source) override;

  // Whether a top-level class of the mod was read with this filter at work:
  // its unchanged members then stand in unchanged runs, all else is copied.
  bool Read(const ClassChunk& mod) const;
  // Whether that reading paired it with its counterpart: neither has twins.
  bool Paired(const ClassChunk& mod) const;

 private:
  const DocumentChunk& original_;
  MemberRecords& records_;
  // The records of the counterpart of the top-level class being read, and
  // the hashes of its members so far.
  ClassRecords* active_ = nullptr;
  std::vector<uint64_t> seen_;
  std::unordered_set<const ClassChunk*> counterparts_;
  std::unordered_map<const ClassChunk*, bool> read_;
};

// Reads an original class again without the members that were paired.
class UnpairedFilter : public PlaceTracker {
 public:
  explicit UnpairedFilter(ClassRecords& records) : records_(records) {}
  std::unique_ptr<Chunk> Take(ContainerChunk& container, std::unique_ptr<Chunk> chunk,
                              const ChunkSource& source) override;

 private:
  ClassRecords& records_;
};
