#include "merge/merge_documents.h"

#include "chunks/text_chunks.h"
#include "merge/carry_new.h"
#include "merge/merge_class.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/class_chunk.h"

namespace {

void MergeReference(const DocumentChunk& a, const AssemblyRefChunk& n, DocumentChunk& c, Report& report) {
  if (a.FindReference(n) || c.FindReference(n)) return;
  const Chunk* p = n.prev;
  constexpr std::string_view kFail = "FAIL: Unable to splice in reference to ";
  if (!p) {
    report.Log({kFail, n.name.view(), ", couldn't find splice location.\r\n"});
    return;
  }
  switch (p->Kind()) {
    case ChunkKind::AssemblyRef:
      if (AssemblyRefChunk* anchor = c.FindReference(static_cast<const AssemblyRefChunk&>(*p))) {
        c.InsertAfter(*anchor, n.Copy());
      } else {
        report.Log({kFail, n.name.view(), ", couldn't find splice location.\r\n"});
      }
      return;
    case ChunkKind::Class:
      report.Log({kFail, n.name.view(), ", previous item was class ",
                  static_cast<const ClassChunk&>(*p).name.view(), "\r\n"});
      return;
    default:
      report.Log({kFail, n.name.view(), ", previous item was ", static_cast<const LineChunk&>(*p).text.view(),
                  "\r\n"});
      return;
  }
}

}  // namespace

void MergeDocuments(const DocumentChunk& a, DocumentChunk& b, DocumentChunk& c, Report& report,
                    const MergeOptions& options) {
  ClassComparison comparison;
  for (Chunk* n = b.first; n; n = n->next) {
    switch (n->Kind()) {
      case ChunkKind::AssemblyRef:
        MergeReference(a, static_cast<const AssemblyRefChunk&>(*n), c, report);
        break;
      case ChunkKind::Class: {
        auto& mod = static_cast<ClassChunk&>(*n);
        ClassChunk* original = a.FindClass(mod);
        ClassChunk* release = c.FindClass(mod);
        // A class whose body was dropped on reading is the same as A's.
        if (original && (mod.bodyDropped || comparison.EqualsMutual(*original, mod))) break;
        if (!original && !release && options.carryNew) {
          CarryNewClass(mod, c, report);
          break;
        }
        MergeClass(original, mod, release, report, comparison, options);
        break;
      }
      default:
        break;
    }
  }
}
