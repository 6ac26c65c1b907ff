#include "load/line_ends.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "listing/test_listing.h"

TEST(LineEnds, AListingIsAnLfListingWhenMoreLinesEndInLfAloneThanInCrLf) {
  struct Case {
    const char* text;
    bool mostlyLf;
  } cases[] = {
      {"", false},
      {"no line end", false},
      {"a\n", true},
      {"\n", true},  // an LF as the very first byte
      {"a\r\n", false},
      {"a\nb\r\n", false},  // a tie
      {"a\nb\nc\r\n", true},
      {"a\r\nb\r\nc\n", false},
      {"a\r\r\nb\n", false},  // CR CR LF ends in CR LF
      {"a\rb\n", true},       // a CR elsewhere does not count
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountLineEnds(c.text).MostlyLf(), c.mostlyLf) << testing::PrintToString(c.text);
  }
}

TEST(LineEnds, CountsEveryLineEndOfALargeInput) {
  // Far more line ends than a counting lane holds, with CR LF pairs falling
  // on every kind of block boundary.
  std::mt19937 random(7);
  std::string text;
  for (int i = 0; i < 300000; ++i) text += "\r\na"[random() % 3];
  // 8160 bytes make one block of lanes.
  for (size_t size : {text.size(), text.size() - 1, size_t{8161}, size_t{8160}, size_t{8159}}) {
    std::string_view part(text.data(), size);
    LineEnds ends = CountLineEnds(part);
    size_t expectedLf = 0, expectedCrlf = 0;
    for (size_t i = 0; i < size; ++i) {
      expectedLf += part[i] == '\n';
      expectedCrlf += part[i] == '\n' && i > 0 && part[i - 1] == '\r';
    }
    EXPECT_EQ(ends.lf, expectedLf) << size;
    EXPECT_EQ(ends.crlf, expectedCrlf) << size;
  }
}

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

std::string CrlfConversion(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace

TEST(LineEnds, ConversionPutsACrBeforeEachLfAlone) {
  std::string_view text = "\na\nb\r\nc\r\r\n\nlast";
  EXPECT_EQ(WithCrlfLineEnds(ByteBuffer(text), CountLineEndsInParts(text, 1)).view(), "\r\na\r\nb\r\nc\r\r\n\r\nlast");
}

TEST(LineEnds, PartsCountedAndConvertedSideBySideGiveWhatOnePassGives) {
  // Part bounds fall between CR and LF, on LFs, and (more parts than bytes)
  // on empty parts.
  std::mt19937 random(11);
  std::string large;
  for (int i = 0; i < 100000; ++i) large += "\r\na"[random() % 3];
  for (std::string_view text : {std::string_view(large), std::string_view("\n\r\n\n")}) {
    LineEnds whole = CountLineEnds(text);
    for (size_t parts : {1, 2, 3, 7}) {
      CountedParts counted = CountLineEndsInParts(text, parts);
      EXPECT_EQ(counted.Total().lf, whole.lf) << parts;
      EXPECT_EQ(counted.Total().crlf, whole.crlf) << parts;
      EXPECT_EQ(WithCrlfLineEnds(ByteBuffer(text), counted).view(), CrlfConversion(text)) << parts;
    }
  }
}

TEST(ParseListingFile, ReadsAnLfListingAsItsCrlfConversion) {
  std::string crlf = CrlfConversion(kListing);
  auto fromLf = ParseListingFile("lf.il", ByteBuffer(kListing));
  auto fromCrlf = ParseDocument("crlf.il", ByteBuffer(crlf));
  EXPECT_TRUE(fromLf->lfLineEnds);
  EXPECT_EQ(Written(*fromLf), crlf);
  ASSERT_EQ(ChildAt(*fromLf, 1)->Kind(), ChunkKind::Class);
  const auto& lfClass = ChildAs<ContainerChunk>(*fromLf, 1);
  const auto& crlfClass = ChildAs<ContainerChunk>(*fromCrlf, 1);
  for (int i = 0; ChildAt(crlfClass, i); ++i) {
    ASSERT_NE(ChildAt(lfClass, i), nullptr);
    EXPECT_EQ(ChildAt(lfClass, i)->Kind(), ChildAt(crlfClass, i)->Kind()) << i;
    EXPECT_EQ(ChildAt(lfClass, i)->blankLines, ChildAt(crlfClass, i)->blankLines) << i;
  }
}

TEST(ParseListingFile, ReadsACrlfListingWithSomeLfLinesByteForByte) {
  std::string text = CrlfConversion(kListing);
  // Two lines of the class end in LF alone.
  text.replace(text.find("{\r\n  .method"), 3, "{\n");
  text.replace(text.find("ret\r\n"), 5, "ret\n");
  auto document = ParseListingFile("crlf.il", ByteBuffer(text));
  EXPECT_FALSE(document->lfLineEnds);
  EXPECT_EQ(Written(*document), text);
}

TEST(ParseListingFile, RefusesACompiledAssembly) {
  try {
    ParseListingFile("Game.exe", ByteBuffer(std::string_view("MZ\x90\0\3\0\0\0", 8)));
    FAIL() << "a compiled assembly was read";
  } catch (const ReadError& error) {
    EXPECT_EQ(error.message, "FATAL ERROR: Game.exe is a compiled assembly, not a listing; disassemble it first!\n");
  }
  EXPECT_NO_THROW(ParseListingFile("m.il", ByteBuffer(std::string_view("M\r\nZ\r\n"))));
}

TEST(ParseListingFile, ReadsAListingWithAByteOrderMarkAsTheSameListingWithout) {
  const std::string bom = "\xEF\xBB\xBF";
  for (const std::string& text : {std::string(kListing), CrlfConversion(kListing)}) {
    auto with = ParseListingFile("bom.il", ByteBuffer(bom + text));
    auto without = ParseListingFile("plain.il", ByteBuffer(text));
    EXPECT_EQ(with->lfLineEnds, without->lfLineEnds);
    EXPECT_EQ(Written(*with), Written(*without));
    EXPECT_EQ(ChildAt(*with, 0)->Kind(), ChildAt(*without, 0)->Kind());
  }
}
