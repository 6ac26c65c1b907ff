#pragma once

#include "listing/declaration_lines.h"
#include "merge/report.h"

// Merges the declaration lines of a place (a class body, the assembly
// block) three-way, as a set: the lines of one key are a group. A group that
// the mod changed (added, removed, rewrote) becomes the mod's in the release
// where the release's is still the original's, and counts as patched; one
// that the release has as the mod has it needs nothing. Otherwise each of the
// mod's declarations that the release lacks is named ("Line added by the mod
// to <place> cannot be patched") and rejected, and a group that the mod
// removed and the release changed is named as staying. So is a group whose
// change would make a line read as part of the declaration above it (a
// deeper line, or an attribute below a ".param", directly below another
// declaration; either below a field, which takes both; or where lines are
// taken away, with only members between):
// the output must read back into the declarations it was merged into, so
// that a second graft finds the same, also once the member merge that
// follows has put its members in.

// The lines of a class's body; `a` or `c` absent when that listing lacks
// the class (without `c` what the mod added is named).
void MergeClassLines(const ClassChunk* a, const ClassChunk& b, ClassChunk* c, Report& report);
// The lines of the assembly block ("the assembly" in log lines).
void MergeAssemblyLines(const DocumentChunk& a, const DocumentChunk& b, DocumentChunk& c, Report& report);
