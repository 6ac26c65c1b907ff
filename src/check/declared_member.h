#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// A class, method or field as a reference to it would read, its type named
// by the path of the classes that hold it; none for other chunks and for a
// method whose signature is not read.
std::optional<CodeReference> DeclaredAs(const Chunk& member);
