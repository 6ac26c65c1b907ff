#include "listing/unchanged_run_chunk.h"

#include "chunks/arena.h"
#include "chunks/document_chunk.h"
#include "listing/line_reader.h"
#include "listing/read_children.h"

void UnchangedRunChunk::Write(OutputBuffer& out) const {
  RunMembers members(*this);
  for (const Chunk* member = members.first(); member; member = member->next) {
    out.EndLine();
    member->Write(out);
  }
}

namespace {

// The stand-in sits where the run's class sits and has its name, so the
// members have the same depth, identity and owner name as when first read.
void StandInFor(const UnchangedRunChunk& run, ClassChunk& standIn) {
  auto& owner = static_cast<const ClassChunk&>(*run.parent);
  standIn.parent = const_cast<ContainerChunk*>(owner.parent);
  standIn.name = owner.name;
}

// The run's pages of the listing can go again once it has been read: nothing
// else reads them in the usual course of a merge.
void ForgetPages(const UnchangedRunChunk& run) {
  const Chunk* root = &run;
  while (root->parent) root = root->parent;
  if (root->Kind() == ChunkKind::Document) static_cast<const DocumentChunk&>(*root).ForgetPages(run.bytes);
}

}  // namespace

void ForEachRunChunk(const UnchangedRunChunk& run, const std::function<void(const Chunk&)>& visit) {
  ClassChunk standIn;
  StandInFor(run, standIn);
  LineReader in(run.bytes);
  while (true) {
    const char* memory = arena::Mark();
    ReadResult read = ReadChunk(standIn, in);
    if (read.found == Found::End) break;
    if (read.chunk) visit(*read.chunk);
    read.chunk.reset();
    arena::Rewind(memory);
  }
  ForgetPages(run);
}

RunMembers::RunMembers(const UnchangedRunChunk& run) : run_(run), memory_(arena::Mark()) {
  StandInFor(run, standIn_);
  LineReader in(run.bytes);
  ReadChildren(standIn_, in);
  if (standIn_.first && run.prefix.present()) standIn_.first->prefix = run.prefix;
  if (standIn_.last) standIn_.last->blankLines = run.blankLines;
}

RunMembers::~RunMembers() {
  standIn_.Clear();
  arena::Rewind(memory_);
  ForgetPages(run_);
}
