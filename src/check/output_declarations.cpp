#include "check/output_declarations.h"

#include <array>

#include "check/declared_member.h"
#include "check/il_words.h"
#include "listing/field_chunk.h"
#include "listing/method_chunk.h"

namespace {

// How many base classes a lookup follows at most: a listing whose classes
// extend each other in a circle still ends.
constexpr int kMaxBaseClasses = 256;

// The members that every class has from System.Object (constructors are
// not inherited).
bool IsObjectMember(std::string_view name) {
  static constexpr std::array<std::string_view, 7> kMembers{
      "Equals", "GetHashCode", "GetType", "ToString", "Finalize", "MemberwiseClone", "ReferenceEquals"};
  for (std::string_view member : kMembers) {
    if (name == member) return true;
  }
  return false;
}

// Constructors belong to their own class only: a base class's does not
// construct the derived one.
bool IsConstructor(std::string_view name) { return name == ".ctor" || name == ".cctor"; }

}  // namespace

OutputDeclarations::OutputDeclarations(const DocumentChunk& output) {
  for (const Chunk* chunk = output.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() != ChunkKind::Class) continue;
    const auto& type = static_cast<const ClassChunk&>(*chunk);
    types_[ClassName(type)].classes.push_back(&type);
  }
}

OutputDeclarations::~OutputDeclarations() = default;

OutputDeclarations::Type* OutputDeclarations::Find(std::string_view name, Answer& answer) {
  answer = Answer::Missing;
  std::string path;
  Type* type = nullptr;
  for (std::string_view part : SplitTopLevel(name, '/')) {
    if (type) {
      Read(*type, path);
      if (type->unreadable) {
        answer = Answer::Unknown;
        return nullptr;
      }
      path += '/';
    }
    path += part;
    auto found = types_.find(path);
    if (found == types_.end()) return nullptr;
    type = &found->second;
  }
  return type;
}

void OutputDeclarations::Read(Type& type, const std::string& name) {
  if (type.read) return;
  type.read = true;
  for (const ClassChunk* declared : type.classes) {
    const ClassChunk* body = declared;
    if (declared->bodyDropped || declared->writtenAsBytes) {
      if (declared->listingBytes.empty()) {
        type.unreadable = true;
        continue;
      }
      auto copy = std::make_unique<ClassChunk>();
      copy->parent = declared->parent;
      copy->ReadAgain(declared->listingBytes);
      body = copy.get();
      readAgain_.push_back(std::move(copy));
    }
    ReadClass(type, name, *body);
  }
}

void OutputDeclarations::ReadClass(Type& type, const std::string& name, const ClassChunk& body) {
  if (type.base == Base::None && body.extendsText.present()) {
    std::vector<std::string_view> words = TopLevelWords(body.extendsText.view());
    for (size_t i = 0; i + 1 < words.size(); ++i) {
      if (words[i] != "extends") continue;
      std::string_view base = words[i + 1];
      if ((base == "class" || base == "valuetype") && i + 2 < words.size()) base = words[i + 2];
      if (base.starts_with('[')) {
        std::string_view unqualified = base.substr(base.find(']') + 1);
        bool objectLike = unqualified == "System.Object" || unqualified == "System.ValueType";
        type.base = objectLike ? Base::ObjectLike : Base::OtherAssembly;
      } else {
        type.base = Base::Own;
        type.baseName = DefinitionName(base);
      }
      break;
    }
  }
  for (const Chunk* child = body.first; child; child = child->next) {
    switch (child->Kind()) {
      case ChunkKind::Method: {
        auto method = ReadMethodDeclaration(static_cast<const MethodChunk&>(*child).rawSignature.view());
        if (!method) {
          type.unreadable = true;
        } else {
          type.methodNames.insert(method->name);
          if (method->parameters) {
            type.methods.insert(method->name + "(" + *method->parameters + ")");
          } else {
            type.uncertainMethodNames.insert(method->name);
          }
        }
        break;
      }
      case ChunkKind::Field:
        type.fields.insert(FieldName(static_cast<const FieldChunk&>(*child)));
        break;
      case ChunkKind::Class: {
        const auto& nested = static_cast<const ClassChunk&>(*child);
        types_[name + "/" + ClassName(nested)].classes.push_back(&nested);
        break;
      }
      case ChunkKind::UnchangedRun:
        type.unreadable = true;
        break;
      default:
        break;
    }
  }
}

OutputDeclarations::Answer OutputDeclarations::Declares(const Type& type, const CodeReference& reference) const {
  if (type.unreadable) return Answer::Unknown;
  if (reference.kind == CodeReference::Kind::Field) {
    return type.fields.contains(reference.name) ? Answer::Found : Answer::Missing;
  }
  if (!reference.parameters) return type.methodNames.contains(reference.name) ? Answer::Found : Answer::Missing;
  if (type.methods.contains(reference.name + "(" + *reference.parameters + ")")) return Answer::Found;
  return type.uncertainMethodNames.contains(reference.name) ? Answer::Unknown : Answer::Missing;
}

OutputDeclarations::Answer OutputDeclarations::Resolve(const CodeReference& reference) {
  Answer answer;
  std::string name = reference.type;
  Type* type = Find(name, answer);
  if (!type || reference.kind == CodeReference::Kind::Type) return type ? Answer::Found : answer;
  for (int step = 0; step < kMaxBaseClasses; ++step) {
    Read(*type, name);
    Answer declared = Declares(*type, reference);
    if (declared != Answer::Missing || IsConstructor(reference.name)) return declared;
    switch (type->base) {
      case Base::None:
        return Answer::Missing;
      case Base::ObjectLike:
        return IsObjectMember(reference.name) ? Answer::Found : Answer::Missing;
      case Base::OtherAssembly:
        return Answer::Unknown;
      case Base::Own:
        name = type->baseName;
        type = Find(name, answer);
        // A base class that the output lacks is a fault of its own.
        if (!type) return Answer::Unknown;
        break;
    }
  }
  return Answer::Unknown;
}
