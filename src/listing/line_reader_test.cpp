#include "listing/line_reader.h"

#include <gtest/gtest.h>

#include "listing/columns.h"

TEST(LineReader, ReadsThroughEachLfAndKeepsALastLineWithoutOne) {
  LineReader in("a\r\nb\nlast");
  EXPECT_EQ(in.ReadLine(), "a\r\n");
  size_t afterFirst = in.Tell();
  EXPECT_EQ(in.ReadLine(), "b\n");
  EXPECT_EQ(in.ReadLine(), "last");
  EXPECT_EQ(in.ReadLine(), std::nullopt);
  in.Seek(afterFirst);
  EXPECT_EQ(in.ReadLine(), "b\n");
  EXPECT_EQ(in.ReadLine(), "last");
  in.Seek(afterFirst);  // back to a line read before the last one
  EXPECT_EQ(in.ReadLine(), "b\n");
  in.Seek(afterFirst);  // and to the line just read
  EXPECT_EQ(in.ReadLine(), "b\n");
}

TEST(Columns, KeywordMustFirstOccurAtTheColumn) {
  EXPECT_TRUE(KeywordAt("  .class X", ".class", 2));
  EXPECT_TRUE(KeywordAt("xx.classy", ".class", 2));  // a longer word matches
  EXPECT_FALSE(KeywordAt("  .class X", ".class", 0));
  EXPECT_FALSE(KeywordAt(".class .class", ".class", 7));  // an earlier occurrence wins
  EXPECT_FALSE(KeywordAt(" .clas", ".class", 1));
  EXPECT_TRUE(KeywordAt("ab{", "{", 2));
}

TEST(Columns, ReadsDecimalsLikeAPercentDConversion) {
  struct Case {
    const char* text;
    bool read;
    int value;
  } cases[] = {
      {"7 (0x7)", true, 7},   {"  \t-12", true, -12}, {"+3x", true, 3},
      {"x1", false, 0},       {"", false, 0},         {"- 1", false, 0},
      {"99999999999", true, 2147483647}, {"-99999999999", true, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(ReadDecimal(c.text, value), c.read) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(LineReader, FindsTheFirstLineWhoseFirstMarkStandsAtTheColumn) {
  struct Case {
    const char* input;
    size_t from;
    size_t column;
    std::optional<size_t> found;
  } cases[] = {
      {"ab\n  }\n", 0, 2, 3},
      {"  }\n", 0, 2, 0},                    // on the first line
      {" }}\n  }\n", 0, 2, 4},               // an earlier mark in the line hides one at the column
      {"x} }\n   }\n  } x\n", 0, 2, 10},     // marks at other columns, two in one line
      {"  }\n  }\n", 4, 2, 4},               // from a later line
      {"a\n  }", 0, 2, 2},                   // a last line without LF
      {"a\r\n }\r\n", 0, 2, std::nullopt},  // none at the column
      {"", 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    LineReader in(c.input);
    in.Seek(c.from);
    EXPECT_EQ(in.FindLineWithFirstMarkAt('}', c.column), c.found) << c.input;
    EXPECT_EQ(in.Tell(), c.from);
  }
}
