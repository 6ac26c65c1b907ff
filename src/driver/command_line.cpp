#include "driver/command_line.h"

namespace {

// Sets the flag of a known option; false for an unknown one.
bool TakeOption(std::string_view option, CommandLine& line) {
  if (option == "--help" || option == "-h") {
    line.help = true;
  } else if (option == "--version") {
    line.version = true;
  } else if (option == "--verbose") {
    line.verbose = true;
  } else if (option == "--carry-new") {
    line.options.carryNew = true;
  } else if (option == "--merge-bodies") {
    line.options.mergeBodies = true;
  } else {
    return false;
  }
  return true;
}

bool IsOption(std::string_view argument) { return argument.size() > 1 && argument.starts_with('-'); }

}  // namespace

CommandLine ParseCommandLine(int argc, char* const* argv) {
  CommandLine line;
  bool optionsEnded = false;
  // All arguments are read, so that a --help after an unknown option still
  // prints the help.
  for (std::string_view argument : std::span<char* const>(argv + 1, argc - 1)) {
    if (optionsEnded || !IsOption(argument)) {
      line.paths.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (!TakeOption(argument, line) && !line.unknownOption) {
      line.unknownOption = argument;
    }
  }
  return line;
}
