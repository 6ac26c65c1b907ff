#include "listing/field_chunk.h"

#include <gtest/gtest.h>

#include "listing/class_chunk.h"
#include "listing/read_error.h"
#include "listing/test_listing.h"

namespace {

// The line is inserted untouched, line ends included, so that tests can feed a bare LF.
std::unique_ptr<DocumentChunk> WithField(std::string_view line) {
  return Listing(Crlf(".class public X\n{\n") + std::string(line) + Crlf("}\n"));
}

// Index 1, since the opening brace is child 0 of the class.
FieldChunk& TheField(const DocumentChunk& document) {
  return ChildAs<FieldChunk>(ChildAs<ClassChunk>(document, 0), 1);
}

}  // namespace

TEST(FieldChunk, CutsTheLineFromTheRightAndWritesItBack) {
  struct Case {
    const char* line;
    const char* declaration;
    const char* name;
    const char* initializer;
    const char* written;  // null: the line itself
  } cases[] = {
      {"  .field private int32 count\r\n", "private int32", "count", "", nullptr},
      {"  .field public static literal int32 Max = int32(16)\r\n", "public static literal int32", "Max",
       " = int32(16)", nullptr},
      {"  .field public int32 last \r\n", "public int32 last", "", "", nullptr},
      {"  .field  public int32 count\r\n", " public int32", "count", "", nullptr},
      {"  .field static string s = \"a = b\"\r\n", "static string", "s", " = \"a = b\"", nullptr},
      {"  .field int32 x  = int32(1)\r\n", "int32 x", "", " = int32(1)", nullptr},
      {"  .field private int32 lf\n", "private int32", "lf", "", "  .field private int32 lf\r\n"},
      {"  .field\tprivate int32 tab\r\n", "private int32", "tab", "", "  .field private int32 tab\r\n"},
      // A field laid over data is named by its name, not by the label.
      {"  .field static assembly valuetype T '$field-60063549' at D_00004000\r\n", "static assembly valuetype T",
       "'$field-60063549'", " at D_00004000", nullptr},
      {"  .field static int32 at\r\n", "static int32", "at", "", nullptr},
      // A CR of its own inside the line is no line end: it is kept.
      {"  .field int32 y = int32(1)\rZ\r\n", "int32", "y", " = int32(1)\rZ", nullptr},
      {"  .field int32 y\rZ\r\n", "int32", "y\rZ", "", nullptr},
      {"  .field int32 y = (\rZ\r\n    01 )\r\n", "int32", "y", " = (\rZ\r\n    01 )", nullptr},
      // A long value runs on over deeper lines, which are the field's.
      {"  .field static literal string S = bytearray (30 00 3A 00   // 0.:.\r\n"
       "                                                31 00 )         // 1.\r\n",
       "static literal string", "S",
       " = bytearray (30 00 3A 00   // 0.:.\r\n                                                31 00 )         // 1.",
       nullptr},
      {"  .field static literal string S = bytearray (30 00   // 0.\r\n            31 00 )   // 1.\r\n"
       "  .custom instance void A::.ctor() = ( 01 00 00 00 )\r\n",
       "static literal string", "S", " = bytearray (30 00   // 0.\r\n            31 00 )   // 1.", nullptr},
  };
  for (const Case& c : cases) {
    auto document = WithField(c.line);
    const FieldChunk& field = TheField(*document);
    EXPECT_EQ(field.declaration.view(), c.declaration) << c.line;
    EXPECT_EQ(field.name.view(), c.name) << c.line;
    EXPECT_EQ(field.initializer.view(), c.initializer) << c.line;
    EXPECT_EQ(Written(field), c.written ? c.written : c.line) << c.line;
  }
}

// Field b is the common partner: a differs from it only in the initializer, d only in the
// declaration and c only in the name. A failing line thus points to one part.
TEST(FieldChunk, EveryPartCountsLetterCase) {
  auto a = WithField("  .field public int32 count = int32(0x0A)\r\n");
  auto b = WithField("  .field public int32 count = int32(0x0a)\r\n");
  auto c = WithField("  .field public int32 Count = int32(0x0a)\r\n");
  auto d = WithField("  .field public INT32 count = int32(0x0a)\r\n");
  EXPECT_TRUE(TheField(*b).Equals(TheField(*b)));
  EXPECT_FALSE(TheField(*a).Equals(TheField(*b)));
  EXPECT_FALSE(TheField(*d).Equals(TheField(*b)));
  EXPECT_FALSE(TheField(*b).Equals(TheField(*c)));
  EXPECT_FALSE(TheField(*b).SameIdentity(TheField(*c)));
}

// After the keyword only "count" is left, with no space to separate a declaration from a name, so
// parsing throws.
TEST(FieldChunk, ALoneWordIsAGarbledName) {
  try {
    WithField("  .field count\r\n");
    // Reached only when nothing was thrown.
    FAIL();
  } catch (const ReadError& error) {
    // The message quotes the whole line with its indent and its CR LF, not just the word.
    EXPECT_EQ(error.message, "A fatal error occurred reading file: Field name '  .field count\r\n' is garbled!\n");
  }
}

