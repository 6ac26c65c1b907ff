#include "merge/merge_bodies.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "merge/code_lines.h"
#include "merge/line_merge.h"
#include "merge/max_stack.h"
#include "merge/member_label.h"

namespace {

// Sides that differ from the original by more lines than this are not merged:
// the search for their common lines would take too long and too much memory.
constexpr size_t kMaxEditedLines = 2000;

// Numbers lines by their comparison text, the same number for the same text.
class LineIds {
 public:
  uint32_t Of(std::string key) { return ids_.emplace(std::move(key), static_cast<uint32_t>(ids_.size())).first->second; }

 private:
  std::unordered_map<std::string, uint32_t> ids_;
};

// One version's lines with their ids and its matching with the original.
struct Side {
  std::vector<CodeLine> lines;
  std::vector<uint32_t> ids;
  LineMatching matching;  // the original's lines to this side's (empty for the original)
  std::vector<int> inverse;
};

template <typename Key>
std::vector<uint32_t> IdsOf(const std::vector<CodeLine>& lines, LineIds& ids, Key key) {
  std::vector<uint32_t> result;
  result.reserve(lines.size());
  for (const CodeLine& line : lines) result.push_back(ids.Of(key(line)));
  return result;
}

bool MatchWithOriginal(const Side& original, Side& side) {
  auto matching = MatchLines(original.ids, side.ids, kMaxEditedLines);
  if (!matching) return false;
  side.matching = std::move(*matching);
  side.inverse = Inverse(side.matching, side.lines.size());
  return true;
}

// Whether each of the side's lines is matched with the original's line at its
// place, none added or removed: the side did not change the code.
bool MatchesOriginalLineForLine(const Side& original, const Side& side) {
  if (original.lines.size() != side.lines.size()) return false;
  for (size_t i = 0; i < side.matching.size(); ++i) {
    if (side.matching[i] != static_cast<int>(i)) return false;
  }
  return true;
}

// A part that is taken whole: the side that changed it, or both when they
// made the same change.
std::optional<std::string_view> MergeWhole(std::string_view a, std::string_view b, std::string_view c) {
  if (a == b || b == c) return c;
  if (a == c) return b;
  return std::nullopt;
}

std::string_view TextOf(const MergedLine& line, const Side& mod, const Side& release) {
  return line.release ? release.lines[*line.release].text : mod.lines[*line.mod].text;
}

bool SameIds(const ChangedOnBoth& both, const Side& mod, const Side& release) {
  return std::equal(mod.ids.begin() + both.modBegin, mod.ids.begin() + both.modEnd,
                    release.ids.begin() + both.releaseBegin);
}

// Header lines: merged by their text.
std::optional<std::string> MergeDirectives(std::string_view a, std::string_view b, std::string_view c) {
  LineIds ids;
  Side sides[3];
  std::string_view texts[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    sides[i].lines = ReadDirectives(texts[i]);
    sides[i].ids = IdsOf(sides[i].lines, ids, [](const CodeLine& line) { return std::string(line.text); });
  }
  // Named references, not a structured binding: lambdas below capture them.
  auto& original = sides[0];
  auto& mod = sides[1];
  auto& release = sides[2];
  if (!MatchWithOriginal(original, mod) || !MatchWithOriginal(original, release)) return std::nullopt;
  auto merged = MergeMatchedLines(original.lines.size(), mod.matching, mod.lines.size(), release.matching,
                                  release.lines.size(),
                                  [&](const ChangedOnBoth& both) { return SameIds(both, mod, release); });
  if (!merged) return std::nullopt;
  std::string text;
  for (const MergedLine& line : *merged) text.append(TextOf(line, mod, release));
  return text;
}

// The entries of a `.locals` list, each with its spacing made single; none
// without a `.locals` line.
std::vector<std::string> LocalsOf(std::string_view directives) {
  std::vector<std::string> entries;
  for (const CodeLine& line : ReadDirectives(directives)) {
    std::string_view text = line.text.substr(Indentation(line.text));
    if (!text.starts_with(".locals")) continue;
    size_t open = text.find('(');
    if (open == std::string_view::npos) return entries;
    int depth = 0;
    std::string entry;
    for (char ch : text.substr(open + 1)) {
      if (ch == '(' || ch == '[' || ch == '<') ++depth;
      if (ch == ')' || ch == ']' || ch == '>') --depth;
      if (depth < 0 || (depth == 0 && ch == ',')) {
        entries.push_back(entry);
        entry.clear();
        if (depth < 0) break;
        continue;
      }
      bool space = ch == ' ' || ch == '\r' || ch == '\n';
      if (space && (entry.empty() || entry.back() == ' ')) continue;
      entry.push_back(space ? ' ' : ch);
    }
    for (std::string& each : entries) {
      while (!each.empty() && each.back() == ' ') each.pop_back();
    }
    return entries;
  }
  return entries;
}

// Locals are numbered by their place: the other side's code may use a local
// only when those before it keep their places. Both sides changing the list
// differently, or one side removing or reordering locals while the other
// changed code, is a conflict. Both sides with the same list agree: the code
// of each numbers its locals as the other's does (so a merged method, merged
// again, is found as it stands).
bool LocalsAgree(const std::vector<std::string> (&locals)[3], bool modChangedCode, bool releaseChangedCode) {
  const auto& original = locals[0];
  const auto& mod = locals[1];
  const auto& release = locals[2];
  if (mod == release) return true;
  bool modChanged = mod != original;
  bool releaseChanged = release != original;
  if (modChanged && releaseChanged) return false;
  auto keepsPlaces = [&original](const std::vector<std::string>& side) {
    return side.size() >= original.size() && std::equal(original.begin(), original.end(), side.begin());
  };
  if (modChanged && !keepsPlaces(mod) && releaseChangedCode) return false;
  if (releaseChanged && !keepsPlaces(release) && modChangedCode) return false;
  return true;
}

// A matched branch whose target is not the matched target is a changed line.
// Targets that neither side kept match when both are the first line of the
// same changed stretch. Undoing one match can undo others; repeated until none
// changes.
void UnmatchBranchesToOtherLines(const Side& original, Side& side) {
  for (bool changed = true; changed;) {
    changed = false;
    auto samePlace = [&](size_t a, size_t s) {
      if (side.matching[a] >= 0) return side.matching[a] == static_cast<int>(s);
      if (side.inverse[s] >= 0) return false;
      if (a == 0 || s == 0) return a == 0 && s == 0;
      return side.matching[a - 1] == static_cast<int>(s - 1);
    };
    for (size_t i = 0; i < original.lines.size(); ++i) {
      if (side.matching[i] < 0) continue;
      const CodeLine& mine = original.lines[i];
      const CodeLine& theirs = side.lines[static_cast<size_t>(side.matching[i])];
      for (size_t k = 0; k < mine.targets.size(); ++k) {
        if (!samePlace(mine.targets[k], theirs.targets[k])) {
          side.matching[i] = -1;
          changed = true;
          break;
        }
      }
    }
    side.inverse = Inverse(side.matching, side.lines.size());
  }
}

// The merged code's lines: where each branch goes, and each line's label.
class MergedCode {
 public:
  MergedCode(const std::vector<MergedLine>& lines, const Side& mod, const Side& release)
      : lines_(lines), mod_(mod), release_(release) {
    modToMerged_.assign(mod.lines.size(), -1);
    releaseToMerged_.assign(release.lines.size(), -1);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].mod) modToMerged_[*lines[i].mod] = static_cast<int>(i);
      if (lines[i].release) releaseToMerged_[*lines[i].release] = static_cast<int>(i);
    }
  }

  // Every branch's target on its own side must be in the merged code. A
  // line that both sides kept may follow either side (the other side may
  // have replaced its target); the same change made on both sides must
  // target the same line on both.
  bool ResolveTargets() {
    targets_.resize(lines_.size());
    for (size_t i = 0; i < lines_.size(); ++i) {
      const MergedLine& line = lines_[i];
      const CodeLine& shown = Shown(line);
      bool kept = line.mod && line.release && mod_.inverse[*line.mod] >= 0 && release_.inverse[*line.release] >= 0;
      for (size_t k = 0; k < shown.targets.size(); ++k) {
        int viaRelease = line.release ? releaseToMerged_[release_.lines[*line.release].targets[k]] : -1;
        int viaMod = line.mod ? modToMerged_[mod_.lines[*line.mod].targets[k]] : -1;
        bool changedOnBoth = line.mod && line.release && !kept;
        if (changedOnBoth ? viaRelease != viaMod : viaRelease >= 0 && viaMod >= 0 && viaRelease != viaMod) {
          return false;
        }
        int target = std::max(viaRelease, viaMod);
        if (target < 0) return false;
        targets_[i].push_back(static_cast<size_t>(target));
      }
    }
    return true;
  }

  // The release's lines keep their labels; the mod's take their own number,
  // or the next one up, that no line of the release uses.
  void Label() {
    std::unordered_set<uint32_t> taken;
    for (const CodeLine& line : release_.lines) {
      if (auto number = LabelNumber(line.label)) taken.insert(*number);
    }
    for (const MergedLine& line : lines_) {
      const CodeLine& shown = Shown(line);
      if (line.release || shown.label.empty()) {
        labels_.emplace_back(shown.label);
        continue;
      }
      uint32_t number = LabelNumber(shown.label).value_or(0);
      while (!taken.insert(number).second) ++number;
      labels_.push_back(LabelOf(number));
    }
  }

  // The exception blocks nest: every `.try` and handler line opens a block
  // on its next line, a handler follows the end of a block, braces pair, and
  // each line stands at the column of its depth.
  bool BlocksNest() const {
    std::optional<size_t> base;
    size_t depth = 0;
    bool expectOpen = false;
    bool afterClose = false;
    for (const MergedLine& line : lines_) {
      const CodeLine& shown = Shown(line);
      if (IsBlank(shown)) continue;
      BlockLine kind = BlockLineKind(shown);
      if (expectOpen && kind != BlockLine::Open) return false;
      if (kind == BlockLine::Close) {
        if (depth == 0) return false;
        --depth;
      }
      size_t indentation = Indentation(shown.text);
      if (!base) base = indentation;
      if (indentation != *base + 2 * depth) return false;
      if (kind == BlockLine::Handler && !afterClose) return false;
      if (kind == BlockLine::Open) {
        if (!expectOpen && !afterClose) return false;
        ++depth;
      }
      expectOpen = kind == BlockLine::Try || kind == BlockLine::Handler;
      afterClose = kind == BlockLine::Close;
    }
    return depth == 0 && !expectOpen;
  }

  std::string Text() const {
    std::string text;
    for (size_t i = 0; i < lines_.size(); ++i) {
      const CodeLine& shown = Shown(lines_[i]);
      size_t at = 0;
      if (!shown.label.empty()) {
        size_t start = shown.label.data() - shown.text.data();
        text.append(shown.text.substr(0, start)).append(labels_[i]);
        at = start + shown.label.size();
      }
      for (size_t k = 0; k < shown.targetLabels.size(); ++k) {
        size_t start = shown.targetLabels[k].data() - shown.text.data();
        text.append(shown.text.substr(at, start - at)).append(labels_[targets_[i][k]]);
        at = start + shown.targetLabels[k].size();
      }
      text.append(shown.text.substr(at));
    }
    return text;
  }

 private:
  const CodeLine& Shown(const MergedLine& line) const {
    return line.release ? release_.lines[*line.release] : mod_.lines[*line.mod];
  }

  const std::vector<MergedLine>& lines_;
  const Side& mod_;
  const Side& release_;
  std::vector<int> modToMerged_, releaseToMerged_;
  std::vector<std::vector<size_t>> targets_;
  std::vector<std::string> labels_;
};

