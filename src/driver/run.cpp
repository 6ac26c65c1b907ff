#include "driver/run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "driver/closing_lines.h"
#include "driver/command_line.h"
#include "driver/graft_documents.h"
#include "driver/output_file.h"
#include "driver/output_is_listing.h"
#include "driver/output_lock.h"
#include "driver/place_together.h"
#include "driver/report_names.h"
#include "driver/run_files.h"
#include "driver/shrunk_input.h"
#include "driver/summary.h"
#include "load/load_listings.h"
#include "load/load_document.h"
#include "listing/read_error.h"
#include "listing/read_file.h"

namespace {

// The exit status of a run that wrote its output while its log names changes
// that it could not carry.
constexpr int kStatusWrittenWithFailures = 2;

constexpr std::string_view kUsage =
    "Syntax: ilgraft [--carry-new] [--merge-bodies] [--verbose] <prepatch> <mod> <stockpatched> <output>\r\n";

constexpr std::string_view kHelp =
    "Carries a modification of an IL assembler listing over onto a new release.\r\n"
    "\r\n"
    "  <prepatch>      A: listing of the release that the mod was made against\r\n"
    "  <mod>           B: that listing with the mod applied\r\n"
    "  <stockpatched>  C: listing of the new release\r\n"
    "  <output>        where C with the mod applied is written\r\n"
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
    "  --merge-bodies  merge a method that both the mod and the new release\r\n"
    "                  changed, where their changes do not touch, instead of\r\n"
    "                  rejecting it as a collision (logged with a WARN line).\r\n"
    "  --verbose       after the summary, list each change carried, in the order\r\n"
    "                  of the log (\"Applied: Method Player::Hit\", \"Added:\",\r\n"
    "                  \"Merged:\", \"Carried:\" for a class carried whole).\r\n"
    "  -h, --help      print this help; --version prints the version.\r\n"
    "Every argument that begins with \"-\" is an option, wherever it stands, and an\r\n"
    "unknown one is refused; after \"--\" every argument is a path.\r\n"
    "\r\n"
    "Changes that cannot be applied are logged as FAIL lines in <output> with\r\n"
    "\".il\" replaced by \".log\" (or \".log\" appended), and the rejected chunks are\r\n"
    "written to the matching \".rej\" file; for each collision, \".diff\" holds what\r\n"
    "the mod changed in that member (A's against B's). Empty report files are\r\n"
    "removed.\r\n"
    "\r\n"
    "Log lines and what to do:\r\n"
    "  FAIL: Method X has a collision!      B and C both changed it: C's stays;\r\n"
    "    (also Field, Property, Event,      redo the mod's change (in .diff) on\r\n"
    "    Class Outer/Inner)                 C's member by hand\r\n"
    "  FAIL: Method X has stack size alteration 2(4)->8!\r\n"
    "                                       give the member you redo that .maxstack\r\n"
    "  FAIL: Method X no longer exists in C!\r\n"
    "                                       C dropped what the mod changed: redo\r\n"
    "                                       the change where C moved that code\r\n"
    "  FAIL: Method X couldn't be spliced!  a new member whose neighbour C lacks:\r\n"
    "                                       paste it from .rej, or use --carry-new\r\n"
    "  FAIL: Class X has no counterpart in A.\r\n"
    "                                       a new class: use --carry-new, or paste\r\n"
    "                                       it from .rej\r\n"
    "  FAIL: Class X couldn't be spliced!   paste it from .rej\r\n"
    "  FAIL: Access modifiers for X cannot be patched!\r\n"
    "  FAIL: Implementations & Extends for X cannot be patched!\r\n"
    "                                       edit the class header in <output>\r\n"
    "  FAIL: Unable to splice in reference to X, couldn't find splice location.\r\n"
    "  FAIL: Reference X changed by the mod cannot be patched!\r\n"
    "                                       paste the .assembly extern from .rej\r\n"
    "  FAIL: Field X has twins of one identity (A 2, B 2, C 2); ...\r\n"
    "                                       members of one name: make the change\r\n"
    "                                       on the right one in <output> by hand\r\n"
    "  FAIL: Class X was deleted by the mod but stays in C!\r\n"
    "    (also members, Reference X)        delete it from <output> if need be\r\n"
    "  FAIL: Line added by the mod to class X cannot be patched: ...\r\n"
    "                                       add the line there in <output>\r\n"
    "  FAIL: Line removed by the mod from class X stays in C: ...\r\n"
    "                                       remove it from <output> if need be\r\n"
    "  WARN: Method X was removed in C!     nothing: the mod left it alone\r\n"
    "  WARN: Method X already exists in C!  nothing: C has the same new member\r\n"
    "  WARN: Method X already has the mod's change in C!\r\n"
    "                                       nothing: C made the same change\r\n"
    "\r\n"
    "Exit status: 0 when every change of the mod was carried (WARN lines\r\n"
    "allowed), 2 when the output was written but the log has FAIL lines, 1 when\r\n"
    "the run could not be done (usage, an input that cannot be opened or read,\r\n"
    "the output not written).\r\n";

// How long a run waits for another run into the same output to end.
constexpr std::chrono::milliseconds kLockWait{10'000};

// Flushed each time because progress texts such as "Comparing..." end without a line break and
// could otherwise stay in stdout's buffer during the long step they announce.
void Say(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// Writes the pieces one after another, without building a joined string, and flushes once. The
// pieces are views, so temporaries passed in, such as the result of Reason, last just until the
// caller's full expression ends.
void Say(std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) std::fwrite(piece.data(), 1, piece.size(), stdout);
  std::fflush(stdout);
}

// The system's reason for a failed open or write, on a line of its own.
std::string Reason(int error) { return std::string(std::strerror(error)) + "\r\n"; }

// Ends a run that failed after it made files: it leaves none of them.
int Fail(std::initializer_list<std::string_view> message) {
  // The caller has already built the message with the system's reason in it, so an unlink that
  // changes errno here cannot alter what is reported.
  RemoveRunFiles();
  Say(message);
  return 1;
}

// The three reports, each written to a temporary file until the run succeeds.
struct ReportFiles {
  OutputFile log, reject, diff;
};

// Opens the reports; the message of the first that cannot be opened.
std::optional<std::string> OpenReports(ReportFiles& files, const ReportNames& names) {
  for (auto [file, name] : {std::pair{&files.log, &names.log}, {&files.reject, &names.reject},
                            {&files.diff, &names.diff}}) {
    if (!file->Open(*name, OutputFile::Links::Replace)) {
      return "FAIL: Couldn't open " + *name + " for writing!\r\n" + Reason(file->error());
    }
  }
  return std::nullopt;
}

// Writes out and closes the reports; the message of the first that fails.
std::optional<std::string> CloseReports(ReportFiles& files, const ReportNames& names, Report& report) {
  // Ties each file to the Report buffer that writes to its descriptor; the OutputFile's own buffer
  // stays unused for reports.
  for (auto [file, buffer, name] : {std::tuple{&files.log, &report.logFile, &names.log},
                                    {&files.reject, &report.rejectFile, &names.reject},
                                    {&files.diff, &report.diffFile, &names.diff}}) {
    // Has to come before Close, which closes the descriptor and only asks this buffer whether it
    // failed. Passing the buffer on is what makes its write errors count.
    buffer->Flush();
    if (!file->Close(buffer)) return "FAIL: Couldn't write " + *name + "!\r\n" + Reason(file->error());
  }
  return std::nullopt;
}

// Takes the lock of the output, unless the output is no regular file (a
// device or pipe, written directly, beside which no file is made); the
// message that refuses the run when it cannot be taken.
std::optional<std::string> TakeOutputLock(OutputLock& lock, const std::string& outputPath) {
  std::string target = ResolveLinks(outputPath);
  struct stat info;
  if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return std::nullopt;
  if (TooLongForTheSystem(target + ".lock")) {
    return "FAIL: Couldn't open " + target + ".lock for writing!\r\n" + Reason(ENAMETOOLONG);
  }
  int error = lock.Take(target, kLockWait);
  if (error == 0) return std::nullopt;
  if (error == EWOULDBLOCK) {
    return "FAIL: Another ilgraft run is writing " + outputPath + "; it did not end within " +
           std::to_string(kLockWait.count() / 1000) + " seconds!\r\n";
  }
  return "FAIL: Couldn't open " + target + ".lock for writing!\r\n" + Reason(error);
}

// Owns the three trees. The declared destructor suppresses the implicit move constructor, and
// declaring that one suppresses the default constructor, so both are spelled out; ReadListings
// needs them to build and return a value.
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
  LoadOptions options;
  // Each call of the callback first ends the progress line of the listing before it, which the
  // first call must not do. The last listing's " Done." is printed after LoadListings returns.
  bool first = true;
  options.reading = [&](const std::string& path) {
    Say({first ? "" : " Done.\r\n", "Reading ", path, "..."});
    first = false;
  };
  LoadedListings loaded = LoadListings(pathA, pathB, pathC, options);
  Say(" Done.\r\nComparing...");
  Listings listings;
  listings.a = std::move(loaded.original);
  listings.b = std::move(loaded.mod);
  listings.c = std::move(loaded.release);
  return listings;
}

int Graft(const std::string& pathA, const std::string& pathB, const std::string& pathC,
          const std::string& outputPath, const MergeOptions& options, bool verbose) {
  for (const std::string* path : {&pathA, &pathB, &pathC}) {
    if (!CanOpenForReading(*path)) {
      int error = errno;
      Say({"Failed to open ", *path, "\r\n.\r\n", Reason(error)});
      return 1;
    }
  }
  if (auto refusal = RefusalOfOutputThatIsAListing(outputPath, pathA, pathB)) {
    Say(*refusal);
    return 1;
  }
  // A listing written over an assembly would destroy it; naming the assembly
  // as the output is a slip, not a wish.
  if (HoldsCompiledAssembly(outputPath)) {
    Say({"FAIL: ", outputPath, " is a compiled assembly; ilgraft writes a listing and does not overwrite it!\r\n"});
    return 1;
  }
  // Found before the listings are read, which takes a while for large ones.
  if (int error = FolderError(outputPath)) {
    std::string folder = outputPath.empty() ? "" : FolderOf(outputPath) + ": ";
    Say({"FAIL: Couldn't open ", outputPath, " for writing!\r\n", folder, Reason(error)});
    return 1;
  }
  const ReportNames names = MakeReportNames(outputPath);
  if (auto refusal = RefusalOfReportNames(names, {&pathA, &pathB, &pathC})) {
    Say(*refusal);
    return 1;
  }
  EndRunCleanlyIfAnInputShrinks();
  RemoveRunFilesWhenStopped();
  OutputLock lock;
  if (auto refusal = TakeOutputLock(lock, outputPath)) {
    Say(*refusal);
    return 1;
  }
  // Where this run makes its temporary files: beside the output's target,
  // and beside the reports' names (a report link is not followed).
  const std::string outputFolder = FolderOf(outputPath), reportFolder = DirectoryOf(names.log);
  RemoveStaleRunFiles(outputFolder);
  if (reportFolder != outputFolder) RemoveStaleRunFiles(reportFolder);
  Listings listings = ReadListings(pathA, pathB, pathC);

  ReportFiles files;
  if (std::optional<std::string> failed = OpenReports(files, names)) return Fail({*failed});
  // The output is the release edited: it and the reports beside it take the
  // release's line ends.
  bool lfLineEnds = listings.c->lfLineEnds;
  Report report(files.log.fd(), files.reject.fd(), files.diff.fd());
  if (lfLineEnds) {
    report.logFile.UseLfLineEnds();
    report.rejectFile.UseLfLineEnds();
    report.diffFile.UseLfLineEnds();
  }
  GraftDocuments(*listings.a, *listings.b, *listings.c, report, options);
  Say(" Done.\r\n");
  if (std::optional<std::string> failed = CloseReports(files, names, report)) return Fail({*failed});

  OutputFile output;
  if (!output.Open(outputPath, OutputFile::Links::Follow)) {
    return Fail({"FAIL: Couldn't open ", outputPath, " for writing!\r\n", Reason(output.error())});
  }
  if (lfLineEnds) output.buffer().UseLfLineEnds();
  Say({"Writing ", outputPath, "..."});
  listings.c->Write(output.buffer());
  if (!output.Close()) return Fail({"FAIL: Couldn't write ", outputPath, "!\r\n", Reason(output.error())});
  // The output last: a run stopped on the way leaves its earlier output,
  // never a new output beside the earlier run's reports.
  KeptReports kept{report.logFile.total() != 0 ? &names.log : nullptr,
                   report.rejectFile.total() != 0 ? &names.reject : nullptr,
                   report.diffFile.total() != 0 ? &names.diff : nullptr};
  const Placement placements[] = {files.log.ToPlace(kept.log), files.reject.ToPlace(kept.reject),
                                  files.diff.ToPlace(kept.diff), output.ToPlace(true)};
  if (std::optional<PlacementFailure> failed = PlaceTogether(placements)) {
    const std::string* placedNames[] = {&names.log, &names.reject, &names.diff, &outputPath};
    return Fail({"FAIL: Couldn't write ", *placedNames[failed->index], "!\r\n", Reason(failed->error)});
  }
  Say(" Done!\r\n");
  Say(Summary(report.patchedCount, report.failedCount));
  if (verbose) Say(report.carriedLines);
  Say(ClosingLines(report, options, kept));
  // A script that re-grafts a mod tells a complete graft from one that left
  // changes out by the status alone.
  return report.failLines > 0 ? kStatusWrittenWithFailures : 0;
}

}  // namespace

int Run(int argc, char** argv) {
  CommandLine line = ParseCommandLine(argc, argv);
  if (line.help) {
    Say({kUsage, "\r\n", kHelp});
    return 0;
  }
  if (line.unknownOption) {
    Say({"Unknown option ", *line.unknownOption, "\r\n", kUsage});
    return 1;
  }
  if (line.version) {
    Say({"ilgraft ", ILGRAFT_VERSION, "\r\n"});
    return 0;
  }
  if (line.paths.size() < 4) {
    Say(kUsage);
    return 1;
  }
  try {
    return Graft(std::string(line.paths[0]), std::string(line.paths[1]), std::string(line.paths[2]),
                 std::string(line.paths[3]), line.options, line.verbose);
  } catch (const ReadError& error) {
    Say(error.message);
  } catch (const std::bad_alloc&) {
    RemoveRunFiles();
    Say("FATAL ERROR: Out of memory!\n");
  }
  return 1;
}
