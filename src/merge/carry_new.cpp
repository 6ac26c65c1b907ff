#include "merge/carry_new.h"

#include "merge/splice.h"

namespace {

void Reject(Report& report, const Chunk& chunk) {
  WriteReject(report, chunk);
  ++report.failedCount;
}

}  // namespace

void CarryNewClass(const ClassChunk& n, DocumentChunk& c, Report& report) {
  if (Chunk* copy = Splice(n, c)) {
    report.Carried(CarriedAs::Whole, n, copy);
    return;
  }
  report.Log({"FAIL: Class ", n.name.view(), " couldn't be spliced!\r\n"});
  Reject(report, n);
}

void CarryNewNestedClass(const ClassChunk& b, const ClassChunk& n, ClassChunk& c, Report& report) {
  if (auto* existing = static_cast<const ClassChunk*>(c.FindChild(n))) {
    if (existing->EqualsMutual(n)) {
      report.Log({"WARN: Class ", b.name.view(), "/", n.name.view(), " already exists in C!\r\n"});
    } else {
      LogCollision(report, n);
      Reject(report, n);
      WriteModsChange(report, nullptr, n);
    }
    return;
  }
  if (Chunk* copy = Splice(n, c, AnchorSearch::NearestNeighbour)) {
    report.Carried(CarriedAs::Whole, n, copy);
    return;
  }
  report.Log({"FAIL: Class ", b.name.view(), "/", n.name.view(), " couldn't be spliced!\r\n"});
  Reject(report, n);
}