struct MergedBody {
  std::string directives, code;
};

std::optional<MergedBody> MergeBody(const MethodChunk* methods[3]) {
  BodyParts parts[3];
  Side sides[3];
  LineIds ids;
  std::vector<std::string> locals[3];
  for (int i = 0; i < 3; ++i) {
    parts[i] = SplitBody(methods[i]->bodyText.view());
    auto lines = ReadCode(parts[i].code);
    if (!lines) return std::nullopt;
    sides[i].lines = std::move(*lines);
    sides[i].ids = IdsOf(sides[i].lines, ids, ComparisonKey);
    locals[i] = LocalsOf(parts[i].directives);
  }
  // Named references, not a structured binding: lambdas below capture them.
  auto& original = sides[0];
  auto& mod = sides[1];
  auto& release = sides[2];
  if (!MatchWithOriginal(original, mod) || !MatchWithOriginal(original, release)) return std::nullopt;
  UnmatchBranchesToOtherLines(original, mod);
  UnmatchBranchesToOtherLines(original, release);
  bool modChangedCode = !MatchesOriginalLineForLine(original, mod);
  bool releaseChangedCode = !MatchesOriginalLineForLine(original, release);
  if (!LocalsAgree(locals, modChangedCode, releaseChangedCode)) return std::nullopt;
  auto directives = MergeDirectives(parts[0].directives, parts[1].directives, parts[2].directives);
  if (!directives) return std::nullopt;
  // Where both sides made the same change, their branches are checked
  // once the merged code is known (ResolveTargets).
  auto lines = MergeMatchedLines(original.lines.size(), mod.matching, mod.lines.size(), release.matching,
                                 release.lines.size(), [&](const ChangedOnBoth& both) { return SameIds(both, mod, release); });
  if (!lines) return std::nullopt;
  MergedCode code(*lines, mod, release);
  if (!code.ResolveTargets() || !code.BlocksNest()) return std::nullopt;
  code.Label();
  return MergedBody{std::move(*directives), code.Text()};
}

