#include "load/load_document.h"

#include <gtest/gtest.h>

#include <string>

#include "listing/test_listing.h"

namespace {

// Listing lines with empty lines between members and after the class: read
// as plain lines, empty lines ending in LF alone would shift where new
// members go.
constexpr std::string_view kListing =
    ".assembly extern mscorlib\n{\n}\n\n"
    ".class public auto ansi Shop\n       extends [mscorlib]System.Object\n{\n"
    "  .method public static string Greeting() cil managed\n  {\n"
    "    // Code size       6 (0x6)\n    .maxstack  8\n"
    "    IL_0000:  ldstr      \"Welcome to the shop that sells everything under th\"\r\n"
    "    + \"e sun\"\n    IL_0005:  ret\n  } // end of method Shop::Greeting\n\n"
    "  .field private int32 count\n\n} // end of class Shop\n\n";

}  // namespace

TEST(ParseListingFile, ReadsAnLfListingAsItsCrlfConversion) {
  // The sample's string literal line already ends in CR LF, so this also covers a mixed listing,
  // where that line must not get a second CR.
  std::string crlf = CrlfConversion(kListing);
  auto fromLf = ParseListingFile("lf.il", ByteBuffer(kListing));
  // ParseDocument is called directly here, so the expected tree comes from a reading that involves
  // no conversion.
  auto fromCrlf = ParseDocument("crlf.il", ByteBuffer(crlf));
  EXPECT_TRUE(fromLf->lfLineEnds);
  EXPECT_EQ(Written(*fromLf), crlf);
  ASSERT_EQ(ChildAt(*fromLf, 1)->Kind(), ChunkKind::Class);
  const auto& lfClass = ChildAs<ContainerChunk>(*fromLf, 1);
  const auto& crlfClass = ChildAs<ContainerChunk>(*fromCrlf, 1);
  // The loop ends at the first missing child of the CR LF class, so further children of the other
  // class would go unseen here; the comparison of written bytes above covers the whole text.
  for (int i = 0; ChildAt(crlfClass, i); ++i) {
    ASSERT_NE(ChildAt(lfClass, i), nullptr);
    EXPECT_EQ(ChildAt(lfClass, i)->Kind(), ChildAt(crlfClass, i)->Kind()) << i;
    EXPECT_EQ(ChildAt(lfClass, i)->blankLines, ChildAt(crlfClass, i)->blankLines) << i;
  }
}

// Lines that an editor ended in LF alone compare as the same lines in CR LF,
// and the listing is written in one kind of line end, so that its output
// reads back as it was written.
TEST(ParseListingFile, ReadsACrlfListingWithSomeLfLinesAsItsCrlfConversion) {
  std::string crlf = CrlfConversion(kListing);
  std::string text = crlf;
  text.replace(text.find("{\r\n  .method"), 3, "{\n");
  text.replace(text.find("ret\r\n"), 5, "ret\n");
  auto document = ParseListingFile("crlf.il", ByteBuffer(text));
  EXPECT_FALSE(document->lfLineEnds);
  EXPECT_EQ(Written(*document), crlf);
}

TEST(ParseListingFile, RefusesACompiledAssembly) {
  try {
    ParseListingFile("Game.exe", ByteBuffer(std::string_view("MZ\x90\0\3\0\0\0", 8)));
    FAIL() << "a compiled assembly was read";
  } catch (const ReadError& error) {
    EXPECT_EQ(error.message, "FATAL ERROR: Game.exe is a compiled assembly, not a listing; disassemble it first!\n");
  }
  EXPECT_NO_THROW(ParseListingFile("m.il", ByteBuffer(std::string_view("M\r\n.class public Z\r\n{\r\n}\r\n"))));
}

TEST(ParseListingFile, ReadsAListingWithAByteOrderMarkAsTheSameListingWithout) {
  const std::string bom = "\xEF\xBB\xBF";
  // The sample goes through both paths, with and without conversion, as the mark has to be gone
  // before either.
  for (const std::string& text : {std::string(kListing), CrlfConversion(kListing)}) {
    auto with = ParseListingFile("bom.il", ByteBuffer(bom + text));
    auto without = ParseListingFile("plain.il", ByteBuffer(text));
    EXPECT_EQ(with->lfLineEnds, without->lfLineEnds);
    EXPECT_EQ(Written(*with), Written(*without));
    EXPECT_EQ(ChildAt(*with, 0)->Kind(), ChildAt(*without, 0)->Kind());
  }
}
