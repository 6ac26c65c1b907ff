#include "driver/command_line.h"

CommandLine ParseCommandLine(int argc, char* const* argv) {
  CommandLine line;
  std::span<char* const> arguments(argv + 1, argc - 1);
  size_t taken = 0;
  // Options stand before the first path; from there on nothing is one, so a
  // path that begins with "--" can still be given after the first path.
  for (; taken < arguments.size(); ++taken) {
    std::string_view argument = arguments[taken];
    if (!argument.starts_with("--")) break;
    if (argument == "--carry-new") {
      line.options.carryNew = true;
    } else if (argument == "--merge-bodies") {
      line.options.mergeBodies = true;
    } else {
      line.unknownOption = argument;
      return line;
    }
  }
  line.paths = arguments.subspan(taken);
  return line;
}
