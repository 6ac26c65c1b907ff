#include "driver/place_together.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed at its end.
struct Folder {
  Folder() : path(fs::temp_directory_path() / ("ilgraft-place-" + std::to_string(::getpid()))) {
    // Clears what a crashed run with the same process id may have left.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }

  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(path / name, std::ios::binary) << text;
    return (path / name).string();
  }
  std::string Read(const std::string& name) const {
    std::stringstream text;
    // A missing file and an empty one both read as "", so tests of absence use Names() instead.
    text << std::ifstream(path / name, std::ios::binary).rdbuf();
    return text.str();
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.insert(entry.path().filename().string());
    return names;
  }

  fs::path path;
};

}  // namespace

TEST(PlaceTogether, PutsEveryFileInPlaceAndRemovesAPreviousReportThatIsNotKept) {
  Folder folder;
  folder.Write("out.il", "old output");
  folder.Write("out.rej", "old rejects");
  // The old out.log is missing and out.rej is not kept, so this covers a new target, a removed one
  // and a replaced one.
  const Placement placements[] = {
      {folder.Write("t1", "new log"), (folder.path / "out.log").string(), true},
      {folder.Write("t2", ""), (folder.path / "out.rej").string(), false},
      {folder.Write("t3", "new output"), (folder.path / "out.il").string(), true},
  };
  // An empty answer means success.
  EXPECT_FALSE(PlaceTogether(placements));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"out.il", "out.log"}));
  EXPECT_EQ(folder.Read("out.il"), "new output");
  EXPECT_EQ(folder.Read("out.log"), "new log");
}

TEST(PlaceTogether, AFailedPlacementStopsThereAndLeavesEachLaterTargetAsItWas) {
  Folder folder;
  folder.Write("out.il", "old output");
  folder.Write("out.log", "old log");
  folder.Write("out.rej", "old rejects");
  // The reject file's temporary file is gone, so its placement fails.
  const Placement placements[] = {
      {folder.Write("t1", "new log"), (folder.path / "out.log").string(), true},
      {(folder.path / "missing").string(), (folder.path / "out.rej").string(), true},
      {folder.Write("t3", "new output"), (folder.path / "out.il").string(), true},
  };
  EXPECT_EQ(PlaceTogether(placements)->index, 1u);
  EXPECT_EQ(folder.Read("out.log"), "new log");
  EXPECT_EQ(folder.Read("out.rej"), "old rejects");
  EXPECT_EQ(folder.Read("out.il"), "old output");
  // The temporary files left are the caller's to remove; no file was moved aside.
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"out.il", "out.log", "out.rej", "t3"}));
}

TEST(PlaceTogether, AReportThatIsALinkIsReplacedOrRemovedAndWhatItNamedStays) {
  Folder folder;
  folder.Write("notes.txt", "the user's notes");
  fs::create_symlink("notes.txt", folder.path / "out.log");
  fs::create_symlink("notes.txt", folder.path / "out.rej");
  const Placement placements[] = {
      {folder.Write("t1", "new log"), (folder.path / "out.log").string(), true},
      {folder.Write("t2", ""), (folder.path / "out.rej").string(), false},
  };
  EXPECT_FALSE(PlaceTogether(placements));
  EXPECT_EQ(folder.Read("notes.txt"), "the user's notes");
  EXPECT_FALSE(fs::is_symlink(folder.path / "out.log"));
  EXPECT_EQ(folder.Read("out.log"), "new log");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"notes.txt", "out.log"}));
}
