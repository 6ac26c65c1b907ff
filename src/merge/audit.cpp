#include "merge/audit.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "chunks/text_chunks.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/class_chunk.h"
#include "listing/declaration_lines.h"
#include "merge/carry_data.h"
#include "merge/compiler_names.h"
#include "merge/member_label.h"

namespace {

// The plain lines that the line audit counts: not comments, braces or lines
// that hold nothing but white space, which declare nothing.
const LineChunk* CountedLine(const Chunk& chunk) {
  if (chunk.Kind() != ChunkKind::Line) return nullptr;
  auto& line = static_cast<const LineChunk&>(chunk);
  return line.IsBlank() ? nullptr : &line;
}

const LineChunk* NextCountedLine(const Chunk* chunk) {
  for (; chunk; chunk = chunk->next) {
    if (const LineChunk* line = CountedLine(*chunk)) return line;
  }
  return nullptr;
}

// Whether both lists hold the same counted lines in the same order, as they
// do wherever the mod left the lines alone: then no text is more frequent in
// either, and there is nothing to count.
bool SameCountedLines(const ContainerChunk& a, const ContainerChunk& b) {
  const LineChunk* x = NextCountedLine(a.first);
  const LineChunk* y = NextCountedLine(b.first);
  while (x && y && x->text.view() == y->text.view()) {
    x = NextCountedLine(x->next);
    y = NextCountedLine(y->next);
  }
  return !x && !y;
}

// How often one line text occurs in each of the three lists.
struct LineCounts {
  int a = 0, b = 0, c = 0;
  bool reported = false;
};
using CountsByText = std::unordered_map<std::string_view, LineCounts>;

// Top-level data runs (a ".data" line and the indented lines that continue
// it) are the compiler's layout: their labels come from the compiled file's
// layout and move with any change of the code, so a ".data" line is counted
// without its label, and a run that the mod no longer has was dropped by
// the recompilation (the code that used it is what the mod changed).
class LineKeys {
 public:
  // The text under which a line is counted; steps through a list in order.
  std::string_view Key(const LineChunk& line) {
    std::string_view text = line.text.view();
    std::string_view label = DataLabel(text);
    bool continues = inDataRun_ && !afterEmptyLine_ && (text.starts_with(' ') || text.starts_with('\t'));
    inDataRun_ = !label.empty() || continues;
    if (!label.empty()) runLabel_ = label;
    afterEmptyLine_ = line.blankLines > 0;
    if (label.empty()) return text;
    size_t at = label.data() - text.data();
    return owned_.emplace_back(std::string(text.substr(0, at)) + std::string(text.substr(at + label.size())));
  }
  void Restart() { inDataRun_ = afterEmptyLine_ = false; }
  // Whether the line last given to Key is one of a data run.
  bool InDataRun() const { return inDataRun_; }
  // The label of that run.
  std::string_view RunLabel() const { return runLabel_; }

 private:
  bool inDataRun_ = false;
  std::string_view runLabel_;
  bool afterEmptyLine_ = false;
  std::deque<std::string> owned_;
};

// The chunk after `chunk` that the audit counts. The lines inside the
// assembly block are the merge's to carry (MergeDeclarationLines), so the
// count goes from the block's opening line on to its closing one.
const Chunk* NextCounted(const Chunk& chunk, const DeclarationPlace& block) {
  return &chunk == block.open ? block.close : chunk.next;
}

void Count(const DocumentChunk& list, int LineCounts::*side, CountsByText& counts, LineKeys& keys) {
  keys.Restart();
  DeclarationPlace block = AssemblyBlockOf(list);
  for (const Chunk* chunk = list.first; chunk; chunk = NextCounted(*chunk, block)) {
    const LineChunk* line = CountedLine(*chunk);
    // Anything between ends a run.
    if (!line) keys.Restart();
    if (line) ++(counts[keys.Key(*line)].*side);
  }
}

class Audit {
 public:
  explicit Audit(Report& report) : report_(report) {}

  void References(const DocumentChunk& a, const DocumentChunk& b, const DocumentChunk& c);
  void DeletedClasses(const DocumentChunk& a, const DocumentChunk& b, const DocumentChunk& c);
  // The plain lines of the top level; those of classes and of the assembly
  // block are merged.
  void Lines(const DocumentChunk& a, const DocumentChunk& b, const DocumentChunk& c);
  void Class(const ClassChunk& a, const ClassChunk& b, const ClassChunk* c);

 private:
  void Fail(std::initializer_list<std::string_view> pieces);

