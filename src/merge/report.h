#pragma once

#include <initializer_list>
#include <string_view>

#include "chunks/chunk.h"
#include "chunks/output_buffer.h"

// Where the merge reports: the log (one FAIL or WARN line per event), the
// reject file (one record per rejected chunk) and the two counters that the
// summary is made of.
struct Report {
  Report() = default;
  Report(int logFd, int rejectFd) : logFile(logFd), rejectFile(rejectFd) {}

  OutputBuffer logFile;
  OutputBuffer rejectFile;
  int patchedCount = 0;
  int failedCount = 0;

  // Writes one log line made of these pieces; the last one carries the line end.
  void Log(std::initializer_list<std::string_view> pieces);
};

// A reject record: the chunk as its own Write puts it, then 80 "-" and CRLF.
void WriteReject(Report& report, const Chunk& chunk);
