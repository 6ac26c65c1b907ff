#include "load/line_ends.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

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
    size_t expectedLf = 0, expectedCrlf = 0, expectedCr = 0;
    for (size_t i = 0; i < size; ++i) {
      expectedLf += part[i] == '\n';
      expectedCrlf += part[i] == '\n' && i > 0 && part[i - 1] == '\r';
      expectedCr += part[i] == '\r';
    }
    EXPECT_EQ(ends.lf, expectedLf) << size;
    EXPECT_EQ(ends.crlf, expectedCrlf) << size;
    EXPECT_EQ(ends.cr, expectedCr) << size;
    // Counted in parts side by side, the totals are the same: a CR or LF at
    // a part's edge is counted once.
    for (size_t parts : {2, 3, 7}) {
      LineEnds total = CountLineEndsInParts(part, parts).Total();
      EXPECT_EQ(total.lf, expectedLf) << size << " in " << parts;
      EXPECT_EQ(total.crlf, expectedCrlf) << size << " in " << parts;
      EXPECT_EQ(total.cr, expectedCr) << size << " in " << parts;
    }
  }
}
