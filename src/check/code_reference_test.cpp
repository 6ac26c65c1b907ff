/*
 * Tests the reading of references and declarations by comparing strings. The tables pair IL text
 * with the form it is reduced to: parameter lists as a call and as a declaration write them,
 * member and type operands, and whole method signatures. The last test runs a small class listing
 * through ForEachCodeReference and compares what the visitor saw, in order. Described and Shape
 * flatten a result, so one comparison covers both name and parameters.
 */
#include "check/code_reference.h"

#include <gtest/gtest.h>

#include "check/declared_member.h"
#include "check/il_words.h"
#include "listing/class_chunk.h"
#include "listing/test_listing.h"

namespace {

// Keeps unread parameters apart from an empty list, which prints as nothing.
std::string Shape(const std::optional<std::string>& parameters) { return parameters ? *parameters : "(unknown)"; }

// A method gets a blank after its label even when it takes no parameters, so expected strings such
// as "RogueSharp.Map::Clone " end in one; those of fields and types do not.
std::string Described(const std::optional<CodeReference>& reference) {
  if (!reference) return "(none)";
  std::string text = reference->Label();
  if (reference->kind == CodeReference::Kind::Method) {
    text += ' ';
    text += Shape(reference->parameters);
  }
  return text;
}

}  // namespace

