#include "check/output_declarations.h"

#include <gtest/gtest.h>

#include "listing/test_listing.h"

namespace {

using Answer = OutputDeclarations::Answer;

// The class header and Invoke's signature run over several lines, and '$field-1' and '<>c' are
// quoted, so plain text comparison would not find them. The bases cover three ends of a climb:
// Func`3 extends a class of the listing, Base extends System.Object, and '<>c' extends a class of
// another assembly.
const std::string kListing = Crlf(
    ".class public auto ansi beforefieldinit Base\n"
    "       extends [mscorlib]System.Object\n"
    "{\n"
    "  .field family int32 baseField\n"
    "  .method public hidebysig instance void  BaseMethod() cil managed\n"
    "  {\n"
    "    // Code size       1 (0x1)\n"
    "    .maxstack  8\n"
    "    IL_0000:  ret\n"
    "  } // end of method Base::BaseMethod\n"
    "\n"
    "} // end of class Base\n"
    "\n"
    ".class public auto ansi sealed System.Func`3<- T1,- T2,\n"
    "                                            + TResult>\n"
    "       extends Base\n"
    "{\n"
    "  .field static assembly initonly int32 '$field-1' at I_0001\n"
    "  .method public hidebysig newslot virtual \n"
    "          instance !TResult  Invoke(!T1 arg1,\n"
    "                                    !T2 arg2) runtime managed\n"
    "  {\n"
    "  } // end of method Func`3::Invoke\n"
    "\n"
    "  .method public hidebysig static !!T  Make<T>(!!T x) cil managed\n"
    "  {\n"
    "    // Code size       1 (0x1)\n"
    "    .maxstack  8\n"
    "    IL_0000:  ret\n"
    "  } // end of method Func`3::Make\n"
    "\n"
    "  .class auto ansi sealed nested private beforefieldinit '<>c'\n"
    "         extends [other]Ui.Control\n"
    "  {\n"
    "    .method public hidebysig specialname rtspecialname \n"
    "            instance void  .ctor() cil managed\n"
    "    {\n"
    "      // Code size       1 (0x1)\n"
    "      .maxstack  8\n"
    "      IL_0000:  ret\n"
    "    } // end of method '<>c'::.ctor\n"
    "\n"
    "  } // end of class '<>c'\n"
    "\n"
    "} // end of class System.Func`3\n"
    "\n");

// An empty string for `parameters` asks for a method without parameters; nullopt leaves them open,
// so that the name alone decides.
CodeReference Method(std::string type, std::string name, std::optional<std::string> parameters) {
  return CodeReference::ToMember(CodeReference::Kind::Method, std::move(type), std::move(name), std::move(parameters));
}

CodeReference Field(std::string type, std::string name) {
  return CodeReference::ToMember(CodeReference::Kind::Field, std::move(type), std::move(name));
}

void ExpectAnswers(OutputDeclarations& declarations) {
  // The third case already indexes Func`3: Partial finds no "Gone" in it, so the Whole pass goes
  // through the type. The method cases after it therefore use the index. "<1>!!" is the shape of
  // Make<T>(!!T x), one generic parameter and then the parameter type; "!!" alone would be a plain
  // method and must not match.
  const std::pair<CodeReference, Answer> cases[] = {
      {CodeReference::ToType("System.Func`3"), Answer::Found},
      {CodeReference::ToType("System.Func`3/<>c"), Answer::Found},
      {CodeReference::ToType("System.Func`3/Gone"), Answer::Missing},
      {CodeReference::ToType("Gone"), Answer::Missing},
      {Method("System.Func`3", "Invoke", "!,!"), Answer::Found},
      {Method("System.Func`3", "Invoke", "!"), Answer::Missing},
      {Method("System.Func`3", "Invoke", std::nullopt), Answer::Found},
      {Method("System.Func`3", "Make", "<1>!!"), Answer::Found},
      {Method("System.Func`3", "Make", "!!"), Answer::Missing},
      {Field("System.Func`3", "$field-1"), Answer::Found},
      // Found in a base class; System.Object's members past the last one.
      {Method("System.Func`3", "BaseMethod", ""), Answer::Found},
      {Field("System.Func`3", "baseField"), Answer::Found},
      {Method("System.Func`3", "ToString", ""), Answer::Found},
      {Method("System.Func`3", "Nowhere", ""), Answer::Missing},
      // A constructor is its own class's only.
      {Method("System.Func`3", ".ctor", ""), Answer::Missing},
      {Method("System.Func`3/<>c", ".ctor", ""), Answer::Found},
      // A base class of another assembly may have anything.
      {Method("System.Func`3/<>c", "Inherited", ""), Answer::Unknown},
  };
  for (const auto& [reference, expected] : cases) {
    EXPECT_EQ(declarations.Resolve(reference), expected)
        << reference.Label() << " " << reference.parameters.value_or("(unknown)");
  }
}

}  // namespace

