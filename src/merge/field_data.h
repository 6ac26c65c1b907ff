#pragma once

#include <unordered_map>

#include "chunks/document_chunk.h"
#include "listing/field_chunk.h"
#include "merge/carry_data.h"

// A field laid over data ("at I_00002840") is placed by a label that comes
// from the layout of the compiled file, so it moves with any change of the
// code. Two such fields are one when they are alike but for their labels and
// their labels' data runs hold the same bytes: a C# compiler names an array
// initialiser's field by a hash of its bytes, and the original, the mod and
// the release each lay the same array at a label of their own.
class FieldData {
 public:
  // Whether two fields of the listings are equal, byte for byte or laid
  // over the same data.
  bool Same(const FieldChunk& x, const FieldChunk& y) const;

 private:
  const DataContents& ContentsOf(const FieldChunk& field) const;

  // Read when a field of the listing is first compared by its data.
  mutable std::unordered_map<const Chunk*, DataContents> contents_;
};
