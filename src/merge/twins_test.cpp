#include "merge/twins.h"

#include <gtest/gtest.h>

#include "merge/merged_for_test.h"

namespace {

// A class holding `members`, after `padding` other fields: with 40 of them,
// lookups in the class go through its index; with none, they scan it.
std::string ClassX(const std::string& members, int padding) {
  std::string fields;
  for (int i = 0; i < padding; ++i) fields += "  .field int32 f" + std::to_string(i) + "\n";
  return ".class public X\n{\n" + fields + members + "}\n";
}

constexpr const char* kIntA = "  .field private int32 a\n";
constexpr const char* kStringA = "  .field private string a\n";
constexpr const char* kLongA = "  .field private int64 a\n";
constexpr const char* kMethod = "  .method public static void M() cil managed\n  {\n    // Code size       1 (0x1)\n"
                                "    .maxstack  8\n    IL_0000:  ret\n  } // end of method X::M\n";

}  // namespace

// Members of one identity (an obfuscated class's fields of one name) are
// merged as one group: a twin added, removed or changed by the mod cannot be
// told from the others, and is a FAIL line with the release's twins left as
// they are, never an overwrite of the release's first twin or a silent drop.
TEST(MergeTwins, MergesMembersOfOneIdentityAsOneGroup) {
  const std::string fail = "FAIL: Field X.a has twins of one identity (";
  const std::string failEnd = "); the mod's change to them cannot be patched!\r\n";
  struct Case {
    const char* what;
    std::string a, b, c;
    std::string log;  // the output is the release's class unless `applied`
    std::string applied = "";
  } cases[] = {
      {"the mod added a twin", kIntA, std::string(kIntA) + kIntA, kIntA, fail + "A 1, B 2, C 1" + failEnd},
      {"the mod changed one twin", std::string(kIntA) + kStringA, std::string(kIntA) + kLongA,
       std::string(kIntA) + kStringA, fail + "A 2, B 2, C 2" + failEnd},
      {"the mod removed a twin", std::string(kIntA) + kStringA, kIntA, std::string(kIntA) + kStringA,
       fail + "A 2, B 1, C 2" + failEnd},
      {"the mod changed a member the release made twins of", kIntA, kLongA, std::string(kIntA) + kStringA,
       fail + "A 1, B 1, C 2" + failEnd},
      {"the release made the mod's change", kIntA, std::string(kIntA) + kStringA, std::string(kIntA) + kStringA,
       "WARN: Field X.a already has the mod's change in C!\r\n"},
      {"the mod left the twins alone and added a method", std::string(kIntA) + kStringA,
       std::string(kIntA) + kStringA + kMethod, std::string(kIntA) + kStringA, "",
       std::string(kIntA) + kStringA + kMethod},
  };
  for (int padding : {0, 40}) {
    for (const Case& test : cases) {
      SCOPED_TRACE(std::string(test.what) + ", padding " + std::to_string(padding));
      std::string c = Crlf(ClassX(test.c, padding));
      Merged merged = Merge(Crlf(ClassX(test.a, padding)), Crlf(ClassX(test.b, padding)), c);
      EXPECT_EQ(merged.log, test.log);
      EXPECT_EQ(merged.output, test.applied.empty() ? c : Crlf(ClassX(test.applied, padding)));
      EXPECT_EQ(merged.failed > 0, test.log.starts_with("FAIL"));
    }
  }
}

// Top-level classes and references of one name are twins too.
TEST(MergeTwins, MergesTopLevelClassesAndReferencesOfOneNameAsOneGroup) {
  const std::string reference = ".assembly extern Lib\n{\n  .ver 1:0:0:0\n}\n";
  const std::string x = ClassX(kIntA, 0);
  struct Case {
    std::string a, b, log;
  } cases[] = {
      {x, x + x, "FAIL: Class X has twins of one identity (A 1, B 2, C 1); the mod's change to them cannot be patched!\r\n"},
      {reference + x, reference + reference + x,
       "FAIL: Reference Lib has twins of one identity (A 1, B 2, C 1); the mod's change to them cannot be patched!\r\n"},
  };
  for (const Case& test : cases) {
    std::string c = Crlf(test.a);
    Merged merged = Merge(c, Crlf(test.b), c);
    EXPECT_EQ(merged.log, test.log);
    EXPECT_EQ(merged.output, c);
    EXPECT_EQ(merged.failed, 2);
  }
}
