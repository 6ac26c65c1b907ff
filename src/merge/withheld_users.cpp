#include "merge/withheld_users.h"

#include <functional>
#include <vector>

#include "listing/class_comparison.h"
#include "listing/copy_chunk.h"
#include "merge/compiler_names.h"
#include "merge/member_label.h"
#include "merge/merge_class.h"

namespace {

// Rounds of trial merges at most; each round that continues withholds at
// least one more chunk.
constexpr int kMaxRounds = 16;

bool HoldsCompilerNamed(const ClassChunk& cls) {
  for (const Chunk* child = cls.first; child; child = child->next) {
    if (!IsMember(child->Kind())) continue;
    if (IsCompilerGeneratedName(DeclaredName(*child))) return true;
    if (child->Kind() == ChunkKind::Class && HoldsCompilerNamed(static_cast<const ClassChunk&>(*child))) return true;
  }
  return false;
}

bool IsWithin(const Chunk& chunk, const Chunk& container) {
  for (const Chunk* at = &chunk; at; at = at->parent) {
    if (at == &container) return true;
  }
  return false;
}

// A chunk of the mod as references name it.
NameChange ReferenceTo(const Chunk& chunk) {
  return {ReferencePath(static_cast<const ClassChunk&>(*chunk.parent)), chunk.Kind() == ChunkKind::Class,
          std::string(DeclaredName(chunk)), {}};
}

// A thing of the mod that a trial merge rejected, as references name it.
struct Uncarried {
  const Chunk* chunk;
  NameChange reference;
  std::string label;
};

std::vector<Uncarried> CompilerNamedRejects(const Report& trial) {
  std::vector<Uncarried> rejected;
  for (const Chunk* chunk : trial.rejected) {
    std::string_view name = DeclaredName(*chunk);
    if (!IsCompilerGeneratedName(name) || !chunk->parent || chunk->parent->Kind() != ChunkKind::Class) continue;
    rejected.push_back({chunk, ReferenceTo(*chunk), MemberLabel(*chunk)});
  }
  return rejected;
}

bool IsCode(const Chunk& chunk) {
  return chunk.Kind() == ChunkKind::Method || chunk.Kind() == ChunkKind::Property || chunk.Kind() == ChunkKind::Event;
}

// Visits the methods, properties and events of a class and its nested
// classes.
void ForEachCode(const ClassChunk& cls, const std::function<void(const Chunk&)>& visit) {
  for (const Chunk* child = cls.first; child; child = child->next) {
    if (child->Kind() == ChunkKind::Class) {
      ForEachCode(static_cast<const ClassChunk&>(*child), visit);
    } else if (IsCode(*child)) {
      visit(*child);
    }
  }
}

}  // namespace

void WithheldUsers::Find(const ClassChunk* a, const ClassChunk& b, const ClassChunk& c, const MergeOptions& options) {
  if (!HoldsCompilerNamed(b)) return;
  MergeOptions trialOptions = options;
  trialOptions.withheldUsers = this;
  for (int round = 0; round < kMaxRounds; ++round) {
    std::unique_ptr<Chunk> trialClass = CopyChunk(c);
    // At the release's depth, so that nested classes pair as they do there.
    trialClass->parent = c.parent;
    Report trial;
    ClassComparison comparison;
    // The merge only reads the mod's class.
    MergeClass(a, const_cast<ClassChunk&>(b), static_cast<ClassChunk*>(trialClass.get()), trial, comparison,
               trialOptions);
    bool users = WithholdUsers(trial);
    bool orphans = !withheld_.empty() && WithholdOrphans(b, trial);
    if (!users && !orphans) return;
  }
}

bool WithheldUsers::WithholdUsers(const Report& trial) {
  std::vector<Uncarried> uncarried = CompilerNamedRejects(trial);
  bool withheldMore = false;
  for (const CarriedChunk& carried : trial.carried) {
    if (!IsCode(*carried.mod)) continue;
    for (const Uncarried& thing : uncarried) {
      if (IsWithin(*carried.mod, *thing.chunk) || !Mentions(*carried.mod, thing.reference)) continue;
      withheld_.emplace(carried.mod, Reason{false, thing.label});
      withheldMore = true;
      break;
    }
  }
  return withheldMore;
}

bool WithheldUsers::WithholdOrphans(const ClassChunk& b, const Report& trial) {
  bool withheldMore = false;
  for (const CarriedChunk& carried : trial.carried) {
    const Chunk& thing = *carried.mod;
    if (!carried.added || !IsCompilerGeneratedName(DeclaredName(thing))) continue;
    NameChange reference = ReferenceTo(thing);
    // Only a thing that withheld code uses is looked for in the whole class.
    bool usedByWithheld = false;
    for (const auto& [user, reason] : withheld_) usedByWithheld = usedByWithheld || Mentions(*user, reference);
    if (!usedByWithheld) continue;
    const Chunk* firstUser = nullptr;
    bool allWithheld = true;
    ForEachCode(b, [&](const Chunk& user) {
      if (!allWithheld || IsWithin(user, thing) || !Mentions(user, reference)) return;
      if (!firstUser) firstUser = &user;
      allWithheld = withheld_.contains(&user);
    });
    if (!firstUser || !allWithheld) continue;
    withheld_.emplace(&thing, Reason{true, MemberLabel(*firstUser)});
    withheldMore = true;
  }
  return withheldMore;
}

const WithheldUsers::Reason* WithheldUsers::Withheld(const Chunk& modChunk) const {
  auto found = withheld_.find(&modChunk);
  return found == withheld_.end() ? nullptr : &found->second;
}
