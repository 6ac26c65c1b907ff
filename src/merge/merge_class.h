#pragma once

#include "merge/merge_options.h"
#include "merge/report.h"
#include "listing/class_chunk.h"
#include "listing/class_comparison.h"

// Applies the mod's changes of one class to the new release: the header
// (attribute words, extends lines), every nested class, method, field,
// property and event that the mod changed or added, wherever the release still agrees
// with the original. What cannot be applied is logged, mostly rejected, and
// counted. `a` (original) and `c` (release) may be null; `c` is edited.
// `comparison` compares classes of the original and the mod for the whole
// merge; neither of them is changed, so its answers stay valid.
void MergeClass(const ClassChunk* a, ClassChunk& b, ClassChunk* c, Report& report, ClassComparison& comparison,
                const MergeOptions& options);
