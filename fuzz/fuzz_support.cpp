#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "chunks/output_buffer.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/class_chunk.h"
#include "merge/member_label.h"

void FuzzFail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

std::string WriteListing(const DocumentChunk& document) {
  OutputBuffer out;
  document.Write(out);
  return out.contents();
}

std::string DescribeTree(const ContainerChunk& container) {
  std::string description;
  for (const Chunk* chunk = container.first; chunk; chunk = chunk->next) {
    description += std::to_string(chunk->Depth()) + " " + std::to_string(static_cast<int>(chunk->Kind())) + " " +
                   std::to_string(chunk->blankLines);
    // A chunk without a key gets three numbers, not a zero: "1 4 0" against "1 4 0 77" for key 77.
    if (auto hash = chunk->LookupHash()) description.append(" ").append(std::to_string(*hash));
    description += "\n";
    if (chunk->Kind() == ChunkKind::Class) description += DescribeTree(static_cast<const ContainerChunk&>(*chunk));
  }
  return description;
}

bool AllClassesClosed(const ContainerChunk& container) {
  for (const Chunk* chunk = container.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() != ChunkKind::Class) continue;
    const auto& body = static_cast<const ContainerChunk&>(*chunk);
    // An empty class has no last chunk and so counts as unclosed.
    if (!body.last || body.last->Kind() != ChunkKind::CloseBrace || !AllClassesClosed(body)) return false;
  }
  return true;
}

