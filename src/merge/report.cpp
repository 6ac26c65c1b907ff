#include "merge/report.h"

#include <string>

#include "merge/member_label.h"
#include "merge/unified_diff.h"

namespace {

// The chunk's text as its own Write puts it.
std::string WrittenText(const Chunk* chunk) {
  // Without an original the old side is empty, so the diff shows the whole member as added.
  if (!chunk) return {};
  OutputBuffer text;
  chunk->Write(text);
  return text.contents();
}

}  // namespace

void Report::Log(std::initializer_list<std::string_view> pieces) {
  if (pieces.size() != 0) {
    // Only the first piece is tested, so the word must open it: {"FAIL: Class ", name} adds 1 to
    // failLines and 0 to warnLines.
    failLines += pieces.begin()->starts_with("FAIL");
    warnLines += pieces.begin()->starts_with("WARN");
  }
  for (std::string_view piece : pieces) logFile.Put(piece);
}

void Report::Carried(CarriedAs how, const Chunk& mod, const Chunk* output) {
  if (output) carried.push_back({&mod, output, how == CarriedAs::Added || how == CarriedAs::Whole});
  Carried(how, MemberLabel(mod));
}

void Report::Carried(CarriedAs how, std::string_view label) {
  static constexpr std::string_view kWords[] = {"Applied: ", "Added: ", "Merged: ", "Carried: "};
  ++patchedCount;
  carriedLines.append(kWords[static_cast<int>(how)]).append(label).append("\r\n");
}

std::string_view ShownLine(std::string_view text) {
  size_t start = text.find_first_not_of(" \t");
  text.remove_prefix(start == std::string_view::npos ? text.size() : start);
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.ends_with('\r')) text.remove_suffix(1);
  return text;
}

void LogCollision(Report& report, const Chunk& member) {
  report.Log({"FAIL: ", MemberLabel(member), " has a collision!\r\n"});
}

void WriteReject(Report& report, const Chunk& chunk) { WriteReject(report, chunk, chunk); }

void WriteReject(Report& report, const Chunk& first, const Chunk& last) {
  report.rejected.push_back(&first);
  for (const Chunk* chunk = &first;; chunk = chunk->next) {
    chunk->Write(report.rejectFile);
    report.rejectFile.EndLine();
    if (chunk == &last) break;
  }
  report.rejectFile.PutRepeated("-", 80);
  report.rejectFile.Put("\r\n");
}

void WriteModsChange(Report& report, const Chunk* original, const Chunk& mod) {
  std::string label = MemberLabel(mod);
  for (std::string_view piece : {std::string_view("--- A: "), original ? std::string_view(label) : "(none)",
                                 std::string_view("\r\n+++ B: "), std::string_view(label),
                                 std::string_view("\r\n")}) {
    report.diffFile.Put(piece);
  }
  WriteUnifiedDiff(WrittenText(original), WrittenText(&mod), report.diffFile);
}
