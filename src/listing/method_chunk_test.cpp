#include "listing/method_chunk.h"

#include <gtest/gtest.h>

#include "listing/class_chunk.h"
#include "listing/line_reader.h"
#include "listing/property_chunk.h"
#include "listing/read_error.h"
#include "listing/test_listing.h"

namespace {

// A listing of one top-level class around the given member lines.
std::string InClass(std::string_view members) {
  // The members go in as given; callers bring them with the line ends they want to test.
  return Crlf(".class public X\n{\n") + std::string(members) + Crlf("}\n");
}

// Owns the document that the method lives in. method() returns a reference into that tree, so a
// Parsed must outlive each use of it. The member stands at index 1 of the class even when it is
// the first one, with or without a comment above it.
struct Parsed {
  std::unique_ptr<DocumentChunk> document;
  MethodChunk& method() const { return ChildAs<MethodChunk>(ChildAs<ClassChunk>(*document, 0), 1); }
};

Parsed ParseMethod(std::string_view lines) { return {Listing(InClass(lines))}; }

// The inner braces stand at column 4, so the "}" of the .try block does not close a method at
// column 2. The size 255 also shows the hex form: two lower-case digits.
constexpr const char* kUsual =
    "  .method public hidebysig static void  Main(string[] args) cil managed\n"
    "  {\n"
    "    .entrypoint\n"
    "    // Code size       255 (0xff)\n"
    "    .maxstack  2\n"
    "    IL_0000:  ldstr      \"hi\"\n"
    "    .try\n"
    "    {\n"
    "      IL_0005:  leave.s    IL_0007\n"
    "    }  // end .try\n"
    "    IL_0007:  ret\n"
    "  } // end of method X::Main\n";

}  // namespace

TEST(MethodChunk, ParsesSignatureHeadNumbersBodyAndEndName) {
  Parsed parsed = ParseMethod(Crlf(kUsual));
  const MethodChunk& m = parsed.method();
  EXPECT_EQ(m.rawSignature.view(), "public hidebysig static void  Main(string[] args) cil managed\r\n");
  // Read while both numbers were still -1, so it belongs to the head and is written above them.
  EXPECT_EQ(m.headText.view(), "    .entrypoint\r\n");
  EXPECT_EQ(m.codeSize, 255);
  EXPECT_EQ(m.maxStack, 2);
  EXPECT_EQ(m.bodyText.view().substr(0, 10), "    IL_000");
  EXPECT_TRUE(m.bodyText.view().ends_with("IL_0007:  ret\r\n"));
  EXPECT_EQ(m.endName.view(), "X::Main");
  // The text survives unchanged because code size comes directly before max stack, body lines
  // follow, and the closing line has a name.
  EXPECT_EQ(Written(*parsed.document), InClass(Crlf(kUsual)));
}

// `header` must end in LF, or the "{" would become part of the header line instead of standing at
// column 2.
Parsed MethodWithHeader(std::string_view header) {
  return ParseMethod(Crlf("  .method " + std::string(header) + "  {\n  }\n"));
}

// Same identity, and so the same lookup hash.
bool SameIdentity(const Parsed& a, const Parsed& b) {
  // Checked in one direction: equal identities must hash alike, but different ones may share a
  // hash, so nothing is asked of the hashes then.
  bool same = a.method().SameIdentity(b.method());
  if (same) {
    EXPECT_EQ(a.method().LookupHash(), b.method().LookupHash());
  }
  return same;
}

