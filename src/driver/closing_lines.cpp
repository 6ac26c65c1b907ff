#include "driver/closing_lines.h"

#include <vector>

namespace {

std::string Counted(int64_t count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string OptionPointers(const Report& report, const MergeOptions& options) {
  std::string lines;
  // With the option already on, advice to use it would be pointless, whatever the count.
  if (report.carryNewWouldCarry > 0 && !options.carryNew) {
    lines += "Run again with --carry-new to carry the " +
             Counted(report.carryNewWouldCarry, "rejected class or member", "rejected classes and members") +
             " that the mod added.\r\n";
  }
  if (report.methodCollisions > 0 && !options.mergeBodies) {
    lines += Counted(report.methodCollisions, "method collides", "methods collide") +
             ": --merge-bodies merges the mod's and the release's changes of a method where they do not touch.\r\n";
  }
  return lines;
}

std::string WhereTheReportsAre(const Report& report, const KeptReports& kept) {
  std::vector<std::string> names;
  if (kept.log) {
    names.push_back(*kept.log + " (" + std::to_string(report.failLines) + " FAIL, " +
                    std::to_string(report.warnLines) + " WARN)");
  }
  if (kept.reject) names.push_back(*kept.reject);
  if (kept.diff) names.push_back(*kept.diff);
  if (names.empty()) return {};
  std::string line = "See " + names[0];
  // The last name is joined with " and ", those before it with a comma: three names give "a, b and
  // c", two give "a and b".
  for (size_t i = 1; i < names.size(); ++i) line += (i + 1 == names.size() ? " and " : ", ") + names[i];
  return line + ".\r\n";
}

}  // namespace

std::string ClosingLines(const Report& report, const MergeOptions& options, const KeptReports& kept) {
  return OptionPointers(report, options) + WhereTheReportsAre(report, kept);
}
