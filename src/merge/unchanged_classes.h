#pragma once

#include <memory>
#include <string>

#include "chunks/document_chunk.h"

// Reading the listings of a merge so that the classes that the mod left alone,
// usually nearly all of them, cost no trees and keep few pages of memory.

// Reads the listing the mod was made against. Every top-level class but the
// largest drops its body right after it was read; LoadMod reads again those
// that it needs.
std::unique_ptr<DocumentChunk> LoadOriginal(const std::string& path);

// Reads the mod's listing. A top-level class read from the same bytes as its
// counterpart in `original`, and without twin members, is unchanged: it drops
// its body, and so does the counterpart. The counterparts of all other classes
// are read again in full. Afterwards both listings let the memory pages go
// that no class with a body lies on.
std::unique_ptr<DocumentChunk> LoadMod(const std::string& path, DocumentChunk& original);
