#include "merge/merge_declaration_lines.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "chunks/text_chunks.h"
#include "listing/columns.h"
#include "listing/copy_chunk.h"

namespace {

using Group = std::vector<DeclarationLines*>;

// The declarations of one list by key, the keys in the order they first occur.
struct Groups {
  template <typename List>
  explicit Groups(List& lines) {
    for (DeclarationLines& declaration : lines) {
      auto [group, isNew] = byKey.try_emplace(declaration.key);
      if (isNew) keys.push_back(declaration.key);
      group->second.push_back(&declaration);
    }
  }
  const Group& Of(std::string_view key) const {
    static const Group kNone;
    auto found = byKey.find(key);
    return found == byKey.end() ? kNone : found->second;
  }

  std::vector<std::string_view> keys;
  std::unordered_map<std::string_view, Group> byKey;
};

bool SameGroup(const Group& x, const Group& y) {
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i) {
    if (x[i]->text != y[i]->text) return false;
  }
  return true;
}

bool Holds(const Group& group, const std::string& text) {
  for (const DeclarationLines* declaration : group) {
    if (declaration->text == text) return true;
  }
  return false;
}

std::string_view FirstLine(const DeclarationLines& declaration) {
  return ShownLine(static_cast<const LineChunk&>(*declaration.first).text.view());
}

// The mod's last line may have ended its listing without a line end; in
// the release's list a line follows it.
void EndWithLineEnd(LineChunk& line) {
  if (!line.text.view().ends_with('\n')) line.text = Text::Owned(std::string(line.text.view()) + "\r\n");
}

class LineMerge {
 public:
  LineMerge(const DeclarationPlace& b, ContainerChunk* c, const DeclarationPlace& cPlace, std::string_view place,
            Report& report)
      : b_(b), mods_(FindDeclarationLines(b)), c_(c), cPlace_(cPlace), place_(place), report_(report) {
    for (const DeclarationLines& mod : mods_) modEndingAt_.emplace(mod.last, &mod);
    for (DeclarationLines& release : FindDeclarationLines(cPlace)) Add(std::move(release));
  }

  void Run(std::vector<DeclarationLines> originalLines) {
    Groups originals(originalLines);
    Groups mods(mods_);
    Groups releases(releases_);
    std::vector<std::string_view> keys = mods.keys;
    for (std::string_view key : originals.keys) {
      if (mods.Of(key).empty()) keys.push_back(key);
    }
    // A group that cannot be placed may become placeable once another group
    // has gone (a deeper line of the release's that the mod removed no
    // longer stands where one of the mod's would join it): the groups are
    // tried until no more goes in, so that what is left is what a second
    // graft over the output cannot place either.
    struct Change {
      std::string_view key;
      bool applicable;
      bool done = false;
    };
    std::vector<Change> changes;
    for (std::string_view key : keys) {
      const Group& original = originals.Of(key);
      const Group& mod = mods.Of(key);
      const Group& release = releases.Of(key);
      if (SameGroup(original, mod) || SameGroup(release, mod)) continue;
      changes.push_back({key, c_ && SameGroup(release, original)});
    }
    for (bool progress = true; progress;) {
      progress = false;
      for (Change& change : changes) {
        if (!change.applicable || change.done || !Apply(mods.Of(change.key), releases.Of(change.key))) continue;
        change.done = progress = true;
        const Group& mod = mods.Of(change.key);
        const DeclarationLines& shown = mod.empty() ? *originals.Of(change.key).front() : *mod.front();
        report_.Carried(CarriedAs::Applied, "Line of " + std::string(place_) + ": " + std::string(FirstLine(shown)));
      }
    }
    for (const Change& change : changes) {
      if (!change.done) Fail(mods.Of(change.key), releases.Of(change.key));
    }
  }

 private:
  // The release's group made the mod's: the mod's declarations where the
  // release's first stood, or each after its neighbour. Answers false, with
  // nothing changed, when there is no place to put them, or when a line
  // would come to read as part of another declaration than its own (a
  // deeper line, or an attribute below a ".param", continues the
  // declaration directly above it; a field takes both): the place would
  // then read back into other declarations than the merge meant, and a
  // second graft would place them again.
  bool Apply(const Group& mod, const Group& release) {
    Chunk* anchor = release.empty() ? nullptr : release.front()->first->prev;
    if (!release.empty() && !anchor) return false;
    // The mod's declarations go in above the release's first, which leaves.
    const Chunk* leaving = release.empty() ? nullptr : release.front()->first;
    Placement placement;
    for (const DeclarationLines* declaration : mod) {
      if (release.empty() && !(anchor = AnchorFor(*declaration, placement))) return Undo(placement);
      if (!(anchor = InsertCopy(*declaration, *anchor, leaving, placement))) return Undo(placement);
    }
    if (!Removable(release)) return Undo(placement);
    for (DeclarationLines* declaration : release) Remove(*declaration);
    return true;
  }

