// Feeds three arbitrary listings through a whole graft. The input holds the
// listings A, B and C one after the other, split at the line "@@@\n"; a
// missing B or C is taken to be A. Every input is read as the command reads
// listing files (one with LF line ends as its CRLF conversion) and merged in
// memory, and the merged listing, when its classes are all closed, must read back
// into the same tree. Grafting the same mod again onto the merged listing
// must change nothing: the second output is the first byte for byte. One
// input in eight also goes through the command's own run in a scratch
// folder, which must agree with the in-memory result byte for byte: the same
// output listing and reports when all three listings read, and otherwise the
// same fatal message, status 1 and no file written. Every input that reads is
// also read from files side by side, as the command reads them, and merged:
// that must give the same bytes. Every method that both the mod and the release
// changed is also merged as --merge-bodies merges it: where that succeeds, a
// line that only the mod or only the release has (labels aside) is in the
// merged method, one that neither kept is not, its labels are unique and its
// branches name them, and merging the mod again into the merged method finds
// the change there.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run.h"
#include "fuzz_support.h"
#include "merge/code_lines.h"
#include "merge/merge_bodies.h"
#include "driver/graft_documents.h"
#include "merge/report.h"
#include "load/load_listings.h"
#include "listing/class_chunk.h"
#include "load/load_document.h"
#include "listing/method_chunk.h"
#include "listing/read_error.h"
#include "listing/read_file.h"

namespace {

constexpr std::string_view kSeparator = "@@@\n";

struct Listings {
  std::string a, b, c;
};

Listings Split(std::string_view input) {
  std::vector<std::string> parts;
  while (parts.size() < 2) {
    size_t at = input.find(kSeparator);
    if (at == std::string_view::npos) break;
    parts.emplace_back(input.substr(0, at));
    input.remove_prefix(at + kSeparator.size());
  }
  parts.emplace_back(input);
  Listings listings{parts[0], parts[0], parts[0]};
  if (parts.size() > 1) listings.b = parts[1];
  if (parts.size() > 2) listings.c = parts[2];
  return listings;
}

char scratchFolder[] = "/tmp/ilgraft-fuzz-XXXXXX";

void RemoveScratchFolder() { ::rmdir(scratchFolder); }

// A folder of this process's own for the command runs, removed at exit. The
// in-memory graft names its listings after the files there, so that messages
// naming them agree.
std::string ScratchFolder() {
  static bool made = false;
  if (!made) {
    if (!::mkdtemp(scratchFolder)) FuzzFail("cannot make a scratch folder", scratchFolder);
    std::atexit(RemoveScratchFolder);
    made = true;
  }
  return scratchFolder;
}

// What a graft gives: either the fatal message of the first listing that
// does not read, or the output listing and the two reports.
struct Outcome {
  std::optional<std::string> fatal;
  std::string output, log, reject, diff;
  // Whether the log names a change that was not carried: the command's
  // status is 2 then, 0 otherwise.
  bool logsFailure = false;
  // Whether the output, read as the command reads it, gives the tree it was
  // written from.
  bool readsBack = false;
};

std::string WithLfLineEnds(std::string_view text) {
  std::string lf;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
  }
  return lf;
}

// Whether a listing written with LF line ends reads back, as the command
// reads it, into the tree it was written from, and writes back to the same
// bytes. Not always: written with LF, bytes that were not a line end may
// become one (a line that ends in a CR of its own, whose CR then reads as
// part of a CR LF), and a keyword directly followed by its line end may
// change.
bool ReadsAs(const std::string& lfListing, const DocumentChunk& tree) {
  try {
    auto reread = ParseListingFile("out.il", ByteBuffer(lfListing));
    return DescribeTree(*reread) == DescribeTree(tree) && WithLfLineEnds(WriteListing(*reread)) == lfListing;
  } catch (const ReadError&) {
    return false;
  }
}

void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
    FuzzFail("cannot write a scratch file", path);
  }
}

// What is written for an LF listing has LF line ends, as in the command's run.
std::string AsWritten(const DocumentChunk& c, std::string text) { return c.lfLineEnds ? WithLfLineEnds(text) : text; }

