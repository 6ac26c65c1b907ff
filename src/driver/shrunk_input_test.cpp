#include "driver/shrunk_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "chunks/side_by_side.h"
#include "driver/output_file.h"
#include "load/line_ends.h"
#include "listing/read_file.h"

namespace fs = std::filesystem;

namespace {

// A file of `size` copies of `byte` in a folder of the test's own.
fs::path FileInItsOwnFolder(const std::string& folderName, const std::string& fileName, size_t size, char byte) {
  fs::path folder = fs::temp_directory_path() / (folderName + "-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / fileName) << std::string(size, byte);
  return folder / fileName;
}

}  // namespace

TEST(ShrunkInput, AnInputCutShortWhileInUseEndsTheRunAndLeavesNoPartialOutput) {
  fs::path input = FileInItsOwnFolder("ilgraft-shrunk", "c.il", 64 * 1024, 'x');
  fs::path folder = input.parent_path();

  EXPECT_EXIT(
      {
        EndRunCleanlyIfAnInputShrinks();
        auto listing = ReadWholeFile(input.string());
        OutputFile output;
        if (!listing || !output.Open((folder / "out.il").string(), OutputFile::Links::Follow)) std::exit(2);
        fs::resize_file(input, 0);
        output.buffer().Put(listing->view());  // touches the pages the file no longer has
        output.Close();
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "");

  int left = 0;
  for (const auto& entry : fs::directory_iterator(folder)) left += entry.path().filename() != "c.il";
  EXPECT_EQ(left, 0);
  fs::remove_all(folder);
}

// The first pass over a large listing runs on helper threads too; a listing
// cut short under one of them ends the run the same way, not by the signal.
TEST(ShrunkInput, AListingCutShortUnderAHelperThreadEndsTheRunTheSameWay) {
  fs::path input = FileInItsOwnFolder("ilgraft-shrunk-helper", "a.il", 64 * 1024, '\n');

  EXPECT_EXIT(
      {
        EndRunCleanlyIfAnInputShrinks();
        auto listing = ReadWholeFile(input.string());
        if (!listing) std::exit(2);
        fs::resize_file(input, 0);
        std::atomic<size_t> lineEnds = 0;
        // Only the helper thread touches the pages the file no longer has.
        RunSideBySide(2, [&](size_t part) {
          if (part == 1) lineEnds = CountLineEnds(listing->view()).lf;
        });
        std::exit(lineEnds == 0 ? 3 : 0);
      },
      ::testing::ExitedWithCode(1), "");
  fs::remove_all(input.parent_path());
}
