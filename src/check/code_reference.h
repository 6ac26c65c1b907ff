#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "chunks/chunk.h"

// A reference that code makes to a type or member of the listing's own
// assembly, with the names as their definitions are named (DefinitionName).
struct CodeReference {
  enum class Kind { Type, Field, Method };
  Kind kind = Kind::Type;
  std::string type;
  // The member's name; empty for a type.
  std::string name;
  // A method's parameter types (ParameterTypes); none when only the name is
  // known (an ".override" of the short form, a vararg call).
  std::optional<std::string> parameters;
  // Whether the code stores into the field or takes its address.
  bool writes = false;
  // Whether the code calls an instance method by "call", which does not
  // look for an override, rather than by "callvirt".
  bool direct = false;
  // Whether it is an ".override" line: the method that the code's method
  // implements.
  bool overrides = false;

  static CodeReference ToType(std::string type) {
    CodeReference reference;
    reference.type = std::move(type);
    return reference;
  }
  static CodeReference ToMember(Kind kind, std::string type, std::string name,
                                std::optional<std::string> parameters = std::nullopt) {
    CodeReference reference = ToType(std::move(type));
    reference.kind = kind;
    reference.name = std::move(name);
    reference.parameters = std::move(parameters);
    return reference;
  }

  // How FAIL lines name it: TYPE::NAME, or the type.
  std::string Label() const { return name.empty() ? type : type + "::" + name; }
};

// The member that an operand names ("instance void Ns.Type::Name(int32)",
// "int32 Ns.Type::field"); none when it is another assembly's, names no
// type of its own (an array, a generic parameter, a global), or has a form
// not read here.
std::optional<CodeReference> ReadMemberReference(std::string_view operand, CodeReference::Kind kind);

// The type that an operand names ("class Ns.Type", "valuetype Outer/Inner[]");
// none for primitives, generic parameters, other assemblies' types and forms
// not read here.
std::optional<CodeReference> ReadTypeReference(std::string_view operand);

// Shows `visit` every reference to the listing's own types and members that
// the chunk's code makes: the operands of the call, field, token and type
// instructions of a method body, its ".override" lines, and the accessor
// lines of a property or event. Other chunks make none.
void ForEachCodeReference(const Chunk& chunk, const std::function<void(const CodeReference&)>& visit);

class MethodChunk;

// The methods that a method's ".override" lines name, which stand before
// its code: only its head is read.
void ForEachOverride(const MethodChunk& method, const std::function<void(const CodeReference&)>& visit);

using MemberReferenceVisit = std::function<void(const Chunk& member, const CodeReference& reference)>;

// Every reference of the chunk's code, with the member whose code makes it:
// the chunk itself, or one inside a class carried whole.
void ForEachMemberReference(const Chunk& chunk, const MemberReferenceVisit& visit);
