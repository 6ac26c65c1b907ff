#pragma once

#include <initializer_list>
#include <string_view>

#include "chunks/chunk.h"
#include "chunks/output_buffer.h"

// Where the merge reports: the log (one FAIL or WARN line per event), the
// reject file (one record per rejected chunk), the diff file (what the mod
// changed in each member that collides), the two counters that the summary
// is made of, and the counts that the console's closing lines tell.
struct Report {
  Report() = default;
  Report(int logFd, int rejectFd, int diffFd) : logFile(logFd), rejectFile(rejectFd), diffFile(diffFd) {}

  OutputBuffer logFile;
  OutputBuffer rejectFile;
  OutputBuffer diffFile;
  int patchedCount = 0;
  int failedCount = 0;
  // Lines of the log by their first word.
  int failLines = 0;
  int warnLines = 0;
  // Rejected classes and members that the mod added, which --carry-new
  // would have carried.
  int carryNewWouldCarry = 0;
  // Methods changed by both the mod and the release.
  int methodCollisions = 0;

  // Writes one log line made of these pieces; the last one carries the line end.
  void Log(std::initializer_list<std::string_view> pieces);
};

// A reject record: the chunk as its own Write puts it, then 80 "-" and CRLF.
void WriteReject(Report& report, const Chunk& chunk);

// For a member that collides, the mod's change of it as a unified diff of
// A's member (`original`; none for a member that the mod added) against B's
// (`mod`), under "--- A: <label>" and "+++ B: <label>".
void WriteModsChange(Report& report, const Chunk* original, const Chunk& mod);
