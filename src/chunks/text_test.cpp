/*
 * Checks the difference between absent and empty texts, and that appending gives the right bytes
 * whether it widens a view, grows in place or copies. Copies of a text share bytes, so the tests
 * also look at the texts that were not appended to.
 */
#include "chunks/text.h"

#include <gtest/gtest.h>

TEST(Text, AbsentIsNotEmpty) {
  Text absent;
  Text empty = Text::View("");
  EXPECT_FALSE(absent.present());
  EXPECT_TRUE(empty.present());
  EXPECT_FALSE(SameText(absent, empty));
  // Empty texts made from nothing at all are still present.
  EXPECT_TRUE(Text::View(std::string_view()).present());
  EXPECT_TRUE(Text::Owned("").present());
  Text appended;
  appended.Append(std::string_view());
  // An absent text becomes present even when the appended piece is empty.
  EXPECT_TRUE(appended.present());
  EXPECT_TRUE(SameText(Text(), Text()));
  EXPECT_TRUE(SameText(Text::View("ab"), Text::Owned("ab")));
}

TEST(Text, AppendWidensAdjacentViewsAndCopiesOthers) {
  std::string buffer = "one\r\ntwo\r\nthree\r\n";
  std::string_view all = buffer;
  Text text;
  text.Append(all.substr(0, 5));
  // The first piece ends at offset 5, where this one starts, so only the size changes.
  text.Append(all.substr(5, 5));
  EXPECT_EQ(text.view(), "one\r\ntwo\r\n");
  EXPECT_EQ(text.view().data(), buffer.data());  // still a view into the buffer

  text.Append("tail");  // not adjacent: the text now owns its bytes
  EXPECT_EQ(text.view(), "one\r\ntwo\r\ntail");
  EXPECT_NE(text.view().data(), buffer.data());
}

TEST(Text, AppendingToACopyLeavesTheOriginalAlone) {
  Text original = Text::Owned("abc");
  Text copy = original;
  copy.Append("def");
  // The copy began with the same pointer. Wherever "def" was put, the original still has its own
  // size of 3.
  EXPECT_EQ(original.view(), "abc");
  EXPECT_EQ(copy.view(), "abcdef");
}

TEST(Text, NulIsAnOrdinaryByte) {
  // The length is given because a plain literal would end at the NUL.
  std::string withNul("a\0b", 3);
  Text text = Text::View(withNul);
  EXPECT_EQ(text.size(), 3u);
  EXPECT_FALSE(SameText(text, Text::View("a")));
  // Same length and different only after the NUL: a comparison that stopped there would take them
  // for equal.
  EXPECT_FALSE(SameText(text, Text::View(std::string_view("a\0c", 3))));
}

TEST(Text, TextsGrowingInTurnKeepTheirOwnBytes) {
  std::string pieces = "abcdefghij";
  Text first, second;
  std::string expectFirst, expectSecond;
  // Both texts start as views into `pieces`. At i = 0 `first` views "a" and must copy to take
  // "def", which starts at offset 3, not 1; `second` copies at i = 1. From then on they compete
  // for the arena's end.
  for (int i = 0; i < 20000; ++i) {
    std::string_view one = std::string_view(pieces).substr(i % 10, 1);
    std::string_view two = std::string_view(pieces).substr((i + 3) % 7, 3);
    first.Append(one);
    first.Append(two);  // never adjacent to `one`
    second.Append(two);
    expectFirst.append(one).append(two);
    expectSecond.append(two);
  }
  EXPECT_EQ(first.view(), expectFirst);
  EXPECT_EQ(second.view(), expectSecond);
}
