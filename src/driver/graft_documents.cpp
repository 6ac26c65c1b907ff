#include "driver/graft_documents.h"

#include "check/check_output.h"

void GraftDocuments(const DocumentChunk& a, DocumentChunk& b, DocumentChunk& c, Report& report,
                    const MergeOptions& options) {
  MergeDocuments(a, b, c, report, options);
  CheckOutput(a, c, report);
}
