#include "merge/merge_documents.h"

#include <gtest/gtest.h>

#include "merge/merged_for_test.h"

TEST(MergeDocuments, SplicesNewReferencesInOrderAfterTheirPredecessor) {
  std::string a = Crlf(".assembly extern one\n{\n}\n.assembly extern two\n{\n}\n");
  std::string b = Crlf(".assembly extern one\n{\n}\n// new\n.assembly extern new1\n{\n}\n\n"
                       ".assembly extern new2\n{\n}\n.assembly extern two\n{\n}\n");
  std::string c = Crlf(".assembly extern two\n{\n}\n.assembly extern one\n{\n}\n.module m\n");
  Merged merged = Merge(a, b, c);
  EXPECT_EQ(merged.output, Crlf(".assembly extern two\n{\n}\n.assembly extern one\n{\n}\n// new\n"
                                ".assembly extern new1\n{\n}\n\n.assembly extern new2\n{\n}\n.module m\n"));
  EXPECT_EQ(merged.log, "");
  EXPECT_EQ(merged.patched + merged.failed, 0);
}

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
  EXPECT_EQ(merged.rejects, added + std::string(80, '-') + "\r\n");
  EXPECT_EQ(merged.failed, 1);

  // When the release has a class of that name, the new members go into it.
  std::string release = a + Crlf(".class public New\n{\n}\n");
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
  ASSERT_EQ(first.patched, 5);
  Merged second = Merge(a, b, first.output);
  EXPECT_EQ(second.output, first.output);
  EXPECT_EQ(second.log,
            "WARN: Field X.f already has the mod's change in C!\r\n"
            "WARN: Field X.added already exists in C!\r\n"
            "WARN: Method X::M already has the mod's change in C!\r\n"
            "WARN: Field Y.g already has the mod's change in C!\r\n");
  EXPECT_EQ(second.failed, 0);
}