// A tab does not separate words. "public\tstatic" and "static\tvoid" are each one word, so no key
// word is found and all words count. After a key word, "void\tM()" is likewise one word of the
// identity. Key words must match whole and in case, which rules out "staticx" and "Static".
TEST(MethodChunk, IdentityStartsAtInstanceOrStaticAndIgnoresSpacing) {
  struct Case {
    const char* header;  // after ".method ", continuation lines included
    const char* key;     // the identity's words on one line; null: all words are the identity
  } cases[] = {
      {"public hidebysig specialname rtspecialname \n            instance void  .ctor() cil managed\n",
       "instance void .ctor() cil managed"},
      {"private hidebysig instance int32 Add(int32 a,\n          int32 b) cil managed\n",
       "instance int32 Add(int32 a, int32 b) cil managed"},
      {"public hidebysig newslot abstract virtual \n instance bool IsReady() cil managed\n",
       "instance bool IsReady() cil managed"},
      {"public\tstatic void M() cil managed\n", nullptr},
      {"public Static void M() cil managed\n", nullptr},
      {"public staticx void M() cil managed\n", nullptr},
      {"public static\tvoid M() cil managed\n", nullptr},
      {"public static void\tM() cil managed\n", "static void\tM() cil managed"},
      {"public  hidebysig\n instance void M() cil managed\n", "instance void M() cil managed"},
  };
  for (const Case& c : cases) {
    Parsed method = MethodWithHeader(c.header);
    // The words before the identity do not count: another first word keeps
    // a method with a key what it is, and makes one without a key another.
    std::string header = c.header;
    // The search stops at a tab too, so that "public\tstatic" becomes "private\tstatic": the
    // access word alone changes, although the parser sees one word there.
    header.replace(0, header.find_first_of(" \t"), header.starts_with("public") ? "private" : "public");
    EXPECT_EQ(SameIdentity(method, MethodWithHeader(header)), c.key != nullptr) << c.header;
    if (c.key) {
      EXPECT_TRUE(SameIdentity(method, MethodWithHeader(std::string(c.key) + "\n"))) << c.header;
      // The "x" turns the last word into "managedx"; one changed word at the very end is enough to
      // make another method.
      EXPECT_FALSE(SameIdentity(method, MethodWithHeader(std::string(c.key) + "x\n"))) << c.header;
    }
  }
}

TEST(MethodChunk, WithoutInstanceOrStaticAllSignatureWordsIdentifyTheMethod) {
  Parsed a = ParseMethod(Crlf("  .method public void M() cil managed\n  {\n  }\n"));
  // The line break and the double space leave the same five words as in `a`.
  Parsed spaced = ParseMethod(Crlf("  .method public\n void  M() cil managed\n  {\n  }\n"));
  Parsed other = ParseMethod(Crlf("  .method private void M() cil managed\n  {\n  }\n"));
  Parsed keyed = ParseMethod(Crlf("  .method public static void M() cil managed\n  {\n  }\n"));
  EXPECT_TRUE(a.method().SameIdentity(spaced.method()));
  EXPECT_FALSE(a.method().SameIdentity(other.method()));
  // One has a key word and the other has not, which settles it before any words are compared.
  // Asked both ways round, as the answer must not depend on the order.
  EXPECT_FALSE(a.method().SameIdentity(keyed.method()));
  EXPECT_FALSE(keyed.method().SameIdentity(a.method()));
}

TEST(MethodChunk, WriteRebuildsBracesNumbersAndClosingLine) {
  struct Case {
    const char* read;
    const char* written;
  } cases[] = {
      // No body at all: header and braces only; a closing line without an
      // end comment is written back without one.
      {"  .method public abstract virtual instance void M() cil managed\n  {\n  }\n",
       "  .method public abstract virtual instance void M() cil managed\n  {\n  }\n"},
      // Numbers without further body lines are lost; text after the brace too.
      {"  .method static void M() cil managed\n  { // open\n    // Code size 1 (0x1)\n"
       "    // Code size       1 (0x1)\n    .maxstack  8\n  }   // end of method X::M\n",
       "  .method static void M() cil managed\n  {\n    // Code size 1 (0x1)\n"
       "  } // end of method X::M\n"},
      // Lines between code size and max stack move after max stack; no max stack line is kept absent.
      {"  .method static void M() cil managed\n  {\n    // Code size       3 (0x3)\n    IL_0000:  nop\n"
       "    .maxstack  1\n    IL_0001:  ret\n  } // end of method X::M\n",
       "  .method static void M() cil managed\n  {\n    // Code size       3 (0x3)\n    .maxstack  1\n"
       "    IL_0000:  nop\n    IL_0001:  ret\n  } // end of method X::M\n"},
      {"  .method static void M() cil managed\n  {\n    // Code size       1 (0x1)\n    IL_0000:  ret\n"
       "  } // end of method X::M\n",
       "  .method static void M() cil managed\n  {\n    // Code size       1 (0x1)\n    IL_0000:  ret\n"
       "  } // end of method X::M\n"},
  };
  for (const Case& c : cases) {
    Parsed parsed = ParseMethod(Crlf(c.read));
    EXPECT_EQ(Written(parsed.method()), Crlf(c.written)) << c.read;
  }
}

