#include "load/not_a_listing.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(HasDeclarationLine, FindsTheKeywordOnlyAtTheStartOfALineAndAsAWord) {
  struct Case {
    std::string_view bytes;
    bool declares;
  } cases[] = {
      {".assembly extern mscorlib\r\n", true},
      {"// x\r\n  .class public Foo\r\n", true},
      {"\t.class\r\n", true},
      {".class", true},
      {"x\n.assembly\n", true},
      {"", false},
      {"// .class Foo\r\n", false},
      {"not.class Foo\r\n", false},
      {"  .classy Foo\r\n", false},
      {".assemblyextern\r\n", false},
      {"\r.class Foo", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasDeclarationLine(c.bytes), c.declares) << c.bytes;
}

TEST(HasDeclarationLine, StaysLinearOnALongLineOfKeywordsAndBlanks) {
  // No keyword begins the line, and the last is no word.
  std::string line = "x";
  for (int i = 0; i < 1'000'000; ++i) line += "  .class";
  line += "x";
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(HasDeclarationLine(line));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(RefusalOfNonListing, NamesLinesThatEndInCrAloneButNotACrCutShortAtTheEnd) {
  auto refusal = [](std::string_view bytes) {
    return RefusalOfNonListing("x.il", bytes, CountLineEnds(bytes)).value_or("");
  };
  EXPECT_EQ(refusal(".assembly extern mscorlib\r{\r}\r"),
            "FATAL ERROR: x.il is not an IL listing as read here: its lines end in CR alone; "
            "convert them to CR LF first!\n");
  EXPECT_EQ(refusal("// x\r\n"), "FATAL ERROR: x.il is not an IL listing (no .assembly or .class line)!\n");
  EXPECT_EQ(refusal(".class Foo\r\n{\r\n}\r"), "");
  EXPECT_EQ(refusal(".class Foo\n{\n}\n"), "");
  // More CRs of their own than line ends: still a listing, read as lines
  // that hold CRs.
  EXPECT_EQ(refusal(".class Foo\r\n{\r\n  .field int32 a\r\r\r\r\r\n}\r\n"), "");
}
