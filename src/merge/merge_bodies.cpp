#include "merge/merge_bodies.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "merge/code_lines.h"
#include "merge/line_merge.h"
#include "merge/locals.h"
#include "merge/max_stack.h"
#include "merge/member_label.h"
#include "merge/statements.h"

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
// Code is matched by statements, header lines by lines.
struct Side {
  std::vector<CodeLine> lines;
  std::vector<uint32_t> ids;              // of the lines
  std::vector<uint32_t> statementIds;     // code: of the statements
  std::vector<size_t> statementOf;        // code: each line's statement
  std::vector<size_t> statementStarts;    // code: each statement's first line, and the number of lines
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

// Which sides changed the `.locals` list: 0 neither, 1 the mod, 2 the
// release, 3 both alike; with the places there of the original's locals
// when the change only inserted locals.
struct LocalsChange {
  int side = 0;
  std::optional<std::vector<uint32_t>> places;

  // Whether the version's code is compared by the original's numbering of
  // locals: it is a side that took the inserted locals.
  bool Renumbers(int version) const { return places && version != 0 && (side == version || side == 3); }
};

bool SameList(const Locals& one, const Locals& other) {
  return std::equal(one.list.begin(), one.list.end(), other.list.begin(), other.list.end(),
                    [](const Local& a, const Local& b) { return a.entry == b.entry; });
}

// Absent when both sides changed the list, each its own way.
std::optional<LocalsChange> ChangeOfLocals(const Locals (&locals)[3]) {
  const auto& [original, mod, release] = locals;
  bool modChanged = !SameList(mod, original);
  bool releaseChanged = !SameList(release, original);
  if (modChanged && releaseChanged) {
    if (SameList(mod, release)) return LocalsChange{3, PlacesAmongInserted(original, mod)};
    return std::nullopt;
  }
  if (!modChanged && !releaseChanged) return LocalsChange{};
  int side = modChanged ? 1 : 2;
  return LocalsChange{side, PlacesAmongInserted(original, locals[side])};
}

// The comparison text of a code line; a local's load, store or address by
// the local of the original that it is (the locals that a side inserted by
// their own numbers, apart from the original's), so that the code of a side
// that inserted locals still matches where it uses the same local.
std::string KeyOf(const CodeLine& line, const Locals& locals, const std::vector<int>& originalOf) {
  auto use = LocalUseOf(line, locals);
  if (!use) return ComparisonKey(line);
  std::string key = "\x03";
  key.append(std::to_string(use->kind)).push_back(' ');
  if (use->index < originalOf.size() && originalOf[use->index] >= 0) {
    return key.append(std::to_string(originalOf[use->index]));
  }
  return key.append("new ").append(std::to_string(use->index));
}

// Reads a version's code into lines and statements, each statement with the
// id of its lines' comparison texts together. Absent where the code cannot be
// cut into statements. `originalOf` gives for each of the version's locals
// the original's that it is, or -1.
std::optional<Side> ReadStatements(std::string_view code, const Locals& locals, const std::vector<int>& originalOf,
                                   LineIds& ids) {
  auto lines = ReadCode(code);
  if (!lines) return std::nullopt;
  auto statementOf = CutStatements(*lines);
  if (!statementOf) return std::nullopt;
  Side side;
  side.lines = std::move(*lines);
  side.statementOf = std::move(*statementOf);
  std::string key;
  for (size_t i = 0; i < side.lines.size(); ++i) {
    if (i == 0 || side.statementOf[i] != side.statementOf[i - 1]) side.statementStarts.push_back(i);
    std::string lineKey = KeyOf(side.lines[i], locals, originalOf);
    key.append(lineKey).push_back('\x02');
    side.ids.push_back(ids.Of(std::move(lineKey)));
    if (i + 1 == side.lines.size() || side.statementOf[i + 1] != side.statementOf[i]) {
      side.statementIds.push_back(ids.Of(std::move(key)));
      key.clear();
    }
  }
  side.statementStarts.push_back(side.lines.size());
  return side;
}

// Matches the side's statements with the original's; the lines of matched
// statements (the same texts, so as many lines) are matched line for line.
bool MatchStatementsWithOriginal(const Side& original, Side& side) {
  auto statements = MatchLines(original.statementIds, side.statementIds, kMaxEditedLines);
  if (!statements) return false;
  side.matching.assign(original.lines.size(), -1);
  for (size_t s = 0; s < statements->size(); ++s) {
    int matched = (*statements)[s];
    if (matched < 0) continue;
    size_t from = original.statementStarts[s];
    size_t to = side.statementStarts[static_cast<size_t>(matched)];
    for (size_t k = 0; from + k < original.statementStarts[s + 1]; ++k) {
      side.matching[from + k] = static_cast<int>(to + k);
    }
  }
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
  Side& original = sides[0];
  Side& mod = sides[1];
  Side& release = sides[2];
  if (!MatchWithOriginal(original, mod) || !MatchWithOriginal(original, release)) return std::nullopt;
  auto merged = MergeMatchedLines(
      original.lines.size(), mod.matching, mod.lines.size(), release.matching, release.lines.size(),
      [](size_t) { return true; }, [&](const ChangedOnBoth& both) { return SameIds(both, mod, release); });
  if (!merged) return std::nullopt;
  std::string text;
  for (const MergedLine& line : *merged) text.append(TextOf(line, mod, release));
  return text;
}

// Undoes the matches of the lines of every statement of the original of
// which a line lost its match: statements are kept or changed whole.
bool UnmatchPartlyMatchedStatements(const Side& original, Side& side) {
  bool changed = false;
  for (size_t s = 0; s + 1 < original.statementStarts.size(); ++s) {
    size_t begin = original.statementStarts[s], end = original.statementStarts[s + 1];
    bool whole = std::all_of(side.matching.begin() + begin, side.matching.begin() + end, [](int m) { return m >= 0; });
    bool none = std::none_of(side.matching.begin() + begin, side.matching.begin() + end, [](int m) { return m >= 0; });
    if (whole || none) continue;
    std::fill(side.matching.begin() + begin, side.matching.begin() + end, -1);
    changed = true;
  }
  return changed;
}

// A matched branch whose target is not the matched target is a changed line,
// and its statement a changed statement. Targets that neither side kept match
// when both are the first line of the same changed stretch. Undoing one match
// can undo others; repeated until none changes.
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
    if (UnmatchPartlyMatchedStatements(original, side)) changed = true;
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
  // target the same line on both. A branch to the line right after one
  // side's new or changed lines (a seam) must be one that goes there on that
  // side: a branch of the other side's would now run or skip code that its
  // side never saw there.
  bool ResolveTargets() {
    targets_.resize(lines_.size());
    std::vector<Seam> seams = Seams();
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
        Seam seam = seams[static_cast<size_t>(target)];
        if ((seam == Seam::AfterMod && viaMod != target) || (seam == Seam::AfterRelease && viaRelease != target)) {
          return false;
        }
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

  // The merged list of locals is that of the side that inserted locals: the
  // other side's loads, stores and addresses of locals are renumbered to it.
  // Absent when that side's code names a local that the original lacks.
  bool RenumberLocals(const LocalsChange& change, const Locals (&locals)[3]) {
    const std::vector<uint32_t>& places = *change.places;
    instructions_.assign(lines_.size(), std::string());
    for (size_t i = 0; i < lines_.size(); ++i) {
      int side = lines_[i].release ? 2 : 1;
      if (side == change.side) continue;
      const CodeLine& shown = Shown(lines_[i]);
      auto use = LocalUseOf(shown, locals[side]);
      if (!use) continue;
      if (use->index >= places.size()) return false;
      if (places[use->index] != use->index) instructions_[i] = InstructionFor(*use, places[use->index], locals[change.side]);
    }
    return true;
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
      if (i < instructions_.size() && !instructions_[i].empty()) {
        size_t opcode = shown.opcode.data() - shown.text.data();
        size_t lineEnd = shown.text.find_last_not_of("\r\n") + 1;
        text.append(shown.text.substr(at, opcode - at)).append(instructions_[i]).append(shown.text.substr(lineEnd));
        continue;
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
  enum class Seam { None, AfterMod, AfterRelease };

  // For each merged line, whether it follows lines of one side only.
  std::vector<Seam> Seams() const {
    std::vector<Seam> seams(lines_.size(), Seam::None);
    for (size_t i = 1; i < lines_.size(); ++i) {
      const MergedLine& before = lines_[i - 1];
      if (!before.release) seams[i] = Seam::AfterMod;
      if (!before.mod) seams[i] = Seam::AfterRelease;
    }
    return seams;
  }

  const CodeLine& Shown(const MergedLine& line) const {
    return line.release ? release_.lines[*line.release] : mod_.lines[*line.mod];
  }

  const std::vector<MergedLine>& lines_;
  const Side& mod_;
  const Side& release_;
  std::vector<int> modToMerged_, releaseToMerged_;
  std::vector<std::vector<size_t>> targets_;
  std::vector<std::string> labels_;
  std::vector<std::string> instructions_;  // a line's instruction renumbered to the merged locals, or empty
};

struct MergedBody {
  std::string directives, code;
};

std::optional<MergedBody> MergeBody(const MethodChunk* methods[3]) {
  BodyParts parts[3];
  Locals locals[3];
  for (int i = 0; i < 3; ++i) {
    parts[i] = SplitBody(methods[i]->bodyText.view());
    locals[i] = LocalsOf(parts[i].directives);
  }
  auto localsChange = ChangeOfLocals(locals);
  if (!localsChange) return std::nullopt;
  Side sides[3];
  LineIds ids;
  for (int i = 0; i < 3; ++i) {
    std::vector<int> originalOf(locals[i].list.size());
    for (size_t k = 0; k < originalOf.size(); ++k) originalOf[k] = static_cast<int>(k);
    if (localsChange->Renumbers(i)) {
      std::fill(originalOf.begin(), originalOf.end(), -1);
      for (size_t k = 0; k < localsChange->places->size(); ++k) originalOf[(*localsChange->places)[k]] = static_cast<int>(k);
    }
    auto side = ReadStatements(parts[i].code, locals[i], originalOf, ids);
    if (!side) return std::nullopt;
    sides[i] = std::move(*side);
  }
  Side& original = sides[0];
  Side& mod = sides[1];
  Side& release = sides[2];
  if (!MatchStatementsWithOriginal(original, mod) || !MatchStatementsWithOriginal(original, release)) {
    return std::nullopt;
  }
  UnmatchBranchesToOtherLines(original, mod);
  UnmatchBranchesToOtherLines(original, release);
  // Locals are used by their place: a side that removed or reordered locals
  // leaves no place for the other side's code to use.
  if ((localsChange->side == 1 || localsChange->side == 2) && !localsChange->places &&
      !MatchesOriginalLineForLine(original, localsChange->side == 1 ? release : mod)) {
    return std::nullopt;
  }
  auto directives = MergeDirectives(parts[0].directives, parts[1].directives, parts[2].directives);
  if (!directives) return std::nullopt;
  // Where both sides made the same change, their branches are checked
  // once the merged code is known (ResolveTargets). Changes of the two sides
  // merge only with a statement that neither changed between them: only
  // instructions separate, so an unchanged empty line or block brace does
  // not.
  auto lines = MergeMatchedLines(
      original.lines.size(), mod.matching, mod.lines.size(), release.matching, release.lines.size(),
      [&](size_t i) { return !original.lines[i].label.empty(); },
      [&](const ChangedOnBoth& both) { return SameIds(both, mod, release); });
  if (!lines) return std::nullopt;
  MergedCode code(*lines, mod, release);
  if (!code.ResolveTargets() || !code.BlocksNest()) return std::nullopt;
  if ((localsChange->Renumbers(1) != localsChange->Renumbers(2)) && !code.RenumberLocals(*localsChange, locals)) {
    return std::nullopt;
  }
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
      report.Carried(CarriedAs::Merged, mod, &release);
      return true;
  }
  return false;
}
