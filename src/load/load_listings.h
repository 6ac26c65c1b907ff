#pragma once

#include <functional>
#include <memory>
#include <string>

#include "chunks/document_chunk.h"
#include "load/unchanged_members.h"

// Reading the three listings of a merge so that what the mod left alone,
// usually nearly all of it, costs no trees and keeps few pages of memory.
// The merge gets three trees in which everything it must look at is read in
// full, and says nothing of how.
//
// Every top-level class of the original drops its body as it is read; small
// ones are only skimmed for their header and extent, and the members of
// large ones are recorded. A class of the mod read from the same bytes as its
// counterpart, and without twin members, is unchanged: its body becomes an
// unchanged body (UnchangedBodyChunk), which the merge passes by, and it
// confirms the extent of a skimmed counterpart. A large class with records
// is read with the members it shares with its counterpart as unchanged runs,
// and the counterpart without them. The counterparts of all other classes
// are read again in full, as are the skimmed classes that no class of the
// mod confirmed. Afterwards both listings let the memory pages go that no
// class with a body lies on.
//
// Should a skimmed class end elsewhere or either listing hold an error, both
// are read again without skimming, so that the original's first error comes
// before any of the mod's.
//
// The merge looks into a top-level class of the release only when the mod
// changed or added a class of its name; every other class that writes as its
// very bytes keeps only its header and is written as those bytes.

struct LoadedListings {
  std::unique_ptr<DocumentChunk> original;
  std::unique_ptr<DocumentChunk> mod;
  std::unique_ptr<DocumentChunk> release;
};

struct LoadOptions {
  // Called with each listing's path when its reading begins, in the order
  // original, mod, release; the mod's only once the original is known to be
  // read right, so before an error of the mod's listing.
  std::function<void(const std::string& path)> reading;
  // Classes at least this large are recorded member by member (tests lower it).
  size_t largeClass = kLargeClass;
};

// Reads the original listing, the mod's and the release's. Throws ReadError
// for the first listing that cannot be read.
LoadedListings LoadListings(const std::string& originalPath, const std::string& modPath,
                            const std::string& releasePath, const LoadOptions& options = {});
