#include "check/calls_made_virtual.h"

#include "check/declared_member.h"
#include "listing/method_chunk.h"
#include "merge/member_label.h"

namespace {

bool Overridable(std::string_view signature) {
  return MethodHasWord(signature, "virtual") && !MethodHasWord(signature, "final") &&
         !MethodHasWord(signature, "static");
}

std::string CallKey(const CodeReference& call) { return call.Label() + '(' + call.parameters.value_or(""); }

}  // namespace

CallsMadeVirtual::CallsMadeVirtual(OutputDeclarations& output, const DocumentChunk& original, const Report& report)
    : output_(output), originalListing_(original), report_(report) {}

bool CallsMadeVirtual::CarriedFromMod(std::string_view signature) {
  if (!carriedSignatures_) {
    carriedSignatures_.emplace();
    for (const CarriedChunk& carried : report_.carried) {
      if (carried.output->Kind() == ChunkKind::Method) {
        carriedSignatures_->insert(static_cast<const MethodChunk&>(*carried.output).rawSignature.view().data());
      }
    }
  }
  return carriedSignatures_->contains(signature.data());
}

bool CallsMadeVirtual::MadeVirtual(const CodeReference& call) {
  auto [known, added] = answers_.try_emplace(CallKey(call), false);
  if (!added) return known->second;
  auto now = output_.FindMethod(call);
  // A method that the mod made overridable itself is the mod's change.
  if (!now || now->sealedType || !Overridable(now->signature) || CarriedFromMod(now->signature)) return false;
  if (!original_) original_.emplace(originalListing_);
  auto before = original_->FindMethod(call);
  known->second = before && !Overridable(before->signature);
  return known->second;
}

void CallsMadeVirtual::Note(const Chunk& from, const CodeReference& reference) {
  if (!reference.direct || !reference.parameters || !MadeVirtual(reference)) return;
  if (named_.insert(MemberLabel(from) + ' ' + CallKey(reference)).second) found_.emplace_back(&from, reference);
}

void CallsMadeVirtual::ReportFor(const CarriedChunk& carried, Report& report) {
  if (found_.empty()) return;
  // A body merged with the release's holds the release's lines too: only
  // the calls that the mod's own code makes are the mod's.
  std::unordered_set<std::string> modCalls;
  ForEachMemberReference(*carried.mod, [&](const Chunk&, const CodeReference& reference) {
    if (reference.direct) modCalls.insert(CallKey(reference));
  });
  for (const auto& [from, call] : found_) {
    if (!modCalls.contains(CallKey(call))) continue;
    report.Log({"FAIL: ", MemberLabel(*from), " calls ", call.Label(), " directly, which the new release made virtual!\r\n"});
    ++report.failedCount;
  }
  found_.clear();
  named_.clear();
}
