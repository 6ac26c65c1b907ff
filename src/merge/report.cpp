#include "merge/report.h"

void Report::Log(std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) logFile.Put(piece);
}

void WriteReject(Report& report, const Chunk& chunk) {
  report.rejected.push_back(&chunk);
  chunk.Write(report.rejectFile);
  report.rejectFile.EndLine();
  report.rejectFile.PutRepeated("-", 80);
  report.rejectFile.Put("\r\n");
}
