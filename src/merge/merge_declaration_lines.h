#pragma once

#include <string_view>

#include "listing/declaration_lines.h"
#include "merge/report.h"

// Merges the declaration lines of one place (a class body, the assembly
// block) three-way, as a set: the lines of one key are a group. A group that
// the mod changed (added, removed, rewrote) becomes the mod's in the release
// where the release's is still the original's, and counts as patched; one
// that the release has as the mod has it needs nothing. Otherwise each of the
// mod's declarations that the release lacks is named ("Line added by the mod
// to <place> cannot be patched") and rejected, and a group that the mod
// removed and the release changed is named as staying. `c` absent (its
// place then has no container): the release lacks the place, and what the
// mod added is named.
void MergeDeclarationLines(const DeclarationPlace& a, const DeclarationPlace& b, ContainerChunk* c,
                           const DeclarationPlace& cPlace, std::string_view place, Report& report);
