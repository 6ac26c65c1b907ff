#include "check/check_output.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "check/calls_made_virtual.h"
#include "check/changed_constants.h"
#include "check/declared_member.h"
#include "check/missing_implementations.h"
#include "check/output_declarations.h"
#include "listing/class_chunk.h"
#include "merge/member_label.h"

namespace {

// Reads the carried chunk's references once, for what does not resolve and
// for the direct calls.
void CheckReferences(const CarriedChunk& carried, OutputDeclarations& declarations, CallsMadeVirtual& calls,
                      Report& report) {
  const Chunk* member = nullptr;
  std::unordered_set<std::string> named;
  ForEachMemberReference(*carried.output, [&](const Chunk& from, const CodeReference& reference) {
    if (&from != member) {
      member = &from;
      named.clear();
    }
    calls.Note(from, reference);
    if (declarations.Resolve(reference) != OutputDeclarations::Answer::Missing) return;
    std::string label = reference.Label();
    if (!named.insert(label).second) return;
    report.Log({"FAIL: ", MemberLabel(from), " refers to ", label, ", which the output lacks!\r\n"});
    ++report.failedCount;
  });
  calls.ReportFor(carried, report);
}

// A member or class that the mod added and the run carried.
struct Addition {
  const Chunk* mod;
  CodeReference declared;
  bool usedByCarried = false;
  const Chunk* firstRejectedUser = nullptr;
};

// Whether `use` refers to the addition: its class or anything in it, the
// method of that signature, or, for a field, a store into it.
bool Uses(const CodeReference& use, const CodeReference& declared) {
  if (declared.kind == CodeReference::Kind::Type) {
    return use.type == declared.type || use.type.starts_with(declared.type + "/");
  }
  if (use.kind != declared.kind || use.type != declared.type || use.name != declared.name) return false;
  if (declared.kind == CodeReference::Kind::Field) return use.writes;
  return !use.parameters || !declared.parameters || *use.parameters == *declared.parameters;
}

bool IsWithin(const Chunk& chunk, const Chunk& container) {
  for (const Chunk* at = &chunk; at; at = at->parent) {
    if (at == &container) return true;
  }
  return false;
}

class AdditionUses {
 public:
  explicit AdditionUses(const Report& report) {
    for (const CarriedChunk& carried : report.carried) {
      if (!carried.added) continue;
      auto declared = DeclaredAs(*carried.mod);
      if (!declared) continue;
      // A class is found under its outermost name, which its members' uses
      // share.
      std::string key = declared->kind == CodeReference::Kind::Type ? Outermost(declared->type) : declared->Label();
      byKey_.emplace(key, additions_.size());
      additions_.push_back({carried.mod, std::move(*declared)});
    }
  }

  bool empty() const { return additions_.empty(); }

  // Notes the uses that the chunk's code makes, by a carried or a rejected
  // chunk of the mod.
  void Note(const Chunk& chunk, bool carried) {
    ForEachMemberReference(chunk, [&](const Chunk& from, const CodeReference& use) {
      for (const std::string& key : {use.Label(), Outermost(use.type)}) {
        auto [begin, end] = byKey_.equal_range(key);
        for (auto it = begin; it != end; ++it) {
          Addition& addition = additions_[it->second];
          if (!Uses(use, addition.declared) || IsWithin(from, *addition.mod)) continue;
          if (carried) {
            addition.usedByCarried = true;
          } else if (!addition.firstRejectedUser) {
            addition.firstRejectedUser = &from;
          }
        }
      }
    });
  }

  void ReportUnused(Report& report) const {
    for (const Addition& addition : additions_) {
      if (addition.usedByCarried || !addition.firstRejectedUser) continue;
      report.Log({"FAIL: ", MemberLabel(*addition.mod), " was carried, but ", MemberLabel(*addition.firstRejectedUser),
                  ", which uses it, was not!\r\n"});
      ++report.failedCount;
    }
  }

 private:
  static std::string Outermost(const std::string& type) { return type.substr(0, type.find('/')); }

  std::vector<Addition> additions_;
  std::unordered_multimap<std::string, size_t> byKey_;
};

}  // namespace

void CheckOutput(const DocumentChunk& original, const DocumentChunk& output, Report& report) {
  if (report.carried.empty()) return;
  OutputDeclarations declarations(output);
  CallsMadeVirtual calls(declarations, original, report);
  for (const CarriedChunk& carried : report.carried) CheckReferences(carried, declarations, calls, report);
  ReportMissingImplementations(declarations, report);
  ReportChangedConstants(original, output, report);

  AdditionUses uses(report);
  if (uses.empty()) return;
  for (const CarriedChunk& carried : report.carried) uses.Note(*carried.mod, true);
  for (const Chunk* rejected : report.rejected) uses.Note(*rejected, false);
  uses.ReportUnused(report);
}
