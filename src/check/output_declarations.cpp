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

// How many method lookups in one type look through its signatures that are
// not indexed before all of them are indexed: each such lookup searches
// every one of them for its name, so that many lookups into a large type
// would cost its size many times over.
constexpr int kPartialLookups = 16;

// The members that every class has from System.Object (constructors are
// not inherited).
bool IsObjectMember(std::string_view name) {
  // Resolve compares only the name with these, not the parameter types.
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

// Whether a method or class name as written needs reading (DefinitionName)
// to give its definition name.
bool NeedsReading(std::string_view written) {
  for (char c : written) {
    if (c == '\'' || c == '<') return true;
  }
  return false;
}

// What tells references apart for a lookup: kind, type, name and parameter
// types, the names preceded by their lengths, as a quoted name may hold any
// separator.
std::string AnswerKey(const CodeReference& reference) {
  std::string key = std::to_string(static_cast<int>(reference.kind));
  for (const std::string* name : {&reference.type, &reference.name}) {
    key += ' ';
    key += std::to_string(name->size());
    key += ':';
    key += *name;
  }
  // An unknown list adds nothing, while an empty one still adds '('. The two need separate keys,
  // as the first accepts any overload and the second only a method without parameters.
  if (reference.parameters) {
    key += '(';
    key += *reference.parameters;
  }
  return key;
}

}  // namespace

OutputDeclarations::OutputDeclarations(const DocumentChunk& output) {
  std::vector<const ClassChunk*> classes;
  for (const Chunk* chunk = output.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() == ChunkKind::Class) classes.push_back(static_cast<const ClassChunk*>(chunk));
  }
  topLevel_.reserve(classes.size());
  // Each header lies elsewhere in the listing, seldom in the cache: asking
  // for those a few classes ahead lets their reads overlap.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < classes.size(); ++i) {
    if (i + kAhead < classes.size()) __builtin_prefetch(classes[i + kAhead]->name.view().data());
    const ClassChunk& type = *classes[i];
    auto plain = PlainClassName(type.name.view());
    // The key is a view, so a name that had to be rebuilt needs a lasting home. A deque leaves its
    // strings in place when it grows; a vector would move them, and with short strings the
    // characters too.
    topLevel_.emplace(plain ? *plain : std::string_view(readNames_.emplace_back(ClassName(type))), &type);
  }
}

OutputDeclarations::~OutputDeclarations() = default;

std::string_view OutputDeclarations::NameView(std::string_view written) {
  if (!NeedsReading(written)) return written;
  return readNames_.emplace_back(DefinitionName(written));
}

OutputDeclarations::Type& OutputDeclarations::TopLevel(const std::string& name) {
  // A name that the listing lacks gets an entry as well, with no classes, which Find takes as
  // Missing.
  auto [found, added] = types_.try_emplace(name);
  if (added) {
    auto [begin, end] = topLevel_.equal_range(name);
    for (auto it = begin; it != end; ++it) found->second.classes.push_back(it->second);
  }
  return found->second;
}

