#include "check/calls_made_virtual.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "check/declared_member.h"
#include "merge/member_label.h"

namespace {

bool Overridable(std::string_view signature) {
  return MethodHasWord(signature, "virtual") && !MethodHasWord(signature, "final") &&
         !MethodHasWord(signature, "static");
}

std::string CallKey(const CodeReference& call) { return call.Label() + '(' + call.parameters.value_or(""); }

class CallsMadeVirtual {
 public:
  CallsMadeVirtual(OutputDeclarations& output, const DocumentChunk& original)
      : output_(output), originalListing_(original) {}

  // Whether the direct call runs past overrides that the original could
  // not have.
  bool MadeVirtual(const CodeReference& call) {
    auto [known, added] = answers_.try_emplace(CallKey(call), false);
    if (!added) return known->second;
    auto now = output_.FindMethod(call);
    if (!now || now->sealedType || !Overridable(now->signature)) return false;
    if (!original_) original_.emplace(originalListing_);
    auto before = original_->FindMethod(call);
    known->second = before && !Overridable(before->signature);
    return known->second;
  }

 private:
  OutputDeclarations& output_;
  const DocumentChunk& originalListing_;
  // Read only when a call gets this far.
  std::optional<OutputDeclarations> original_;
  std::unordered_map<std::string, bool> answers_;
};

// The direct calls that the chunk's code makes, by member.
std::vector<std::pair<const Chunk*, CodeReference>> DirectCalls(const Chunk& chunk) {
  std::vector<std::pair<const Chunk*, CodeReference>> calls;
  ForEachMemberReference(chunk, [&](const Chunk& from, const CodeReference& reference) {
    if (reference.direct && reference.parameters) calls.emplace_back(&from, reference);
  });
  return calls;
}

}  // namespace

void ReportCallsMadeVirtual(OutputDeclarations& output, const DocumentChunk& original, Report& report) {
  CallsMadeVirtual calls(output, original);
  for (const CarriedChunk& carried : report.carried) {
    std::vector<std::pair<const Chunk*, CodeReference>> found;
    std::unordered_set<std::string> named;
    for (auto& [from, call] : DirectCalls(*carried.output)) {
      if (calls.MadeVirtual(call) && named.insert(MemberLabel(*from) + ' ' + CallKey(call)).second) {
        found.emplace_back(from, std::move(call));
      }
    }
    if (found.empty()) continue;
    // A body merged with the release's holds the release's lines too: only
    // the calls that the mod's own code makes are the mod's.
    std::unordered_set<std::string> modCalls;
    for (const auto& [from, call] : DirectCalls(*carried.mod)) modCalls.insert(CallKey(call));
    for (const auto& [from, call] : found) {
      if (!modCalls.contains(CallKey(call))) continue;
      report.Log({"FAIL: ", MemberLabel(*from), " calls ", call.Label(), " directly, which the new release made virtual!\r\n"});
      ++report.failedCount;
    }
  }
}
