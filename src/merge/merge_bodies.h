#pragma once

#include "listing/method_chunk.h"
#include "merge/report.h"

// The body merge of `--merge-bodies`, for a method that both the mod and the
// release changed: each of the three versions is cut into header lines and
// code, and each part is merged three-way by lines. The code is matched by
// whole statements (CutStatements), and the two sides' changes merge only
// with a statement that neither changed between them. Code lines are
// compared without their labels, and branch operands by the line they
// target, so that code after an inserted instruction still matches. In the
// merged code the release's lines keep their labels, the mod's lines get
// labels the release does not use, and every branch targets the line it
// targeted on its side; none of the other side's goes to the statement
// right after one side's new lines.
enum class BodyMerge {
  Conflict,          // changes that overlap or touch, or that cannot be told apart safely
  AlreadyInRelease,  // the merge is the release's method as it stands
  Merged,            // the release's method now holds both sides' changes
};

// Merges and, unless that is a conflict or changes nothing, writes the result
// into `release`. Its max stack is the mod's and the release's together, at
// least the original's and 8; its code size the release's plus the mod's
// growth.
BodyMerge MergeBodies(const MethodChunk& original, const MethodChunk& mod, MethodChunk& release);

// The collision rule's way out with `--merge-bodies`: merges, logs and counts.
// Answers false on a conflict, which is left to the collision rule.
bool MergeBodiesWithRelease(const MethodChunk& original, const MethodChunk& mod, MethodChunk& release,
                            Report& report);