// A call gives types alone, while a declaration may add attributes, marshalling and names. Both
// must come out equal, or comparing them as strings would fail.
TEST(ParameterTypes, ReferenceAndDeclarationShareOneForm) {
  struct Case {
    std::string_view reference, declaration, expected;
  };
  // Generic parameters lose their number or name, so !0 and !T both become !. In "native int" the
  // last word is part of the type, while in "native int handle" it is a name and is dropped.
  const Case cases[] = {
      {"", "", ""},
      {"int32,string", "int32 x,\r\n                 string 'value'", "int32,string"},
      {"valuetype Interop/Sys/FileStatus&", "[out] valuetype Interop/Sys/FileStatus& output", "Interop/Sys/FileStatus&"},
      {"native int", "native int", "native int"},
      {"native int", "native int handle", "native int"},
      {"[mscorlib]System.Type", "class [mscorlib]System.Type t", "[mscorlib]System.Type"},
      {"class [mscorlib]System.Func`2<valuetype A,class B>", "class [mscorlib]System.Func`2<valuetype A, class B> f",
       "[mscorlib]System.Func`2<A,B>"},
      {"!0", "!T item", "!"},
      {"!!0[]", "!!TSource[] items", "!![]"},
      {"!0", "!'<Info>__T' Info", "!"},
      {"class Box`1<!!0>", "class Box`1<!!T> box", "Box`1<!!>"},
      {"string", "string marshal( lpwstr) name", "string"},
      {"method void *(int32)", "method void *(int32) callback", "method void *(int32)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shape(ParameterTypes(c.reference, false)), c.expected) << c.reference;
    EXPECT_EQ(Shape(ParameterTypes(c.declaration, true)), c.expected) << c.declaration;
  }
  // A vararg call lists more than the declaration: only the name is compared.
  EXPECT_FALSE(ParameterTypes("int32, ..., string", false));
}

TEST(ReadMemberReference, NamesTheOwnTypeAndMemberAsDefinitionsNameThem) {
  using Kind = CodeReference::Kind;
  struct Case {
    std::string_view operand;
    Kind kind;
    std::string_view expected;
  };
  // Expected methods end in their shape: "<2>" is two generic arguments and no parameters, "<1>!!"
  // one generic argument and one parameter.
  const Case cases[] = {
      {"instance class RogueSharp.IMap RogueSharp.Map::Clone()", Kind::Method, "RogueSharp.Map::Clone "},
      {"instance void class System.Collections.Generic.List`1<string>::.ctor()", Kind::Method,
       "System.Collections.Generic.List`1::.ctor "},
      {"!!0 Lib::Make<int32>(!!0)", Kind::Method, "Lib::Make <1>!!"},
      {"instance void Lib::Clone<class Lib, int32>()", Kind::Method, "Lib::Clone <2>"},
      {"instance void Lib/'<>c'::'<Main>b__0_0'(int32)", Kind::Method, "Lib/<>c::<Main>b__0_0 int32"},
      {"int32 Interop/Sys::Stat(string,\r\n   valuetype Interop/Sys/FileStatus&)", Kind::Method,
       "Interop/Sys::Stat string,Interop/Sys/FileStatus&"},
      {"!1 valuetype System.ValueTuple`2<!T1,!T2>::Item2", Kind::Field, "System.ValueTuple`2::Item2"},
      {"class Lib Lib::'<>9'", Kind::Field, "Lib::<>9"},
      // Other assemblies, arrays, generic parameters and globals are not the listing's own.
      {"void [mscorlib]System.Console::WriteLine(string)", Kind::Method, "(none)"},
      {"instance int32 int32[0...,0...]::Get(int32, int32)", Kind::Method, "(none)"},
      {"instance void !!0::Dispose()", Kind::Method, "(none)"},
      {"void Global()", Kind::Method, "(none)"},
      {"int32 Lib::field()", Kind::Field, "(none)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Described(ReadMemberReference(c.operand, c.kind)), c.expected) << c.operand;
}

TEST(ReadTypeReference, NamesOnlyTheListingsOwnTypes) {
  // An array is named by its element type, and angle brackets inside quotes belong to the name and
  // are kept. "native int" gives none because it is two words.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"valuetype Outer/Inner[]", "Outer/Inner"},
      {"class Box`1<int32>", "Box`1"},
      {"System.DateTimeOffset", "System.DateTimeOffset"},
      {"'<PrivateImplementationDetails>'/'$ArrayType=16'", "<PrivateImplementationDetails>/$ArrayType=16"},
      {"!!TSafeHandle", "(none)"},
      {"int32", "(none)"},
      {"native int", "(none)"},
      {"[mscorlib]System.Int32[]", "(none)"},
  };
  for (auto [operand, expected] : cases) EXPECT_EQ(Described(ReadTypeReference(operand)), expected) << operand;
}

TEST(ReadMethodDeclaration, GivesTheShapeThatReferencesToTheMethodHave) {
  // The last top-level parentheses are the parameter list: pinvokeimpl(...) comes earlier, and the
  // constraint of Make stands inside angle brackets. The vararg declaration has no "..." in its
  // list, so its parameters are known.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"public hidebysig static bool \r\n          ToBoolean(uint64 'value') cil managed", "ToBoolean uint64"},
      {"assembly hidebysig static pinvokeimpl(\"lib\" as \"f\" winapi) \r\n          valuetype X \r\n"
       "          Get(string a,\r\n              [out] class Y b) cil managed preservesig",
       "Get string,Y"},
      {"public hidebysig static !!T  Make<([mscorlib]System.Object) T>(!!T x) cil managed", "Make <1>!!"},
      {"private hidebysig instance void '<Main>b__0'(int32 x) cil managed", "<Main>b__0 int32"},
      {"public hidebysig specialname rtspecialname \r\n          instance void  .ctor() cil managed", ".ctor "},
      {"public hidebysig static vararg void  Log(string format) cil managed", "Log string"},
  };
  for (auto [signature, expected] : cases) {
    auto method = ReadMethodDeclaration(signature);
    EXPECT_EQ(method ? method->name + " " + Shape(method->parameters) : "(none)", expected) << signature;
  }
}

// ldstr is not among the opcodes that make a reference, so the call inside its string is not
// reported; ldsflda takes an address and counts as a write.
TEST(ForEachCodeReference, ReadsInstructionsOverridesAndContinuedOperandsOnly) {
  auto listing = Listing(Crlf(
      ".class public Game\n"
      "{\n"
      "  .method public hidebysig newslot virtual instance void  Run() cil managed\n"
      "  {\n"
      "    .override Lib::Overridden\n"
      "    // Code size       1 (0x1)\n"
      "    .maxstack  8\n"
      "    IL_0000:  ldstr      \"call void Lib::InAString()\"\n"
      "    IL_0005:  call       void Lib::Many(int32,\n"
      "                                      string)\n"
      "    IL_000a:  ldsflda    int32 Lib::counter\n"
      "    IL_000f:  isinst     Lib/Inner\n"
      "    IL_0014:  ldc.i4.1\n"
      "    IL_0015:  ret\n"
      "  } // end of method Game::Run\n"
      "\n"
      "} // end of class Game\n"));
  // The reference ends with the visitor's call, so its description is stored rather than its
  // address.
  std::vector<std::string> seen;
  ForEachCodeReference(*ChildAt(ChildAs<ClassChunk>(*listing, 0), 1), [&](const CodeReference& reference) {
    seen.push_back(Described(reference) + (reference.writes ? " (writes)" : ""));
  });
  // The parameters of Lib::Overridden are unknown because the short .override gives no signature;
  // Lib::Many has an operand joined from two lines.
  EXPECT_EQ(seen, (std::vector<std::string>{"Lib::Overridden (unknown)", "Lib::Many int32,string",
                                            "Lib::counter (writes)", "Lib/Inner"}));
}
