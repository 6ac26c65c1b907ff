/*
 * Runs the parser on argument vectors like those main receives and checks the flags, the paths and
 * the unknown option. The parsed result holds views into the argument strings, so a helper owns
 * those strings, and a test that reads the paths keeps the helper in a variable.
 */
#include "driver/command_line.h"

#include <gtest/gtest.h>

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
  // An argument with a single dash, such as "-" or "-h", is a path. Repeating an option just sets
  // its flag again.
  for (const Case& test : std::vector<Case>{
           {{"a", "b", "c", "out"}, false, {"a", "b", "c", "out"}},
           {{"--carry-new", "a", "b", "c", "out"}, true, {"a", "b", "c", "out"}},
           {{"a", "b", "--carry-new", "c", "out"}, true, {"a", "b", "c", "out"}},
           {{"a", "b", "c", "out", "--carry-new", "--carry-new"}, true, {"a", "b", "c", "out"}},
           // After "--" nothing is an option, not even "--" itself.
           {{"--carry-new", "--", "--a", "b", "--", "--carry-new"}, true, {"--a", "b", "--", "--carry-new"}},
           {{"a", "-", "-h", "--"}, false, {"a", "-", "-h"}},
       }) {
    Arguments arguments(test.arguments);
    CommandLine line = arguments.Parse();
    EXPECT_FALSE(line.unknownOption) << test.arguments[0];
    EXPECT_EQ(line.options.carryNew, test.carryNew) << test.arguments[0];
    EXPECT_EQ(Paths(line), test.paths);
  }
}

TEST(CommandLine, TheFirstUnknownOptionAnywhereBeforeDoubleDashIsReported) {
  struct Case {
    std::vector<std::string> arguments;
    std::string unknown;
  };
  // "--carry" is the start of a known option but is still unknown, since names are matched whole.
  // In the second case parsing stops there, so "--x" is not the one reported.
  for (const Case& test : std::vector<Case>{{{"--carry"}, "--carry"},
                                            {{"a", "b", "c", "d", "--carry", "--x"}, "--carry"},
                                            {{"--help", "--version", "a", "b", "c", "d"}, "--help"},
                                            {{"a", "--version"}, "--version"}}) {
    Arguments arguments(test.arguments);
    CommandLine line = arguments.Parse();
    // Ends the test here if nothing was reported, as the next line dereferences the optional.
    ASSERT_TRUE(line.unknownOption) << test.unknown;
    EXPECT_EQ(*line.unknownOption, test.unknown);
  }
  EXPECT_FALSE(Arguments({"a", "--", "--carry"}).Parse().unknownOption);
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
