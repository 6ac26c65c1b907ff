#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "merge/merge_options.h"

// The arguments after the program name: options, then the paths.
struct CommandLine {
  MergeOptions options;
  // Every argument from the first one that is not an option on.
  std::span<char* const> paths;
  // The first argument in the options' place that begins with "--" and is
  // no known option; the paths are not looked at then.
  std::optional<std::string_view> unknownOption;
};

CommandLine ParseCommandLine(int argc, char* const* argv);
