#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "check/code_reference.h"
#include "check/declared_member.h"
#include "chunks/document_chunk.h"
#include "listing/class_chunk.h"

// What a listing declares (the output's, and for what the release changed,
// the original's), looked up by the names that references
// use. The top-level classes are known by name from the start (views of
// their names, copies only of names that need reading); a class's members and
// nested classes are read the first time something asks about them, so a
// lookup costs only the classes that carried code refers to. Method signatures
// are read by name: a lookup reads those that may have the name it looks
// for, until a type has been asked often enough to index all of its.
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

  // The declaration that a method reference with parameter types resolves
  // to, in its type or a base class, and whether the type it names is
  // sealed; none unless found with certainty.
  struct FoundMethod {
    std::string_view signature;
    bool sealedType;
  };
  std::optional<FoundMethod> FindMethod(const CodeReference& reference);

  // The classes that declare the type of that definition name ("Outer/Inner"),
  // several where the listing declares it more than once; null when none.
  const std::vector<const ClassChunk*>* Classes(std::string_view name);

 private:
  // How much of a type's method signatures a lookup reads. Partial reads
  // only those that hold the name looked for, and its answer stands when it
  // is Found or Unknown. Missing is given only by Whole, which indexes every
  // signature of every type that the lookup goes through: a name written in
  // pieces ('Ma''ke') is still found, and a signature that cannot be read
  // still makes the answer Unknown. (So a signature that cannot be read no
  // longer makes Unknown a member that Partial finds.)
  enum class Reading { Partial, Whole };

  // One type, which a listing may declare more than once.
  struct Type {
    std::vector<const ClassChunk*> classes;
    bool read = false;
    // Something of it cannot be read: every lookup in it is Unknown. Known
    // for certain once its methods are indexed.
    bool unreadable = false;
    std::unordered_set<std::string> fields;
    // Each indexed method's signature by its name.
    std::unordered_multimap<std::string_view, std::string_view> methods;
    // The method signatures not indexed yet.
    std::vector<std::string_view> unindexed;
    // The method lookups that have read `unindexed`.
    int partialLookups = 0;
    BaseClass base;
    bool sealed = false;
  };

  // The type of that definition name ("Outer/Inner"), or null; `answer`
  // says whether it is missing or cannot be known.
  Type* Find(std::string_view name, Reading reading, Answer& answer);
  // The output's top-level classes of that definition name, gathered on the
  // first question, also when there are none.
  Type& TopLevel(const std::string& name);
  void Read(Type& type, const std::string& name);
  void ReadClass(Type& type, const std::string& name, const ClassChunk& body);
  void AddMethod(Type& type, std::string_view signature);
  void IndexMethods(Type& type);
  // A definition name as a view: the text itself when it needs no reading.
  std::string_view NameView(std::string_view written);
  void SetBase(Type& type, std::string_view extendsText);
  Answer Resolve(const CodeReference& reference, Reading reading);
  Answer Declares(Type& type, const CodeReference& reference, Reading reading);
  // The signatures of the type's methods of that name, those not indexed
  // included; none when one that holds the name cannot be read.
  std::optional<std::vector<std::string_view>> MethodsNamed(Type& type, std::string_view name);

  std::unordered_multimap<std::string_view, const ClassChunk*> topLevel_;
  // The definition names of classes and methods that are not written as
  // they stand (quoted, generic), which the maps above view.
  std::deque<std::string> readNames_;
  std::unordered_map<std::string, Type> types_;
  // The answers given, by the reference asked (AnswerKey): code refers to
  // the same member from many places.
  std::unordered_map<std::string, Answer> answers_;
};
