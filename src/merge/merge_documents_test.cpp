#include "merge/merge_documents.h"

#include <gtest/gtest.h>

#include "merge/merged_for_test.h"

// The release has the two old references in the opposite order and keeps it. new1 goes after the
// release's one; new2 then finds the copy of new1 just put there, which works because the merge
// walks the mod from first to last.
TEST(MergeDocuments, SplicesNewReferencesInOrderAfterTheirPredecessor) {
  std::string a = Crlf(".assembly extern one\n{\n}\n.assembly extern two\n{\n}\n");
  std::string b = Crlf(".assembly extern one\n{\n}\n// new\n.assembly extern new1\n{\n}\n\n"
                       ".assembly extern new2\n{\n}\n.assembly extern two\n{\n}\n");
  std::string c = Crlf(".assembly extern two\n{\n}\n.assembly extern one\n{\n}\n.module m\n");
  Merged merged = Merge(a, b, c);
  EXPECT_EQ(merged.output, Crlf(".assembly extern two\n{\n}\n.assembly extern one\n{\n}\n// new\n"
                                ".assembly extern new1\n{\n}\n\n.assembly extern new2\n{\n}\n.module m\n"));
  EXPECT_EQ(merged.log, "");
  // Spliced references raise neither counter.
  EXPECT_EQ(merged.patched + merged.failed, 0);
}

// A compiler may list a reference that the mod brings before the first one
// of the original: it goes before the release's first, under the listing's
// header comments, and those that follow it find it as their anchor.
TEST(MergeDocuments, ANewReferenceThatTheModListsFirstGoesBeforeTheReleasesFirst) {
  std::string ref = ".assembly extern mscorlib\n{\n  .ver 4:0:0:0\n}\n";
  std::string a = Crlf("\n// Metadata version: 1\n" + ref + ".assembly a\n{\n}\n");
  std::string b = Crlf("\n// Metadata version: 1\n.assembly extern System.Xml\n{\n}\n"
                       ".assembly extern Extra\n{\n}\n" + ref +
                       ".assembly extern System.Core\n{\n}\n.assembly a\n{\n}\n");
  std::string c = Crlf("\n// Metadata version: 2\n" + ref + ".assembly a\n{\n}\n");
  Merged merged = Merge(a, b, c);
  EXPECT_EQ(merged.output, Crlf("\n// Metadata version: 2\n.assembly extern System.Xml\n{\n}\n"
                                ".assembly extern Extra\n{\n}\n" + ref +
                                ".assembly extern System.Core\n{\n}\n.assembly a\n{\n}\n"));
  EXPECT_EQ(merged.log, "");
  EXPECT_EQ(merged.failed, 0);
  EXPECT_EQ(Merge(a, b, merged.output).output, merged.output);

  // A release without references has nothing to go before; a line of
  // spaces before the reference is no predecessor.
  Merged nowhere = Merge(Crlf(".assembly a\n{\n}\n"), Crlf("   \n.assembly extern New\n{\n}\n.assembly a\n{\n}\n"),
                         Crlf(".assembly a\n{\n}\n"));
  EXPECT_EQ(nowhere.log,
            "FAIL: Unable to splice in reference to New, there was no previous item and C has no reference to go "
            "before.\r\n");
  EXPECT_EQ(nowhere.failed, 1);
}

// The mod's new body of a reference (a version, a key token) is carried
// where the release still has the original's, as a member's is.
TEST(MergeDocuments, AReferenceThatTheModChangedIsCarriedWhereTheReleaseAgreesWithTheOriginal) {
  const std::string changed = "FAIL: Reference R changed by the mod cannot be patched!\r\n";
  const std::string v1 = Crlf(".assembly extern R\n{\n  .ver 1:0:0:0\n}\n");
  const std::string v2 = Crlf(".assembly extern R\n{\n  .ver 2:0:0:0\n}\n");
  const std::string v3 = Crlf(".assembly extern R\n{\n  .ver 3:0:0:0\n}\n");
  const std::string token = Crlf(".assembly extern R\n{\n  .publickeytoken = (B7 7A )\n}\n");
  const std::string lowerToken = Crlf(".assembly extern R\n{\n  .publickeytoken = (b7 7a )\n}\n");
  struct Case {
    std::string a, b, c, output, log;
    int patched;
  } cases[] = {
      {v1, v2, v1, v2, "", 1},
      {v1, v2, v3, v3, changed, 0},
      {v1, v2, "", "", changed, 0},
      {v1, v2, v2, v2, "", 0},                          // the release has the change
      {v1, token, lowerToken, lowerToken, changed, 0},  // letter case counts
      {v1, v1, v2, v2, "", 0},                          // the mod left it alone
  };
  for (const Case& c : cases) {
    Merged merged = Merge(c.a, c.b, c.c);
    EXPECT_EQ(merged.output, c.output) << c.b << "|" << c.c;
    EXPECT_EQ(merged.log, c.log) << c.b << "|" << c.c;
    EXPECT_EQ(merged.patched, c.patched) << c.b << "|" << c.c;
    EXPECT_EQ(merged.carried, c.patched ? "Applied: Reference R\r\n" : "");
    EXPECT_EQ(merged.failed, c.log.empty() ? 0 : 1);
    EXPECT_EQ(merged.rejects, c.log.empty() ? "" : c.b + std::string(80, '-') + "\r\n");
  }
}

