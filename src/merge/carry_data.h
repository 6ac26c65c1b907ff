#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/document_chunk.h"
#include "listing/field_chunk.h"

// With --carry-new: the data that the mod's fields are laid over. An array
// initialiser is a field declared "at D_00004000" and a top-level run of
// lines ".data D_00004000 = bytearray (" with the bytes on the lines below.
// A carried field needs its run in the output, and labels come from the
// layout of the compiled file, so the release may use the same label for its
// own data.
class DataCarry {
 public:
  // Before the merge: every field of the mod that is new or changed and laid
  // over a run of the mod's data is given a label under which the release
  // holds nothing else (the mod's label when the release does not use it,
  // or holds the very same data there), the same on every run; the field's
  // "at" and the mod's run are renamed in place to match.
  void Prepare(const DocumentChunk& a, DocumentChunk& b, const DocumentChunk& c);
  // After the merge: each such run whose field the release now holds and
  // whose label it lacks is copied in after the nearest earlier top-level
  // neighbour that the release has.
  void Carry(const DocumentChunk& b, DocumentChunk& c) const;

 private:
  void PrepareClass(const ClassChunk* a, ClassChunk& b);

  struct Need {
    const FieldChunk* field;
    std::string label;
  };
  std::vector<Need> needs_;
  std::vector<FieldChunk*> fields_;
};

// The label a field is laid over ("at D_00004000"); empty for other fields.
std::string_view FieldLabel(const FieldChunk& field);

// The labels that the fields of a listing, nested classes' included, are
// laid over.
std::set<std::string_view> LabelsInUse(const DocumentChunk& document);

// What each top-level ".data" run of a listing holds, by label: the rest of
// its ".data" line after the label, then its continuation lines.
using DataContents = std::map<std::string, std::string, std::less<>>;
DataContents DataContentsOf(const DocumentChunk& document);

// The label of a top-level ".data" line (".data D_00004000 = ...", also
// after "cil" or "tls"); empty for any other line.
std::string_view DataLabel(std::string_view line);
