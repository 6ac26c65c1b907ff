#pragma once

#include "chunks/document_chunk.h"
#include "listing/class_chunk.h"
#include "merge/report.h"

// Classes that the mod added, carried over whole (with everything in them)
// the way new members are, instead of being rejected.

// A top-level class `n` of the mod that neither the original nor the release
// has: a copy goes after the nearest earlier neighbour that the release has.
void CarryNewClass(const ClassChunk& n, DocumentChunk& c, Report& report);

// A class `n` nested in the mod's class `b` that the original lacks, where
// the release's class `c` exists. A class of that identity already in `c`
// is left alone: a warning when it equals `n`, a collision otherwise.
void CarryNewNestedClass(const ClassChunk& b, const ClassChunk& n, ClassChunk& c, Report& report);
