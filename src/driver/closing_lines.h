#pragma once

#include <string>

#include "merge/merge_options.h"
#include "merge/report.h"

// The report files that a run kept, by name; null for one it did not keep.
struct KeptReports {
  const std::string* log = nullptr;
  const std::string* reject = nullptr;
  const std::string* diff = nullptr;
};

// The console's last lines after the summary: a pointer to each option that
// would have carried more of what the run rejected, then where the reports
// are and how many FAIL and WARN lines the log holds, as in
// "See out.log (3 FAIL, 1 WARN) and out.rej." (nothing when none was kept).
std::string ClosingLines(const Report& report, const MergeOptions& options, const KeptReports& kept);
