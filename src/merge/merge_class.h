#pragma once

#include "merge/report.h"
#include "reader/class_chunk.h"

// Applies the mod's changes of one class to the new release: the header
// (attribute words, extends lines), every nested class, method, field and
// property that the mod changed or added, wherever the release still agrees
// with the original. What cannot be applied is logged, mostly rejected, and
// counted. `a` (original) and `c` (release) may be null; `c` is edited.
void MergeClass(const ClassChunk* a, ClassChunk& b, ClassChunk* c, Report& report);
