#include "listing/class_chunk.h"
#include "listing/class_comparison.h"

#include <gtest/gtest.h>

#include "chunks/text_chunks.h"
#include "listing/copy_chunk.h"
#include "listing/line_reader.h"
#include "listing/method_chunk.h"
#include "listing/read_error.h"
#include "listing/test_listing.h"

namespace {

ClassChunk& FirstClass(const DocumentChunk& document) { return ChildAs<ClassChunk>(document, 0); }

}  // namespace

TEST(ClassChunk, SplitsTheHeaderIntoAttributeWordsAndName) {
  // Attribute words are matched as prefixes, so "abstractions" counts as one through "abstract". A
  // word with no space after it is left as the name, which is why "sealed" and "serializable" can
  // be names. A second blank directly after ".class" leaves the attributes empty, so "public"
  // falls to the name; after an attribute word the extra blank stays in the name instead. In the
  // tab case the first space comes after "public", so that word is passed over and only "Widget"
  // is left.
  struct Case {
    const char* header;
    const char* attributes;
    const char* name;
  } cases[] = {
      {".class public auto ansi beforefieldinit Widget", "public auto ansi beforefieldinit", "Widget"},
      {".class public auto ansi serializable beforefieldinit Widget", "public auto ansi serializable beforefieldinit",
       "Widget"},
      {".class public auto unicode serializable", "public auto unicode", "serializable"},
      {".class private autochar import specialname rtspecialname Widget", "private autochar import specialname rtspecialname",
       "Widget"},
      {".class nested famandassem windowsruntime Widget", "nested famandassem windowsruntime", "Widget"},
      {".class nested famorassem auto ansi sealed Widget", "nested famorassem auto ansi sealed", "Widget"},
      {".class public abstractions Widget", "public abstractions", "Widget"},
      {".class public sealed", "public", "sealed"},
      {".class public Widget extends Base", "public", "Widget extends Base"},
      {".class Widget", "", "Widget"},
      {".class public  Widget", "public", " Widget"},
      {".class  public Widget", "", "public Widget"},
      {".class\tpublic Widget", "", "Widget"},
  };
  for (const Case& c : cases) {
    // The smallest body that lets the header end: without the opening brace line the reading would
    // throw.
    auto document = Listing(std::string(c.header) + "\r\n{\r\n}\r\n");
    auto& cls = FirstClass(*document);
    EXPECT_EQ(cls.attributes.view(), c.attributes) << c.header;
    EXPECT_EQ(cls.name.view(), c.name) << c.header;
  }
}

TEST(ClassChunk, WritesBackHeaderExtendsLinesAndBody) {
  // Holds what must survive unchanged: a comment before the class, two lines ahead of the brace, a
  // nested class with its end comment, blank lines and a plain line.
  std::string listing = Crlf(
      "// about Outer\n"
      ".class public auto ansi beforefieldinit Outer\n"
      "       extends [mscorlib]System.Object\n"
      "       implements IThing\n"
      "{\n"
      "  .class nested private auto ansi Inner\n"
      "  {\n"
      "    .field private int32 x\n"
      "  } // end of class Inner\n"
      "\n"
      "  .pack 1\n"
      "} // end of class Outer\n"
      "\n");
  auto document = Listing(listing);
  auto& outer = FirstClass(*document);
  EXPECT_EQ(outer.extendsText.view(), Crlf("       extends [mscorlib]System.Object\n       implements IThing\n"));
  EXPECT_EQ(Written(*document), listing);

  // Rebuilt header: canonical spacing and CRLF; without attribute words two
  // spaces before the name, which reads back as the same name.
  auto bare = Listing(".class Widget\n{\n}\n.class  Spaced\n{\n}\n.classX extern Y\n{\n}\n");
  EXPECT_FALSE(FirstClass(*bare).extendsText.present());
  std::string written = Written(*bare);
  // Only the header lines change to CRLF, as the brace lines are kept verbatim. The X of ".classX"
  // is lost, because the words begin after the first space and the keyword is written anew.
  EXPECT_EQ(written, Crlf(".class  Widget\n") + "{\n}\n" + Crlf(".class  Spaced\n") + "{\n}\n" +
                         Crlf(".class  extern Y\n") + "{\n}\n");
  // Writing must settle after one round. The blanks before a name without attributes are skipped
  // in reading, so the two spaces do not grow.
  EXPECT_EQ(Written(*Listing(written)), written);
  EXPECT_EQ(ChildAs<ClassChunk>(*bare, 2).name.view(), "extern Y");
}

