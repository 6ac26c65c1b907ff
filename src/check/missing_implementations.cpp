#include "check/missing_implementations.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "check/declared_member.h"
#include "check/il_words.h"
#include "listing/class_chunk.h"
#include "listing/method_chunk.h"
#include "merge/member_label.h"

namespace {

// How many base classes a class is followed through at most: classes that
// extend each other in a circle still end.
constexpr int kMaxBaseClasses = 256;

void AddClassAndNested(const ClassChunk& type, std::unordered_set<const ClassChunk*>& seen,
                       std::vector<const ClassChunk*>& classes) {
  if (!seen.insert(&type).second) return;
  classes.push_back(&type);
  for (const Chunk* child = type.first; child; child = child->next) {
    if (child->Kind() == ChunkKind::Class) AddClassAndNested(static_cast<const ClassChunk&>(*child), seen, classes);
  }
}

// The output's classes that the run carried whole or gave carried members,
// in the order carried.
std::vector<const ClassChunk*> ClassesCarriedInto(const Report& report) {
  std::unordered_set<const ClassChunk*> seen;
  std::vector<const ClassChunk*> classes;
  for (const CarriedChunk& carried : report.carried) {
    const Chunk& output = *carried.output;
    if (output.Kind() == ChunkKind::Class) {
      AddClassAndNested(static_cast<const ClassChunk&>(output), seen, classes);
    } else if (output.parent && output.parent->Kind() == ChunkKind::Class) {
      const auto& owner = static_cast<const ClassChunk&>(*output.parent);
      if (seen.insert(&owner).second) classes.push_back(&owner);
    }
  }
  return classes;
}

std::optional<std::string> MethodName(const MethodChunk& method) {
  auto written = MethodNameAsWritten(method.rawSignature.view());
  if (!written) return std::nullopt;
  return DefinitionName(*written);
}

bool IsAbstract(const MethodChunk& method) {
  std::string_view signature = method.rawSignature.view();
  return MethodHasWord(signature, "abstract") && !MethodHasWord(signature, "static");
}

// What a class and its base classes implement, and its abstract base
// classes.
struct Implementations {
  std::unordered_set<std::string> names;
  std::vector<const ClassChunk*> abstractBases;
};

void AddImplemented(const ClassChunk& type, Implementations& found) {
  for (const Chunk* child = type.first; child; child = child->next) {
    if (child->Kind() != ChunkKind::Method) continue;
    const auto& method = static_cast<const MethodChunk&>(*child);
    if (!IsAbstract(method)) {
      if (auto name = MethodName(method)) found.names.insert(std::move(*name));
    }
    ForEachOverride(method, [&](const CodeReference& reference) { found.names.insert(reference.name); });
  }
}

// None when a base class is not the output's own or not declared: what it
// implements is not known.
std::optional<Implementations> ReadImplementations(const ClassChunk& type, OutputDeclarations& output) {
  Implementations found;
  std::vector<const ClassChunk*> level{&type};
  for (int step = 0; step < kMaxBaseClasses; ++step) {
    for (const ClassChunk* declared : level) {
      AddImplemented(*declared, found);
      if (declared != &type && ClassHasWord(*declared, "abstract")) found.abstractBases.push_back(declared);
    }
    BaseClass base = ReadBaseClass(level.front()->extendsText.view());
    switch (base.kind) {
      case BaseClass::Kind::None:
      case BaseClass::Kind::ObjectLike:
        return found;
      case BaseClass::Kind::OtherAssembly:
        return std::nullopt;
      case BaseClass::Kind::Own: {
        const std::vector<const ClassChunk*>* classes = output.Classes(base.name);
        if (!classes) return std::nullopt;
        level = *classes;
        break;
      }
    }
  }
  return std::nullopt;
}

void ReportLacking(const ClassChunk& type, const ClassChunk& declarer, const Implementations& found,
                   std::unordered_set<std::string>& named, Report& report) {
  std::string declarerName = ClassPath(declarer);
  for (const Chunk* child = declarer.first; child; child = child->next) {
    if (child->Kind() != ChunkKind::Method) continue;
    const auto& method = static_cast<const MethodChunk&>(*child);
    if (!IsAbstract(method)) continue;
    auto name = MethodName(method);
    if (!name || found.names.contains(*name) || !named.insert(*name + ' ' + declarerName).second) continue;
    report.Log({"FAIL: ", MemberLabel(type), " lacks ", *name, ", which ", declarerName, " declares in the new release!\r\n"});
    ++report.failedCount;
  }
}

}  // namespace

void ReportMissingImplementations(OutputDeclarations& output, Report& report) {
  for (const ClassChunk* type : ClassesCarriedInto(report)) {
    if (ClassHasWord(*type, "interface") || ClassHasWord(*type, "abstract")) continue;
    std::vector<std::string> interfaces = OwnInterfaces(type->extendsText.view());
    auto found = ReadImplementations(*type, output);
    if (!found) continue;
    std::unordered_set<std::string> named;
    for (const std::string& name : interfaces) {
      const std::vector<const ClassChunk*>* classes = output.Classes(name);
      if (!classes) continue;
      for (const ClassChunk* declared : *classes) {
        if (ClassHasWord(*declared, "interface")) ReportLacking(*type, *declared, *found, named, report);
      }
    }
    for (const ClassChunk* base : found->abstractBases) ReportLacking(*type, *base, *found, named, report);
  }
}
