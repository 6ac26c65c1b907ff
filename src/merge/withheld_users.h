#pragma once

#include <string>
#include <unordered_map>

#include "listing/class_chunk.h"
#include "merge/merge_options.h"
#include "merge/report.h"

// A compiler-named member or nested class of the mod (a lambda's cache field,
// a string switch's map, a closure class) that the run does not carry, as
// when it collides with the release's thing of that name, leaves the mod's
// code that uses it pointing at the release's thing, or at nothing: that
// code would assemble and do the wrong thing. Such code is not carried
// either, and the release's member stays as it is. Nor is a compiler-named
// member or class that the mod added for code of its own that is not
// carried (a lambda's body): it would be of no use, and a second run over
// the output would take it for the release's.
class WithheldUsers {
 public:
  // Finds the users by merging the mod's class `b` into a copy of the
  // release's `c` with a report of its own, again after each round that
  // withholds more (a withheld user may be compiler-named itself, or the
  // anchor of a new member), until nothing more is withheld. Only classes
  // that hold a compiler-named member or nested class are tried.
  void Find(const ClassChunk* a, const ClassChunk& b, const ClassChunk& c, const MergeOptions& options);

  struct Reason {
    // The chunk is withheld as the only user's thing, not as a user.
    bool onlyUser;
    // The label of the thing it uses, or of its one user.
    std::string label;
  };
  // Why the mod's chunk is withheld, or null when it is not.
  const Reason* Withheld(const Chunk& modChunk) const;

 private:
  bool WithholdUsers(const Report& trial);
  bool WithholdOrphans(const ClassChunk& b, const Report& trial);

  std::unordered_map<const Chunk*, Reason> withheld_;
};
