#include "merge/unified_diff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Diff(std::string_view from, std::string_view to) {
  OutputBuffer out;
  WriteUnifiedDiff(from, to, out);
  return out.contents();
}

// Lines "1\r\n" to "<count>\r\n", with the lines of `changed` replaced by "x<n>".
std::string Numbered(int count, std::initializer_list<int> changed = {}) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    bool isChanged = std::find(changed.begin(), changed.end(), i) != changed.end();
    if (isChanged) text += 'x';
    text += std::to_string(i);
    text += "\r\n";
  }
  return text;
}

}  // namespace

TEST(UnifiedDiff, ShowsEachChangeWithThreeLinesOfContext) {
  struct Case {
    std::string from, to, diff;
  };
  const Case cases[] = {
      {Numbered(5), Numbered(5), ""},
      // One changed line in the middle.
      {Numbered(9), Numbered(9, {5}),
       "@@ -2,7 +2,7 @@\r\n 2\r\n 3\r\n 4\r\n-5\r\n+x5\r\n 6\r\n 7\r\n 8\r\n"},
      // Two changes far apart make two hunks; close ones share one.
      {Numbered(20), Numbered(20, {2, 18}),
       "@@ -1,5 +1,5 @@\r\n 1\r\n-2\r\n+x2\r\n 3\r\n 4\r\n 5\r\n"
       "@@ -15,6 +15,6 @@\r\n 15\r\n 16\r\n 17\r\n-18\r\n+x18\r\n 19\r\n 20\r\n"},
      {Numbered(12), Numbered(12, {3, 9}),
       "@@ -1,12 +1,12 @@\r\n 1\r\n 2\r\n-3\r\n+x3\r\n 4\r\n 5\r\n 6\r\n 7\r\n 8\r\n-9\r\n+x9\r\n 10\r\n 11\r\n 12\r\n"},
      // Lines added and removed; an empty side names the line before it.
      {"a\r\nb\r\n", "a\r\nnew\r\nb\r\n", "@@ -1,2 +1,3 @@\r\n a\r\n+new\r\n b\r\n"},
      {"", "a\r\n", "@@ -0,0 +1,1 @@\r\n+a\r\n"},
      {"a\r\nb\r\nc\r\n", "c\r\n", "@@ -1,3 +1,1 @@\r\n-a\r\n-b\r\n c\r\n"},
      // The fewest edits: the common line in the middle stays.
      {"a\r\nkeep\r\nb\r\n", "c\r\nkeep\r\nd\r\n", "@@ -1,3 +1,3 @@\r\n-a\r\n+c\r\n keep\r\n-b\r\n+d\r\n"},
      // A last line without its line end gets one in the diff.
      {"a\r\nb", "a\r\nc", "@@ -1,2 +1,2 @@\r\n a\r\n-b\r\n+c\r\n"},
  };
  for (const Case& test : cases) EXPECT_EQ(Diff(test.from, test.to), test.diff) << test.from << "->" << test.to;
}

TEST(UnifiedDiff, AMiddleTooDifferentToSearchIsShownRemovedThenAdded) {
  std::string from = "head\r\n", to = "head\r\n";
  for (int i = 0; i < 3000; ++i) {
    std::string number = std::to_string(i) + "\r\n";
    from += 'a';
    from += number;
    to += 'b';
    to += number;
  }
  std::string diff = Diff(from, to);
  EXPECT_TRUE(diff.starts_with("@@ -1,3001 +1,3001 @@\r\n head\r\n-a0\r\n-a1\r\n")) << diff.substr(0, 80);
  EXPECT_NE(diff.find("-a2999\r\n+b0\r\n"), std::string::npos);
}

// The diff shows the fewest lines removed and added (the lengths less twice
// a longest common subsequence), also where one side is far longer than the
// other and the search keeps only part of each round.
TEST(UnifiedDiff, ShowsTheFewestEditsForAnyPairOfSequences) {
  std::mt19937 random(5);
  auto sequence = [&](int length) {
    std::vector<std::string> lines;
    for (int i = 0; i < length; ++i) lines.push_back(std::string(1, "abc"[random() % 3]) + "\r\n");
    return lines;
  };
  const std::pair<int, int> shapes[] = {{0, 5}, {7, 0}, {12, 15}, {40, 37}, {200, 3}, {4, 180}, {90, 120}};
  for (auto [n, m] : shapes) {
    for (int round = 0; round < 20; ++round) {
      std::vector<std::string> a = sequence(n), b = sequence(m);
      std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
      for (size_t i = a.size(); i-- > 0;) {
        for (size_t j = b.size(); j-- > 0;) {
          common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
      }
      std::string from, to;
      for (const std::string& line : a) from += line;
      for (const std::string& line : b) to += line;
      std::string diff = Diff(from, to);
      int removed = 0, added = 0;
      for (size_t at = 0; at < diff.size(); at = diff.find('\n', at) + 1) {
        removed += diff[at] == '-';
        added += diff[at] == '+';
      }
      EXPECT_EQ(removed, n - common[0][0]) << n << "x" << m << " round " << round;
      EXPECT_EQ(added, m - common[0][0]) << n << "x" << m << " round " << round;
    }
  }
}
