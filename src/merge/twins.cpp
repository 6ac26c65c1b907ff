#include "merge/twins.h"

#include <string>

namespace {

bool PairwiseSame(const std::vector<Chunk*>& those, const std::vector<Chunk*>& mod,
                  const std::function<bool(const Chunk&, const Chunk&)>& same) {
  if (those.size() != mod.size()) return false;
  for (size_t i = 0; i < mod.size(); ++i) {
    if (!same(*those[i], *mod[i])) return false;
  }
  return true;
}

}  // namespace

bool Twins::ModLeftAlone(const std::function<bool(const Chunk&, const Chunk&)>& unchanged) const {
  return PairwiseSame(original, mod, unchanged);
}

bool Twins::ReleaseHasModsChange(const std::function<bool(const Chunk&, const Chunk&)>& hasChange) const {
  return PairwiseSame(release, mod, hasChange);
}

void MergeTwins(const Twins& twins, const Chunk& n, std::string_view label, Report& report,
                const std::function<bool(const Chunk&, const Chunk&)>& unchanged,
                const std::function<bool(const Chunk&, const Chunk&)>& hasChange) {
  if (twins.mod.empty() || twins.mod.front() != &n || twins.ModLeftAlone(unchanged)) return;
  if (twins.ReleaseHasModsChange(hasChange)) {
    report.Log({"WARN: ", label, " already has the mod's change in C!\r\n"});
    return;
  }
  report.Log({"FAIL: ", label, " has twins of one identity (A ", std::to_string(twins.original.size()), ", B ",
              std::to_string(twins.mod.size()), ", C ", std::to_string(twins.release.size()),
              "); the mod's change to them cannot be patched!\r\n"});
  for (const Chunk* twin : twins.mod) {
    WriteReject(report, *twin);
    ++report.failedCount;
  }
}
