#include "merge/audit.h"

#include <gtest/gtest.h>

#include "listing/test_listing.h"

namespace {

struct Audited {
  std::string log, rejects;
  int64_t failed;
};

// Takes listings with plain LF ends and converts them before parsing, so the cases stay readable
// while the audit sees CRLF lines. Each call starts with a fresh report, so counts never add up
// across cases.
Audited Audit(const std::string& a, const std::string& b, const std::string& c) {
  auto da = Listing(Crlf(a)), db = Listing(Crlf(b)), dc = Listing(Crlf(c));
  Report report;
  AuditUncarriedChanges(*da, *db, *dc, report);
  return {report.logFile.contents(), report.rejectFile.contents(), report.failedCount};
}

// One entry of the reject file: the text with CRLF ends, then a line of 80 dashes. Indentation
// must be given as in the listing, because rejects keep it while the log strips it.
std::string Record(const std::string& line) { return Crlf(line) + std::string(80, '-') + "\r\n"; }

}  // namespace

// The cases fit one rule on how often a text occurs: it is added when b has it more often than
// both a and c, and removed when b has it less often than both. With counts 1, 2, 1 for ".x" an
// addition is logged; with 2, 1, 1 nothing is, since c holds no more than the mod does.
TEST(Audit, ReportsLinesByHowOftenEachListHasThem) {
  const std::string added = "FAIL: Line added by the mod to the top level cannot be patched: ";
  const std::string removed = "FAIL: Line removed by the mod from the top level stays in C: ";
  struct Case {
    const char *a, *b, *c;
    std::string log;
  } cases[] = {
      {"", "  .ver 1:2\n", "", added + ".ver 1:2\r\n"},
      {"  .ver 1:0\n", "  .ver 1:2\n", "  .ver 1:0\n", added + ".ver 1:2\r\n" + removed + ".ver 1:0\r\n"},
      {"  .ver 1:0\n", "  .ver 1:2\n", "  .ver 2:0\n", added + ".ver 1:2\r\n"},
      {"", "  .ver 1:2\n", "  .ver 1:2\n", ""},
      {".x\n", ".x\n.x\n", ".x\n", added + ".x\r\n"},
      {".x\n.x\n", ".x\n", ".x\n", ""},
      {".x\n", "", "", ""},
      {".x\n.y\n", ".y\n.x\n", "", ""},  // moved, not added
      {".x\n.x\n", "", ".x\n", removed + ".x\r\n"},
      {"", " \t.tab\n", "", added + ".tab\r\n"},
      // Comments and lines that hold nothing but their line end do not count.
      {"", "// note\n.y\n\n", "", added + ".y\r\n"},
  };
  for (const Case& c : cases) {
    // The listings are added to the failure message because the table's cases have no names.
    Audited audited = Audit(c.a, c.b, c.c);
    EXPECT_EQ(audited.log, c.log) << c.a << "|" << c.b << "|" << c.c;
  }
}

TEST(Audit, NamesEachTextOnceAndRejectsTheAddedLine) {
  // ".x" occurs twice in the mod but gives one log line, one reject record and one failure; ".y"
  // gives the second. The order is that of first appearance.
  Audited audited = Audit("", ".x\n.y\n.x\n", "");
  EXPECT_EQ(audited.log,
            "FAIL: Line added by the mod to the top level cannot be patched: .x\r\n"
            "FAIL: Line added by the mod to the top level cannot be patched: .y\r\n");
  EXPECT_EQ(audited.rejects, Record(".x\n") + Record(".y\n"));
  EXPECT_EQ(audited.failed, 2);
}

TEST(Audit, WalksDeletedClassesTheTopLevelAndThenEachClassDownTheNesting) {
  std::string a =
      ".class public Gone\n{\n}\n.class public AlsoGone\n{\n}\n"
      ".class public X\n{\n  .class nested public N\n  {\n  }\n"
      "  .class nested public Y\n  {\n    .field int32 y\n  }\n"
      "  .method public static void M() cil managed\n  {\n  } // end of method X::M\n"
      "  .field int32 f\n  .property int32 P()\n  {\n  }\n  .event E Changed\n  {\n  } // end of event X::Changed\n"
      "  .field int32 dropped\n}\n";
  std::string b =
      ".assembly b\n.class public X\n{\n  .custom instance void Tag::.ctor() = ( 01 00 00 00 )\n"
      "  .class nested public Y\n  {\n    .pack 1\n  }\n  .field int32 dropped\n}\n";
  std::string c =
      ".class public Gone\n{\n}\n"
      ".class public X\n{\n  .class nested public N\n  {\n  }\n"
      "  .class nested public Y\n  {\n    .field int32 y\n  }\n"
      "  .method public static void M() cil managed\n  {\n  } // end of method X::M\n"
      "  .field int32 f\n  .property int32 P()\n  {\n  }\n  .event E Changed\n  {\n  } // end of event X::Changed\n}\n";
  Audited audited = Audit(a, b, c);
  EXPECT_EQ(audited.log,
            "FAIL: Class Gone was deleted by the mod but stays in C!\r\n"
            "FAIL: Line added by the mod to the top level cannot be patched: .assembly b\r\n"
            "FAIL: Class X/N was deleted by the mod but stays in C!\r\n"
            "FAIL: Method X::M was deleted by the mod but stays in C!\r\n"
            "FAIL: Field X.f was deleted by the mod but stays in C!\r\n"
            "FAIL: Property (null) was deleted by the mod but stays in C!\r\n"
            "FAIL: Event X::Changed was deleted by the mod but stays in C!\r\n"
            "FAIL: Field Y.y was deleted by the mod but stays in C!\r\n");
  EXPECT_EQ(audited.failed, 8);
  // The lines of a class are the merge's.
  EXPECT_EQ(audited.rejects, Record(".assembly b\n"));
}

