#include "check/output_declarations.h"

#include <gtest/gtest.h>

#include "listing/test_listing.h"

namespace {

using Answer = OutputDeclarations::Answer;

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

CodeReference Method(std::string type, std::string name, std::optional<std::string> parameters) {
  return CodeReference::ToMember(CodeReference::Kind::Method, std::move(type), std::move(name), std::move(parameters));
}

CodeReference Field(std::string type, std::string name) {
  return CodeReference::ToMember(CodeReference::Kind::Field, std::move(type), std::move(name));
}

void ExpectAnswers(OutputDeclarations& declarations) {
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

TEST(OutputDeclarations, AClassWrittenAsItsBytesGivesTheSameAnswers) {
  auto output = Listing(kListing);
  OutputBuffer scratch;
  for (Chunk* chunk = output->first; chunk; chunk = chunk->next) {
    if (chunk->Kind() == ChunkKind::Class) {
      ASSERT_TRUE(static_cast<ClassChunk&>(*chunk).KeepAsBytes(scratch));
    }
  }
  OutputDeclarations declarations(*output);
  ExpectAnswers(declarations);
}
