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
