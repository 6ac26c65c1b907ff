#include "merge/carry_data.h"

#include <map>

#include "chunks/text_chunks.h"
#include "listing/copy_chunk.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/class_chunk.h"

namespace {

constexpr std::string_view kAt = " at ";

// A ".data" line and the indented lines below it that continue it.
struct DataRun {
  LineChunk* line = nullptr;
  // What the run holds: the first line after its label, then the others.
  std::string content;
};
using RunsByLabel = std::map<std::string, DataRun, std::less<>>;

bool Continues(const Chunk* chunk) {
  if (!chunk || chunk->Kind() != ChunkKind::Line) return false;
  std::string_view text = static_cast<const LineChunk&>(*chunk).text.view();
  return text.starts_with(' ') || text.starts_with('\t');
}

RunsByLabel RunsOf(const DocumentChunk& document) {
  RunsByLabel runs;
  for (Chunk* chunk = document.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() != ChunkKind::Line) continue;
    auto& line = static_cast<LineChunk&>(*chunk);
    std::string_view label = DataLabel(line.text.view());
    if (label.empty()) continue;
    DataRun run{&line, std::string(line.text.view().substr(label.data() - line.text.view().data() + label.size()))};
    while (Continues(chunk->next)) {
      chunk = chunk->next;
      run.content += static_cast<const LineChunk*>(chunk)->text.view();
    }
    runs.emplace(label, std::move(run));
  }
  return runs;
}

// The label under which the release holds the mod's run: its own when the
// release does not use it or holds the same data there, else the first of
// "<label>_1", "<label>_2", ... that the mod does not use and the release
// does not use for other data.
std::string LabelInRelease(const std::string& label, const DataRun& run, const RunsByLabel& mod,
                           const RunsByLabel& release) {
  auto free = [&](const std::string& candidate) {
    auto held = release.find(candidate);
    return held == release.end() || held->second.content == run.content;
  };
  if (free(label)) return label;
  for (int k = 1;; ++k) {
    std::string candidate = label + "_" + std::to_string(k);
    if (!mod.count(candidate) && free(candidate)) return candidate;
  }
}

void Rename(Text& text, std::string_view from, std::string_view to) {
  std::string bytes(text.view());
  size_t at = bytes.find(from);
  if (at == std::string::npos) return;
  bytes.replace(at, from.size(), to);
  text = Text::Owned(bytes);
}

// The release's counterpart of a field of the mod, class by class down from
// the top level.
const FieldChunk* CounterpartIn(const DocumentChunk& c, const FieldChunk& field) {
  std::vector<const ClassChunk*> classes;
  for (const Chunk* at = field.parent; at && at->Kind() == ChunkKind::Class; at = at->parent) {
    classes.push_back(static_cast<const ClassChunk*>(at));
  }
  if (classes.empty()) return nullptr;
  const ClassChunk* release = c.FindClass(*classes.back());
  for (auto step = classes.rbegin() + 1; step != classes.rend() && release; ++step) {
    release = static_cast<const ClassChunk*>(release->FindChild(**step));
  }
  return release ? static_cast<const FieldChunk*>(release->FindChild(field)) : nullptr;
}

bool SameLineText(const Chunk& child, const Chunk& query) {
  return static_cast<const LineChunk&>(child).Equals(query);
}

// Where a run goes in the release: after the nearest earlier top-level
// class, reference or line of the mod that the release has. Empty lines
// and comments, which every listing has many of alike, are passed over.
Chunk* AnchorFor(const DataRun& run, const DocumentChunk& c) {
  for (const Chunk* p = run.line->prev; p; p = p->prev) {
    switch (p->Kind()) {
      case ChunkKind::Class:
        if (Chunk* anchor = c.FindClass(static_cast<const ClassChunk&>(*p))) return anchor;
        break;
      case ChunkKind::AssemblyRef:
        if (Chunk* anchor = c.FindReference(static_cast<const AssemblyRefChunk&>(*p))) return anchor;
        break;
      case ChunkKind::Line: {
        std::string_view text = static_cast<const LineChunk&>(*p).text.view();
        if (text == "\r\n" || text == "\n") break;
        if (Chunk* anchor = c.FindFirst(*p, SameLineText)) return anchor;
        break;
      }
      default:
        break;
    }
  }
  return nullptr;
}

}  // namespace

