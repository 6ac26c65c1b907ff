#pragma once

#include "chunks/document_chunk.h"
#include "merge/report.h"

// Checks what the run carried from the mod (report.carried) against the
// output, after the merge: the assembler does not notice a reference to a
// member of the assembly's own types that the listing no longer declares,
// and the program then fails when it runs. Logs and counts as failures:
// - "FAIL: <carried member> refers to <TYPE::NAME or type>, which the output
//   lacks!", once per carried member and reference that does not resolve;
// - "FAIL: <added member> was carried, but <member>, which uses it, was
//   not!", once per member the mod added and the run carried when every
//   chunk of the mod that uses it was rejected (for a field: every chunk
//   that stores into it, since a field that nothing sets keeps its zero).
// - what the release changed about what carried code uses, against the
//   original (`original`, listing A): a direct call of a method it made
//   virtual (CallsMadeVirtual), a method that an interface or abstract
//   class gained and a class lacks (ReportMissingImplementations), a
//   constant whose old value the code holds (ReportChangedConstants).
// The carried chunks stay in the output. What the check cannot read with
// certainty it leaves alone. Only the report changes.
void CheckOutput(const DocumentChunk& original, const DocumentChunk& output, Report& report);
