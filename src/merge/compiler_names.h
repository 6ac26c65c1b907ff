#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "listing/class_chunk.h"
#include "merge/report.h"

// A C# compiler names what it generates by position ('<>f__am$cache0',
// '<Damage>m__0', '<X>c__Iterator3', '<>c__DisplayClass3_0', ...), so the
// same such name in the mod and in the new release says nothing about the two
// being one thing. A member or nested class of the mod with such a name that
// the original lacks and the release has is a clash unless the release's is
// the mod's own: equal to it, and used by the release's counterparts of the
// mod's code that uses it (as after an earlier graft of this mod).
// A field that all three have is a clash too when the mod's new code names
// it, the mod gave the name to another thing than the original had it for,
// the release changed the field or the code storing it, and the release's
// is not the mod's thing. A field is told apart by its
// declaration and by the code that stores it: a lambda's cache field is
// declared alike whatever lambda it caches. (A method of the same name is
// told apart by its body, and the usual three-way rules hold for it.)

// Whether a member or class name is the compiler's: it begins with "'<".
bool IsCompilerGeneratedName(std::string_view name);

// The name a member or nested class declares, as references write it after
// "::" or "/": a field's name, a class's name without its generic
// parameters, a method's, property's or event's from its end comment.
std::string_view DeclaredName(const Chunk& member);

// A new name for one member or nested class of the mod.
struct NameChange {
  // The path of its class as references write it: "Player",
  // "Box`1/'<Twice>c__Iterator0'" (generic parameters left out).
  std::string ownerPath;
  bool nestedClass = false;
  std::string oldName;
  std::string newName;
};

// The path of a class as references write it: its enclosing classes' names
// and its own, joined by "/", generic parameters left out.
std::string ReferencePath(const ClassChunk& cls);

// Whether a chunk's texts refer to the thing of `change.oldName` (the new
// name is not looked at).
bool Mentions(const Chunk& chunk, const NameChange& change);

// `text` with every reference to the renamed thing renamed: a member's
// "<ownerPath>[<generic arguments>]::<oldName>", a nested class's
// "<ownerPath>/<oldName>". References to a thing of that name in another
// class stay as they are. Answers whether anything was renamed.
bool RenameReferences(std::string& text, const NameChange& change);

// The clashing members and nested classes of the mod found in one top-level
// class, and (with --carry-new) the new names they were given.
class CompilerNameClashes {
 public:
  // Whether a chunk of the mod clashes and was not renamed.
  bool Contains(const Chunk& modChunk) const { return clashing_.count(&modChunk) != 0; }

  // Finds the clashes of the mod's class `b` (with its original `a` and its
  // release `c`, either may be null). With `rename`, gives each a name that
  // neither listing uses for another thing, the same on every run, and
  // renames it and every reference to it in b's tree, in place.
  void Find(const ClassChunk* a, ClassChunk& b, const ClassChunk* c, bool rename);
  // After the merge: a WARN line for each renamed thing that the merge put
  // into the release under its new name.
  void ReportCarried(Report& report) const;

 private:
  struct Clash {
    Chunk* mod;
    const Chunk* release;
    // Null when the original lacks it.
    const Chunk* original;
    ClassChunk* modClass;
    const ClassChunk* releaseClass;
    std::string label;
    NameChange change;
    bool releaseHadNewName = false;
  };

  void Collect(const ClassChunk* a, ClassChunk& b, const ClassChunk* c, const std::string& ownerPath);
  bool SharedWithRelease(const Clash& clash, ClassChunk& topB, const ClassChunk& topC) const;
  bool TakenFromOriginal(const Clash& clash, const ClassChunk& topA, ClassChunk& topB, const ClassChunk& topC) const;
  void ChooseNewNames();
  bool ReleaseHoldsRenamed(const Clash& clash) const;
  void RenameInPlace(ClassChunk& topB);

  std::vector<Clash> clashes_;
  std::unordered_set<const Chunk*> clashing_;
};
