#include "driver/command_line.h"

CommandLine ParseCommandLine(int argc, char* const* argv) {
  CommandLine line;
  bool optionsEnded = false;
  // Options may stand before, between or after the paths; after "--" nothing
  // is one, so that a path that begins with "--" can be given.
  for (std::string_view argument : std::span<char* const>(argv + 1, argc - 1)) {
    if (optionsEnded || !argument.starts_with("--")) {
      line.paths.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--carry-new") {
      line.options.carryNew = true;
    } else if (argument == "--merge-bodies") {
      line.options.mergeBodies = true;
    } else {
      line.unknownOption = argument;
      return line;
    }
  }
  return line;
}
