#include "merge/unified_diff.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "merge/code_lines.h"

namespace {

constexpr size_t kContext = 3;
// Beyond this many differing lines (after the equal lines at both ends are
// set apart) the search for the fewest edits would cost more than it tells:
// the middle is then shown as all removed, then all added.
constexpr int kMostEdits = 1000;
constexpr size_t kMostLines = INT_MAX / 4;

enum class Op : char { Same = ' ', Removed = '-', Added = '+' };

struct Edit {
  Op op;
  std::string_view line;
};

// The furthest point reached on each diagonal k = x - y that round d - 1 of
// the search for the fewest edits went along (-d < k < d, k + d odd) and
// that a path through the two sequences can read (-m - 1 <= k <= n + 1, n
// and m their lengths): all that the walk back from the end reads of round
// d. A search of D edits so keeps at most about D squared halves ints, and
// far fewer when one side is short.
struct Round {
  int low;  // the first diagonal kept
  std::vector<int> furthest;
  int At(int k) const { return furthest[static_cast<size_t>((k - low) / 2)]; }
};

// Whether the path to diagonal k in round d comes down from diagonal k + 1
// (an addition) rather than across from k - 1 (a removal).
template <typename Furthest>
bool StepsDown(const Furthest& furthest, int d, int k) {
  return k == -d || (k != d && furthest(k - 1) < furthest(k + 1));
}

// Myers' greedy search over diagonals for the fewest removals and additions
// that turn a into b: their count, or nothing when more than `limit` are
// needed. With `rounds`, each round's diagonals are kept for the walk back.
std::optional<int> SearchEdits(std::span<const std::string_view> a, std::span<const std::string_view> b, int limit,
                               std::vector<Round>* rounds) {
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  const int offset = limit + 1;
  std::vector<int> furthest(2 * static_cast<size_t>(limit) + 3, 0);
  auto at = [&](int k) { return furthest[static_cast<size_t>(k + offset)]; };
  for (int d = 0; d <= limit; ++d) {
    if (rounds) {
      int low = std::max(1 - d, -m - 1), high = std::min(d - 1, n + 1);
      if ((low + d + 1) % 2 != 0) ++low;
      if ((high + d + 1) % 2 != 0) --high;
      Round& round = rounds->emplace_back(Round{low, {}});
      for (int k = low; k <= high; k += 2) round.furthest.push_back(at(k));
    }
    for (int k = -d; k <= d; k += 2) {
      int x = StepsDown(at, d, k) ? at(k + 1) : at(k - 1) + 1;
      int y = x - k;
      while (x < n && y < m && a[x] == b[y]) {
        ++x;
        ++y;
      }
      furthest[static_cast<size_t>(k + offset)] = x;
      if (x >= n && y >= m) return d;
    }
  }
  return std::nullopt;
}

// The fewest removals and additions that turn a into b, found by the search
// above and walked back from the end. Empty when more than kMostEdits are
// needed: the search then runs once without keeping its rounds, so that the
// memory goes only to a path that will be shown.
std::vector<Edit> ShortestEdits(std::span<const std::string_view> a, std::span<const std::string_view> b) {
  // The search counts lines in ints: sides too long for them get no edits.
  if (a.size() > kMostLines || b.size() > kMostLines) return {};
  const int limit = std::min(static_cast<int>(a.size() + b.size()), kMostEdits);
  std::optional<int> fewest = SearchEdits(a, b, limit, nullptr);
  if (!fewest) return {};
  std::vector<Round> rounds;
  rounds.reserve(static_cast<size_t>(*fewest) + 1);
  SearchEdits(a, b, *fewest, &rounds);
  std::vector<Edit> edits;
  int x = static_cast<int>(a.size()), y = static_cast<int>(b.size());
  for (int round = static_cast<int>(rounds.size()) - 1; round > 0; --round) {
    const Round& before = rounds[static_cast<size_t>(round)];
    auto at = [&](int k) { return before.At(k); };
    int diagonal = x - y;
    bool down = StepsDown(at, round, diagonal);
    int fromX = before.At(down ? diagonal + 1 : diagonal - 1);
    int fromY = fromX - (down ? diagonal + 1 : diagonal - 1);
    while (x > fromX && y > fromY) {
      --y;
      edits.push_back({Op::Same, a[static_cast<size_t>(--x)]});
    }
    edits.push_back(down ? Edit{Op::Added, b[static_cast<size_t>(--y)]} : Edit{Op::Removed, a[static_cast<size_t>(--x)]});
  }
  while (x > 0) edits.push_back({Op::Same, a[static_cast<size_t>(--x)]});
  std::reverse(edits.begin(), edits.end());
  return edits;
}

std::vector<Edit> Edits(std::string_view from, std::string_view to) {
  std::vector<std::string_view> a = Lines(from), b = Lines(to);
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  std::span<const std::string_view> middleA(a.data() + head, a.size() - head - tail);
  std::span<const std::string_view> middleB(b.data() + head, b.size() - head - tail);

  std::vector<Edit> edits;
  for (size_t i = 0; i < head; ++i) edits.push_back({Op::Same, a[i]});
  std::vector<Edit> middle = ShortestEdits(middleA, middleB);
  if (middle.empty()) {
    for (std::string_view line : middleA) middle.push_back({Op::Removed, line});
    for (std::string_view line : middleB) middle.push_back({Op::Added, line});
  }
  edits.insert(edits.end(), middle.begin(), middle.end());
  for (size_t i = a.size() - tail; i < a.size(); ++i) edits.push_back({Op::Same, a[i]});
  return edits;
}

// "start,count" of one side of a hunk; an empty side names the line before.
std::string Range(size_t linesBefore, size_t count) {
  return std::to_string(count == 0 ? linesBefore : linesBefore + 1) + "," + std::to_string(count);
}

void WriteHunk(std::span<const Edit> hunk, size_t fromBefore, size_t toBefore, OutputBuffer& out) {
  size_t fromCount = 0, toCount = 0;
  for (const Edit& edit : hunk) {
    fromCount += edit.op != Op::Added;
    toCount += edit.op != Op::Removed;
  }
  out.Put("@@ -" + Range(fromBefore, fromCount) + " +" + Range(toBefore, toCount) + " @@\r\n");
  for (const Edit& edit : hunk) {
    out.Put(static_cast<char>(edit.op));
    out.Put(edit.line);
    out.EndLine();
  }
}

}  // namespace