TEST(ClassChunk, ABraceLineEndsTheHeaderOnlyAtTheClassColumn) {
  // A top-level class has its brace at column 0. The first two brace lines are indented or come
  // after other text, so they go to the lines before the body, and the third one ends the header.
  auto document = Listing(Crlf(".class public X\n  {\n x{\n{\n}\n"));
  EXPECT_EQ(FirstClass(*document).extendsText.view(), Crlf("  {\n x{\n"));
}

TEST(ClassChunk, MalformedHeadersEndTheRun) {
  EXPECT_EQ(ReadErrorOf(".class\r\n"), "A fatal error occurred reading file: Class name '.class\r\n' is garbled!\n");
  EXPECT_EQ(ReadErrorOf(".class public X\r\n  extends Y\r\n"),
            "FATAL ERROR: Unexpected end of file reading class 'X'\r\n");
  // Input that ends inside the body is no error.
  EXPECT_EQ(ReadErrorOf(".class public X\r\n{\r\n"), "(no error)");

  DocumentChunk document("t", ByteBuffer());
  document.Append(std::make_unique<ClassChunk>());
  LineReader misplaced("x .class Y\r\n");
  try {
    static_cast<ClassChunk*>(document.first)->Parse(misplaced);
    FAIL();
  } catch (const ReadError& error) {
    EXPECT_EQ(error.message, "A fatal error occurred reading file: Class name 'x .class Y\r\n' is garbled!\n");
  }
}

TEST(ClassChunk, EqualsLooksAtHeaderMembersAndDeclarationLinesNotAtLayoutOrOrder) {
  const char* base =
      ".class public X\n{\n  .field int32 a\n  .method public static void M() cil managed\n  {\n"
      "    // Code size       1 (0x1)\n    .maxstack  8\n    IL_0000:  ret\n  } // end of method X::M\n}\n";
  const char* relaid =
      "// a comment now\n.class public X\n{\n  .method public static void M() cil managed\n  {\n"
      "    // Code size       1 (0x1)\n    .maxstack  8\n    IL_0000:  ret\n  } // end of method X::M\n\n\n"
      "  .field int32 a\n}\n";
  const char* more = ".class public X\n{\n  .field int32 a\n  .field int32 b\n"
      "  .method public static void M() cil managed\n  {\n    // Code size       1 (0x1)\n    .maxstack  8\n"
      "    IL_0000:  ret\n  } // end of method X::M\n}\n";
  const char* otherAccess = ".class private X\n{\n  .field int32 a\n}\n";
  const char* packed = ".class public X\n{\n  .pack 4\n  .field int32 a\n}\n";
  const char* packedOtherwise = ".class public X\n{\n  .pack 8\n  .field int32 a\n}\n";
  auto a = Listing(Crlf(base));
  auto b = Listing(Crlf(relaid));
  auto c = Listing(Crlf(more));
  auto d = Listing(Crlf(otherAccess));
  EXPECT_TRUE(FirstClass(*a).EqualsMutual(FirstClass(*b)));
  EXPECT_TRUE(FirstClass(*a).Equals(&FirstClass(*c)));
  EXPECT_FALSE(FirstClass(*c).Equals(&FirstClass(*a)));
  EXPECT_FALSE(FirstClass(*a).EqualsMutual(FirstClass(*c)));
  EXPECT_FALSE(FirstClass(*a).EqualsMutual(FirstClass(*d)));
  EXPECT_FALSE(FirstClass(*a).Equals(nullptr));
  // A class's attributes and layout lines declare as much as its members.
  auto e = Listing(Crlf(packed));
  auto unpacked = Listing(Crlf(".class public X\n{\n  .field int32 a\n}\n"));
  EXPECT_FALSE(FirstClass(*unpacked).Equals(&FirstClass(*e)));
  EXPECT_FALSE(FirstClass(*e).EqualsMutual(FirstClass(*Listing(Crlf(packedOtherwise)))));
  EXPECT_TRUE(FirstClass(*e).EqualsMutual(FirstClass(*Listing(Crlf(packed)))));
}

