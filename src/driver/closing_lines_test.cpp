/*
 * Compares the closing text in full, spaces and CR LF included, for different sets of kept reports
 * and for the pointers to options.
 */
#include "driver/closing_lines.h"

#include <gtest/gtest.h>

TEST(ClosingLines, NameTheKeptReportsWithTheLogsCounts) {
  const std::string log = "out.log", reject = "out.rej", diff = "out.diff";
  Report report;
  // These counts show only when a log is named: the case with the reject file alone must not
  // mention them.
  report.failLines = 3;
  report.warnLines = 1;
  MergeOptions options;
  struct Case {
    KeptReports kept;
    std::string lines;
  };
  const Case cases[] = {
      {{}, ""},
      {{&log}, "See out.log (3 FAIL, 1 WARN).\r\n"},
      {{&log, &reject}, "See out.log (3 FAIL, 1 WARN) and out.rej.\r\n"},
      {{&log, &reject, &diff}, "See out.log (3 FAIL, 1 WARN), out.rej and out.diff.\r\n"},
      {{nullptr, &reject}, "See out.rej.\r\n"},
  };
  for (const Case& test : cases) EXPECT_EQ(ClosingLines(report, options, test.kept), test.lines);
}

TEST(ClosingLines, PointToTheOptionsThatWouldHaveCarriedMore) {
  Report report;
  MergeOptions options;
  // A count of 1 and one of 2 cover both the singular and the plural wording.
  report.carryNewWouldCarry = 1;
  report.methodCollisions = 2;
  EXPECT_EQ(ClosingLines(report, options, {}),
            "Run again with --carry-new to carry the 1 rejected class or member that the mod added.\r\n"
            "2 methods collide: --merge-bodies merges the mod's and the release's changes of a method where they do "
            "not touch.\r\n");
  // Each pointer is silenced in a different way: the first by its option being on, though its
  // count is still 1, the second by a count of zero.
  options.carryNew = true;
  report.methodCollisions = 0;
  EXPECT_EQ(ClosingLines(report, options, {}), "");
}
