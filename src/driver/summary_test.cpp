/*
 * Compares whole summaries byte for byte, padding included. In the last case a count wider than
 * its five places is printed in full, 123456 of 123457 is cut to 99 percent and 1 of 123457 to 0.
 */
#include "driver/summary.h"

#include <gtest/gtest.h>

TEST(Summary, FormatsCountsAndTruncatedPercentages) {
  struct Case {
    int patched, failed;
    const char* expected;
  } cases[] = {
      {0, 0, "No chunks found to patch. Bug, or pointless misuse of program?\r\n"},
      {3, 0, "Chunks Patched: 3     (100%)\r\nTotal Chunks:   3    \r\n"},
      {0, 2, "Chunks FAILED:  2     (100%)\r\nTotal Chunks:   2    \r\n"},
      {2, 1, "Chunks Patched: 2     (66 %)\r\nChunks FAILED:  1     (33 %)\r\nTotal Chunks:   3    \r\n"},
      {123456, 1, "Chunks Patched: 123456 (99 %)\r\nChunks FAILED:  1     (0  %)\r\nTotal Chunks:   123457\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Summary(c.patched, c.failed), c.expected) << c.patched << "/" << c.failed;
  }
}
