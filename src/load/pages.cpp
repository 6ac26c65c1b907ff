#include "load/pages.h"

#include <algorithm>
#include <cstdint>

#include "chunks/text_chunks.h"
#include "listing/assembly_ref_chunk.h"
#include "listing/unchanged_body_chunk.h"
#include "load/kept_chunks.h"

namespace {

// The unit in which the system maps a listing's pages, at most: letting part
// of one such unit go may unmap all of it, and touching one byte of it again
// maps all of it.
constexpr uintptr_t kMappingUnit = uintptr_t{2} << 20;

const char* RoundDown(const char* at) {
  return reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(at) / kMappingUnit * kMappingUnit);
}

// Makes a top-level chunk's texts copies of their own: lookups and the merge
// read them, and reading one on a page that has gone would map it again.
void OwnTexts(Chunk& chunk) {
  switch (chunk.Kind()) {
    case ChunkKind::Class:
      OwnHeaderTexts(static_cast<ClassChunk&>(chunk));
      return;
    case ChunkKind::AssemblyRef: {
      auto& reference = static_cast<AssemblyRefChunk&>(chunk);
      reference.name = reference.name.Copied();
      reference.bodyText = reference.bodyText.Copied();
      break;
    }
    case ChunkKind::Line:
    case ChunkKind::Comment:
    case ChunkKind::OpenBrace:
    case ChunkKind::CloseBrace: {
      auto& line = static_cast<LineChunk&>(chunk);
      line.text = line.text.Copied();
      break;
    }
    default:
      break;
  }
  chunk.prefix = chunk.prefix.Copied();
}

// Whether a class, or a class nested in it, holds unchanged runs.
bool HoldsRuns(const ContainerChunk& container) {
  for (const Chunk* child = container.first; child; child = child->next) {
    if (child->Kind() == ChunkKind::UnchangedRun) return true;
    if (child->Kind() == ChunkKind::Class && HoldsRuns(static_cast<const ContainerChunk&>(*child))) return true;
  }
  return false;
}

// Whether a class holds a body read from its listing: not one dropped, nor
// the unchanged body of a class of the mod.
bool HoldsReadBody(const ClassChunk& type) { return type.first && !HasUnchangedBody(type); }

// Whether a class was read from the listing's bytes where they lie.
bool ReadInPlace(const ClassChunk& type, std::string_view bytes) {
  const char* start = type.listingBytes.data();
  return start >= bytes.data() && start < bytes.data() + bytes.size();
}

}  // namespace

void ForgetUnusedPages(DocumentChunk& document, const std::unordered_set<const ClassChunk*>& compact) {
  std::string_view bytes = document.contents();
  bool comeBack = document.PagesComeBack();
  auto letGo = [&](const char* from, const char* to) {
    if (from >= to) return;
    std::string_view range(from, static_cast<size_t>(to - from));
    comeBack ? document.ForgetPages(range) : document.DiscardPages(range);
  };
  const char* from = bytes.data();
  for (Chunk* chunk = document.first; chunk; chunk = chunk->next) {
    auto* type = chunk->Kind() == ChunkKind::Class ? static_cast<ClassChunk*>(chunk) : nullptr;
    bool inPlace = type && ReadInPlace(*type, bytes);
    bool isCompact = type && compact.contains(type);
    bool bodyInPlace = inPlace && HoldsReadBody(*type) && !isCompact;
    bool runsInPlace = inPlace && isCompact && HoldsRuns(*type);
    if (bodyInPlace) {
      // The comment lines above a class may lie on the pages before it.
      chunk->prefix = chunk->prefix.Copied();
    } else {
      OwnTexts(*chunk);
    }
    if (!bodyInPlace && !(runsInPlace && !comeBack)) continue;
    letGo(from, RoundDown(type->listingBytes.data()));
    from = std::max(from, RoundDown(type->listingBytes.data() + type->listingBytes.size() + kMappingUnit - 1));
  }
  letGo(from, bytes.data() + bytes.size());
}

