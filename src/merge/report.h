#pragma once

#include <initializer_list>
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

// Where the merge reports: the log (one FAIL or WARN line per event), the
// reject file (one record per rejected chunk) and the two counters that the
// summary is made of. The chunks carried and rejected are listed as well, so
// that the check of the output after the merge knows what came from the mod.
struct Report {
  Report() = default;
  Report(int logFd, int rejectFd) : logFile(logFd), rejectFile(rejectFd) {}

  OutputBuffer logFile;
  OutputBuffer rejectFile;
  int patchedCount = 0;
  int failedCount = 0;
  std::vector<CarriedChunk> carried;
  // The mod's chunks written to the reject file, in that order.
  std::vector<const Chunk*> rejected;

  // Writes one log line made of these pieces; the last one carries the line end.
  void Log(std::initializer_list<std::string_view> pieces);
};

// A reject record: the chunk as its own Write puts it, then 80 "-" and CRLF.
void WriteReject(Report& report, const Chunk& chunk);
