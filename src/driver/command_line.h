#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "merge/merge_options.h"

// The arguments after the program name: options and paths in any order.
struct CommandLine {
  MergeOptions options;
  // Every argument that is not an option, in order.
  std::vector<std::string_view> paths;
  // The first argument before "--" that begins with "--" and is no known
  // option; the arguments after it are not looked at then.
  std::optional<std::string_view> unknownOption;
};

CommandLine ParseCommandLine(int argc, char* const* argv);
