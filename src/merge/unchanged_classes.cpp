#include "merge/unchanged_classes.h"

#include "listing/class_chunk.h"
#include "listing/load_document.h"

namespace {

// Lets the pages of a listing go that no class with a body lies on. Classes
// without one keep a copy of their name, which lookups still read; whatever
// else is read there later (a reference, a plain line) is read from the file
// again.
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
    document.ForgetPages({from, static_cast<size_t>(type.listingBytes.data() - from)});
    from = type.listingBytes.data() + type.listingBytes.size();
  }
  document.ForgetPages({from, static_cast<size_t>(bytes.data() + bytes.size() - from)});
}

}  // namespace

std::unique_ptr<DocumentChunk> LoadOriginal(const std::string& path) {
  return LoadDocument(path, [](ClassChunk& type) { type.DropBody(); });
}

std::unique_ptr<DocumentChunk> LoadMod(const std::string& path, DocumentChunk& original) {
  auto mod = LoadDocument(path, [&original](ClassChunk& mod) {
    ClassChunk* counterpart = original.FindClass(mod);
    if (!counterpart) return;
    // Equal bytes give equal trees, and those compare equal both ways unless
    // a lookup by identity pairs a member with a twin of it.
    if (counterpart->listingBytes == mod.listingBytes && !mod.HasTwinMembers()) {
      mod.DropBody();
      return;
    }
    if (counterpart->bodyDropped) counterpart->ReadAgain(original.contents());
  });
  ForgetUnusedPages(original);
  ForgetUnusedPages(*mod);
  return mod;
}