TEST(ClassComparison, CountsLetterCaseInNestedMembersAndRemembersItsOwnAnswers) {
  auto nested = [](const char* body) {
    // The listings differ only in the letter case of one instruction, two levels down in a method
    // of the nested class.
    return Listing(Crlf(std::string(".class public X\n{\n  .class nested public Y\n  {\n"
                                    "    .method public static void M() cil managed\n    {\n"
                                    "      // Code size       1 (0x1)\n      .maxstack  8\n      ") +
                        body + "\n    } // end of method Y::M\n  }\n}\n"));
  };
  auto a = nested("IL_0000:  ret");
  auto b = nested("IL_0000:  RET");
  ClassComparison comparison;
  for (int round = 0; round < 2; ++round) {  // the second round answers from memory
    // Both questions have the same first class but different answers, so an answer must be
    // remembered for the pair and not for that class alone.
    EXPECT_FALSE(comparison.EqualsMutual(FirstClass(*a), FirstClass(*b)));
    EXPECT_TRUE(comparison.EqualsMutual(FirstClass(*a), FirstClass(*a)));
  }
}

TEST(ClassChunk, IdentityFollowsTheEnclosingClassesLevelByLevel) {
  // Three classes are named Inner: one in Outer, one in Other and one at the top level. Only the
  // one in Other is the counterpart of the one in b.
  auto a = Listing(Crlf(
      ".class public Outer\n{\n  .class nested public Inner\n  {\n  }\n}\n"
      ".class public Other\n{\n  .class nested public Inner\n  {\n  }\n}\n"
      ".class public Inner\n{\n}\n.class public outer\n{\n}\n"));
  auto b = Listing(Crlf(".class public Other\n{\n  .class nested public Inner\n  {\n  }\n}\n"));
  auto& outerA = ChildAs<ClassChunk>(*a, 0);
  auto& otherA = ChildAs<ClassChunk>(*a, 1);
  auto& innerB = ChildAs<ClassChunk>(ChildAs<ClassChunk>(*b, 0), 1);
  // The names agree on the first level, and the walk up then finds Outer against Other.
  EXPECT_FALSE(ChildAs<ClassChunk>(outerA, 1).SameIdentity(innerB));
  EXPECT_TRUE(ChildAs<ClassChunk>(otherA, 1).SameIdentity(innerB));
  EXPECT_FALSE(ChildAs<ClassChunk>(*a, 2).SameIdentity(innerB));  // top-level Inner
  EXPECT_FALSE(ChildAs<ClassChunk>(*a, 3).SameIdentity(outerA));  // names differ in case

  // The answer is a class of the searched document, not the one passed in.
  EXPECT_EQ(a->FindClass(innerB), &ChildAs<ClassChunk>(otherA, 1));
  EXPECT_EQ(a->FindClass(ChildAs<ClassChunk>(*b, 0)), &otherA);
  auto c = Listing(Crlf(".class public Inner\n{\n}\n"));
  EXPECT_EQ(c->FindClass(innerB), nullptr);  // the enclosing class is missing
}