  // What Apply changed so far, so that it can be taken back.
  struct Placement {
    std::vector<Chunk*> copies;
    std::vector<std::pair<Chunk*, int64_t>> blankLines;
  };

  // Takes back the blank lines moved and the copies placed; answers false.
  // The blank lines first: some were moved on a copy placed before.
  bool Undo(Placement& placement) {
    for (auto it = placement.blankLines.rbegin(); it != placement.blankLines.rend(); ++it) {
      it->first->blankLines = it->second;
    }
    for (auto it = placement.copies.rbegin(); it != placement.copies.rend(); ++it) {
      DeclarationLines& copy = releases_.back();
      Forget(copy);
      for (Chunk* line = copy.first;;) {
        Chunk* following = line->next;
        bool last = line == copy.last;
        c_->Unlink(*line);
        if (last) break;
        line = following;
      }
      releases_.pop_back();
    }
    return false;
  }

  // Whether `below`, standing directly under `above`, reads as a line of the
  // declaration that `above` ends (which owns the attributes below it when
  // `ownsAttributes`), as FindDeclarationLines reads it, or, below a field,
  // as one of the field's (FieldChunk takes the attribute lines and the
  // deeper lines directly below it). With members between, the empty lines
  // below `above` do not keep the two apart: a member put in after it
  // brings the mod's.
  bool Continues(const Chunk& above, bool ownsAttributes, const Chunk* below, bool membersBetween = false) const {
    if (&above == cPlace_.open || (above.blankLines != 0 && !membersBetween)) return false;
    if (!below || below == cPlace_.close || !IsPlainLine(*below)) return false;
    std::string_view text = static_cast<const LineChunk&>(*below).text.view();
    bool attribute = KeywordAt(text, ".custom", cPlace_.column);
    if (above.Kind() == ChunkKind::Field) return attribute || ContinuesAttribute(text, cPlace_.column);
    return IsPlainLine(above) && (ContinuesAttribute(text, cPlace_.column) || (ownsAttributes && attribute));
  }

  // The first chunk from `chunk` on, down or up, that is not a member. The
  // member merge of a class comes after this one and puts members in: two
  // lines standing together here may have a member between them in the
  // output, where a second graft finds them.
  static const Chunk* PastMembersBelow(const Chunk* chunk) {
    while (chunk && IsMember(chunk->Kind())) chunk = chunk->next;
    return chunk;
  }
  static const Chunk* PastMembersAbove(const Chunk* chunk) {
    while (chunk && IsMember(chunk->Kind())) chunk = chunk->prev;
    return chunk;
  }

  static bool IsPlainLine(const Chunk& chunk) {
    return chunk.Kind() == ChunkKind::Line && !static_cast<const LineChunk&>(chunk).IsBlank();
  }

  // Whether the release's declaration ending at `chunk` owns the attributes
  // below it.
  bool OwnsAttributesBelow(const Chunk& chunk) const {
    auto found = releaseEndingAt_.find(&chunk);
    return found != releaseEndingAt_.end() && found->second->ownsAttributesBelow;
  }

  // After the release's counterpart of the declaration before it in the
  // mod, which then takes that one's empty lines; else, where it follows
  // the place's opening line in the mod, right after the release's. A
  // declaration that follows anything else (a member, a comment, a line
  // the release lacks) has no sure place: null. Put after the opening line,
  // what came to stand around it would change as the members went in, and
  // a second graft would find other neighbours there and place other lines.
  Chunk* AnchorFor(const DeclarationLines& mod, Placement& placement) {
    const Chunk* before = mod.first->prev;
    if (!before) return cPlace_.open;
    auto neighbour = modEndingAt_.find(before);
    if (neighbour != modEndingAt_.end()) {
      if (DeclarationLines* counterpart = FirstOfText(neighbour->second->text)) {
        placement.blankLines.emplace_back(counterpart->last, counterpart->last->blankLines);
        counterpart->last->blankLines = before->blankLines;
        return counterpart->last;
      }
    }
    if (before != b_.open) return nullptr;
    if (cPlace_.open) {
      placement.blankLines.emplace_back(cPlace_.open, cPlace_.open->blankLines);
      cPlace_.open->blankLines = before->blankLines;
    }
    return cPlace_.open;
  }

