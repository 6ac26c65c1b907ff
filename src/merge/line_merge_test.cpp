#include "merge/line_merge.h"

#include <gtest/gtest.h>

#include <random>

namespace {

size_t LongestCommonLength(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  std::vector<std::vector<size_t>> length(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      length[i][j] = a[i - 1] == b[j - 1] ? length[i - 1][j - 1] + 1 : std::max(length[i - 1][j], length[i][j - 1]);
    }
  }
  return length[a.size()][b.size()];
}

}  // namespace

// The matching is a common subsequence (equal lines, rising on both sides) of
// the longest length, for random sequences over a small alphabet.
TEST(LineMerge, MatchesALongestCommonSubsequence) {
  std::mt19937 random(7);
  for (int round = 0; round < 500; ++round) {
    std::vector<uint32_t> a(random() % 20), b(random() % 20);
    for (auto& line : a) line = random() % 4;
    for (auto& line : b) line = random() % 4;
    auto matching = MatchLines(a, b, 100);
    ASSERT_TRUE(matching);
    size_t matched = 0;
    int last = -1;
    for (size_t i = 0; i < a.size(); ++i) {
      int j = (*matching)[i];
      if (j < 0) continue;
      ASSERT_GT(j, last);
      ASSERT_EQ(a[i], b[static_cast<size_t>(j)]);
      last = j;
      ++matched;
    }
    EXPECT_EQ(matched, LongestCommonLength(a, b));
  }
  // Too many edits: no answer rather than a long search.
  EXPECT_FALSE(MatchLines(std::vector<uint32_t>{1, 2, 3}, std::vector<uint32_t>{4, 5, 6}, 5));
}

// A line added next to an equal one is taken for the first of the two, and a
// removed one for the first, however the rest differs: both sides of a merge
// then agree on where the same change lies.
TEST(LineMerge, TakesTheFirstOfEqualLinesForTheChangedOne) {
  using Lines = std::vector<uint32_t>;
  EXPECT_EQ(MatchLines(Lines{1, 2, 3}, Lines{1, 2, 2, 3}, 10), (LineMatching{0, 2, 3}));
  EXPECT_EQ(MatchLines(Lines{1, 2, 3}, Lines{1, 4, 2, 2, 3, 5}, 10), (LineMatching{0, 3, 4}));
  EXPECT_EQ(MatchLines(Lines{1, 5, 5, 3}, Lines{1, 5, 3}, 10), (LineMatching{0, -1, 1, 2}));
  EXPECT_EQ(MatchLines(Lines{7, 7, 7}, Lines{7, 7, 7, 7, 7}, 10), (LineMatching{2, 3, 4}));
}
