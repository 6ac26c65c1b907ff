#include "merge/merge_documents.h"

#include "chunks/text_chunks.h"
#include "merge/audit.h"
#include "merge/carry_data.h"
#include "merge/field_data.h"
#include "merge/carry_new.h"
#include "merge/compiler_names.h"
#include "merge/merge_class.h"
#include "merge/twins.h"
#include "merge/withheld_users.h"
#include "merge/merge_declaration_lines.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/class_chunk.h"
#include "listing/class_comparison.h"
#include "listing/columns.h"

namespace {

// A reference that cannot be placed is rejected like any other chunk of the
// mod: named in the log, written to the reject file and counted, so that the
// summary never calls such a mod applied in full.
void RejectReference(const AssemblyRefChunk& n, std::initializer_list<std::string_view> pieces, Report& report) {
  report.Log(pieces);
  WriteReject(report, n);
  ++report.failedCount;
}

constexpr std::string_view kFail = "FAIL: Unable to splice in reference to ";

bool IsBlankLine(const Chunk& chunk) {
  return chunk.Kind() == ChunkKind::Line && static_cast<const LineChunk&>(chunk).IsBlank();
}

// What a new reference follows in the mod: the nearest earlier chunk that is
// not a comment or a blank line, which are the listing's header; none when
// the reference is the mod's first (a compiler may list a new one first).
const Chunk* Predecessor(const AssemblyRefChunk& n) {
  const Chunk* p = n.prev;
  while (p && (p->Kind() == ChunkKind::Comment || IsBlankLine(*p))) p = p->prev;
  return p;
}

AssemblyRefChunk* FirstReference(const DocumentChunk& c) {
  for (Chunk* chunk = c.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() == ChunkKind::AssemblyRef) return static_cast<AssemblyRefChunk*>(chunk);
  }
  return nullptr;
}

// A new reference that the mod lists first goes before the release's first.
// The comments above that one are the listing's header: they stay on top,
// above the copy, in place of the mod's header.
void PlaceFirst(const AssemblyRefChunk& n, DocumentChunk& c, Report& report) {
  AssemblyRefChunk* first = FirstReference(c);
  if (!first) {
    return RejectReference(n, {kFail, n.name.view(), ", there was no previous item and C has no reference to go before.\r\n"},
                           report);
  }
  std::unique_ptr<AssemblyRefChunk> copy = n.Copy();
  if (first->prefix.present()) {
    copy->prefix = first->prefix;
    first->prefix = Text();
  }
  c.InsertBefore(*first, std::move(copy));
}

void PlaceNewReference(const AssemblyRefChunk& n, DocumentChunk& c, Report& report) {
  const Chunk* p = Predecessor(n);
  if (!p) return PlaceFirst(n, c, report);
  switch (p->Kind()) {
    case ChunkKind::AssemblyRef:
      if (AssemblyRefChunk* anchor = c.FindReference(static_cast<const AssemblyRefChunk&>(*p))) {
        c.InsertAfter(*anchor, n.Copy());
      } else {
        RejectReference(n, {kFail, n.name.view(), ", couldn't find splice location.\r\n"}, report);
      }
      return;
    case ChunkKind::Class: {
      std::string_view previous = static_cast<const ClassChunk&>(*p).name.view();
      return RejectReference(n, {kFail, n.name.view(), ", previous item was class ", previous, "\r\n"}, report);
    }
    default: {
      std::string_view previous = CutAtLineEnd(static_cast<const LineChunk&>(*p).text.view());
      return RejectReference(n, {kFail, n.name.view(), ", previous item was ", previous, "\r\n"}, report);
    }
  }
}

// A reference whose body the mod changed (a version, a key token) takes the
// mod's body where the release still has the original's, as a member does.
void MergeChangedReference(const AssemblyRefChunk& original, const AssemblyRefChunk& n, AssemblyRefChunk* release,
                           Report& report) {
  std::string_view body = n.bodyText.view();
  if (original.bodyText.view() == body || (release && release->bodyText.view() == body)) return;
  if (release && release->bodyText.view() == original.bodyText.view()) {
    release->bodyText = n.bodyText;
    report.Carried(CarriedAs::Applied, "Reference " + std::string(n.name.view()));
    return;
  }
  RejectReference(n, {"FAIL: Reference ", n.name.view(), " changed by the mod cannot be patched!\r\n"}, report);
}

