#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// An argument vector as main gets it, kept alive for the parsed paths.
struct Arguments {
  // The pointers are taken only once `texts` is complete: inserting the program name moves the
  // strings, and a short string's bytes move with it.
  explicit Arguments(std::vector<std::string> given) : texts(std::move(given)) {
    texts.insert(texts.begin(), "ilgraft");
    for (std::string& text : texts) pointers.push_back(text.data());
  }
  CommandLine Parse() const { return ParseCommandLine(static_cast<int>(pointers.size()), pointers.data()); }

  std::vector<std::string> texts;
  std::vector<char*> pointers;
};

// Copies the views into strings, so that they can be compared with the expected lists.
std::vector<std::string> Paths(const CommandLine& line) { return {line.paths.begin(), line.paths.end()}; }

}  // namespace

TEST(CommandLine, OptionsStandAnywhereAndMayRepeatUntilDoubleDash) {
  struct Case {
    std::vector<std::string> arguments;
    bool carryNew;
    std::vector<std::string> paths;
  };
  for (const Case& test : std::vector<Case>{
           {{"a", "b", "c", "out"}, false, {"a", "b", "c", "out"}},
           {{"--carry-new", "a", "b", "c", "out"}, true, {"a", "b", "c", "out"}},
           {{"a", "b", "--carry-new", "c", "out"}, true, {"a", "b", "c", "out"}},
           {{"a", "b", "c", "out", "--carry-new", "--carry-new"}, true, {"a", "b", "c", "out"}},
           // After "--" nothing is an option, not even "--" itself.
           {{"--carry-new", "--", "--a", "-h", "--", "--carry-new"}, true, {"--a", "-h", "--", "--carry-new"}},
           // "-" alone is a path, as it is for other tools.
           {{"a", "-", "--"}, false, {"a", "-"}},
       }) {
    Arguments arguments(test.arguments);
    CommandLine line = arguments.Parse();
    EXPECT_FALSE(line.unknownOption) << test.arguments[0];
    EXPECT_FALSE(line.help) << test.arguments[0];
    EXPECT_EQ(line.options.carryNew, test.carryNew) << test.arguments[0];
    EXPECT_EQ(Paths(line), test.paths);
  }
}

TEST(CommandLine, EveryArgumentThatBeginsWithADashIsAnOption) {
  struct Case {
    std::vector<std::string> arguments;
    bool help, version, verbose;
    std::optional<std::string> unknown;
  };
  for (const Case& test : std::vector<Case>{
           {{"a", "b", "c", "d", "--help"}, true, false, false, {}},
           {{"-h", "a", "b", "c", "d"}, true, false, false, {}},
           {{"a", "b", "c", "d", "-h"}, true, false, false, {}},
           // The help is asked for even after an unknown option.
           {{"-x", "--help"}, true, false, false, "-x"},
           {{"-x", "a", "b", "c", "d"}, false, false, false, "-x"},
           {{"a", "b", "c", "d", "--carry", "--x"}, false, false, false, "--carry"},
           {{"a", "--version"}, false, true, false, {}},
           {{"--verbose", "a", "b", "c", "d"}, false, false, true, {}},
           {{"a", "b", "c", "d", "--verbose"}, false, false, true, {}},
           {{"-hx"}, false, false, false, "-hx"},
           {{"a", "--", "--help", "-x"}, false, false, false, {}},
       }) {
    Arguments arguments(test.arguments);
    CommandLine line = arguments.Parse();
    EXPECT_EQ(line.help, test.help) << test.arguments[0];
    EXPECT_EQ(line.version, test.version) << test.arguments[0];
    EXPECT_EQ(line.verbose, test.verbose) << test.arguments[0];
    std::optional<std::string> unknown;
    if (line.unknownOption) unknown = std::string(*line.unknownOption);
    EXPECT_EQ(unknown, test.unknown) << test.arguments[0];
  }
}

TEST(CommandLine, MergeBodiesIsAnOptionOfItsOwn) {
  // The argument strings are gone after this statement, so only the flags may be read from the
  // result, not its paths.
  CommandLine both = Arguments({"--merge-bodies", "--carry-new", "a", "b", "c", "d"}).Parse();
  EXPECT_TRUE(both.options.mergeBodies);
  EXPECT_TRUE(both.options.carryNew);
  CommandLine alone = Arguments({"--merge-bodies", "a", "b", "c", "d"}).Parse();
  EXPECT_TRUE(alone.options.mergeBodies);
  // Each option sets its own flag and leaves the other alone.
  EXPECT_FALSE(alone.options.carryNew);
  EXPECT_FALSE(Arguments({"a", "b", "c", "d"}).Parse().options.mergeBodies);
}
