#include "driver/output_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

struct Folder {
  Folder() : path(fs::temp_directory_path() / ("ilgraft-lock-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

constexpr std::chrono::milliseconds kShortWait{50};

}  // namespace

TEST(OutputLock, ASecondRunWaitsInVainWhileTheFirstHoldsItAndTakesItOnceItIsGone) {
  Folder folder;
  std::string output = (folder.path / "out.il").string();
  std::optional<OutputLock> first(std::in_place);
  ASSERT_EQ(first->Take(output, kShortWait), 0);
  EXPECT_TRUE(fs::exists(output + ".lock"));
  {
    OutputLock second;
    EXPECT_EQ(second.Take(output, kShortWait), EWOULDBLOCK);
  }
  // A refused run leaves the holder's lock file alone.
  EXPECT_TRUE(fs::exists(output + ".lock"));
  first.reset();
  EXPECT_FALSE(fs::exists(output + ".lock"));
  OutputLock third;
  EXPECT_EQ(third.Take(output, kShortWait), 0);
}

TEST(OutputLock, ALockFileThatAKilledRunLeftIsTakenAndRemoved) {
  Folder folder;
  std::string output = (folder.path / "out.il").string();
  { std::ofstream left(output + ".lock"); }
  {
    OutputLock lock;
    EXPECT_EQ(lock.Take(output, kShortWait), 0);
  }
  EXPECT_FALSE(fs::exists(output + ".lock"));
}

TEST(OutputLock, ALockFileThatCannotBeMadeIsRefusedWithTheSystemsReason) {
  Folder folder;
  OutputLock lock;
  EXPECT_EQ(lock.Take((folder.path / "missing" / "out.il").string(), kShortWait), ENOENT);
}
