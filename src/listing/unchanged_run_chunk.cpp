#include "listing/unchanged_run_chunk.h"

#include "chunks/arena.h"
#include "listing/line_reader.h"
#include "listing/read_children.h"

void UnchangedRunChunk::Write(OutputBuffer& out) const {
  RunMembers members(*this);
  for (const Chunk* member = members.first(); member; member = member->next) {
    out.EndLine();
    member->Write(out);
  }
}

RunMembers::RunMembers(const UnchangedRunChunk& run) : memory_(arena::Mark()) {
  // The stand-in sits where the run's class sits and has its name, so the
  // members have the same depth, identity and owner name as when first read.
  auto& owner = static_cast<const ClassChunk&>(*run.parent);
  standIn_.parent = const_cast<ContainerChunk*>(owner.parent);
  standIn_.name = owner.name;
  LineReader in(run.bytes);
  ReadChildren(standIn_, in);
  if (standIn_.first && run.prefix.present()) standIn_.first->prefix = run.prefix;
  if (standIn_.last) standIn_.last->blankLines = run.blankLines;
}

RunMembers::~RunMembers() {
  standIn_.Clear();
  arena::Rewind(memory_);
}
