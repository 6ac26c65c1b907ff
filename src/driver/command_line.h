#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "merge/merge_options.h"

// The arguments after the program name, read by the conventions of
// command-line tools: every argument that begins with "-" (but "-" alone) is
// an option, wherever it stands, until "--", after which every argument is a
// path.
struct CommandLine {
  MergeOptions options;
  // --help or -h: print the help and do nothing else.
  bool help = false;
  bool version = false;
  // --verbose: list the carried changes on the console after the summary.
  bool verbose = false;
  // Every argument that is not an option, in order.
  std::vector<std::string_view> paths;
  // The first option that is no known one.
  std::optional<std::string_view> unknownOption;
};

CommandLine ParseCommandLine(int argc, char* const* argv);
