#pragma once

#include <functional>
#include <memory>
#include <string>

#include "chunks/document_chunk.h"

// Reads the three listings of a merge, each in full into a tree of its own,
// side by side: they share nothing until the merge.

struct LoadedListings {
  std::unique_ptr<DocumentChunk> original;
  std::unique_ptr<DocumentChunk> mod;
  std::unique_ptr<DocumentChunk> release;
};

struct LoadOptions {
  // Called with each listing's path once the listings before it have been
  // read right, in the order original, mod, release: an error of the mod's
  // listing comes after the mod's path, and never before an error of the
  // original's.
  std::function<void(const std::string& path)> reading;
};

// Reads the original listing, the mod's and the release's. Throws the
// ReadError of the first listing, in that order, that cannot be read.
LoadedListings LoadListings(const std::string& originalPath, const std::string& modPath,
                            const std::string& releasePath, const LoadOptions& options = {});
