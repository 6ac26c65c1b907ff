#pragma once

// Runs the document merge on three small listings held in strings.

#include <string>

#include "merge/merge_documents.h"
#include "listing/test_listing.h"

// The release as written after the merge, with what was reported.
struct Merged {
  std::string output, log, rejects;
  int64_t patched, failed;
  // The changes counted as patched, as --verbose lists them.
  std::string carried;
};

inline Merged Merge(const std::string& a, const std::string& b, const std::string& c, MergeOptions options = {}) {
  auto da = Listing(a), db = Listing(b), dc = Listing(c);
  Report report;
  MergeDocuments(*da, *db, *dc, report, options);
  return {Written(*dc), report.logFile.contents(), report.rejectFile.contents(),
          report.patchedCount, report.failedCount, report.carriedLines};
}