void WriteUnifiedDiff(std::string_view from, std::string_view to, OutputBuffer& out) {
  std::vector<Edit> edits = Edits(from, to);
  auto isChange = [](const Edit& edit) { return edit.op != Op::Same; };
  size_t fromBefore = 0, toBefore = 0;  // lines of each side before `done`
  size_t done = 0;
  auto change = std::find_if(edits.begin(), edits.end(), isChange);
  while (change != edits.end()) {
    size_t first = static_cast<size_t>(change - edits.begin());
    size_t start = std::max(done, first >= kContext ? first - kContext : 0);
    // A hunk goes on while the next change is close enough to share context.
    auto end = change;
    while (true) {
      end = std::find_if_not(end, edits.end(), isChange);
      auto next = std::find_if(end, edits.end(), isChange);
      if (next == edits.end() || static_cast<size_t>(next - end) > 2 * kContext) break;
      end = next;
    }
    size_t stop = std::min(edits.size(), static_cast<size_t>(end - edits.begin()) + kContext);
    fromBefore += start - done;
    toBefore += start - done;
    std::span<const Edit> hunk(edits.data() + start, stop - start);
    WriteHunk(hunk, fromBefore, toBefore, out);
    for (const Edit& edit : hunk) {
      fromBefore += edit.op != Op::Added;
      toBefore += edit.op != Op::Removed;
    }
    done = stop;
    change = std::find_if(edits.begin() + static_cast<std::ptrdiff_t>(done), edits.end(), isChange);
  }
}
