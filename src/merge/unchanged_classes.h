#pragma once

#include <memory>
#include <string>

#include "chunks/document_chunk.h"
#include "merge/unchanged_members.h"

// Reading the listings of a merge so that what the mod left alone, usually
// nearly all of it, costs no trees and keeps few pages of memory.

// Reads the listing the mod was made against. Every top-level class drops
// its body as it is read; the members of large ones go into `records`.
// LoadMod reads again those that it needs.
std::unique_ptr<DocumentChunk> LoadOriginal(const std::string& path, MemberRecords& records);

// Reads the mod's listing. A top-level class read from the same bytes as its
// counterpart in `original`, and without twin members, is unchanged: it drops
// its body. A large class with records is read with the members it shares with
// its counterpart as unchanged runs, and the counterpart without them. The
// counterparts of all other classes are read again in full. Afterwards both
// listings let the memory pages go that no class with a body lies on.
std::unique_ptr<DocumentChunk> LoadMod(const std::string& path, DocumentChunk& original, MemberRecords& records);