TEST(OutputDeclarations, ResolvesInTheClassItsBaseClassesAndSystemObject) {
  auto output = Listing(kListing);
  OutputDeclarations declarations(*output);
  ExpectAnswers(declarations);
}

namespace {

// `signature` is put in as it stands, so a caller can pass a quoted name or leave out the
// parameter list. `owner` goes only into the closing comment.
std::string MethodLines(std::string_view signature, std::string_view owner) {
  return "  .method public hidebysig instance void  " + std::string(signature) + " cil managed\n" +
         "  {\n"
         "    // Code size       1 (0x1)\n"
         "    .maxstack  8\n"
         "    IL_0000:  ret\n"
         "  } // end of method " + std::string(owner) + "\n\n";
}

// Checks the answers of one lookup, asked in that order.
void ExpectAnswersOf(const std::string& listing, const std::vector<std::pair<CodeReference, Answer>>& cases) {
  auto output = Listing(listing);
  OutputDeclarations declarations(*output);
  for (const auto& [reference, expected] : cases) {
    EXPECT_EQ(declarations.Resolve(reference), expected)
        << reference.Label() << " " << reference.parameters.value_or("(unknown)");
  }
}

}  // namespace

TEST(OutputDeclarations, ManyLookupsIntoOneTypeAndNamesWrittenInPieces) {
  std::string many =
      ".class public auto ansi beforefieldinit Many\n"
      "       extends [mscorlib]System.Object\n"
      "{\n";
  for (int i = 0; i < 20; ++i) {
    std::string name = "Method" + std::to_string(i);
    many += MethodLines(name + "(int32 x)", "Many::" + name);
    many += MethodLines(name + "(string s)", "Many::" + name);
  }
  many += "} // end of class Many\n\n";
  std::string pieces =
      ".class public auto ansi beforefieldinit Pieces\n"
      "       extends [mscorlib]System.Object\n"
      "{\n" +
      MethodLines("'Ma'ke()", "Pieces::Make") + MethodLines("Other()", "Pieces::Other") +
      "} // end of class Pieces\n\n";

  // Found by name first, past the point where the type gets indexed, then
  // the answers that only the whole index gives.
  std::vector<std::pair<CodeReference, Answer>> cases;
  for (std::string parameters : {"int32", "string"}) {
    for (int i = 0; i < 20; ++i) cases.push_back({Method("Many", "Method" + std::to_string(i), parameters), Answer::Found});
  }
  cases.push_back({Method("Many", "Method3", "float64"), Answer::Missing});
  cases.push_back({Method("Many", "Method20", "int32"), Answer::Missing});
  // Its text does not hold the name as a reference writes it.
  cases.push_back({Method("Pieces", "Make", ""), Answer::Found});
  cases.push_back({Method("Pieces", "Other", "int32"), Answer::Missing});
  ExpectAnswersOf(Crlf(many + pieces), cases);
}

TEST(OutputDeclarations, AMethodSignatureThatCannotBeReadMakesNoAnswerMissing) {
  std::string listing =
      ".class public auto ansi beforefieldinit Base\n"
      "       extends [mscorlib]System.Object\n"
      "{\n" +
      MethodLines("BaseMethod()", "Base::BaseMethod") +
      "} // end of class Base\n\n"
      ".class public auto ansi beforefieldinit Broken\n"
      "       extends Base\n"
      "{\n"
      "  .field public int32 present\n" +
      MethodLines("Present()", "Broken::Present") + MethodLines("NoList", "Broken::NoList") +
      "  .class auto ansi nested public beforefieldinit Inner\n"
      "         extends [mscorlib]System.Object\n"
      "  {\n"
      "  } // end of class Inner\n\n"
      "} // end of class Broken\n\n";
  // What is not found might be the signature not read. Each lookup from a
  // fresh start: the first one that reads all of Broken makes every later
  // one Unknown.
  for (const CodeReference& reference : {Method("Broken/Inner", "Gone", ""), CodeReference::ToType("Broken/Gone"),
                                         Method("Broken", "Gone", ""), Method("Broken", ".ctor", ""),
                                         Field("Broken", "gone")}) {
    ExpectAnswersOf(Crlf(listing), {{reference, Answer::Unknown}});
  }
  // What the signatures read show stands until a lookup reads them all.
  ExpectAnswersOf(Crlf(listing), {
      {Method("Broken", "Present", ""), Answer::Found},
      {Method("Broken", "BaseMethod", ""), Answer::Found},
      {Field("Broken", "present"), Answer::Found},
      {CodeReference::ToType("Broken/Inner"), Answer::Found},
      {Method("Broken", "Gone", ""), Answer::Unknown},
      {Method("Broken", "Present", "int32"), Answer::Unknown},
  });
}
