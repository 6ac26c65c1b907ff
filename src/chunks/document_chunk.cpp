#include "chunks/document_chunk.h"

#include <vector>

#include "listing/assembly_ref_chunk.h"
#include "listing/class_chunk.h"

namespace {
bool SameClass(const Chunk& child, const Chunk& query) {
  return static_cast<const ClassChunk&>(child).SameIdentity(static_cast<const ClassChunk&>(query));
}

bool SameReference(const Chunk& child, const Chunk& query) {
  return static_cast<const AssemblyRefChunk&>(child).SameIdentity(
      static_cast<const AssemblyRefChunk&>(query));
}

// The match test for a top-level chunk of this kind, or null.
ContainerChunk::MatchTest TopLevelMatch(const Chunk& other) {
  if (other.parent && other.parent->Kind() != ChunkKind::Document) return nullptr;
  if (other.Kind() == ChunkKind::Class) return SameClass;
  if (other.Kind() == ChunkKind::AssemblyRef) return SameReference;
  return nullptr;
}
}  // namespace

ClassChunk* DocumentChunk::FindClass(const ClassChunk& other) const {
  // The enclosing classes from the outermost down to `other` itself.
  std::vector<const ClassChunk*> path;
  const Chunk* level = &other;
  for (; level->parent && level->parent->Kind() == ChunkKind::Class; level = level->parent) {
    path.push_back(static_cast<const ClassChunk*>(level));
  }
  if (!level->parent || level->parent->Kind() != ChunkKind::Document) return nullptr;
  auto* found = static_cast<ClassChunk*>(FindFirst(*level, SameClass));
  // For Inner in Middle in Outer, `path` holds Inner, Middle and `level` stops at Outer. Walking
  // backwards looks up Middle, then Inner, and a level without a counterpart ends the search with
  // null.
  for (auto step = path.rbegin(); found && step != path.rend(); ++step) {
    found = static_cast<ClassChunk*>(found->FindChild(**step));
  }
  return found;
}

AssemblyRefChunk* DocumentChunk::FindReference(const AssemblyRefChunk& other) const {
  return static_cast<AssemblyRefChunk*>(FindFirst(other, SameReference));
}

std::vector<Chunk*> DocumentChunk::FindTwins(const Chunk& other) const {
  MatchTest matches = TopLevelMatch(other);
  return matches ? FindAll(other, matches) : std::vector<Chunk*>{};
}

bool DocumentChunk::HoldsTwinsOf(const Chunk& other) const {
  if (!MayHoldTwins()) return false;
  MatchTest matches = TopLevelMatch(other);
  return matches && MatchesMoreThanOne(other, matches);
}
