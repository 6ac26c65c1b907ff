#pragma once

#include "listing/class_chunk.h"
#include "listing/field_chunk.h"

// An enum's values must stay apart: a value that the mod gave a member (a new
// one, or one whose value it changed) and the release gave another would make
// the two one, and the mod's code would mean the release's member. Answers the
// release's field of enum class `c` that the release added (the mod's class,
// `n`'s parent, has no field of its name) and that holds the very value of the
// mod's literal `n`; null when `c` is no enum, `n` no literal, or no such
// field exists.
const FieldChunk* ReleaseFieldOfTheSameValue(const FieldChunk& n, const ClassChunk& c);