TEST(Audit, ReportsReferencesThatTheModDeletedUnlessTheReleaseAgrees) {
  const std::string deleted = "FAIL: Reference R was deleted by the mod but stays in C!\r\n";
  const std::string v1 = ".assembly extern R\n{\n  .ver 1:0:0:0\n}\n";
  EXPECT_EQ(Audit(v1, "", v1).log, deleted);
  EXPECT_EQ(Audit(v1, "", v1).failed, 1);
  EXPECT_EQ(Audit(v1, "", "").log, "");
  // A changed one is the merge's to carry, not the audit's to name.
  EXPECT_EQ(Audit(v1, ".assembly extern R\n{\n  .ver 2:0:0:0\n}\n", v1).log, "");
}

// The recompilation drops and renumbers what the compiler names; the modder
// deleted none of it.
TEST(Audit, NamesNoCompilerGeneratedThingDeleted) {
  // Passed as both original and release, so everything the mod lacks also stays in the release.
  // The ordinary field "kept" is the control: it shows that deletions are still found beside the
  // generated names.
  std::string a =
      ".class public '<PrivateImplementationDetails>'\n{\n}\n"
      ".class public X\n{\n  .class nested private '<M>c__Iterator0'\n  {\n  }\n"
      "  .method private static int32 '<M>m__0'(int32 x) cil managed\n  {\n  } // end of method X::'<M>m__0'\n"
      "  .field private static class F '<>f__am$cache0'\n  .field int32 kept\n}\n";
  // The field "other" is new in the mod, yet the audit does not log it: it names added plain
  // lines, not added members.
  std::string b = ".class public X\n{\n  .field int32 other\n}\n";
  Audited audited = Audit(a, b, a);
  EXPECT_EQ(audited.log, "FAIL: Field X.kept was deleted by the mod but stays in C!\r\n");
}

// Data runs are the compiler's layout: a label that moved is no change,
// data that the mod's recompilation no longer has, with the hash-named field
// of '<PrivateImplementationDetails>' over it, was dropped, not deleted, and
// the mod's data that no field of the output is laid over is needed by
// nothing there.
TEST(Audit, DataRunsAreCountedWithoutTheirLabelsAndNamedOnlyWhereTheOutputNeedsThem) {
  const std::string details = ".class private '<PrivateImplementationDetails>'\n{\n";
  const std::string end = "} // end of class '<PrivateImplementationDetails>'\n";
  auto field = [](const std::string& name, const std::string& label) {
    return "  .field static assembly int32 " + name + " at " + label + "\n";
  };
  auto data = [](const std::string& label, const std::string& bytes) {
    return ".data cil " + label + " = bytearray (\n                 " + bytes + ")\n";
  };
  std::string a = details + field("E5", "I_10") + end + data("I_10", "01 00");
  std::string b = details + field("89", "I_20") + end + data("I_20", "02 00");
  // The output as the merge leaves it: the mod's new field carried.
  std::string c = details + field("E5", "I_30") + field("89", "I_20") + end + data("I_30", "01 00");
  EXPECT_EQ(Audit(a, b, details + field("E5", "I_30") + end + data("I_30", "01 00")).log, "");
  EXPECT_EQ(Audit(a, details + field("E5", "I_20") + end + data("I_20", "01 00"), c).log, "");  // moved
  Audited audited = Audit(a, b, c);
  EXPECT_EQ(audited.log, "FAIL: Line added by the mod to the top level cannot be patched: 02 00)\r\n");
  EXPECT_EQ(audited.failed, 1);
  // An indented line after the run, past an empty line, is no part of it.
  Audited after = Audit(a + "\n  .ver 1:0\n", b + "\n", c + "\n  .ver 1:0\n");
  EXPECT_NE(after.log.find("stays in C: .ver 1:0\r\n"), std::string::npos) << after.log;
}
