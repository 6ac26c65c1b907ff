/*
 * Builds three small listings with a symbolic and a hard link in a folder of its own, then checks
 * the exact refusal line for each way of naming the output.
 */
#include "driver/output_is_listing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(OutputIsListing, RefusesAnOutputThatIsTheOriginalOrTheModHoweverItIsNamed) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("ilgraft-output-is-listing-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (const char* name : {"a.il", "b.il", "c.il"}) std::ofstream(folder / name) << name;
  fs::create_symlink(folder / "b.il", folder / "link.il");
  fs::create_hard_link(folder / "a.il", folder / "hard.il");
  std::string a = (folder / "a.il").string(), b = (folder / "b.il").string(), c = (folder / "c.il").string();
  // The "." stays in the string, so this names b.il by a different spelling.
  std::string sameB = (folder / "." / "b.il").string();
  auto refusal = [&](const std::string& output, const std::string& listing) {
    return "FAIL: " + output + " is the listing " + listing + "; ilgraft replaces only the new release's listing!\r\n";
  };
  // An empty `expected` means no refusal, as value_or turns the missing answer into "". The last
  // case, new.il, is never created, so stat fails and the path is allowed.
  struct Case {
    std::string output, expected;
  } cases[] = {
      {a, refusal(a, a)},
      {b, refusal(b, b)},
      {sameB, refusal(sameB, b)},
      {(folder / "link.il").string(), refusal((folder / "link.il").string(), b)},
      {(folder / "hard.il").string(), refusal((folder / "hard.il").string(), a)},
      {c, ""},  // the new release's listing, updated in place
      {(folder / "new.il").string(), ""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(RefusalOfOutputThatIsAListing(test.output, a, b).value_or(""), test.expected) << test.output;
  }
  // With A and B one file, the line names A.
  EXPECT_EQ(RefusalOfOutputThatIsAListing(a, a, a).value_or(""), refusal(a, a));
  fs::remove_all(folder);
}
