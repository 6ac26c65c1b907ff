#pragma once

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
