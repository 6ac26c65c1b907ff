#include "listing/unchanged_run_chunk.h"

#include <unistd.h>

#include <algorithm>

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
// else reads them in the usual course of a merge. That includes the pages it
// shares with its neighbours, which are runs too or hold copies of their
// texts; a short run would otherwise keep two pages for a few lines.
void ForgetPages(const UnchangedRunChunk& run) {
  const Chunk* root = &run;
  while (root->parent) root = root->parent;
  if (root->Kind() != ChunkKind::Document) return;
  auto& document = static_cast<const DocumentChunk&>(*root);
  std::string_view listing = document.contents();
  if (run.bytes.data() < listing.data() || run.bytes.data() >= listing.data() + listing.size()) return;
  auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  size_t start = static_cast<size_t>(run.bytes.data() - listing.data()) / page * page;
  size_t end = std::min(listing.size(), (static_cast<size_t>(run.bytes.data() - listing.data()) + run.bytes.size() +
                                         page - 1) / page * page);
  if (start < end) document.ForgetPages(listing.substr(start, end - start));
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
