#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "chunks/chunk.h"
#include "merge/report.h"

// Twins: chunks of one identity in one list. A field's identity is its name,
// and an obfuscated class may declare several fields of one name and other
// types; a hand-edited listing may declare a member twice. A lookup finds the
// first of an identity, so twins merged one by one would each be taken for
// the original's first and the release's first: a twin the mod added would
// pass for the one that was there, and a twin it changed would overwrite
// another. Where the original, the mod or the release holds twins of a
// chunk, the mod's chunks of that identity are merged as one group instead.
struct Twins {
  std::vector<Chunk*> original, mod, release;

  // Whether the mod's chunks are the original's, or the release's, one by one.
  bool ModLeftAlone(const std::function<bool(const Chunk& original, const Chunk& mod)>& unchanged) const;
  bool ReleaseHasModsChange(const std::function<bool(const Chunk& release, const Chunk& mod)>& hasChange) const;
};

// The group is merged at the mod's first twin (`n`); the others do nothing.
// A group the mod left alone needs nothing, and one the release already
// holds is a WARN line. Any other change cannot be told apart from its twins:
// one FAIL line names the group, with how many each listing holds, and every
// twin of the mod goes to the reject file. The release's twins stay as they are.
void MergeTwins(const Twins& twins, const Chunk& n, std::string_view label, Report& report,
                const std::function<bool(const Chunk& original, const Chunk& mod)>& unchanged,
                const std::function<bool(const Chunk& release, const Chunk& mod)>& hasChange);