TEST(FieldChunk, AssignKeepsTheOwnPrefixWhenTheSourceHasNone) {
  auto target = WithField("  // about x\r\n  .field int32 x\r\n");
  auto source = WithField("  .field int64 x = int64(1)\r\n");
  // Type and value come from the source, while the comment line above the target's field has to
  // survive.
  TheField(*target).Assign(TheField(*source));
  EXPECT_EQ(Written(TheField(*target)), "  // about x\r\n  .field int64 x = int64(1)\r\n");
}

TEST(FieldChunk, TakesTheAttributeLinesDirectlyBelowItAtItsColumn) {
  // The second line starts far to the right of column 2 and so continues the attribute. The text
  // after the slashes belongs to the line and is kept verbatim.
  const char* blob =
      "  .custom instance void O::.ctor(string) = ( 01 00 80 9E 61 20   // ....a \n"
      "                                             6D 65 73 73 ) // mess\n";
  // The rows cover two attributes in a row, a blob that runs over two lines, and lines that end
  // the search before or after an attribute. In the last row "x" at column 2 ends the attribute,
  // so the deeper "03" after it is no longer taken.
  struct Case {
    std::string lines;       // after the field line
    std::string attributes;  // the field's attribute text
  } cases[] = {
      {"  .custom instance void A::.ctor() = ( 01 00 00 00 )\n  .custom instance void B::.ctor() = ( 01 00 )\n",
       "  .custom instance void A::.ctor() = ( 01 00 00 00 )\n  .custom instance void B::.ctor() = ( 01 00 )\n"},
      {std::string(blob) + "  .field int32 next\n", blob},
      // An empty line ends the field; what follows is a line of the class.
      {"\n  .custom instance void A::.ctor() = ( 01 00 00 00 )\n", ""},
      {"    .custom instance void A::.ctor() = ( 01 00 00 00 )\n", ""},
      {"  // note\n  .custom instance void A::.ctor() = ( 01 00 00 00 )\n", ""},
      // Deeper lines continue an attribute only.
      {"  .custom instance void A::.ctor() = ( 01 00 00 00 )\n      01 02\n  x\n      03\n",
       "  .custom instance void A::.ctor() = ( 01 00 00 00 )\n      01 02\n"},
  };
  for (const Case& c : cases) {
    std::string listing = Crlf("  .field int32 x\n" + c.lines);
    auto document = WithField(listing);
    const FieldChunk& field = TheField(*document);
    EXPECT_EQ(field.attributeText.view(), Crlf(c.attributes)) << c.lines;
    // A field without attributes must have an absent text, not merely an empty one.
    EXPECT_EQ(field.attributeText.present(), !c.attributes.empty()) << c.lines;
    // Lines the field did not take must still be in the listing, so the whole document is compared
    // and not just the field.
    EXPECT_EQ(Written(*document), Crlf(".class public X\n{\n") + listing + Crlf("}\n")) << c.lines;
  }
  // Class attributes stay lines of the class.
  auto classAttribute = Listing(Crlf(".class X\n{\n  .custom instance void A::.ctor() = ( 01 00 00 00 )\n}\n"));
  // With no field directly above it, a ".custom" line is parsed as an ordinary line, here right
  // after the brace.
  EXPECT_EQ(ChildAt(ChildAs<ClassChunk>(*classAttribute, 0), 1)->Kind(), ChunkKind::Line);
}

// The four fields share name and declaration and differ only in their attribute lines, so each
// result depends on those alone.
TEST(FieldChunk, AttributesTakePartInEqualsAndAssignButNotInIdentity) {
  auto plain = WithField("  .field int32 x\r\n");
  auto marked = WithField(Crlf("  .field int32 x\n  .custom instance void A::.ctor() = ( 01 00 00 00 )\n"));
  auto shouting = WithField(Crlf("  .field int32 x\n  .custom INSTANCE void A::.CTOR() = ( 01 00 00 00 )\n"));
  auto other = WithField(Crlf("  .field int32 x\n  .custom instance void B::.ctor() = ( 01 00 00 00 )\n"));
  EXPECT_TRUE(TheField(*marked).Equals(TheField(*marked)));
  EXPECT_FALSE(TheField(*marked).Equals(TheField(*shouting)));
  EXPECT_FALSE(TheField(*marked).Equals(TheField(*other)));
  EXPECT_FALSE(TheField(*marked).Equals(TheField(*plain)));
  // Identity looks at the name alone, so a field that gained an attribute is still found as the
  // same field.
  EXPECT_TRUE(TheField(*marked).SameIdentity(TheField(*plain)));

  TheField(*plain).Assign(TheField(*marked));
  // The plain field had no attribute lines before, so equal output shows that Assign brought them
  // over.
  EXPECT_EQ(Written(TheField(*plain)), Written(TheField(*marked)));
  FieldChunk copy;
  copy.CopyCommon(TheField(*other));
  copy.Assign(TheField(*other));
  EXPECT_TRUE(copy.Equals(TheField(*other)));
  // Goes through a copy that has no parent: the attribute naming A must be replaced by the one
  // naming B, not joined with it.
  TheField(*marked).Assign(copy);
  EXPECT_TRUE(TheField(*marked).Equals(TheField(*other)));
}
