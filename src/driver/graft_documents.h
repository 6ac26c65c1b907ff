#pragma once

#include "chunks/document_chunk.h"
#include "merge/merge_documents.h"
#include "merge/report.h"

// What a run does with the three listings once they are read: the mod's
// changes of A to B are carried onto C, which is edited in place, and what
// was carried is checked against the output. The command and the fuzz
// target both run this, so that they cannot drift apart.
void GraftDocuments(const DocumentChunk& a, DocumentChunk& b, DocumentChunk& c, Report& report,
                    const MergeOptions& options);