TEST(ClassChunk, FindChildMatchesOneLevelDeeperAndAnswersTheFirstMatch) {
  // The children of X are the opening brace, the int32 field, the int64 field, the ".pack" line
  // and the closing brace, at places 0 to 4.
  auto a = Listing(Crlf(".class public X\n{\n  .field int32 a\n  .field int64 a\n  .pack 1\n}\n"));
  auto b = Listing(Crlf(".class public X\n{\n  .field int8 a\n  .pack 1\n}\n.field int8 a\n"));
  auto& x = FirstClass(*a);
  auto& bx = FirstClass(*b);
  // The field asked for is an int8, the ones found are int32 and int64: the type is no part of a
  // field's identity, so both match and the first is taken.
  EXPECT_EQ(x.FindChild(*ChildAt(bx, 1)), ChildAt(x, 1));  // first of two fields named a
  EXPECT_EQ(x.FindChild(*ChildAt(bx, 2)), ChildAt(x, 3));  // plain line by text
  EXPECT_EQ(x.FindChild(*ChildAt(bx, 0)), ChildAt(x, 0));  // open brace by text
  EXPECT_EQ(x.FindChild(*ChildAt(*b, 1)), nullptr);        // a top-level line is too shallow
}

TEST(ClassChunk, MutualComparisonOfDeeplyNestedClassesStaysLinear) {
  std::string text;
  // Comparing each nested class once per direction would double the work at every level, up to 2
  // to the power of 1000 here, and the test would not end.
  const int levels = 1000;
  for (int i = 0; i < levels; ++i) {
    // Each level is indented by two more blanks, since a class at depth n is looked for at column
    // 2n. The closing braces are left out, which the reader accepts: input may end inside a body.
    std::string indent(2 * i, ' ');
    text += indent + ".class public C\r\n" + indent + "{\r\n" + indent + "  .field int32 f\r\n";
  }
  auto a = Listing(text);
  auto b = Listing(text);
  EXPECT_TRUE(FirstClass(*a).EqualsMutual(FirstClass(*b)));
}

// Classes read from the same bytes are equal without a look at their
// members; other bytes, or a class that was built rather than read, leave the
// answer to the comparison of the trees.
TEST(ClassChunk, OnlyClassesReadFromTheSameBytesAreTheSameBytes) {
  const std::string x = Crlf(".class public X\n{\n  .field int8 a\n}\n");
  auto a = Listing(x + Crlf(".class public Y\n{\n}\n"));
  auto b = Listing(Crlf("// elsewhere in the listing\n") + x + Crlf(".class public Y\n{\n  // a comment\n}\n"));
  EXPECT_TRUE(FirstClass(*a).ReadFromSameBytes(FirstClass(*b)));
  EXPECT_FALSE(ChildAs<ClassChunk>(*a, 1).ReadFromSameBytes(ChildAs<ClassChunk>(*b, 1)));
  EXPECT_TRUE(ChildAs<ClassChunk>(*a, 1).EqualsMutual(ChildAs<ClassChunk>(*b, 1)));  // a comment declares nothing
  ClassChunk built;
  ClassChunk alsoBuilt;
  EXPECT_FALSE(built.ReadFromSameBytes(alsoBuilt));
}

// Twins are found in short (scanned) and long (indexed) classes, and what the
// class knows about them follows inserts and removals.
TEST(ClassChunk, FindsTwinsAndFollowsTheListAsItChanges) {
  for (int padding : {0, 40}) {
    SCOPED_TRACE(padding);
    std::string fields;
    for (int i = 0; i < padding; ++i) fields += "  .field int32 f" + std::to_string(i) + "\n";
    auto listing = Listing(Crlf(".class public X\n{\n" + fields + "  .field int32 a\n  .field string b\n}\n"));
    ClassChunk& x = FirstClass(*listing);
    Chunk* a = x.last->prev->prev;
    EXPECT_EQ(x.FindChild(*a), a);
    EXPECT_FALSE(x.HoldsTwinsOf(*a));
    x.InsertAfter(*x.last->prev, CopyChunk(*a));
    Chunk* twin = x.last->prev;
    EXPECT_TRUE(x.HoldsTwinsOf(*a));
    EXPECT_EQ(x.FindTwins(*a), (std::vector<Chunk*>{a, twin}));
    x.Unlink(*twin);
    EXPECT_FALSE(x.HoldsTwinsOf(*a));
    EXPECT_EQ(x.FindTwins(*a), std::vector<Chunk*>{a});
  }
}