OutputDeclarations::Type* OutputDeclarations::Find(std::string_view name, Reading reading, Answer& answer) {
  answer = Answer::Missing;
  std::string path;
  Type* type = nullptr;
  for (std::string_view part : SplitTopLevel(name, '/')) {
    if (type) {
      // For "Outer/Inner", the first part comes from TopLevel, and reading Outer then registers
      // "Outer/Inner" in types_ for the second. `type` stays valid while Read inserts there,
      // because unordered_map does not move its elements on a rehash. The last type of the path is
      // not read here; Resolve does that.
      Read(*type, path);
      // Indexing may be what finds a signature unreadable, so it has to come before the check of
      // `unreadable`.
      if (reading == Reading::Whole) IndexMethods(*type);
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
  for (const ClassChunk* declared : type.classes) ReadClass(type, name, *declared);
}

void OutputDeclarations::SetBase(Type& type, std::string_view extendsText) {
  if (type.base.kind == BaseClass::Kind::None) type.base = ReadBaseClass(extendsText);
}

void OutputDeclarations::AddMethod(Type& type, std::string_view signature) {
  auto name = MethodNameAsWritten(signature);
  if (!name) {
    // The method could have any name, so from here on no lookup in this type may say Missing.
    type.unreadable = true;
    return;
  }
  type.methods.emplace(NameView(*name), signature);
}

void OutputDeclarations::IndexMethods(Type& type) {
  for (std::string_view signature : type.unindexed) AddMethod(type, signature);
  // Each signature is in either `unindexed` or `methods`, so MethodsNamed, which looks in both,
  // gives none twice.
  type.unindexed.clear();
}

void OutputDeclarations::ReadClass(Type& type, const std::string& name, const ClassChunk& body) {
  SetBase(type, body.extendsText.view());
  type.sealed = type.sealed || ClassHasWord(body, "sealed");
  for (const Chunk* child = body.first; child; child = child->next) {
    switch (child->Kind()) {
      case ChunkKind::Method:
        type.unindexed.push_back(static_cast<const MethodChunk&>(*child).rawSignature.view());
        break;
      case ChunkKind::Field:
        type.fields.insert(FieldName(static_cast<const FieldChunk&>(*child)));
        break;
      case ChunkKind::Class: {
        const auto& nested = static_cast<const ClassChunk&>(*child);
        types_[name + "/" + ClassName(nested)].classes.push_back(&nested);
        break;
      }
      default:
        break;
    }
  }
}

std::optional<std::vector<std::string_view>> OutputDeclarations::MethodsNamed(Type& type, std::string_view name) {
  std::vector<std::string_view> signatures;
  auto [begin, end] = type.methods.equal_range(name);
  for (auto it = begin; it != end; ++it) signatures.push_back(it->second);
  for (std::string_view signature : type.unindexed) {
    // A cheap text search spares most signatures the parsing. It can hit too much: "Method1" is
    // also in "Method10(int32 x)", so the whole name is compared below.
    if (signature.find(name) == std::string_view::npos) continue;
    auto written = MethodNameAsWritten(signature);
    if (!written) return std::nullopt;
    if (NeedsReading(*written) ? DefinitionName(*written) == name : *written == name) signatures.push_back(signature);
  }
  return signatures;
}

OutputDeclarations::Answer OutputDeclarations::Declares(Type& type, const CodeReference& reference, Reading reading) {
  bool methodLookup = reference.kind != CodeReference::Kind::Field;
  // The 17th method lookup that still meets unindexed signatures indexes them all, as the count
  // then passes 16. Field lookups do not count.
  if (reading == Reading::Whole || (methodLookup && !type.unindexed.empty() && ++type.partialLookups > kPartialLookups)) {
    IndexMethods(type);
  }
  if (type.unreadable) return Answer::Unknown;
  if (!methodLookup) return type.fields.contains(reference.name) ? Answer::Found : Answer::Missing;
  auto signatures = MethodsNamed(type, reference.name);
  if (!signatures) return Answer::Unknown;
  if (signatures->empty()) return Answer::Missing;
  if (!reference.parameters) return Answer::Found;
  Answer answer = Answer::Missing;
  for (std::string_view signature : *signatures) {
    auto declared = ReadMethodDeclaration(signature);
    if (!declared || !declared->parameters) {
      // The loop goes on, since a later overload may still match exactly and give Found.
      answer = Answer::Unknown;
    } else if (*declared->parameters == *reference.parameters) {
      return Answer::Found;
    }
  }
  return answer;
}

OutputDeclarations::Answer OutputDeclarations::Resolve(const CodeReference& reference) {
  // The first answer to a reference is kept, even if a later Whole pass finds the type unreadable.
  // The inner Resolve does not touch answers_, so `known` stays valid until the answer is stored.
  auto [known, added] = answers_.try_emplace(AnswerKey(reference));
  if (!added) return known->second;
  Answer answer = Resolve(reference, Reading::Partial);
  if (answer == Answer::Missing) answer = Resolve(reference, Reading::Whole);
  known->second = answer;
  return answer;
}

OutputDeclarations::Answer OutputDeclarations::Resolve(const CodeReference& reference, Reading reading) {
  Answer answer;
  std::string name = reference.type;
  Type* type = Find(name, reading, answer);
  if (!type || reference.kind == CodeReference::Kind::Type) return type ? Answer::Found : answer;
  for (int step = 0; step < kMaxBaseClasses; ++step) {
    Read(*type, name);
    Answer declared = Declares(*type, reference, reading);
    if (declared != Answer::Missing || IsConstructor(reference.name)) return declared;
    switch (type->base.kind) {
      case BaseClass::Kind::None:
        return Answer::Missing;
      case BaseClass::Kind::ObjectLike:
        return IsObjectMember(reference.name) ? Answer::Found : Answer::Missing;
      case BaseClass::Kind::OtherAssembly:
        return Answer::Unknown;
      case BaseClass::Kind::Own:
        name = type->base.name;
        type = Find(name, reading, answer);
        // A base class that the output lacks is a fault of its own.
        if (!type) return Answer::Unknown;
        break;
    }
  }
  return Answer::Unknown;
}

std::optional<OutputDeclarations::FoundMethod> OutputDeclarations::FindMethod(const CodeReference& reference) {
  if (reference.kind != CodeReference::Kind::Method || !reference.parameters) return std::nullopt;
  Answer answer;
  std::string name = reference.type;
  Type* type = Find(name, Reading::Whole, answer);
  if (!type) return std::nullopt;
  Read(*type, name);
  bool sealed = type->sealed;
  for (int step = 0; step < kMaxBaseClasses; ++step) {
    IndexMethods(*type);
    if (type->unreadable) return std::nullopt;
    auto [begin, end] = type->methods.equal_range(reference.name);
    for (auto it = begin; it != end; ++it) {
      auto declared = ReadMethodDeclaration(it->second);
      if (!declared || !declared->parameters) return std::nullopt;
      if (*declared->parameters == *reference.parameters) return FoundMethod{it->second, sealed};
    }
    if (IsConstructor(reference.name) || type->base.kind != BaseClass::Kind::Own) return std::nullopt;
    name = type->base.name;
    type = Find(name, Reading::Whole, answer);
    if (!type) return std::nullopt;
    Read(*type, name);
  }
  return std::nullopt;
}

const std::vector<const ClassChunk*>* OutputDeclarations::Classes(std::string_view name) {
  Answer answer;
  Type* type = Find(name, Reading::Partial, answer);
  if (!type || type->classes.empty()) return nullptr;
  return &type->classes;
}
