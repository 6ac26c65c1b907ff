#pragma once

#include <functional>
#include <memory>
#include <string>

#include "chunks/document_chunk.h"
#include "load/unchanged_members.h"

// Reading the listings of a merge so that what the mod left alone, usually
// nearly all of it, costs no trees and keeps few pages of memory.

struct OriginalAndMod {
  std::unique_ptr<DocumentChunk> original;
  std::unique_ptr<DocumentChunk> mod;
};

// Reads the listing the mod was made against, then the mod's listing.
//
// Every top-level class of the original drops its body as it is read; small
// ones are only skimmed for their header and extent, and the members of
// large ones go into `records`. A class of the mod read from the same bytes
// as its counterpart, and without twin members, is unchanged: it drops its
// body, and confirms the extent of a skimmed counterpart. A large class with
// records is read with the members it shares with its counterpart as
// unchanged runs, and the counterpart without them. The counterparts of all
// other classes are read again in full, as are the skimmed classes that no
// class of the mod confirmed. Afterwards both listings let the memory pages
// go that no class with a body lies on.
//
// Should a skimmed class end elsewhere or either listing hold an error, both
// are read again without skimming, so that the original's first error comes
// before any of the mod's. `originalRead` is called once the original
// listing is known to be read right, before an error of the mod's listing.
OriginalAndMod LoadOriginalAndMod(const std::string& originalPath, const std::string& modPath,
                                  MemberRecords& records, const std::function<void()>& originalRead = {});

// Reads the new release, whose tree the merge edits and the output is written
// from. The merge looks into a top-level class of the release only when the
// mod changed or added a class of its name; every other class that writes
// as its very bytes keeps only its header and is written as those bytes.
std::unique_ptr<DocumentChunk> LoadRelease(const std::string& path, const DocumentChunk& mod);