std::string_view FieldLabel(const FieldChunk& field) {
  std::string_view after = field.initializer.view();
  if (!after.starts_with(kAt)) return {};
  after.remove_prefix(kAt.size());
  return after.substr(0, after.find(' '));
}

namespace {

void AddLabelsInUse(const ContainerChunk& list, std::set<std::string_view>& labels) {
  for (const Chunk* n = list.first; n; n = n->next) {
    if (n->Kind() == ChunkKind::Class) AddLabelsInUse(static_cast<const ClassChunk&>(*n), labels);
    if (n->Kind() != ChunkKind::Field) continue;
    std::string_view label = FieldLabel(static_cast<const FieldChunk&>(*n));
    if (!label.empty()) labels.insert(label);
  }
}

}  // namespace

std::set<std::string_view> LabelsInUse(const DocumentChunk& document) {
  std::set<std::string_view> labels;
  AddLabelsInUse(document, labels);
  return labels;
}

DataContents DataContentsOf(const DocumentChunk& document) {
  DataContents contents;
  for (auto& [label, run] : RunsOf(document)) contents.emplace(label, std::move(run.content));
  return contents;
}

std::string_view DataLabel(std::string_view line) {
  constexpr std::string_view kData = ".data ";
  if (!line.starts_with(kData)) return {};
  line.remove_prefix(kData.size());
  for (std::string_view section : {"cil ", "tls "}) {
    if (line.starts_with(section)) line.remove_prefix(section.size());
  }
  return line.substr(0, line.find_first_of(" =\r\n"));
}

void DataCarry::PrepareClass(const ClassChunk* a, ClassChunk& b) {
  for (Chunk* n = b.first; n; n = n->next) {
    if (n->Kind() == ChunkKind::Class) {
      auto& nested = static_cast<ClassChunk&>(*n);
      PrepareClass(a ? static_cast<const ClassChunk*>(a->FindChild(nested)) : nullptr, nested);
    }
    if (n->Kind() != ChunkKind::Field) continue;
    auto& field = static_cast<FieldChunk&>(*n);
    if (FieldLabel(field).empty()) continue;
    auto* original = a ? static_cast<const FieldChunk*>(a->FindChild(field)) : nullptr;
    if (!original || !original->Equals(field)) fields_.push_back(&field);
  }
}

void DataCarry::Prepare(const DocumentChunk& a, DocumentChunk& b, const DocumentChunk& c) {
  for (Chunk* n = b.first; n; n = n->next) {
    if (n->Kind() != ChunkKind::Class) continue;
    auto& cls = static_cast<ClassChunk&>(*n);
    const ClassChunk* original = a.FindClass(cls);
    if (!original || !original->ReadFromSameBytes(cls)) PrepareClass(original, cls);
  }
  if (fields_.empty()) return;
  RunsByLabel mod = RunsOf(b);
  RunsByLabel release = RunsOf(c);
  std::map<std::string, std::string, std::less<>> renamed;
  for (FieldChunk* field : fields_) {
    std::string label(FieldLabel(*field));
    auto run = mod.find(label);
    if (run == mod.end()) continue;
    auto chosen = renamed.find(label);
    if (chosen == renamed.end()) {
      chosen = renamed.emplace(label, LabelInRelease(label, run->second, mod, release)).first;
      if (chosen->second != label) Rename(run->second.line->text, label, chosen->second);
    }
    if (chosen->second != label) Rename(field->initializer, label, chosen->second);
    needs_.push_back({field, chosen->second});
  }
}

void DataCarry::Carry(const DocumentChunk& b, DocumentChunk& c) const {
  if (needs_.empty()) return;
  RunsByLabel mod = RunsOf(b);
  RunsByLabel release = RunsOf(c);
  for (const Need& need : needs_) {
    if (release.count(need.label)) continue;
    const FieldChunk* held = CounterpartIn(c, *need.field);
    if (!held || !held->Equals(*need.field)) continue;
    const DataRun& run = mod.at(need.label);
    Chunk* last = AnchorFor(run, c);
    // Without a place the run stays out, and the line audit names its lines.
    if (!last) continue;
    for (const LineChunk* line = run.line; line;) {
      auto copy = CopyChunk(*line);
      Chunk* placed = copy.get();
      c.InsertAfter(*last, std::move(copy));
      last = placed;
      line = Continues(line->next) ? static_cast<const LineChunk*>(line->next) : nullptr;
    }
    release.emplace(need.label, DataRun{});
  }
}
