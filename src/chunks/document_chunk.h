#pragma once

#include <string>
#include <vector>

#include "chunks/byte_buffer.h"
#include "chunks/container_chunk.h"

class ClassChunk;
class AssemblyRefChunk;

// One whole listing. It owns the bytes it was read from: the texts of its
// chunks are views into them.
class DocumentChunk : public ContainerChunk {
 public:
  DocumentChunk(std::string path, ByteBuffer contents)
      : path(std::move(path)), contents_(std::move(contents)) {}

  std::string path;
  // The listing file's lines ended mostly in LF alone, and what is written
  // for it gets LF line ends back. contents() ends every line in CR LF.
  bool lfLineEnds = false;
  std::string_view contents() const { return contents_.view(); }

  ChunkKind Kind() const override { return ChunkKind::Document; }
  bool AbsorbComment(const Text&) override { return false; }

  // The class of this document that is the counterpart of a (top-level or
  // nested) class of another document, or null.
  ClassChunk* FindClass(const ClassChunk& other) const;
  // The top-level reference of this document with the other's name, or null.
  AssemblyRefChunk* FindReference(const AssemblyRefChunk& other) const;
  // Every top-level class or reference of this document of the identity of
  // another document's top-level one, in list order: more than one where
  // this document holds twins of it.
  std::vector<Chunk*> FindTwins(const Chunk& other) const;
  bool HoldsTwinsOf(const Chunk& other) const;

 private:
  ByteBuffer contents_;
};
