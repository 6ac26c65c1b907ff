#include "listing/field_chunk.h"

#include <gtest/gtest.h>

#include "listing/class_chunk.h"
#include "listing/read_error.h"
#include "listing/test_listing.h"

namespace {

std::unique_ptr<DocumentChunk> WithField(std::string_view line) {
  return Listing(Crlf(".class public X\n{\n") + std::string(line) + Crlf("}\n"));
}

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

TEST(FieldChunk, NameMustMatchExactlyTheRestIgnoringCase) {
  auto a = WithField("  .field public INT32 count = int32(0x0A)\r\n");
  auto b = WithField("  .field public int32 count = int32(0x0a)\r\n");
  auto c = WithField("  .field public int32 Count = int32(0x0a)\r\n");
  EXPECT_TRUE(TheField(*a).Equals(TheField(*b)));
  EXPECT_FALSE(TheField(*a).Equals(TheField(*b), LetterCase::Exact));
  EXPECT_FALSE(TheField(*b).Equals(TheField(*c)));
  EXPECT_FALSE(TheField(*b).SameIdentity(TheField(*c)));
}

TEST(FieldChunk, ALoneWordIsAGarbledName) {
  try {
    WithField("  .field count\r\n");
    FAIL();
  } catch (const ReadError& error) {
    EXPECT_EQ(error.message, "A fatal error occurred reading file: Field name '  .field count\r\n' is garbled!\n");
  }
}

TEST(FieldChunk, AssignKeepsTheOwnPrefixWhenTheSourceHasNone) {
  auto target = WithField("  // about x\r\n  .field int32 x\r\n");
  auto source = WithField("  .field int64 x = int64(1)\r\n");
  TheField(*target).Assign(TheField(*source));
  EXPECT_EQ(Written(TheField(*target)), "  // about x\r\n  .field int64 x = int64(1)\r\n");
}
