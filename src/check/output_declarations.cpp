#include "check/output_declarations.h"

#include <array>

#include "check/class_scan.h"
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
    auto plain = PlainClassName(type.name.view());
    topLevel_.emplace(plain ? *plain : std::string_view(readNames_.emplace_back(ClassName(type))), &type);
  }
}

OutputDeclarations::~OutputDeclarations() = default;

std::string_view OutputDeclarations::NameView(std::string_view written) {
  if (written.find_first_of("'<") == std::string_view::npos) return written;
  return readNames_.emplace_back(DefinitionName(written));
}

OutputDeclarations::Type& OutputDeclarations::TopLevel(const std::string& name) {
  auto [found, added] = types_.try_emplace(name);
  if (added) {
    auto [begin, end] = topLevel_.equal_range(name);
    for (auto it = begin; it != end; ++it) found->second.classes.push_back(it->second);
  }
  return found->second;
}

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
    if (!type) {
      type = &TopLevel(path);
      if (type->classes.empty()) return nullptr;
      continue;
    }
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
    if (!declared->bodyDropped && !declared->writtenAsBytes) {
      ReadClass(type, name, *declared);
    } else if (declared->listingBytes.empty()) {
      type.unreadable = true;
    } else {
      ReadClassBytes(type, name, declared->listingBytes, 2 * static_cast<size_t>(declared->Depth()));
    }
  }
  for (auto [bytes, column] : type.classBytes) ReadClassBytes(type, name, bytes, column);
}

void OutputDeclarations::SetBase(Type& type, std::string_view extendsText) {
  if (type.base != Base::None) return;
  std::vector<std::string_view> words = TopLevelWords(extendsText);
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
    return;
  }
}

void OutputDeclarations::AddMethod(Type& type, std::string_view signature) {
  auto name = MethodNameAsWritten(signature);
  if (!name) {
    type.unreadable = true;
    return;
  }
  type.methods.emplace(NameView(*name), signature);
}

void OutputDeclarations::ReadClass(Type& type, const std::string& name, const ClassChunk& body) {
  SetBase(type, body.extendsText.view());
  for (const Chunk* child = body.first; child; child = child->next) {
    switch (child->Kind()) {
      case ChunkKind::Method:
        AddMethod(type, static_cast<const MethodChunk&>(*child).rawSignature.view());
        break;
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

void OutputDeclarations::ReadClassBytes(Type& type, const std::string& name, std::string_view bytes, size_t column) {
  ScannedClass scanned = ScanClass(bytes, column);
  SetBase(type, scanned.extendsText);
  for (std::string_view signature : scanned.methodSignatures) AddMethod(type, signature);
  for (std::string_view line : scanned.fieldLines) type.fields.insert(FieldName(line));
  for (std::string_view nested : scanned.nestedClasses) {
    ScannedClass header = ScanClass(nested.substr(0, nested.find('\n') + 1), column + 2);
    types_[name + "/" + ClassName(header.header)].classBytes.emplace_back(nested, column + 2);
  }
}

OutputDeclarations::Answer OutputDeclarations::Declares(const Type& type, const CodeReference& reference) const {
  if (type.unreadable) return Answer::Unknown;
  if (reference.kind == CodeReference::Kind::Field) {
    return type.fields.contains(reference.name) ? Answer::Found : Answer::Missing;
  }
  auto [begin, end] = type.methods.equal_range(reference.name);
  if (begin == end || !reference.parameters) return begin == end ? Answer::Missing : Answer::Found;
  Answer answer = Answer::Missing;
  for (auto it = begin; it != end; ++it) {
    auto declared = ReadMethodDeclaration(it->second);
    if (!declared || !declared->parameters) {
      answer = Answer::Unknown;
    } else if (*declared->parameters == *reference.parameters) {
      return Answer::Found;
    }
  }
  return answer;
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
