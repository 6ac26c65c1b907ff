/*
 * Checks field equality on pairs of small listings, each a class with one field followed by a data
 * block. The original has label I_10 over the bytes 01 02; each case changes the label, the bytes,
 * the type or the presence of data.
 */
#include "merge/field_data.h"

#include <gtest/gtest.h>

#include "listing/class_chunk.h"
#include "listing/test_listing.h"

namespace {

std::string Listed(const std::string& field, const std::string& data) {
  return Crlf(".class private '<PrivateImplementationDetails>'\n{\n" + field +
              "} // end of class '<PrivateImplementationDetails>'\n" + data);
}

// The document must begin with a class that holds a field: the cast is unchecked, and the loop has
// no stop at the end of the children.
const FieldChunk& FirstField(const DocumentChunk& document) {
  const Chunk* child = static_cast<const ClassChunk&>(*document.first).first;
  while (child->Kind() != ChunkKind::Field) child = child->next;
  return static_cast<const FieldChunk&>(*child);
}

}  // namespace

// Two listings lay one array at labels of their own: the field is the same
// when the labels hold the same bytes and all else is alike.
TEST(FieldData, FieldsLaidOverTheSameBytesAreEqualWhateverTheirLabels) {
  const std::string kField = "  .field static assembly int32 '89' at ";
  const std::string kBytes = " = bytearray (\n                 01 02)\n";
  struct Case {
    const char* what;
    std::string field, data;
    bool same;
  } cases[] = {
      {"another label, the same bytes", kField + "I_20\n", ".data cil I_20" + kBytes, true},
      {"another label, other bytes", kField + "I_20\n", ".data cil I_20 = bytearray (\n 01 03)\n", false},
      {"the label without data", kField + "I_20\n", ".data cil I_30" + kBytes, false},
      {"another type", "  .field static assembly int64 '89' at I_20\n", ".data cil I_20" + kBytes, false},
      {"not laid over data", "  .field static assembly int32 '89'\n", "", false},
  };
  auto original = Listing(Listed(kField + "I_10\n", ".data cil I_10" + kBytes));
  for (const Case& c : cases) {
    auto other = Listing(Listed(c.field, c.data));
    // A new object for each case, since its map goes by document address and a later listing may
    // be built where an earlier one was freed.
    FieldData data;
    EXPECT_EQ(data.Same(FirstField(*original), FirstField(*other)), c.same) << c.what;
    EXPECT_EQ(data.Same(FirstField(*other), FirstField(*original)), c.same) << c.what;
  }
}
