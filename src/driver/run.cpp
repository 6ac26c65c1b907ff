#include "driver/run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "driver/command_line.h"
#include "driver/output_file.h"
#include "driver/report_names.h"
#include "driver/run_files.h"
#include "driver/shrunk_input.h"
#include "driver/summary.h"
#include "check/check_output.h"
#include "merge/merge_documents.h"
#include "merge/unchanged_classes.h"
#include "listing/load_document.h"
#include "listing/read_error.h"
#include "listing/read_file.h"

namespace {

constexpr std::string_view kUsage = "Syntax: ilgraft [--carry-new] <prepatch> <mod> <stockpatched> <output>\r\n";

constexpr std::string_view kHelp =
    "Carries a modification of an IL assembler listing over onto a new release.\r\n"
    "\r\n"
    "  <prepatch>      listing of the release that the mod was made against\r\n"
    "  <mod>           that listing with the mod applied\r\n"
    "  <stockpatched>  listing of the new release\r\n"
    "  <output>        where the new release with the mod applied is written\r\n"
    "  --carry-new     also carry what the mod added where it would be rejected:\r\n"
    "                  a class that neither release has is copied in whole, and\r\n"
    "                  new members and classes go after the nearest earlier\r\n"
    "                  neighbour that the new release still has. Use it for mods\r\n"
    "                  that add classes (helpers, closures of lambdas) or that\r\n"
    "                  add members next to compiler-generated classes, which a\r\n"
    "                  new release may renumber. A nested class that the new\r\n"
    "                  release already has is left as it is: a WARN line when it\r\n"
    "                  equals the mod's, a FAIL line (collision) otherwise; a\r\n"
    "                  top-level one is merged member by member.\r\n"
    "\r\n"
    "Changes that cannot be applied are logged as FAIL lines in <output> with\r\n"
    "\".il\" replaced by \".log\" (or \".log\" appended), and the rejected chunks are\r\n"
    "written to the matching \".rej\" file. Empty report files are removed.\r\n";

void Say(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void Say(std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) std::fwrite(piece.data(), 1, piece.size(), stdout);
  std::fflush(stdout);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// Creates (or empties) a report file, one of the run's files; -1 when it
// cannot, or when the name is that of an input listing, which emptying would
// destroy.
int CreateReportFile(const std::string& path, std::initializer_list<const std::string*> inputs) {
  for (const std::string* input : inputs) {
    if (SameFile(path, *input)) return -1;
  }
  StopSignalsHeld held;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd >= 0) TrackRunFile(path);
  return fd;
}

// Flushes and closes one report, then removes it when nothing was written.
bool FinishReport(OutputBuffer& buffer, int fd, const std::string& path) {
  bool written = buffer.Flush();
  bool closed = ::close(fd) == 0;
  if (written && closed && buffer.total() == 0) RemoveRunFile(path);
  return written && closed;
}

// Ends a run that failed after it made files: it leaves none of them.
int Fail(std::initializer_list<std::string_view> message) {
  RemoveRunFiles();
  Say(message);
  return 1;
}

struct Listings {
  std::unique_ptr<DocumentChunk> a, b, c;

