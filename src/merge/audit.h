#pragma once

#include "chunks/document_chunk.h"
#include "merge/report.h"

// Reports, after the merge, what the mod (b) changed against the original (a)
// that the merge did not carry onto the release (c) and that c does not have
// already: assembly references that the mod changed or deleted, classes and
// members that the mod deleted but c keeps, and plain
// lines that the mod added or removed (class attributes, the manifest,
// ".pack" and ".size", ...). Each is one FAIL line counted as failed; an added
// line and a changed reference also go to the reject file. No listing is changed.
void AuditUncarriedChanges(const DocumentChunk& a, const DocumentChunk& b, const DocumentChunk& c, Report& report);
