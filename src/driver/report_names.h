#pragma once

#include <initializer_list>
#include <optional>
#include <string>

// The log, reject and diff file names for an output path: its file-name
// part lowered (ASCII A to Z only; the directory part stays as given), with a
// final ".il" replaced by ".log", ".rej" and ".diff", or those endings appended.
struct ReportNames {
  std::string log;
  std::string reject;
  std::string diff;
};

ReportNames MakeReportNames(const std::string& outputPath);

// Whether the system refuses the path for its length: its file-name part
// longer than a name may be, or the whole longer than a path may be.
bool TooLongForTheSystem(const std::string& path);

// The message that refuses a report name, found from the names alone before
// anything is read: one that names an input listing, which the report would
// replace, or one that is too long.
std::optional<std::string> RefusalOfReportNames(const ReportNames& names,
                                                std::initializer_list<const std::string*> inputs);
