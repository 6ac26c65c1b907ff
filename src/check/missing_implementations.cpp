#include "check/missing_implementations.h"

#include <optional>
#include <string>
#include <unordered_map>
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

std::optional<std::string> DefinitionNameOf(const MethodChunk& method) {
  auto written = MethodNameAsWritten(method.rawSignature.view());
  if (!written) return std::nullopt;
  return DefinitionName(*written);
}

bool IsAbstract(const MethodChunk& method) {
  std::string_view signature = method.rawSignature.view();
  return MethodHasWord(signature, "abstract") && !MethodHasWord(signature, "static");
}

// What classes implement and declare abstract, read once per class: a base
// class is asked about for each class that extends it.
class Implementations {
 public:
  explicit Implementations(OutputDeclarations& output) : output_(output) {}

  void Judge(const ClassChunk& type, Report& report) {
    if (ClassHasWord(type, "interface") || ClassHasWord(type, "abstract")) return;
    auto chain = Chain(type);
    if (!chain) return;
    std::vector<const ClassChunk*> declarers;
    for (const std::string& name : OwnInterfaces(type.extendsText.view())) {
      if (const std::vector<const ClassChunk*>* classes = output_.Classes(name)) {
        for (const ClassChunk* declared : *classes) {
          if (ClassHasWord(*declared, "interface")) declarers.push_back(declared);
        }
      }
    }
    for (const ClassChunk* base : *chain) {
      if (base != &type && ClassHasWord(*base, "abstract")) declarers.push_back(base);
    }
    std::unordered_set<std::string> named;
    for (const ClassChunk* declarer : declarers) {
      std::string declarerName = ClassPath(*declarer);
      for (const std::string& name : AbstractOf(*declarer)) {
        if (Implemented(*chain, name) || !named.insert(name + ' ' + declarerName).second) continue;
        report.Log({"FAIL: ", MemberLabel(type), " lacks ", name, ", which ", declarerName,
                    " declares in the new release!\r\n"});
        ++report.failedCount;
      }
    }
  }

 private:
  // The class and its base classes; none when a base class is not the
  // output's own or not declared: what it implements is not known.
  std::optional<std::vector<const ClassChunk*>> Chain(const ClassChunk& type) {
    std::vector<const ClassChunk*> chain{&type};
    const ClassChunk* level = &type;
    for (int step = 0; step < kMaxBaseClasses; ++step) {
      BaseClass base = ReadBaseClass(level->extendsText.view());
      switch (base.kind) {
        case BaseClass::Kind::None:
        case BaseClass::Kind::ObjectLike:
          return chain;
        case BaseClass::Kind::OtherAssembly:
          return std::nullopt;
        case BaseClass::Kind::Own: {
          const std::vector<const ClassChunk*>* classes = output_.Classes(base.name);
          if (!classes) return std::nullopt;
          chain.insert(chain.end(), classes->begin(), classes->end());
          level = classes->front();
          break;
        }
      }
    }
    return std::nullopt;
  }

  bool Implemented(const std::vector<const ClassChunk*>& chain, const std::string& name) {
    for (const ClassChunk* type : chain) {
      if (NamesOf(*type).contains(name)) return true;
    }
    return false;
  }

  // The names of a class's methods that are not abstract, and those that
  // its ".override" lines name.
  const std::unordered_set<std::string>& NamesOf(const ClassChunk& type) {
    auto [found, added] = names_.try_emplace(&type);
    // A named reference, not the structured binding: the lambda below uses it.
    std::unordered_set<std::string>& names = found->second;
    if (!added) return names;
    for (const Chunk* child = type.first; child; child = child->next) {
      if (child->Kind() != ChunkKind::Method) continue;
      const auto& method = static_cast<const MethodChunk&>(*child);
      if (!IsAbstract(method)) {
        if (auto name = DefinitionNameOf(method)) names.insert(std::move(*name));
      }
      ForEachOverride(method, [&names](const CodeReference& reference) { names.insert(reference.name); });
    }
    return names;
  }

  const std::vector<std::string>& AbstractOf(const ClassChunk& type) {
    auto [found, added] = abstract_.try_emplace(&type);
    if (!added) return found->second;
    for (const Chunk* child = type.first; child; child = child->next) {
      if (child->Kind() != ChunkKind::Method || !IsAbstract(static_cast<const MethodChunk&>(*child))) continue;
      if (auto name = DefinitionNameOf(static_cast<const MethodChunk&>(*child))) found->second.push_back(std::move(*name));
    }
    return found->second;
  }

  OutputDeclarations& output_;
  std::unordered_map<const ClassChunk*, std::unordered_set<std::string>> names_;
  std::unordered_map<const ClassChunk*, std::vector<std::string>> abstract_;
};

}  // namespace

void ReportMissingImplementations(OutputDeclarations& output, Report& report) {
  Implementations implementations(output);
  for (const ClassChunk* type : ClassesCarriedInto(report)) implementations.Judge(*type, report);
}
