#include "merge/line_merge.h"

#include <algorithm>

namespace {

// The middle part after the common first and last lines: Myers' greedy search
// for the furthest reach of each diagonal k = x - y with d edits. The reaches
// of every step are kept (step d holds 2d + 1 of them, from d * d on) to walk
// the path back.
bool MatchMiddle(std::span<const uint32_t> a, std::span<const uint32_t> b, size_t offsetA, size_t offsetB,
                 size_t maxEdits, LineMatching& matching) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  const int most = std::min(n + m, static_cast<int>(maxEdits));
  std::vector<int> reach(2 * static_cast<size_t>(most) + 3, 0);
  const int center = most + 1;
  std::vector<int> steps;
  int edits = -1;
  for (int d = 0; d <= most && edits < 0; ++d) {
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && reach[center + k - 1] < reach[center + k + 1])) ? reach[center + k + 1]
                                                                                        : reach[center + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && a[x] == b[y]) ++x, ++y;
      reach[center + k] = x;
      if (x >= n && y >= m) edits = d;
    }
    for (int k = -d; k <= d; ++k) steps.push_back(reach[center + k]);
  }
  if (edits < 0) return false;
  int x = n;
  int y = m;
  for (int d = edits; d > 0; --d) {
    int k = x - y;
    auto before = [&](int kk) { return steps[static_cast<size_t>((d - 1) * (d - 1) + (kk + d - 1))]; };
    int previousK = (k == -d || (k != d && before(k - 1) < before(k + 1))) ? k + 1 : k - 1;
    int previousX = before(previousK);
    int previousY = previousX - previousK;
    while (x > previousX && y > previousY) {
      --x, --y;
      matching[offsetA + x] = static_cast<int>(offsetB + y);
    }
    x = previousX;
    y = previousY;
  }
  while (x > 0 && y > 0) {
    --x, --y;
    matching[offsetA + x] = static_cast<int>(offsetB + y);
  }
  return true;
}

// Where a run of equal lines grew or shrank, which of them is the new one is
// a matter of choice; it is made the same way whatever lies around the run, so
// that the same change always yields the same matching: each inserted or
// removed block is moved up as far as equal lines allow, that is, every
// matched line that equals the last line of the block below it takes that
// line's place. Going from the last match to the first lets a block that moved
// up join the one above it.
void MoveBlocksUp(std::span<const uint32_t> original, std::span<const uint32_t> side, LineMatching& matching) {
  std::vector<std::pair<size_t, size_t>> pairs;
  for (size_t i = 0; i < matching.size(); ++i) {
    if (matching[i] >= 0) pairs.emplace_back(i, static_cast<size_t>(matching[i]));
  }
  for (size_t k = pairs.size(); k-- > 0;) {
    auto [i, j] = pairs[k];
    size_t nextI = k + 1 < pairs.size() ? pairs[k + 1].first : original.size();
    size_t nextJ = k + 1 < pairs.size() ? pairs[k + 1].second : side.size();
    if (nextI == i + 1) {
      while (nextJ > j + 1 && side[j] == side[nextJ - 1]) j = --nextJ;
    } else if (nextJ == j + 1) {
      while (nextI > i + 1 && original[i] == original[nextI - 1]) i = --nextI;
    }
    matching[pairs[k].first] = -1;
    matching[i] = static_cast<int>(j);
    pairs[k] = {i, j};
  }
}

// Whether the side's lines [sideBegin, sideEnd) are the original's
// [begin, end) unchanged, line for line.
bool MatchedLineForLine(const LineMatching& matching, size_t begin, size_t end, size_t sideBegin, size_t sideEnd) {
  if (end - begin != sideEnd - sideBegin) return false;
  for (size_t i = begin; i < end; ++i) {
    if (matching[i] != static_cast<int>(sideBegin + (i - begin))) return false;
  }
  return true;
}

}  // namespace

std::optional<LineMatching> MatchLines(std::span<const uint32_t> original, std::span<const uint32_t> side,
                                       size_t maxEdits) {
  LineMatching matching(original.size(), -1);
  size_t head = 0;
  while (head < original.size() && head < side.size() && original[head] == side[head]) {
    matching[head] = static_cast<int>(head);
    ++head;
  }
  size_t tail = 0;
  while (tail < original.size() - head && tail < side.size() - head &&
         original[original.size() - 1 - tail] == side[side.size() - 1 - tail]) {
    matching[original.size() - 1 - tail] = static_cast<int>(side.size() - 1 - tail);
    ++tail;
  }
  auto middleA = original.subspan(head, original.size() - head - tail);
  auto middleB = side.subspan(head, side.size() - head - tail);
  if (!MatchMiddle(middleA, middleB, head, head, maxEdits, matching)) return std::nullopt;
  MoveBlocksUp(original, side, matching);
  return matching;
}

std::vector<int> Inverse(const LineMatching& matching, size_t sideSize) {
  std::vector<int> inverse(sideSize, -1);
  for (size_t i = 0; i < matching.size(); ++i) {
    if (matching[i] >= 0) inverse[static_cast<size_t>(matching[i])] = static_cast<int>(i);
  }
  return inverse;
}

std::optional<std::vector<MergedLine>> MergeMatchedLines(
    size_t originalSize, const LineMatching& mod, size_t modSize, const LineMatching& release, size_t releaseSize,
    const std::function<bool(size_t)>& separates, const std::function<bool(const ChangedOnBoth&)>& sameChange) {
  std::vector<MergedLine> merged;
  size_t a = 0, b = 0, c = 0;
  for (size_t i = 0; i <= originalSize; ++i) {
    bool stable = i == originalSize || (mod[i] >= 0 && release[i] >= 0 && separates(i));
    if (!stable) continue;
    size_t bEnd = i == originalSize ? modSize : static_cast<size_t>(mod[i]);
    size_t cEnd = i == originalSize ? releaseSize : static_cast<size_t>(release[i]);
    bool modKept = MatchedLineForLine(mod, a, i, b, bEnd);
    bool releaseKept = MatchedLineForLine(release, a, i, c, cEnd);
    if (modKept && releaseKept) {
      for (size_t k = 0; k < i - a; ++k) merged.push_back({b + k, c + k});
    } else if (modKept) {
      for (size_t k = c; k < cEnd; ++k) merged.push_back({std::nullopt, k});
    } else if (releaseKept) {
      for (size_t k = b; k < bEnd; ++k) merged.push_back({k, std::nullopt});
    } else if (bEnd - b == cEnd - c && sameChange({b, bEnd, c, cEnd})) {
      for (size_t k = 0; k < bEnd - b; ++k) merged.push_back({b + k, c + k});
    } else {
      return std::nullopt;
    }
    if (i == originalSize) break;
    merged.push_back({bEnd, cEnd});
    a = i + 1;
    b = bEnd + 1;
    c = cEnd + 1;
  }
  return merged;
}