Outcome GraftInMemory(const Listings& listings) {
  Outcome outcome;
  std::unique_ptr<DocumentChunk> a, b, c;
  try {
    a = ParseListingFile(ScratchFolder() + "/a.il", ByteBuffer(listings.a));
    b = ParseListingFile(ScratchFolder() + "/b.il", ByteBuffer(listings.b));
    c = ParseListingFile(ScratchFolder() + "/c.il", ByteBuffer(listings.c));
  } catch (const ReadError& error) {
    outcome.fatal = error.message;
    return outcome;
  }
  Report report;
  GraftDocuments(*a, *b, *c, report, {});
  std::string crlfOutput = WriteListing(*c);
  outcome.output = AsWritten(*c, crlfOutput);
  outcome.log = AsWritten(*c, report.logFile.contents());
  outcome.reject = AsWritten(*c, report.rejectFile.contents());
  outcome.diff = AsWritten(*c, report.diffFile.contents());
  outcome.logsFailure = report.failLines > 0;
  // The merged listing must read back into the tree it was written from,
  // so that it can be grafted again; that holds when its classes are closed.
  if (!AllClassesClosed(*c)) return outcome;
  std::unique_ptr<DocumentChunk> written;
  try {
    written = ParseDocument("out.il", ByteBuffer(crlfOutput));
  } catch (const ReadError& error) {
    FuzzFail("a merged listing does not read back", error.message);
  }
  if (DescribeTree(*written) != DescribeTree(*c)) {
    FuzzFail("a merged listing reads back into another tree", crlfOutput);
  }
  outcome.readsBack = !c->lfLineEnds || ReadsAs(outcome.output, *c);
  return outcome;
}


std::set<std::string> FolderEntries(const std::string& folder) {
  std::set<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  while (dirent* entry = dir ? ::readdir(dir) : nullptr) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  if (dir) ::closedir(dir);
  return names;
}

