#include "merge/merge_documents.h"

#include "chunks/text_chunks.h"
#include "merge/audit.h"
#include "merge/carry_data.h"
#include "merge/field_data.h"
#include "merge/carry_new.h"
#include "merge/compiler_names.h"
#include "merge/merge_class.h"
#include "merge/withheld_users.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/class_chunk.h"
#include "listing/class_comparison.h"

namespace {

// A reference that cannot be placed is rejected like any other chunk of the
// mod: named in the log, written to the reject file and counted, so that the
// summary never calls such a mod applied in full.
void RejectReference(const AssemblyRefChunk& n, std::initializer_list<std::string_view> pieces, Report& report) {
  report.Log(pieces);
  WriteReject(report, n);
  ++report.failedCount;
}

void MergeReference(const DocumentChunk& a, const AssemblyRefChunk& n, DocumentChunk& c, Report& report) {
  if (a.FindReference(n) || c.FindReference(n)) return;
  const Chunk* p = n.prev;
  constexpr std::string_view kFail = "FAIL: Unable to splice in reference to ";
  constexpr std::string_view kNoLocation = ", couldn't find splice location.\r\n";
  if (!p) return RejectReference(n, {kFail, n.name.view(), kNoLocation}, report);
  switch (p->Kind()) {
    case ChunkKind::AssemblyRef:
      if (AssemblyRefChunk* anchor = c.FindReference(static_cast<const AssemblyRefChunk&>(*p))) {
        c.InsertAfter(*anchor, n.Copy());
      } else {
        RejectReference(n, {kFail, n.name.view(), kNoLocation}, report);
      }
      return;
    case ChunkKind::Class: {
      std::string_view previous = static_cast<const ClassChunk&>(*p).name.view();
      return RejectReference(n, {kFail, n.name.view(), ", previous item was class ", previous, "\r\n"}, report);
    }
    default: {
      std::string_view previous = static_cast<const LineChunk&>(*p).text.view();
      return RejectReference(n, {kFail, n.name.view(), ", previous item was ", previous, "\r\n"}, report);
    }
  }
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
  data.Carry(b, c);
  AuditUncarriedChanges(a, b, c, report);
}
