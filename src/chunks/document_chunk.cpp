/*
 * Finds this document's counterpart of a class or assembly reference from another document. Both
 * lookups begin with FindFirst, which hands the match tests only children of the query's kind, so
 * their static casts hold.
 */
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
