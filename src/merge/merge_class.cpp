#include "merge/merge_class.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "listing/event_chunk.h"
#include "listing/field_chunk.h"
#include "listing/method_chunk.h"
#include "listing/property_chunk.h"
#include "merge/carry_new.h"
#include "merge/compiler_names.h"
#include "merge/enum_values.h"
#include "merge/field_data.h"
#include "merge/max_stack.h"
#include "merge/member_label.h"
#include "merge/merge_bodies.h"
#include "merge/merge_declaration_lines.h"
#include "merge/splice.h"
#include "merge/twins.h"
#include "merge/withheld_users.h"

namespace {

std::string Number(int value) { return std::to_string(value); }

// Without c (the release no longer has the class) a header change of the mod's
// has nowhere to go and fails.
void MergeHeader(const ClassChunk& a, const ClassChunk& b, ClassChunk* c, Report& report) {
  // A header text of the mod's that the release has already needs nothing.
  bool modChangedAttributes = a.attributes.view() != b.attributes.view();
  bool releaseHasModsAttributes = c && c->attributes.view() == b.attributes.view();
  if (modChangedAttributes && !releaseHasModsAttributes) {
    if (!c || a.attributes.view() != c->attributes.view()) {
      report.Log({"FAIL: Access modifiers for ", b.name.view(), " cannot be patched!\r\n"});
      ++report.failedCount;
    } else {
      c->attributes = b.attributes;
    }
  }
  bool modChangedExtends = b.extendsText.present() && !SameText(a.extendsText, b.extendsText);
  if (!modChangedExtends || (c && SameText(c->extendsText, b.extendsText))) return;
  if (c && SameText(a.extendsText, c->extendsText)) {
    c->extendsText = b.extendsText;
    report.Carried(CarriedAs::Applied, b, nullptr);
  } else {
    report.Log({"FAIL: Implementations & Extends for ", b.name.view(), " cannot be patched!\r\n"});
    ++report.failedCount;
  }
}

void Reject(Report& report, const Chunk& chunk) {
  WriteReject(report, chunk);
  ++report.failedCount;
}

// Whether two members are equal; fields laid over data also when their data
// runs hold the same bytes under other labels.
template <typename Member>
bool Same(const Member& x, const Member& y, const MergeOptions& options) {
  if constexpr (std::is_same_v<Member, FieldChunk>) {
    if (options.fieldData) return options.fieldData->Same(x, y);
  }
  return x.Equals(y);
}

// Whether the release's member already holds what the mod made of it. A
// method would have been applied with its maxstack raised, so the mod's
// method with that raise counts as well.
template <typename Member>
bool HasModsChange(const Member& release, const Member& n, const MergeOptions& options) {
  if (Same(release, n, options)) return true;
  if constexpr (std::is_same_v<Member, MethodChunk>) {
    if (n.maxStack < kMaxStackFloor) {
      MethodChunk raised;
      raised.Assign(n);
      raised.maxStack = kMaxStackFloor;
      return release.Equals(raised);
    }
  }
  return false;
}

bool ClashesByCompilerName(const Chunk& n, const MergeOptions& options) {
  return options.compilerNameClashes && options.compilerNameClashes->Contains(n);
}

// An enum literal that the mod added, or gave another value, must not take
// a value that the release gave a member of its own: the game would take the
// one for the other. Such a literal is named, rejected and counted. `replaced`
// is the release's field that the mod's would overwrite, if any; a change that
// keeps its value brings no new value.
template <typename Member>
bool TakesReleasesValue(const Member& n, const Member* replaced, const ClassChunk& c, Report& report) {
  if constexpr (std::is_same_v<Member, FieldChunk>) {
    if (replaced && replaced->initializer.view() == n.initializer.view()) return false;
    if (const FieldChunk* taken = ReleaseFieldOfTheSameValue(n, c)) {
      report.Log({"FAIL: ", MemberLabel(n), " has the same value as ", taken->name.view(), " in C!\r\n"});
      Reject(report, n);
      return true;
    }
  }
  return false;
}

// The mod's code that uses a compiler-named thing of the mod that the run
// does not carry, and such a thing of code not carried, are named, rejected
// and counted (WithheldUsers).
bool Withheld(const Chunk& n, Report& report, const MergeOptions& options) {
  const WithheldUsers::Reason* reason = options.withheldUsers ? options.withheldUsers->Withheld(n) : nullptr;
  if (!reason) return false;
  std::string_view relation = reason->onlyUser ? " is used only by " : " uses ";
  report.Log({"FAIL: ", MemberLabel(n), relation, reason->label, ", which was not carried!\r\n"});
  Reject(report, n);
  return true;
}

template <typename Member>
void MergeNewMember(Member& n, ClassChunk* c, Report& report, const MergeOptions& options) {
  if (c) {
    // A class cannot hold two members of one identity: never add a second.
    if (auto* existing = static_cast<Member*>(c->FindChild(n))) {
      if (Same(*existing, n, options) && !ClashesByCompilerName(n, options)) {
        report.Log({"WARN: ", MemberLabel(n), " already exists in C!\r\n"});
      } else {
        LogCollision(report, n);
        Reject(report, n);
        WriteModsChange(report, nullptr, n);
      }
      return;
    }
    if (TakesReleasesValue<Member>(n, nullptr, *c, report)) return;
    if (Chunk* copy = Splice(n, *c, options.carryNew ? AnchorSearch::NearestNeighbour : AnchorSearch::Predecessor)) {
      report.Carried(CarriedAs::Added, n, copy);
      return;
    }
    // Placed after its nearest earlier neighbour instead, it would have gone in.
    report.carryNewWouldCarry += !options.carryNew;
  }
  report.Log({"FAIL: ", MemberLabel(n), " couldn't be spliced!\r\n"});
  Reject(report, n);
}

template <typename Member>
void MergeMember(const ClassChunk* a, Member& n, ClassChunk* c, Report& report, const MergeOptions& options) {
  constexpr bool isMethod = std::is_same_v<Member, MethodChunk>;
  if (Withheld(n, report, options)) return;
  auto* original = a ? static_cast<const Member*>(a->FindChild(n)) : nullptr;
  if (!original) {
    MergeNewMember(n, c, report, options);
    return;
  }
  // The mod gave the original's compiler's name to another thing than the
  // release did: the same declaration means another thing (what changed is
  // the code that uses it, so the member itself has no diff to show).
  if (ClashesByCompilerName(n, options)) {
    LogCollision(report, n);
    Reject(report, n);
    return;
  }
  auto* release = c ? static_cast<Member*>(c->FindChild(n)) : nullptr;
  bool unchanged = Same(*original, n, options);
  if (unchanged) {
    if (!release) report.Log({"WARN: ", MemberLabel(n), " was removed in C!\r\n"});
    return;
  }
  if (!release) {
    report.Log({"FAIL: ", MemberLabel(n), " no longer exists in C!\r\n"});
    if constexpr (isMethod) {
      if (original->maxStack != n.maxStack) {
        report.Log({"FAIL: Method ", MethodName(n), " has stack size alteration ", Number(original->maxStack),
                    "->", Number(n.maxStack), "!\r\n"});
      }
    }
    Reject(report, n);
    return;
  }
  // A release that holds what applying the mod would write (a mod that only
  // lowered a maxstack of 8) already has the change, and rewriting it is no patch.
  if (Same(*original, *release, options) && !HasModsChange(*release, n, options)) {
    if (TakesReleasesValue(n, release, *c, report)) return;
    release->Assign(n);
    if constexpr (isMethod) release->maxStack = std::max(release->maxStack, kMaxStackFloor);
    report.Carried(CarriedAs::Applied, n, release);
    return;
  }
  // The release made the mod's change itself: nothing to apply, and no failure.
  if (HasModsChange(*release, n, options)) {
    report.Log({"WARN: ", MemberLabel(n), " already has the mod's change in C!\r\n"});
    return;
  }
  if constexpr (isMethod) {
    if (options.mergeBodies && MergeBodiesWithRelease(*original, n, *release, report)) return;
  }
  LogCollision(report, n);
  if constexpr (isMethod) {
    ++report.methodCollisions;
    if (original->maxStack != n.maxStack || release->maxStack < n.maxStack) {
      report.Log({"FAIL: Method ", MethodName(n), " has stack size alteration ", Number(original->maxStack),
                  "(", Number(release->maxStack), ")->", Number(n.maxStack), "!\r\n"});
    }
  }
  Reject(report, n);
  WriteModsChange(report, original, n);
}

void MergeNestedClass(const ClassChunk* a, ClassChunk& b, ClassChunk& n, ClassChunk* c, Report& report,
                      ClassComparison& comparison, const MergeOptions& options) {
  if (Withheld(n, report, options)) return;
  auto* original = a ? static_cast<const ClassChunk*>(a->FindChild(n)) : nullptr;
  if (!original) {
    if (options.carryNew && c) {
      CarryNewNestedClass(b, n, *c, report);
      return;
    }
    report.Log({"FAIL: ", MemberLabel(n), " has no counterpart in A.\r\n"});
    report.carryNewWouldCarry += c && !c->FindChild(n);
    Reject(report, n);
    return;
  }
  if (comparison.EqualsMutual(*original, n)) return;
  auto* release = c ? static_cast<ClassChunk*>(c->FindChild(n)) : nullptr;
  if (!release) {
    report.Log({"FAIL: ", MemberLabel(n), " no longer exists in C!\r\n"});
    // The record keeps the mod's changes inside the class, new members included.
    Reject(report, n);
    return;
  }
  MergeClass(original, n, release, report, comparison, options);
}

// Whether two members of one kind are equal, as their kind's merge compares
// them; `releaseHasModsChange` as a release's member already holding the
// mod's change (a method's maxstack raised).
bool SameMember(const Chunk& x, const Chunk& y, bool releaseHasModsChange, ClassComparison& comparison,
                const MergeOptions& options) {
  switch (x.Kind()) {
    case ChunkKind::Class:
      return comparison.EqualsMutual(static_cast<const ClassChunk&>(x), static_cast<const ClassChunk&>(y));
    case ChunkKind::Method: {
      const auto& release = static_cast<const MethodChunk&>(x);
      const auto& mod = static_cast<const MethodChunk&>(y);
      return releaseHasModsChange ? HasModsChange(release, mod, options) : Same(release, mod, options);
    }
    case ChunkKind::Field:
      return Same(static_cast<const FieldChunk&>(x), static_cast<const FieldChunk&>(y), options);
    case ChunkKind::Property:
      return Same(static_cast<const PropertyChunk&>(x), static_cast<const PropertyChunk&>(y), options);
    case ChunkKind::Event:
      return Same(static_cast<const EventChunk&>(x), static_cast<const EventChunk&>(y), options);
    default:
      return false;
  }
}

// A member with twins in the original, the mod or the release is merged with
// them as one group (MergeTwins).
bool MergedAsTwins(const ClassChunk* a, const ClassChunk& b, const Chunk& n, ClassChunk* c, Report& report,
                   ClassComparison& comparison, const MergeOptions& options) {
  if (!b.HoldsTwinsOf(n) && !(a && a->HoldsTwinsOf(n)) && !(c && c->HoldsTwinsOf(n))) return false;
  Twins twins{a ? a->FindTwins(n) : std::vector<Chunk*>{}, b.FindTwins(n), c ? c->FindTwins(n) : std::vector<Chunk*>{}};
  MergeTwins(
      twins, n, MemberLabel(n), report,
      [&](const Chunk& x, const Chunk& y) { return SameMember(x, y, false, comparison, options); },
      [&](const Chunk& x, const Chunk& y) { return SameMember(x, y, true, comparison, options); });
  return true;
}

}  // namespace

void MergeClass(const ClassChunk* a, ClassChunk& b, ClassChunk* c, Report& report, ClassComparison& comparison,
                const MergeOptions& options) {
  if (a) MergeHeader(*a, b, c, report);
  MergeClassLines(a, b, c, report);
  for (Chunk* n = b.first; n; n = n->next) {
    if (IsMember(n->Kind()) && MergedAsTwins(a, b, *n, c, report, comparison, options)) continue;
    switch (n->Kind()) {
      case ChunkKind::Class:
        MergeNestedClass(a, b, static_cast<ClassChunk&>(*n), c, report, comparison, options);
        break;
      case ChunkKind::Method:
        MergeMember(a, static_cast<MethodChunk&>(*n), c, report, options);
        break;
      case ChunkKind::Field:
        MergeMember(a, static_cast<FieldChunk&>(*n), c, report, options);
        break;
      case ChunkKind::Property:
        MergeMember(a, static_cast<PropertyChunk&>(*n), c, report, options);
        break;
      case ChunkKind::Event:
        MergeMember(a, static_cast<EventChunk&>(*n), c, report, options);
        break;
      default:
        break;
    }
  }
}
