#pragma once

#include <cstdint>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "chunks/chunk.h"
#include "chunks/output_buffer.h"

// A chunk of the mod that the run put into the output: `output` is what the
// output holds (the release's member overwritten, or the copy spliced in),
// `mod` the mod's chunk it came from; `added` when the mod added it (a new
// member or a class carried whole) rather than changed the original's.
struct CarriedChunk {
  const Chunk* mod;
  const Chunk* output;
  bool added;
};

// How a change of the mod came into the output, as the console's list of
// carried changes names it: its member overwritten, a new member spliced in,
// merged with the release's own change, a class carried whole.
enum class CarriedAs { Applied, Added, Merged, Whole };

// Where the merge reports: the log (one FAIL or WARN line per event), the
// reject file (one record per rejected chunk), the diff file (what the mod
// changed in each member that collides), the two counters that the summary
// is made of, and the counts that the console's closing lines tell. The
// chunks carried and rejected are listed as well, so that the check of the
// output after the merge knows what came from the mod.
struct Report {
  Report() = default;
  Report(int logFd, int rejectFd, int diffFd) : logFile(logFd), rejectFile(rejectFd), diffFile(diffFd) {}

  OutputBuffer logFile;
  OutputBuffer rejectFile;
  OutputBuffer diffFile;
  int64_t patchedCount = 0;
  int64_t failedCount = 0;
  // Lines of the log by their first word.
  int64_t failLines = 0;
  int64_t warnLines = 0;
  // Rejected classes and members that the mod added, which --carry-new
  // would have carried.
  int64_t carryNewWouldCarry = 0;
  // Methods changed by both the mod and the release.
  int64_t methodCollisions = 0;
  std::vector<CarriedChunk> carried;
  // One line per change counted in patchedCount, in the order carried, as
  // "Applied: Method Player::Hit\r\n".
  std::string carriedLines;
  // The mod's chunks written to the reject file, in that order.
  std::vector<const Chunk*> rejected;

  // Writes one log line made of these pieces; the last one carries the line end.
  void Log(std::initializer_list<std::string_view> pieces);

  // Counts a change of the mod that the run carried: `mod` is the mod's
  // chunk, `output` what the output now holds of it (null for a change of a
  // class header, which brings no code for the check to follow).
  void Carried(CarriedAs how, const Chunk& mod, const Chunk* output);
  // Counts a carried change that brings no member (a reference's body, a
  // class's or the assembly's declaration lines), named by `label`.
  void Carried(CarriedAs how, std::string_view label);
};

// The log line of a class or member of the mod that collides with the
// release's: the release changed it too, holds another of its identity, or
// gave its compiler-generated name to another thing. "FAIL: <label> has a
// collision!", the label as MemberLabel gives it.
void LogCollision(Report& report, const Chunk& member);

// A reject record: the chunk as its own Write puts it, then 80 "-" and CRLF.
void WriteReject(Report& report, const Chunk& chunk);
// One record of the chunks from `first` through `last`, a declaration that
// runs over several lines.
void WriteReject(Report& report, const Chunk& first, const Chunk& last);

// A line as log lines show it: without its indentation and its line end.
std::string_view ShownLine(std::string_view text);

// For a member that collides, the mod's change of it as a unified diff of
// A's member (`original`; none for a member that the mod added) against B's
// (`mod`), under "--- A: <label>" and "+++ B: <label>".
void WriteModsChange(Report& report, const Chunk* original, const Chunk& mod);