// The first ldstr line holds the marker but does not begin with it, so it is head text. Once 11
// and 2 are taken, the rest up to the closing line is added to the body in one step, so the later
// marker lines are not tried as numbers.
TEST(MethodChunk, OnlyTheFirstLineThatBeginsWithAMarkerAndANumberIsTaken) {
  std::string read = Crlf(
      "  .method static void M() cil managed\n  {\n"
      "    IL_0000:  ldstr      \"// Code size       7 (0x7)\"\n"
      "    // Code size       11 (0xb)\n    .maxstack  2\n    .maxstack  x\n"
      "    IL_0005:  ldstr      \".maxstack  9\"\n    // Code size       12 (0xc)\n    .maxstack  3\n"
      "    IL_000a:  ret\n  } // end of method X::M\n");
  Parsed parsed = ParseMethod(read);
  const MethodChunk& m = parsed.method();
  EXPECT_EQ(m.codeSize, 11);
  EXPECT_EQ(m.maxStack, 2);
  EXPECT_EQ(m.headText.view(), Crlf("    IL_0000:  ldstr      \"// Code size       7 (0x7)\"\n"));
  EXPECT_EQ(m.bodyText.view(), Crlf("    .maxstack  x\n    IL_0005:  ldstr      \".maxstack  9\"\n"
                                    "    // Code size       12 (0xc)\n    .maxstack  3\n    IL_000a:  ret\n"));
  EXPECT_EQ(Written(m), read);
}

// A keyword directly followed by its line end (LF, as an editor ends it, or
// CR LF) is written back as it was read: no space before the line end.
TEST(MethodChunk, AKeywordDirectlyFollowedByItsLineEndKeepsIt) {
  for (std::string lineEnd : {"\n", "\r\n"}) {
    std::string read = Crlf(".class public A\n{\n") + "  .method" + lineEnd +
                       Crlf("  {\n  }\n  .field public int32 x\n}\n");
    EXPECT_EQ(Written(*Listing(read)), read);

    std::string property = Crlf(".class A\n{\n") + "  .property" + lineEnd + Crlf("  {\n  }\n}\n");
    EXPECT_EQ(Written(ChildAs<PropertyChunk>(ChildAs<ClassChunk>(*Listing(property), 0), 1)),
              "  .property" + lineEnd + Crlf("  {\n  }\n"));
  }
}

TEST(MethodChunk, EqualsComparesNumbersSignatureAndBodyExactly) {
  auto method = [](const char* signature, const char* maxStack, const char* body) {
    return Crlf(std::string("  .method ") + signature + "\n  {\n    // Code size       1 (0x1)\n    .maxstack  " +
                maxStack + "\n    " + body + "\n  } // end of method X::M\n");
  };
  const char* sig = "public static void M() cil managed";
  Parsed base = ParseMethod(method(sig, "8", "IL_0000:  ret"));
  // Differs from the base in letter case alone.
  Parsed lower = ParseMethod(method(sig, "8", "il_0000:  RET"));
  Parsed stack = ParseMethod(method(sig, "4", "IL_0000:  ret"));
  Parsed access = ParseMethod(method("private static void M() cil managed", "8", "IL_0000:  ret"));
  Parsed spaced = ParseMethod(method("public static void  M() cil managed", "8", "IL_0000:  ret"));
  EXPECT_FALSE(base.method().Equals(lower.method()));
  EXPECT_TRUE(base.method().Equals(base.method()));
  EXPECT_FALSE(base.method().Equals(stack.method()));
  EXPECT_FALSE(base.method().Equals(access.method()));
  // Identity starts at "static" and ignores spacing, so both variants still pair with the base,
  // while Equals reports them as changed.
  EXPECT_TRUE(base.method().SameIdentity(access.method()));
  EXPECT_TRUE(base.method().SameIdentity(spaced.method()));
  EXPECT_FALSE(base.method().Equals(spaced.method()));
}

