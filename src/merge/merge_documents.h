#pragma once

#include "chunks/document_chunk.h"
#include "merge/merge_options.h"
#include "merge/report.h"

// Carries the mod (b) over onto the new release (c), given the release the
// mod was made against (a): references the mod added are spliced into c
// after their predecessor's counterpart, and every class the mod changed or
// added goes to MergeClass. A class that both a and c lack is rejected whole,
// or carried whole with `carryNew`. Then the audit reports what the mod
// changed that none of this carried. c is edited in place; a is never changed.
void MergeDocuments(const DocumentChunk& a, DocumentChunk& b, DocumentChunk& c, Report& report,
                    const MergeOptions& options = {});