void MergeReference(const DocumentChunk& a, const AssemblyRefChunk& n, DocumentChunk& c, Report& report) {
  AssemblyRefChunk* release = c.FindReference(n);
  if (const AssemblyRefChunk* original = a.FindReference(n)) return MergeChangedReference(*original, n, release, report);
  if (!release) PlaceNewReference(n, c, report);
}

// With --carry-new, what the mod's class names like another thing of the
// release is renamed before the merge sees it; without it, it clashes.
void MergeClassWithCompilerNames(const ClassChunk* a, ClassChunk& b, ClassChunk* c, Report& report,
                                 ClassComparison& comparison, const MergeOptions& options) {
  CompilerNameClashes clashes;
  clashes.Find(a, b, c, options.carryNew);
  MergeOptions classOptions = options;
  classOptions.compilerNameClashes = &clashes;
  WithheldUsers withheld;
  if (c) withheld.Find(a, b, *c, classOptions);
  classOptions.withheldUsers = &withheld;
  MergeClass(a, b, c, report, comparison, classOptions);
  clashes.ReportCarried(report);
}

// Top-level classes or references of one identity, in the original, the
// mod or the release, are merged as one group (MergeTwins).
bool MergedAsTwins(const DocumentChunk& a, const DocumentChunk& b, const Chunk& n, const DocumentChunk& c,
                   Report& report, ClassComparison& comparison) {
  if (!b.HoldsTwinsOf(n) && !a.HoldsTwinsOf(n) && !c.HoldsTwinsOf(n)) return false;
  Twins twins{a.FindTwins(n), b.FindTwins(n), c.FindTwins(n)};
  auto same = [&](const Chunk& x, const Chunk& y) {
    if (x.Kind() == ChunkKind::Class) {
      return comparison.EqualsMutual(static_cast<const ClassChunk&>(x), static_cast<const ClassChunk&>(y));
    }
    return static_cast<const AssemblyRefChunk&>(x).bodyText.view() ==
           static_cast<const AssemblyRefChunk&>(y).bodyText.view();
  };
  std::string label = n.Kind() == ChunkKind::Class ? "Class " : "Reference ";
  label += n.Kind() == ChunkKind::Class ? static_cast<const ClassChunk&>(n).name.view()
                                        : static_cast<const AssemblyRefChunk&>(n).name.view();
  MergeTwins(twins, n, label, report, same, same);
  return true;
}

}  // namespace

void MergeDocuments(const DocumentChunk& a, DocumentChunk& b, DocumentChunk& c, Report& report,
                    const MergeOptions& options) {
  ClassComparison comparison;
  FieldData fieldData;
  MergeOptions withData = options;
  withData.fieldData = &fieldData;
  DataCarry data;
  if (options.carryNew) data.Prepare(a, b, c);
  for (Chunk* n = b.first; n; n = n->next) {
    if (MergedAsTwins(a, b, *n, c, report, comparison)) continue;
    switch (n->Kind()) {
      case ChunkKind::AssemblyRef:
        MergeReference(a, static_cast<const AssemblyRefChunk&>(*n), c, report);
        break;
      case ChunkKind::Class: {
        auto& mod = static_cast<ClassChunk&>(*n);
        ClassChunk* original = a.FindClass(mod);
        if (original && (original->ReadFromSameBytes(mod) || comparison.EqualsMutual(*original, mod))) break;
        ClassChunk* release = c.FindClass(mod);
        if (!original && !release) {
          if (options.carryNew) {
            CarryNewClass(mod, c, report);
            break;
          }
          // A new class that the release lacks has nowhere to go but whole
          // into the reject file; its members on their own would be useless.
          report.Log({"FAIL: Class ", mod.name.view(), " has no counterpart in A.\r\n"});
          ++report.carryNewWouldCarry;
          WriteReject(report, mod);
          ++report.failedCount;
          break;
        }
        MergeClassWithCompilerNames(original, mod, release, report, comparison, withData);
        break;
      }
      default:
        break;
    }
  }
  MergeAssemblyLines(a, b, c, report);
  data.Carry(b, c);
  AuditUncarriedChanges(a, b, c, report);
}
