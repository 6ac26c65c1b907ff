/*
 * Derives the report paths by lowering the file name first and cutting the ending after that, so
 * ".IL" and ".Il" are recognised as well.
 */
#include "driver/report_names.h"

ReportNames MakeReportNames(const std::string& outputPath) {
  std::string lowered = outputPath;
  size_t slash = lowered.rfind('/');
  for (size_t i = slash == std::string::npos ? 0 : slash + 1; i < lowered.size(); ++i) {
    char& c = lowered[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  std::string stem = lowered;
  if (stem.ends_with(".il")) stem.resize(stem.size() - 3);
  return {stem + ".log", stem + ".rej", stem + ".diff"};
}