  Listings() = default;
  Listings(Listings&&) = default;
  // The process ends right after the run: tearing three large trees down
  // would only cost time. Sanitizer builds still free them, so that their
  // leak check can tell a lost chunk from these.
  ~Listings() {
#ifndef ILGRAFT_PLAIN_HEAP
    (void)a.release();
    (void)b.release();
    (void)c.release();
#endif
  }
};

// Reads the three listings, with the progress messages around each.
Listings ReadListings(const std::string& pathA, const std::string& pathB, const std::string& pathC) {
  Listings listings;
  MemberRecords records;
  Say({"Reading ", pathA, "..."});
  OriginalAndMod read = LoadOriginalAndMod(pathA, pathB, records, [&] { Say({" Done.\r\nReading ", pathB, "..."}); });
  listings.a = std::move(read.original);
  listings.b = std::move(read.mod);
  Say({" Done.\r\nReading ", pathC, "..."});
  listings.c = LoadRelease(pathC, *listings.b);
  Say(" Done.\r\nComparing...");
  return listings;
}

int Graft(const std::string& pathA, const std::string& pathB, const std::string& pathC,
          const std::string& outputPath, const MergeOptions& options) {
  for (const std::string* path : {&pathA, &pathB, &pathC}) {
    if (!CanOpenForReading(*path)) {
      Say({"Failed to open ", *path, "\r\n."});
      return 1;
    }
  }
  // A listing written over an assembly would destroy it; naming the assembly
  // as the output is a slip, not a wish.
  if (HoldsCompiledAssembly(outputPath)) {
    Say({"FAIL: ", outputPath, " is a compiled assembly; ilgraft writes a listing and does not overwrite it!\r\n"});
    return 1;
  }
  ReportNames names = MakeReportNames(outputPath);
  EndRunCleanlyIfAnInputShrinks();
  RemoveRunFilesWhenStopped();
  Listings listings = ReadListings(pathA, pathB, pathC);

  int logFd = CreateReportFile(names.log, {&pathA, &pathB, &pathC});
  if (logFd < 0) {
    Say({"FAIL: Couldn't open ", names.log, " for writing!\r\n"});
    return 1;
  }
  int rejectFd = CreateReportFile(names.reject, {&pathA, &pathB, &pathC});
  if (rejectFd < 0) {
    ::close(logFd);
    return Fail({"FAIL: Couldn't open ", names.reject, " for writing!\r\n"});
  }
  // What is written for an LF listing gets its LF line ends back.
  bool lfLineEnds = listings.c->lfLineEnds;
  Report report(logFd, rejectFd);
  if (lfLineEnds) {
    report.logFile.UseLfLineEnds();
    report.rejectFile.UseLfLineEnds();
  }
  MergeDocuments(*listings.a, *listings.b, *listings.c, report, options);
  CheckOutput(*listings.c, report);
  Say(" Done.\r\n");
  bool logWritten = FinishReport(report.logFile, logFd, names.log);
  bool rejectWritten = FinishReport(report.rejectFile, rejectFd, names.reject);
  if (!logWritten || !rejectWritten) {
    return Fail({"FAIL: Couldn't write ", logWritten ? names.reject : names.log, "!\r\n"});
  }

  OutputFile output;
  if (!output.Open(outputPath)) return Fail({"FAIL: Couldn't open ", outputPath, " for writing!\r\n"});
  if (lfLineEnds) output.buffer().UseLfLineEnds();
  Say({"Writing ", outputPath, "..."});
  listings.c->Write(output.buffer());
  if (!output.Commit()) return Fail({"FAIL: Couldn't write ", outputPath, "!\r\n"});
  Say(" Done!\r\n");
  Say(Summary(report.patchedCount, report.failedCount));
  return 0;
}

}  // namespace

int Run(int argc, char** argv) {
  if (argc == 2) {
    std::string_view option = argv[1];
    if (option == "--help" || option == "-h") {
      Say({kUsage, "\r\n", kHelp});
      return 0;
    }
    if (option == "--version") {
      Say({"ilgraft ", ILGRAFT_VERSION, "\r\n"});
      return 0;
    }
  }
  CommandLine line = ParseCommandLine(argc, argv);
  if (line.unknownOption) {
    Say({"Unknown option ", *line.unknownOption, "\r\n", kUsage});
    return 1;
  }
  if (line.paths.size() < 4) {
    Say(kUsage);
    return 1;
  }
  try {
    return Graft(line.paths[0], line.paths[1], line.paths[2], line.paths[3], line.options);
  } catch (const ReadError& error) {
    Say(error.message);
  } catch (const std::bad_alloc&) {
    RemoveRunFiles();
    Say("FATAL ERROR: Out of memory!\n");
  }
  return 1;
}
