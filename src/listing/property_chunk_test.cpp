#include "listing/property_chunk.h"

#include <gtest/gtest.h>

#include "listing/class_chunk.h"
#include "listing/read_error.h"
#include "listing/test_listing.h"

namespace {

// The property lines go in as given, so a caller chooses their line ends; only the class lines
// around them are made CR LF here.
std::unique_ptr<DocumentChunk> WithProperty(std::string_view lines) {
  return Listing(Crlf(".class public X\n{\n") + std::string(lines) + Crlf("}\n"));
}

// Child 0 of the class is its open brace, so the property is child 1.
PropertyChunk& TheProperty(const DocumentChunk& document) {
  return ChildAs<PropertyChunk>(ChildAs<ClassChunk>(document, 0), 1);
}

}  // namespace

TEST(PropertyChunk, ParsesAndRebuildsBracesAndClosingLine) {
  std::string usual = Crlf(
      "  .property instance int32 Count()\n  {\n"
      "    .get instance int32 X::get_Count()\n  } // end of property X::Count\n");
  auto document = WithProperty(usual);
  const PropertyChunk& p = TheProperty(*document);
  EXPECT_EQ(p.signature.view(), "instance int32 Count()\r\n");
  EXPECT_EQ(p.bodyText.view(), "    .get instance int32 X::get_Count()\r\n");
  EXPECT_EQ(p.endName.view(), "X::Count");
  EXPECT_EQ(Written(p), usual);

  // Two spaces before the closing comment come back as one, while a signature over two lines and
  // braces at other columns than the property's come back unchanged.
  struct Case {
    const char* read;
    const char* written;
  } cases[] = {
      {"  .property int32 P()\n  {\n  }\n", "  .property int32 P()\n  {\n  }\n"},
      {"  .property int32 P()\n  {\n  }  // end of property X::P\n",
       "  .property int32 P()\n  {\n  } // end of property X::P\n"},
      {"  .property int32\n    P()\n    {\n  {\n      }\n  }\n", "  .property int32\n    P()\n    {\n  {\n      }\n  }\n"},
  };
  for (const Case& c : cases) {
    auto parsed = WithProperty(Crlf(c.read));
    EXPECT_EQ(Written(TheProperty(*parsed)), Crlf(c.written)) << c.read;
  }
  // Signature and body keep their bare LF, but the brace lines are written anew and end in CR LF.
  auto lf = WithProperty("  .property int32 P()\n  {\n    .get x\n  }\n");
  EXPECT_EQ(Written(TheProperty(*lf)), "  .property int32 P()\n  {\r\n    .get x\n  }\r\n");
}

// Here b differs from a only in the letter case of its body, and c only in a line break within the
// signature, which is enough to make it another property.
TEST(PropertyChunk, IdentityIsTheExactSignatureAndBodiesCompareExactly) {
  auto a = WithProperty(Crlf("  .property int32 P()\n  {\n    .get X::get_P()\n  }\n"));
  auto b = WithProperty(Crlf("  .property int32 P()\n  {\n    .GET X::GET_P()\n  }\n"));
  auto c = WithProperty(Crlf("  .property int32\n  P()\n  {\n    .get X::get_P()\n  }\n"));
  auto empty = WithProperty(Crlf("  .property int32 P()\n  {\n  }\n"));
  EXPECT_TRUE(TheProperty(*a).Equals(TheProperty(*a)));
  EXPECT_FALSE(TheProperty(*a).Equals(TheProperty(*b)));
  EXPECT_FALSE(TheProperty(*a).SameIdentity(TheProperty(*c)));
  EXPECT_FALSE(TheProperty(*a).Equals(TheProperty(*empty)));
  EXPECT_FALSE(TheProperty(*empty).bodyText.present());
}

TEST(PropertyChunk, TruncatedPropertiesEndTheRun) {
  EXPECT_EQ(ReadErrorOf(".class X\r\n{\r\n" + Crlf("  .property int32 P()\n")),
            "FATAL ERROR: Unexpected end of file encountered: couldn't read property sig!\n");
  EXPECT_EQ(ReadErrorOf(".class X\r\n{\r\n" + Crlf("  .property int32 P()\n  {\n")),
            "FATAL ERROR: Unexpected end of file encountered: couldn't find code size in:\nint32 P()\r\n!\n");
}