  Report& report_;
};

void Audit::Fail(std::initializer_list<std::string_view> pieces) {
  report_.Log(pieces);
  ++report_.failedCount;
}

// A reference that the mod deleted is reported unless the release has
// dropped it too.
void Audit::References(const DocumentChunk& a, const DocumentChunk& b, const DocumentChunk& c) {
  for (const Chunk* m = a.first; m; m = m->next) {
    if (m->Kind() != ChunkKind::AssemblyRef) continue;
    auto& deleted = static_cast<const AssemblyRefChunk&>(*m);
    if (!b.FindReference(deleted) && c.FindReference(deleted)) {
      Fail({"FAIL: Reference ", deleted.name.view(), " was deleted by the mod but stays in C!\r\n"});
    }
  }
}

void Audit::DeletedClasses(const DocumentChunk& a, const DocumentChunk& b, const DocumentChunk& c) {
  for (const Chunk* m = a.first; m; m = m->next) {
    if (m->Kind() != ChunkKind::Class) continue;
    auto& deleted = static_cast<const ClassChunk&>(*m);
    if (!IsCompilerGeneratedName(deleted.name.view()) && !b.FindClass(deleted) && c.FindClass(deleted)) {
      Fail({"FAIL: Class ", deleted.name.view(), " was deleted by the mod but stays in C!\r\n"});
    }
  }
}

void Audit::Lines(const DocumentChunk& a, const DocumentChunk& b, const DocumentChunk& c) {
  constexpr std::string_view place = "the top level";
  if (SameCountedLines(a, b)) return;
  // A map of its own for each place: most hold a handful of lines, and
  // emptying one that a large place has grown would cost its whole size.
  CountsByText counts;
  LineKeys keys;
  Count(a, &LineCounts::a, counts, keys);
  Count(b, &LineCounts::b, counts, keys);
  Count(c, &LineCounts::c, counts, keys);
  keys.Restart();
  // A run of the mod's data that no field of the output is laid over is
  // needed by nothing there: its field was dropped by the release, or the
  // mod's change of it is named already.
  std::set<std::string_view> labelsInUse = LabelsInUse(c);
  DeclarationPlace bBlock = AssemblyBlockOf(b);
  for (const Chunk* chunk = b.first; chunk; chunk = NextCounted(*chunk, bBlock)) {
    const LineChunk* line = CountedLine(*chunk);
    if (!line) keys.Restart();
    if (!line) continue;
    LineCounts& count = counts[keys.Key(*line)];
    if (keys.InDataRun() && !labelsInUse.contains(keys.RunLabel())) continue;
    if (count.b > count.a && count.c < count.b && !count.reported) {
      count.reported = true;
      Fail({"FAIL: Line added by the mod to ", place, " cannot be patched: ", ShownLine(line->text.view()), "\r\n"});
      WriteReject(report_, *line);
    }
  }
  keys.Restart();
  DeclarationPlace aBlock = AssemblyBlockOf(a);
  for (const Chunk* chunk = a.first; chunk; chunk = NextCounted(*chunk, aBlock)) {
    const LineChunk* line = CountedLine(*chunk);
    if (!line) keys.Restart();
    if (!line) continue;
    LineCounts& count = counts[keys.Key(*line)];
    if (keys.InDataRun()) continue;
    if (count.b < count.a && count.c > count.b && !count.reported) {
      count.reported = true;
      Fail({"FAIL: Line removed by the mod from ", place, " stays in C: ", ShownLine(line->text.view()), "\r\n"});
    }
  }
}

// Members that the mod deleted and the release kept, down the nesting, in
// the classes that the release still has. A compiler-generated member that
// the mod lacks was dropped or renumbered by the recompilation, not deleted
// by the modder.
void Audit::Class(const ClassChunk& a, const ClassChunk& b, const ClassChunk* c) {
  if (!c) return;
  // So is every member of a class that the compiler named (the fields that
  // '<PrivateImplementationDetails>' names by a hash of their data).
  bool compilerMade = IsCompilerGeneratedName(b.name.view());
  for (const Chunk* m = a.first; m; m = m->next) {
    if (IsMember(m->Kind()) && !compilerMade && !IsCompilerGeneratedName(DeclaredName(*m)) && !b.FindChild(*m) &&
        c->FindChild(*m)) {
      Fail({"FAIL: ", MemberLabel(*m), " was deleted by the mod but stays in C!\r\n"});
    }
  }
  for (const Chunk* n = b.first; n; n = n->next) {
    if (n->Kind() != ChunkKind::Class) continue;
    auto& nested = static_cast<const ClassChunk&>(*n);
    auto* nestedA = static_cast<const ClassChunk*>(a.FindChild(nested));
    if (!nestedA) continue;
    Class(*nestedA, nested, static_cast<const ClassChunk*>(c->FindChild(nested)));
  }
}

}  // namespace

void AuditUncarriedChanges(const DocumentChunk& a, const DocumentChunk& b, const DocumentChunk& c, Report& report) {
  Audit audit(report);
  audit.References(a, b, c);
  audit.DeletedClasses(a, b, c);
  audit.Lines(a, b, c);
  for (const Chunk* n = b.first; n; n = n->next) {
    if (n->Kind() != ChunkKind::Class) continue;
    auto& cls = static_cast<const ClassChunk&>(*n);
    const ClassChunk* original = a.FindClass(cls);
    if (!original || original->ReadFromSameBytes(cls)) continue;
    audit.Class(*original, cls, c.FindClass(cls));
  }
}