// The mod's text stops at the closing brace, but in the output a class follows the reference, so
// .class must still start on its own line. Class A is missing from the mod and stays, because a
// class is not removed for that.
TEST(MergeDocuments, AReferenceFromAModWithoutFinalLineEndDoesNotSwallowTheNextLine) {
  std::string a = Crlf(".assembly extern mscorlib\n{\n}\n.class public A\n{\n}\n");
  std::string b = Crlf(".assembly extern mscorlib\n{\n}\n.assembly extern Extra\n{\n") + "}";
  Merged merged = Merge(a, b, a);
  EXPECT_EQ(merged.output, Crlf(".assembly extern mscorlib\n{\n}\n.assembly extern Extra\n{\n}\n.class public A\n{\n}\n"));
}

TEST(MergeDocuments, ANewClassThatTheReleaseLacksIsRejectedWhole) {
  std::string a = Crlf(".class public A\n{\n}\n");
  std::string added = Crlf(".class public New\n       extends A\n{\n"
                           "  .custom instance void Tag::.ctor() = ( 01 00 00 00 )\n"
                           "  .field int32 f\n  .class nested public Inner\n  {\n  }\n}\n");
  Merged merged = Merge(a, a + added, a);
  EXPECT_EQ(merged.output, a);
  EXPECT_EQ(merged.log, "FAIL: Class New has no counterpart in A.\r\n");
  // One record holds the class with its attribute, field and nested class, so failed is 1 and not
  // one per member.
  EXPECT_EQ(merged.rejects, added + std::string(80, '-') + "\r\n");
  EXPECT_EQ(merged.failed, 1);

  // When the release has a class of that name, the new members go into it.
  std::string release = a + Crlf(".class public New\n{\n}\n");
  // Here the release has the class and only the first listing lacks it, so it is merged without an
  // original instead of being rejected.
  Merged into = Merge(a, a + Crlf(".class public New\n{\n  .field int32 f\n}\n"), release);
  EXPECT_EQ(into.output, a + Crlf(".class public New\n{\n  .field int32 f\n}\n"));
  EXPECT_EQ(into.patched, 1);
}

TEST(MergeDocuments, ASecondRunOverItsOwnOutputChangesNothing) {
  std::string a = Crlf(
      ".assembly extern one\n{\n}\n"
      ".class public auto ansi X\n{\n  .field int32 f\n"
      "  .method public static void M() cil managed\n  {\n    // Code size       1 (0x1)\n    .maxstack  2\n"
      "    IL_0000:  ldstr \"press start\"\n  } // end of method X::M\n"
      "  .class nested public Y\n  {\n    .field int32 g\n  }\n}\n");
  std::string b = Crlf(
      ".assembly extern one\n{\n}\n.assembly extern two\n{\n}\n"
      ".class public sealed X\n       extends Base\n{\n  .field int64 f\n  .field int32 added\n"
      "  .method public static void M() cil managed\n  {\n    // Code size       1 (0x1)\n    .maxstack  2\n"
      "    IL_0000:  ldstr \"Press Start\"\n  } // end of method X::M\n"
      "  .class nested public Y\n  {\n    .field int64 g\n  }\n}\n");
  Merged first = Merge(a, b, a);
  ASSERT_EQ(first.log, "");
  // Fields f, added and g, method M and the header of X make five; the spliced reference is not
  // counted.
  ASSERT_EQ(first.patched, 5);
  // The release now already holds the mod. The reference is found there and skipped without a log
  // line, while the four members give a warning each and no failure.
  Merged second = Merge(a, b, first.output);
  EXPECT_EQ(second.output, first.output);
  EXPECT_EQ(second.log,
            "WARN: Field X.f already has the mod's change in C!\r\n"
            "WARN: Field X.added already exists in C!\r\n"
            "WARN: Method X::M already has the mod's change in C!\r\n"
            "WARN: Field Y.g already has the mod's change in C!\r\n");
  EXPECT_EQ(second.failed, 0);
}