bool Mergeable(const MethodChunk& method) {
  return method.bodyText.present() && method.codeSize >= 0 && method.maxStack >= 0;
}

Text TextOf(std::string_view merged, const Text& release) {
  if (merged == release.view()) return release;
  return merged.empty() ? Text() : Text::Owned(merged);
}

}  // namespace

BodyMerge MergeBodies(const MethodChunk& original, const MethodChunk& mod, MethodChunk& release) {
  if (!Mergeable(original) || !Mergeable(mod) || !Mergeable(release)) return BodyMerge::Conflict;
  auto signature = MergeWhole(original.rawSignature.view(), mod.rawSignature.view(), release.rawSignature.view());
  if (!signature) return BodyMerge::Conflict;
  auto head = MergeDirectives(original.headText.view(), mod.headText.view(), release.headText.view());
  if (!head) return BodyMerge::Conflict;
  const MethodChunk* methods[3] = {&original, &mod, &release};
  auto body = MergeBody(methods);
  if (!body) return BodyMerge::Conflict;
  std::string bodyText = body->directives + body->code;
  // A body of no lines would lose its code-size and max-stack lines.
  if (bodyText.empty()) return BodyMerge::Conflict;
  if (*signature == release.rawSignature.view() && *head == release.headText.view() &&
      bodyText == release.bodyText.view()) {
    return BodyMerge::AlreadyInRelease;
  }
  release.rawSignature = TextOf(*signature, release.rawSignature);
  release.headText = TextOf(*head, release.headText);
  release.bodyText = TextOf(bodyText, release.bodyText);
  release.codeSize = std::max(0, release.codeSize + mod.codeSize - original.codeSize);
  // A change of one side may leave values on the stack across the unchanged
  // lines into the other side's change (a comparison split around it, say):
  // there the merged code is as deep as both sides' excess over the original
  // together, which the sum of their max stacks bounds.
  release.maxStack = std::max({original.maxStack, mod.maxStack + release.maxStack, kMaxStackFloor});
  return BodyMerge::Merged;
}

bool MergeBodiesWithRelease(const MethodChunk& original, const MethodChunk& mod, MethodChunk& release,
                            Report& report) {
  switch (MergeBodies(original, mod, release)) {
    case BodyMerge::Conflict:
      return false;
    case BodyMerge::AlreadyInRelease:
      report.Log({"WARN: ", MemberLabel(mod), " already has the mod's change in C!\r\n"});
      return true;
    case BodyMerge::Merged:
      report.Log({"WARN: ", MemberLabel(mod), " merged with the release's own changes; check it!\r\n"});
      report.carried.push_back({&mod, &release, false});
      ++report.patchedCount;
      return true;
  }
  return false;
}
