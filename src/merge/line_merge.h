#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// Three-way merge of line sequences. Lines are given as ids: equal ids are
// equal lines. The original's lines are matched with each side's by a longest
// common subsequence; the lines matched on both sides are the stable ones, and
// each stretch between two of them is taken from the side that changed it.

// For each line of the original, the index of the side's line it is matched
// with, or -1; the matched indices rise with the original's.
using LineMatching = std::vector<int>;

// A longest common subsequence of `original` and `side` (Myers' algorithm on
// what is left between their common first and last lines). Absent when the two
// differ by more than `maxEdits` inserted and removed lines, which bounds the
// memory the search takes (about maxEdits squared ints).
std::optional<LineMatching> MatchLines(std::span<const uint32_t> original, std::span<const uint32_t> side,
                                       size_t maxEdits);

// The side's lines matched with the original's, indexed by the side's line:
// the original's index or -1.
std::vector<int> Inverse(const LineMatching& matching, size_t sideSize);

// One line of the merge: it stands for the mod's line `mod`, the release's line
// `release`, or both (a line both kept, or the same change made on both).
struct MergedLine {
  std::optional<size_t> mod;
  std::optional<size_t> release;
};

// A stretch that both sides changed: the mod's lines [modBegin, modEnd) and the
// release's [releaseBegin, releaseEnd) replace the same original lines.
struct ChangedOnBoth {
  size_t modBegin, modEnd, releaseBegin, releaseEnd;
};

// Merges the sides' changes of the original. The stable lines are those that
// both sides kept and for which `separates` holds. A stretch between two of
// them that one side changed is taken from that side; one changed on both is
// taken once when `sameChange` says the two are the same (the release's lines
// then stand for the mod's), and is a conflict otherwise. Changes of both
// sides with no stable line between them, overlapping or touching, fall into
// one stretch. A line that neither side changed stands for both sides' lines.
// Absent on a conflict.
std::optional<std::vector<MergedLine>> MergeMatchedLines(
    size_t originalSize, const LineMatching& mod, size_t modSize, const LineMatching& release, size_t releaseSize,
    const std::function<bool(size_t)>& separates, const std::function<bool(const ChangedOnBoth&)>& sameChange);
