#pragma once

#include <string>

// The log and reject file names for an output path: its file-name part
// lowered (ASCII A to Z only; the directory part stays as given), with a
// final ".il" replaced by ".log" and ".rej", or those endings appended.
struct ReportNames {
  std::string log;
  std::string reject;
};

ReportNames MakeReportNames(const std::string& outputPath);