  // A declaration of the release's list, found by its text from then on.
  void Add(DeclarationLines release) {
    releases_.push_back(std::move(release));
    releasesByText_[releases_.back().text].push_back(&releases_.back());
    releaseEndingAt_[releases_.back().last] = &releases_.back();
  }

  // A declaration that leaves the release's list, no longer found.
  void Forget(const DeclarationLines& release) {
    auto byText = releasesByText_.find(release.text);
    if (byText != releasesByText_.end()) {
      std::erase(byText->second, &release);
      if (byText->second.empty()) releasesByText_.erase(byText);
    }
    releaseEndingAt_.erase(release.last);
  }

  // The first in list order of the release's declarations of this text, as
  // a second graft reading the output finds it. Copies go in and lines go
  // out as the groups are placed, so the order in which they were added
  // says nothing; among several of one text the list is walked.
  DeclarationLines* FirstOfText(const std::string& text) const {
    auto found = releasesByText_.find(text);
    if (found == releasesByText_.end()) return nullptr;
    const std::vector<DeclarationLines*>& candidates = found->second;
    if (candidates.size() == 1) return candidates.front();
    std::unordered_map<const Chunk*, DeclarationLines*> startingAt;
    for (DeclarationLines* candidate : candidates) startingAt.emplace(candidate->first, candidate);
    for (const Chunk* chunk = cPlace_.open ? cPlace_.open->next : c_->first; chunk != cPlace_.close;
         chunk = chunk->next) {
      auto candidate = startingAt.find(chunk);
      if (candidate != startingAt.end()) return candidate->second;
    }
    return nullptr;
  }

  // Copies of the declaration's lines after `anchor`; answers the last, or
  // null, with nothing placed, where the copy would not read back as a
  // declaration of its own: its first line continuing the one above, or the
  // line below continuing it. The line below is not looked at where it is
  // `leaving`: what comes to stand below then is looked at when the
  // release's lines are removed.
  Chunk* InsertCopy(const DeclarationLines& mod, Chunk& anchor, const Chunk* leaving, Placement& placement) {
    if (Continues(anchor, OwnsAttributesBelow(anchor), mod.first) ||
        (anchor.next != leaving && Continues(*mod.last, mod.ownsAttributesBelow, anchor.next))) {
      return nullptr;
    }
    Chunk* at = &anchor;
    Chunk* first = nullptr;
    for (const Chunk* line = mod.first;; line = line->next) {
      std::unique_ptr<Chunk> copy = CopyChunk(*line);
      EndWithLineEnd(static_cast<LineChunk&>(*copy));
      Chunk* placed = copy.get();
      c_->InsertAfter(*at, std::move(copy));
      if (!first) first = placed;
      at = placed;
      if (line == mod.last) break;
    }
    Add({first, at, mod.text, mod.key, mod.ownsAttributesBelow});
    placement.copies.push_back(first);
    return at;
  }

  // Whether the declarations can go without the line below them coming to
  // read as part of the declaration above them: a deeper line, or an
  // attribute below a declaration that would take it for its own. Where
  // some of them stand one directly after another, what stands above the
  // first of them comes to stand above what follows the last; a field
  // there takes an attribute or a deeper line below for its own. Members
  // between do not count otherwise: one that the member merge puts in
  // between the line above and the lines that go would let a second graft
  // take them away, and leave the two lines with only members between.
  bool Removable(const Group& release) const {
    std::unordered_map<const Chunk*, const DeclarationLines*> startingAt;
    std::unordered_map<const Chunk*, const DeclarationLines*> endingAt;
    for (const DeclarationLines* declaration : release) {
      startingAt.emplace(declaration->first, declaration);
      endingAt.emplace(declaration->last, declaration);
    }
    for (const DeclarationLines* declaration : release) {
      const Chunk* directlyAbove = declaration->first->prev;
      if (!directlyAbove || endingAt.contains(directlyAbove)) continue;
      const Chunk* directlyBelow = DirectlyBelowRun(*declaration, startingAt);
      if (Continues(*directlyAbove, OwnsAttributesBelow(*directlyAbove), directlyBelow)) return false;
      const Chunk* above = PastMembersAbove(directlyAbove);
      if (!above || endingAt.contains(above)) continue;
      bool membersBetween = above != directlyAbove;
      const Chunk* below = BelowRun(*declaration, startingAt, membersBetween);
      if (Continues(*above, OwnsAttributesBelow(*above), below, membersBetween)) return false;
    }
    return true;
  }

