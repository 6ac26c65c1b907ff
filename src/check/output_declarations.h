#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "check/code_reference.h"
#include "chunks/document_chunk.h"
#include "listing/class_chunk.h"

// What the output listing declares, looked up by the names that references
// use. Top-level classes are known from the start; a class's members and
// nested classes are read the first time something asks about them, so a
// lookup costs only the classes that carried code refers to. A class that
// is written as its listing bytes is read again from them, into a copy:
// the output itself is not changed.
class OutputDeclarations {
 public:
  enum class Answer { Found, Missing, Unknown };

  explicit OutputDeclarations(const DocumentChunk& output);
  ~OutputDeclarations();
  OutputDeclarations(const OutputDeclarations&) = delete;
  OutputDeclarations& operator=(const OutputDeclarations&) = delete;

  // Whether the reference resolves: its type is declared and, for a member,
  // a member of that name (a method also with those parameter types) is
  // declared in it or in a base class that the output declares. Unknown
  // where the answer would rest on what the output does not show: a base
  // class of another assembly other than System.Object or System.ValueType,
  // a declaration not read with certainty.
  Answer Resolve(const CodeReference& reference);

 private:
  enum class Base { None, Own, ObjectLike, OtherAssembly };

  // One type, which a listing may declare more than once.
  struct Type {
    std::vector<const ClassChunk*> classes;
    bool read = false;
    // Something of it cannot be read: every lookup in it is Unknown.
    bool unreadable = false;
    std::unordered_set<std::string> fields;
    // "Name(parameter types)" of each method read with certainty.
    std::unordered_set<std::string> methods;
    std::unordered_set<std::string> methodNames;
    // Methods whose parameter types could not be read with certainty.
    std::unordered_set<std::string> uncertainMethodNames;
    Base base = Base::None;
    std::string baseName;
  };

  // The type of that definition name ("Outer/Inner"), or null; `answer`
  // says whether it is missing or cannot be known.
  Type* Find(std::string_view name, Answer& answer);
  void Read(Type& type, const std::string& name);
  void ReadClass(Type& type, const std::string& name, const ClassChunk& body);
  Answer Declares(const Type& type, const CodeReference& reference) const;

  std::unordered_map<std::string, Type> types_;
  // Classes read again from their bytes, kept while their members are known.
  std::vector<std::unique_ptr<ClassChunk>> readAgain_;
};
