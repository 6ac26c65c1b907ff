/*
 * Checks that each part number is run exactly once, even when the count is zero, and that the
 * number of parts stays between 1 and 8.
 */
#include "chunks/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

TEST(SideBySide, RunsEveryPartOnce) {
  for (size_t count : {0, 1, 2, 5}) {
    std::vector<std::atomic<int>> runs(count);
    RunSideBySide(count, [&](size_t part) { ++runs[part]; });
    for (size_t part = 0; part < count; ++part) EXPECT_EQ(runs[part], 1) << count << " " << part;
  }
}

TEST(SideBySide, ASmallInputIsOnePart) {
  EXPECT_EQ(PartsFor(0, 100), 1u);
  // 199 / 100 rounds down to one part.
  EXPECT_EQ(PartsFor(199, 100), 1u);
  EXPECT_GE(PartsFor(size_t{1} << 40, 100), 1u);
  EXPECT_LE(PartsFor(size_t{1} << 40, 100), 8u);
}