  // What stands directly below the run of the group's declarations, one
  // directly after another, that `first` begins.
  static const Chunk* DirectlyBelowRun(const DeclarationLines& first,
                                       const std::unordered_map<const Chunk*, const DeclarationLines*>& startingAt) {
    const Chunk* last = first.last;
    for (auto next = startingAt.find(last->next); next != startingAt.end(); next = startingAt.find(last->next)) {
      last = next->second->last;
    }
    return last->next;
  }

  // What stands below the run of the group's declarations that `first`
  // begins, members aside; `membersBetween` set where there are any.
  static const Chunk* BelowRun(const DeclarationLines& first,
                               const std::unordered_map<const Chunk*, const DeclarationLines*>& startingAt,
                               bool& membersBetween) {
    const Chunk* last = first.last;
    while (true) {
      const Chunk* below = PastMembersBelow(last->next);
      membersBetween = membersBetween || below != last->next;
      auto next = startingAt.find(below);
      if (next == startingAt.end()) return below;
      last = next->second->last;
    }
  }

  // The release's lines unlinked; no later declaration is put after them.
  void Remove(DeclarationLines& release) {
    Forget(release);
    Chunk* above = release.first->prev;
    Chunk* line = release.first;
    while (true) {
      Chunk* following = line->next;
      bool last = line == release.last;
      c_->Unlink(*line);
      if (last) break;
      line = following;
    }
    JoinCommentRun(above);
  }

  // A comment run stands apart from the chunk below it only where that chunk
  // is a plain line (which takes no comments) or a brace. With the lines
  // between gone, the run comes to stand directly above what followed them,
  // and reading the output joins the two: a comment run below becomes part
  // of it, and a chunk that takes comments takes the run, before any that
  // it carries already. The tree is joined the same way, so that it is the
  // one its listing reads back into.
  void JoinCommentRun(Chunk* above) {
    if (!above || above->Kind() != ChunkKind::Comment) return;
    auto& run = static_cast<CommentChunk&>(*above);
    Chunk* below = run.next;
    if (below && below->Kind() == ChunkKind::Comment) {
      run.AbsorbComment(static_cast<CommentChunk&>(*below).text);
      c_->Unlink(*below);
      below = run.next;
    }
    if (!below) return;
    Text own = below->prefix;
    Text joined = run.text;
    if (own.present()) joined.Append(own.view());
    below->prefix = Text();
    if (below->AbsorbComment(joined)) {
      c_->Unlink(run);
    } else {
      below->prefix = own;
    }
  }

  void Fail(const Group& mod, const Group& release) {
    for (const DeclarationLines* declaration : mod) {
      if (Holds(release, declaration->text)) continue;
      report_.Log({"FAIL: Line added by the mod to ", place_, " cannot be patched: ", FirstLine(*declaration), "\r\n"});
      WriteReject(report_, *declaration->first, *declaration->last);
      ++report_.failedCount;
    }
    if (!mod.empty()) return;
    for (const DeclarationLines* declaration : release) {
      report_.Log({"FAIL: Line removed by the mod from ", place_, " stays in C: ", FirstLine(*declaration), "\r\n"});
      ++report_.failedCount;
    }
  }

  DeclarationPlace b_;
  std::vector<DeclarationLines> mods_;
  ContainerChunk* c_;
  DeclarationPlace cPlace_;
  // A deque: the groups point into it while copies are added.
  std::deque<DeclarationLines> releases_;
  std::unordered_map<const Chunk*, const DeclarationLines*> modEndingAt_;
  // Several where the release holds one declaration more than once.
  std::unordered_map<std::string, std::vector<DeclarationLines*>> releasesByText_;
  std::unordered_map<const Chunk*, const DeclarationLines*> releaseEndingAt_;
  std::string_view place_;
  Report& report_;
};

}  // namespace

void MergeClassLines(const ClassChunk* a, const ClassChunk& b, ClassChunk* c, Report& report) {
  DeclarationPlace release = c ? BodyOf(*c) : DeclarationPlace{};
  std::string place = "class " + std::string(b.name.view());
  LineMerge(BodyOf(b), c, release, place, report).Run(FindDeclarationLines(a ? BodyOf(*a) : DeclarationPlace{}));
}

void MergeAssemblyLines(const DocumentChunk& a, const DocumentChunk& b, DocumentChunk& c, Report& report) {
  DeclarationPlace release = AssemblyBlockOf(c);
  LineMerge(AssemblyBlockOf(b), release.container ? &c : nullptr, release, "the assembly", report)
      .Run(FindDeclarationLines(AssemblyBlockOf(a)));
}