// Runs the command with its standard output going to a file; answers the
// status and the console text.
int RunCommand(const std::vector<std::string>& arguments, std::string& console) {
  std::string consolePath = ScratchFolder() + "/console.txt";
  std::fflush(stdout);
  int saved = ::dup(1);
  int sink = ::open(consolePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(sink, 1);
  ::close(sink);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int status = Run(static_cast<int>(arguments.size()), argv.data());
  std::fflush(stdout);
  ::dup2(saved, 1);
  ::close(saved);
  auto printed = ReadWholeFile(consolePath);
  console = printed ? std::string(printed->view()) : std::string();
  ::unlink(consolePath.c_str());
  return status;
}

void ExpectFile(const std::string& path, const std::string& expected, std::string_view what) {
  auto actual = ReadWholeFile(path);
  if (!actual) FuzzFail(what, "is missing");
  if (actual->view() != expected) FuzzFail(what, "differs from the in-memory graft");
}

// A report exists exactly when something was written to it.
void ExpectReport(const std::string& path, const std::string& expected, std::string_view what) {
  if (!expected.empty()) {
    ExpectFile(path, expected, what);
  } else if (ReadWholeFile(path)) {
    FuzzFail(what, "an empty report was left behind");
  }
}

void CheckCommandRun(const Listings& listings, const Outcome& expected) {
  std::string folder = ScratchFolder();
  WriteFile(folder + "/a.il", listings.a);
  WriteFile(folder + "/b.il", listings.b);
  WriteFile(folder + "/c.il", listings.c);
  std::string console;
  int status = RunCommand({"ilgraft", folder + "/a.il", folder + "/b.il", folder + "/c.il", folder + "/Out.il"},
                          console);
  std::set<std::string> left = FolderEntries(folder);
  if (expected.fatal) {
    if (status != 1) FuzzFail("a listing that does not read must end with status 1", console);
    if (!console.ends_with(*expected.fatal)) FuzzFail("the fatal message is not the reader's", console);
    if (left != std::set<std::string>{"a.il", "b.il", "c.il"}) FuzzFail("a failed run left files", console);
  } else {
    if (status != (expected.logsFailure ? 2 : 0)) {
      FuzzFail("a graft of readable listings must end with status 2 when it logs a failure, else 0", console);
    }
    ExpectFile(folder + "/Out.il", expected.output, "the output listing");
    ExpectReport(folder + "/out.log", expected.log, "the log");
    ExpectReport(folder + "/out.rej", expected.reject, "the reject file");
    ExpectReport(folder + "/out.diff", expected.diff, "the diff file");
    for (const std::string& name : left) {
      if (name != "a.il" && name != "b.il" && name != "c.il" && name != "Out.il" && name != "out.log" &&
          name != "out.rej" && name != "out.diff") {
        FuzzFail("the run left a stray file", name);
      }
    }
  }
  for (const char* name : {"a.il", "b.il", "c.il", "Out.il", "out.log", "out.rej", "out.diff"}) {
    ::unlink((folder + "/" + name).c_str());
  }
}

// The listings read from files side by side, as the command reads them, give
// the same bytes as read in memory one after the other.
void CheckReadingSideBySide(const Listings& listings, const Outcome& expected) {
  if (expected.fatal) return;
  std::string folder = ScratchFolder();
  WriteFile(folder + "/a.il", listings.a);
  WriteFile(folder + "/b.il", listings.b);
  WriteFile(folder + "/c.il", listings.c);
  auto [a, b, c] = LoadListings(folder + "/a.il", folder + "/b.il", folder + "/c.il");
  for (const char* name : {"/a.il", "/b.il", "/c.il"}) ::unlink((folder + name).c_str());
  Report report;
  GraftDocuments(*a, *b, *c, report, {});
  if (AsWritten(*c, WriteListing(*c)) != expected.output) FuzzFail("reading side by side changed the output", "");
  if (AsWritten(*c, report.logFile.contents()) != expected.log) {
    FuzzFail("reading side by side changed the log", report.logFile.contents());
  }
  if (AsWritten(*c, report.rejectFile.contents()) != expected.reject) {
    FuzzFail("reading side by side changed the reject file", report.rejectFile.contents());
  }
}

// The mod grafted onto its own graft's output: everything it changes is there
// already or failed before, so the output stays as it is. Only for outputs
// that read back as they were meant (one with an unclosed class does not).
void CheckSecondRun(const Listings& listings, const Outcome& first) {
  if (!first.readsBack) return;
  Outcome second = GraftInMemory({listings.a, listings.b, first.output});
  if (second.output != first.output) FuzzFail("a second graft over the output changed it", second.output);
}

// How often each code line occurs in a method, compared without labels. A
// load, store or address of a local is left out: where one side inserted
// locals, the other side's are renumbered to its list.
std::map<std::string, int> CodeLineCounts(const MethodChunk& method) {
  std::map<std::string, int> counts;
  auto lines = ReadCode(SplitBody(method.bodyText.view()).code);
  if (lines) {
    for (const CodeLine& line : *lines) {
      if (line.opcode.starts_with("ldloc") || line.opcode.starts_with("stloc")) continue;
      ++counts[ComparisonKey(line)];
    }
  }
  return counts;
}

void CheckBodyMerge(const MethodChunk& a, const MethodChunk& b, const MethodChunk& c) {
  MethodChunk merged;
  merged.Assign(c);
  if (MergeBodies(a, b, merged) != BodyMerge::Merged) return;
  if (!ReadCode(SplitBody(merged.bodyText.view()).code)) {
    FuzzFail("a merged method defines a label twice or branches to none", merged.bodyText.view());
  }
  auto inA = CodeLineCounts(a), inB = CodeLineCounts(b), inC = CodeLineCounts(c), inMerged = CodeLineCounts(merged);
  auto count = [](const std::map<std::string, int>& counts, const std::string& key) {
    auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
  };
  for (const auto* side : {&inB, &inC}) {
    for (const auto& [key, n] : *side) {
      if (count(inA, key) == 0 && count(inMerged, key) == 0) FuzzFail("a merged method lost an added line", key);
    }
  }
  for (const auto& [key, n] : inA) {
    if (count(inB, key) == 0 && count(inC, key) == 0 && count(inMerged, key) > 0) {
      FuzzFail("a merged method kept a line that both sides removed", key);
    }
  }
  MethodChunk again;
  again.Assign(merged);
  if (MergeBodies(a, b, again) != BodyMerge::AlreadyInRelease) {
    FuzzFail("merging the mod again into a merged method did not find it there", merged.bodyText.view());
  }
}

// Every method of the mod's class that the original and the release have too,
// in nested classes as well.
void CheckBodyMerges(const ClassChunk& a, const ClassChunk& b, const ClassChunk& c) {
  for (const Chunk* n = b.first; n; n = n->next) {
    if (n->Kind() != ChunkKind::Class && n->Kind() != ChunkKind::Method) continue;
    const Chunk* inA = a.FindChild(*n);
    const Chunk* inC = c.FindChild(*n);
    if (!inA || !inC) continue;
    if (n->Kind() == ChunkKind::Class) {
      CheckBodyMerges(static_cast<const ClassChunk&>(*inA), static_cast<const ClassChunk&>(*n),
                      static_cast<const ClassChunk&>(*inC));
    } else {
      CheckBodyMerge(static_cast<const MethodChunk&>(*inA), static_cast<const MethodChunk&>(*n),
                     static_cast<const MethodChunk&>(*inC));
    }
  }
}

void CheckBodyMerges(const Listings& listings, const Outcome& plain) {
  if (plain.fatal) return;
  auto a = ParseListingFile("a.il", ByteBuffer(listings.a));
  auto b = ParseListingFile("b.il", ByteBuffer(listings.b));
  auto c = ParseListingFile("c.il", ByteBuffer(listings.c));
  for (const Chunk* n = b->first; n; n = n->next) {
    if (n->Kind() != ChunkKind::Class) continue;
    const auto& mod = static_cast<const ClassChunk&>(*n);
    const ClassChunk* original = a->FindClass(mod);
    const ClassChunk* release = c->FindClass(mod);
    if (original && release) CheckBodyMerges(*original, mod, *release);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Listings listings = Split(std::string_view(reinterpret_cast<const char*>(data), size));
  Outcome outcome = GraftInMemory(listings);
  CheckSecondRun(listings, outcome);
  CheckBodyMerges(listings, outcome);
  CheckReadingSideBySide(listings, outcome);
  if (size % 8 == 0) CheckCommandRun(listings, outcome);
  return 0;
}
