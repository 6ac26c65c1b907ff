/*
 * Runs PlaceTogether on real files in a scratch folder and compares contents and the full set of
 * names afterwards. Comparing the whole set also catches a moved-aside file that was left behind.
 * A failure is provoked by a placement whose temporary file does not exist, put last so that the
 * earlier placements have to be undone.
 */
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

TEST(PlaceTogether, AFailedPlacementPutsBackWhatTheEarlierOnesReplacedOrRemoved) {
  Folder folder;
  folder.Write("out.il", "old output");
  folder.Write("out.log", "old log");
  folder.Write("out.rej", "old rejects");
  // The output's temporary file is gone, so its placement fails last.
  const Placement placements[] = {
      {folder.Write("t1", "new log"), (folder.path / "out.log").string(), true},
      {folder.Write("t2", ""), (folder.path / "out.rej").string(), false},
      {(folder.path / "missing").string(), (folder.path / "out.il").string(), true},
  };
  // Placement 2 fails in the rename, after "old output" was already moved aside, so its own step
  // has to be undone as well.
  EXPECT_EQ(PlaceTogether(placements)->index, 2u);
  EXPECT_EQ(folder.Read("out.il"), "old output");
  EXPECT_EQ(folder.Read("out.log"), "old log");
  EXPECT_EQ(folder.Read("out.rej"), "old rejects");
  // The temporary files are the caller's to remove; nothing else is left.
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"out.il", "out.log", "out.rej", "t2"}));
}

TEST(PlaceTogether, ANewFileIsRemovedAgainWhenALaterPlacementFails) {
  Folder folder;
  const Placement placements[] = {
      {folder.Write("t1", "new log"), (folder.path / "out.log").string(), true},
      {(folder.path / "missing").string(), (folder.path / "out.il").string(), true},
  };
  EXPECT_EQ(PlaceTogether(placements)->index, 1u);
  // out.log had no earlier file to put back, so undoing it just removes it, and t1 with it.
  EXPECT_EQ(folder.Names(), std::set<std::string>{});
}
