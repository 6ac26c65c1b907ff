#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/code_reference.h"
#include "chunks/chunk.h"
#include "listing/field_chunk.h"

// How a declaration names itself, in the form references use.

struct MethodDeclaration {
  std::string name;
  // None when not read with certainty (ParameterTypes).
  std::optional<std::string> parameters;
};

// The name and parameter types of a method's signature (the text after
// ".method"); none when it has no parameter list.
std::optional<MethodDeclaration> ReadMethodDeclaration(std::string_view signature);
// The name alone as the signature writes it (quotes and generic parameters
// included), which costs less: a lookup reads the parameter types only of
// the methods that have the name it looks for.
std::optional<std::string_view> MethodNameAsWritten(std::string_view signature);

// A field's name; a field with data ("... '$field-1' at I_0001") is named by
// the word before "at".
std::string FieldName(const FieldChunk& field);

class ClassChunk;

// A class's definition name (DefinitionName): the last word of its header,
// after whatever attribute words stand before it.
std::string ClassName(const ClassChunk& type);
// The same from a header's text after ".class ".
std::string ClassName(std::string_view header);
// The last word of a header that has no brackets or quotes, which is then
// the definition name as it stands; none for any other header.
std::optional<std::string_view> PlainClassName(std::string_view header);

// The definition path of a class: its enclosing classes' names and its own,
// joined by "/".
std::string ClassPath(const ClassChunk& type);

// Whether a method's signature has the attribute word ("virtual", "final",
// "abstract", "static") before its name; a parameter of that name does not
// count.
bool MethodHasWord(std::string_view signature, std::string_view word);

// Whether a class's attribute words hold the word ("sealed", "abstract",
// "interface").
bool ClassHasWord(const ClassChunk& type, std::string_view word);

// The class that a class's extends text names as its base.
struct BaseClass {
  enum class Kind { None, Own, ObjectLike, OtherAssembly };
  Kind kind = Kind::None;
  // The definition name of a base of the listing's own assembly.
  std::string name;
};
BaseClass ReadBaseClass(std::string_view extendsText);

// The definition names of the interfaces of the listing's own assembly that
// a class's extends text lists after "implements"; other assemblies'
// interfaces are left out.
std::vector<std::string> OwnInterfaces(std::string_view extendsText);

// A class, method or field as a reference to it would read, its type named
// by the path of the classes that hold it; none for other chunks and for a
// method whose signature is not read.
std::optional<CodeReference> DeclaredAs(const Chunk& member);