TEST(MergeDocuments, ChangesToAClassThatTheReleaseDroppedAreNamed) {
  std::string keep = Crlf(".class public Keep\n{\n  .class nested public N\n  {\n    .field int32 n\n  }\n}\n");
  std::string old = Crlf(".class public Old\n       extends Base\n{\n  .field int32 x\n"
                         "  .class nested public M\n  {\n    .field int32 m\n  }\n}\n");
  std::string pack = Crlf(".class public Keep\n{\n  .class nested public N\n  {\n    .pack 4\n    .field int32 n\n  }\n}\n");
  struct Case {
    std::string b, log, rejects;
  } cases[] = {
      {Crlf(".class public sealed Old\n       extends Base\n{\n  .field int32 x\n"
            "  .class nested public M\n  {\n    .field int32 m\n  }\n}\n") + keep,
       "FAIL: Access modifiers for Old cannot be patched!\r\nWARN: Field Old.x was removed in C!\r\n", ""},
      {Crlf(".class public Old\n       extends Other\n{\n  .field int32 x\n"
            "  .class nested public M\n  {\n    .field int32 m\n  }\n}\n") + keep,
       "FAIL: Implementations & Extends for Old cannot be patched!\r\nWARN: Field Old.x was removed in C!\r\n", ""},
      {Crlf(".class public Old\n       extends Base\n{\n  .size 8\n  .field int32 x\n"
            "  .class nested public M\n  {\n    .pack 4\n    .field int32 m\n  }\n}\n") + keep,
       "FAIL: Line added by the mod to class Old cannot be patched: .size 8\r\n"
       "WARN: Field Old.x was removed in C!\r\nFAIL: Class Old/M no longer exists in C!\r\n",
       Crlf("  .size 8\n") + std::string(80, '-') + "\r\n" +
           Crlf("  .class nested public M\n  {\n    .pack 4\n    .field int32 m\n  }\n") + std::string(80, '-') +
           "\r\n"},
      // The release has the outer class but not the nested one, which the
      // record keeps whole.
      {old + pack, "FAIL: Class Keep/N no longer exists in C!\r\n",
       Crlf("  .class nested public N\n  {\n    .pack 4\n    .field int32 n\n  }\n") + std::string(80, '-') + "\r\n"},
  };
  for (const Case& c : cases) {
    Merged merged = Merge(old + keep, c.b, Crlf(".class public Keep\n{\n}\n"));
    EXPECT_EQ(merged.log, c.log) << c.b;
    EXPECT_EQ(merged.rejects, c.rejects) << c.b;
    int failLines = 0;
    for (size_t at = c.log.find("FAIL"); at != std::string::npos; at = c.log.find("FAIL", at + 1)) ++failLines;
    EXPECT_EQ(merged.failed, failLines) << c.b;
  }
}

// A class that the mod left as it was is passed by, even one with two
// methods of one identity: compared member by member, the second would be
// taken for a change of the first and overwrite the release's first.
TEST(MergeDocuments, AClassTheModLeftAloneIsPassedByEvenWithTwinMembers) {
  auto method = [](const char* value) {
    return std::string("  .method public static int32 M() cil managed\n  {\n    // Code size       2 (0x2)\n"
                       "    .maxstack  8\n    IL_0000:  ldc.i4.") +
           value + "\n    IL_0001:  ret\n  } // end of method X::M\n";
  };
  std::string a = Crlf(".class public X\n{\n" + method("1") + method("2") + "}\n");
  std::string c = Crlf(".class public X\n{\n" + method("1") + method("2") + "  .field int32 f\n}\n");
  Merged merged = Merge(a, a, c);
  EXPECT_EQ(merged.output, c);
  EXPECT_EQ(merged.log, "");
  EXPECT_EQ(merged.patched + merged.failed, 0);
}
