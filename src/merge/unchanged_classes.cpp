#include "merge/unchanged_classes.h"

#include <algorithm>
#include <cstdint>

#include "listing/class_chunk.h"
#include "listing/load_document.h"

namespace {

// Classes larger than this that the merge needs stay where they were read;
// smaller ones are read again from a copy, so that the listing's pages can go.
constexpr size_t kLargeClass = size_t{1} << 20;

// The unit in which the system maps a listing's pages, at most: letting part
// of one such unit go may unmap all of it.
constexpr uintptr_t kMappingUnit = uintptr_t{2} << 20;

const char* RoundDown(const char* at) {
  return reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(at) / kMappingUnit * kMappingUnit);
}

void ReadFromCopy(ClassChunk& type) {
  // Dropping first lets the body's memory be used again when it was read last.
  if (!type.bodyDropped) type.DropBody();
  type.ReadAgain(Text::Owned(type.listingBytes).view());
}

// Makes a class that the merge needs whole again; small ones get a copy of
// their bytes.
void Keep(ClassChunk& type) {
  if (type.listingBytes.size() < kLargeClass) {
    ReadFromCopy(type);
  } else if (type.bodyDropped) {
    type.ReadAgain(type.listingBytes);
  }
}

// Lets the pages of a listing go, except those of large classes with a body.
// Classes without one keep a copy of their name, which lookups still read;
// whatever else is read there later (a reference, a plain line) is read from
// the file again.
void ForgetUnusedPages(DocumentChunk& document) {
  std::string_view bytes = document.contents();
  const char* from = bytes.data();
  for (Chunk* chunk = document.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() != ChunkKind::Class) continue;
    auto& type = static_cast<ClassChunk&>(*chunk);
    if (type.bodyDropped) {
      type.name = Text::Owned(type.name.view());
      continue;
    }
    const char* start = type.listingBytes.data();
    if (start < bytes.data() || start >= bytes.data() + bytes.size()) continue;  // a copy
    const char* unitStart = RoundDown(start);
    if (unitStart > from) document.ForgetPages({from, static_cast<size_t>(unitStart - from)});
    from = std::max(from, RoundDown(start + type.listingBytes.size() + kMappingUnit - 1));
  }
  if (from < bytes.data() + bytes.size()) {
    document.ForgetPages({from, static_cast<size_t>(bytes.data() + bytes.size() - from)});
  }
}

}  // namespace

std::unique_ptr<DocumentChunk> LoadOriginal(const std::string& path) {
  // A large class keeps its body: reading it a second time, when the mod
  // changed it, would cost more than the memory kept when it did not.
  return LoadDocument(path, [](ClassChunk& type) {
    if (type.listingBytes.size() < kLargeClass) type.DropBody();
  });
}

std::unique_ptr<DocumentChunk> LoadMod(const std::string& path, DocumentChunk& original) {
  auto mod = LoadDocument(path, [&original](ClassChunk& mod) {
    ClassChunk* counterpart = original.FindClass(mod);
    // Equal bytes give equal trees, and those compare equal both ways unless
    // a lookup by identity pairs a member with a twin of it.
    if (counterpart && counterpart->listingBytes == mod.listingBytes && !mod.HasTwinMembers()) {
      mod.DropBody();
      return;
    }
    Keep(mod);
    if (counterpart && counterpart->bodyDropped) Keep(*counterpart);
  });
  ForgetUnusedPages(original);
  ForgetUnusedPages(*mod);
  return mod;
}