TEST(MethodChunk, AssignCopiesContentAndKeepsOwnPrefixWhenTheSourceHasNone) {
  Parsed target = ParseMethod(Crlf("  // mine\n  .method static void M() cil managed\n  {\n  }\n"));
  Parsed source = ParseMethod(Crlf(kUsual));
  // Set by hand, since no blank line follows the method in the listing; the check below shows that
  // Assign carries the count over.
  source.method().blankLines = 2;
  target.method().Assign(source.method());
  EXPECT_EQ(target.method().prefix.view(), "  // mine\r\n");
  // Holds although the prefixes differ, because Equals looks at the numbers, signature, head and
  // body alone.
  EXPECT_TRUE(target.method().Equals(source.method()));
  EXPECT_EQ(target.method().blankLines, 2);
  EXPECT_EQ(target.method().endName.view(), "X::Main");

  // A source with a comment of its own replaces the one the target had kept.
  Parsed commented = ParseMethod(Crlf(std::string("  // theirs\n") + kUsual));
  target.method().Assign(commented.method());
  EXPECT_EQ(target.method().prefix.view(), "  // theirs\r\n");
}

TEST(MethodChunk, TruncatedMethodsEndTheRun) {
  EXPECT_EQ(ReadErrorOf(".class X\r\n{\r\n" + Crlf("  .method static void M()\n")),
            "FATAL ERROR: Unexpected end of file encountered: couldn't read method sig!\n");
  EXPECT_EQ(ReadErrorOf(".class X\r\n{\r\n" + Crlf("  .method static void M()\n  {\n    ret\n")),
            "FATAL ERROR: Unexpected end of file encountered: couldn't find code size in:\nstatic void M()\r\n!\n");

  DocumentChunk document("t", ByteBuffer());
  document.Append(std::make_unique<ClassChunk>());
  auto method = std::make_unique<MethodChunk>();
  method->parent = static_cast<ClassChunk*>(document.first);
  LineReader junk("    .method x\r\n");
  try {
    method->Parse(junk);
    FAIL();
  } catch (const ReadError& error) {
    EXPECT_EQ(error.message, "FATAL ERROR: Got junk '    .method x\r\n' in level 1 where expected method header.\n");
  }
}

TEST(MethodChunk, BodyEndsAtTheFirstLineWhoseFirstCloseBraceStandsAtTheMethodsColumn) {
  // The method's column is 2. The first "}" of these lines stands inside the string, at 4, at 1
  // and at 3, and the empty line has none. In " }} x" the second brace is at column 2, but the one
  // before it hides it.
  std::string body = Crlf(
      "    IL_0000:  ldstr      \"}\"\n"
      "    }  // end .try\n"
      " }} x\n"
      "  x} y\n"
      "\n"
      "    IL_0005:  ret\n");
  // Both numbers come before the body, so the closing line is found by the search for its brace,
  // not by reading line after line.
  std::string read = Crlf("  .method static void M() cil managed\n  {\n    // Code size       6 (0x6)\n"
                          "    .maxstack  1\n") +
                     body + Crlf("  } // end of method X::M\n");
  Parsed parsed = ParseMethod(read);
  EXPECT_EQ(parsed.method().bodyText.view(), body);
  // The search leaves the reader at the start of the closing line, which is then read as usual and
  // gives its name.
  EXPECT_EQ(parsed.method().endName.view(), "X::M");
  EXPECT_EQ(Written(*parsed.document), InClass(read));
}
