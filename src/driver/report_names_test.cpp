/*
 * Checks the derived names as plain strings; no file is created.
 */
#include "driver/report_names.h"

#include <gtest/gtest.h>

TEST(ReportNames, LowersTheFileNameAndReplacesOrAppendsTheEnding) {
  // "il" has no dot and so gets the endings appended, while the folder "Dir.IL" keeps its
  // capitals.
  struct Case {
    const char* output;
    const char* log;
    const char* reject;
  } cases[] = {
      {"Result.IL", "result.log", "result.rej"},
      {"Out/Result.IL", "Out/result.log", "Out/result.rej"},
      {"out.txt", "out.txt.log", "out.txt.rej"},
      {"x", "x.log", "x.rej"},
      {"il", "il.log", "il.rej"},
      {"/Tmp/Dir.IL/A.Il", "/Tmp/Dir.IL/a.log", "/Tmp/Dir.IL/a.rej"},
  };
  for (const Case& c : cases) {
    ReportNames names = MakeReportNames(c.output);
    EXPECT_EQ(names.log, c.log) << c.output;
    EXPECT_EQ(names.reject, c.reject) << c.output;
    // Swaps the last three characters, "rej", for "diff": "x.rej" gives "x.diff".
    EXPECT_EQ(names.diff, std::string(c.reject, std::string_view(c.reject).size() - 3) + "diff") << c.output;
  }
}

TEST(ReportNames, HandlesPathsLongerThanAnyFixedBuffer) {
  // Longer than common file systems allow for one name, which does not matter as nothing is
  // opened.
  std::string directory(300, 'D');
  ReportNames names = MakeReportNames(directory + "/" + std::string(300, 'N') + ".il");
  EXPECT_EQ(names.log, directory + "/" + std::string(300, 'n') + ".log");
}
