#include "driver/report_names.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include "driver/output_is_listing.h"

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

bool TooLongForTheSystem(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t nameLength = slash == std::string::npos ? path.size() : path.size() - slash - 1;
  return nameLength > NAME_MAX || path.size() >= PATH_MAX;
}

std::optional<std::string> RefusalOfReportNames(const ReportNames& names,
                                                std::initializer_list<const std::string*> inputs) {
  for (const std::string* name : {&names.log, &names.reject, &names.diff}) {
    std::string failed = "FAIL: Couldn't open " + *name + " for writing!\r\n";
    if (TooLongForTheSystem(*name)) return failed + std::strerror(ENAMETOOLONG) + "\r\n";
    for (const std::string* input : inputs) {
      if (SameFile(*name, *input)) return failed + "It is one of the input listings.\r\n";
    }
  }
  return std::nullopt;
}
