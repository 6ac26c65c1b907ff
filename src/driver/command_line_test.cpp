#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An argument vector as main gets it, kept alive for the parsed paths.
struct Arguments {
  explicit Arguments(std::vector<std::string> given) : texts(std::move(given)) {
    texts.insert(texts.begin(), "ilgraft");
    for (std::string& text : texts) pointers.push_back(text.data());
  }
  CommandLine Parse() const { return ParseCommandLine(static_cast<int>(pointers.size()), pointers.data()); }

  std::vector<std::string> texts;
  std::vector<char*> pointers;
};

std::vector<std::string> Paths(const CommandLine& line) { return {line.paths.begin(), line.paths.end()}; }

}  // namespace

TEST(CommandLine, OptionsStandBeforeThePathsAndMayRepeat) {
  Arguments plain({"a", "b", "c", "out"});
  EXPECT_FALSE(plain.Parse().options.carryNew);
  EXPECT_EQ(Paths(plain.Parse()), (std::vector<std::string>{"a", "b", "c", "out"}));

  Arguments carry({"--carry-new", "--carry-new", "a", "--carry-new", "c"});
  CommandLine line = carry.Parse();
  EXPECT_TRUE(line.options.carryNew);
  EXPECT_FALSE(line.unknownOption);
  EXPECT_EQ(Paths(line), (std::vector<std::string>{"a", "--carry-new", "c"}));
}

TEST(CommandLine, TheFirstUnknownOptionIsReportedBeforeThePathsAreCounted) {
  struct Case {
    std::vector<std::string> arguments;
    std::string unknown;
  };
  for (const Case& test : std::vector<Case>{{{"--carry"}, "--carry"},
                                            {{"--carry-new", "--", "a", "b", "c", "d"}, "--"},
                                            {{"--help", "--version", "a", "b", "c", "d"}, "--help"},
                                            {{"--version"}, "--version"}}) {
    Arguments arguments(test.arguments);
    CommandLine line = arguments.Parse();
    ASSERT_TRUE(line.unknownOption) << test.unknown;
    EXPECT_EQ(*line.unknownOption, test.unknown);
  }
  EXPECT_FALSE(Arguments({"-h", "b", "c"}).Parse().unknownOption);
}

TEST(CommandLine, MergeBodiesIsAnOptionOfItsOwn) {
  CommandLine both = Arguments({"--merge-bodies", "--carry-new", "a", "b", "c", "d"}).Parse();
  EXPECT_TRUE(both.options.mergeBodies);
  EXPECT_TRUE(both.options.carryNew);
  CommandLine alone = Arguments({"--merge-bodies", "a", "b", "c", "d"}).Parse();
  EXPECT_TRUE(alone.options.mergeBodies);
  EXPECT_FALSE(alone.options.carryNew);
  EXPECT_FALSE(Arguments({"a", "b", "c", "d"}).Parse().options.mergeBodies);
}
