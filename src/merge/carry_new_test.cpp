/*
 * Runs full merges on small listings to pin down where classes and members added by the mod land
 * in the release, and what is logged and rejected when they can't be placed. The builders below
 * produce LF text that is converted to CRLF before the merge. Several tests repeat the merge
 * without the option, to show that the release then stays as it was and the addition is logged as
 * a failure.
 */
#include "merge/carry_new.h"

#include <gtest/gtest.h>

#include "merge/merged_for_test.h"

namespace {

const MergeOptions kCarryNew{.carryNew = true};
// Ends each record in the reject file.
const std::string kSeparator = std::string(80, '-') + "\r\n";

std::string TopClass(const std::string& name, const std::string& body = "") {
  return ".class public " + name + "\n{\n" + body + "} // end of class " + name + "\n";
}

// Indented for one level of nesting, so the caller must indent the body by four spaces.
std::string NestedClass(const std::string& name, const std::string& body = "") {
  return "  .class nested private " + name + "\n  {\n" + body + "  } // end of class " + name + "\n";
}

// Already converts to CRLF, unlike the two builders above; its result goes to the merge as it is.
std::string Outer(const std::string& body) { return Crlf(TopClass("Outer", body)); }

const std::string kReference = ".assembly extern mscorlib\n{\n}\n";

}  // namespace

TEST(CarryNew, NewTopLevelClassesArriveInTheModsOrderAfterTheirPredecessor) {
  std::string a = Crlf(kReference + TopClass("A") + TopClass("Z"));
  // N2 follows N1, which the release lacks at first. It finds its place because N1 has been copied
  // in by then, and this is also what keeps the mod's order.
  std::string b = Crlf(kReference + TopClass("A") + "\n" + TopClass("N1", "  .field int32 f\n") + "\n" +
                       TopClass("N2") + TopClass("Z"));
  // Y stands before A in the release only, so a class placed by its position instead of by its
  // neighbour would land wrongly.
  std::string c = Crlf(kReference + TopClass("Y") + TopClass("A") + TopClass("Z"));
  Merged merged = Merge(a, b, c, kCarryNew);
  // The empty line before each new class comes along, though the release had none there. It does
  // not count as patched: the count is 2, for the two classes.
  EXPECT_EQ(merged.output, Crlf(kReference + TopClass("Y") + TopClass("A") + "\n" +
                                TopClass("N1", "  .field int32 f\n") + "\n" + TopClass("N2") + TopClass("Z")));
  EXPECT_EQ(merged.log, "");
  EXPECT_EQ(merged.patched, 2);
  EXPECT_EQ(merged.failed, 0);
}

TEST(CarryNew, ANewTopLevelClassGoesAfterTheNearestNeighbourTheReleaseHas) {
  // The release dropped the class before the new one, and has no ".module"
  // line like the mod's: the new class follows the reference before both.
  std::string a = Crlf(kReference + ".module mod.exe\n" + TopClass("Gone"));
  std::string b = Crlf(kReference + ".module mod.exe\n" + TopClass("Gone") + TopClass("New"));
  std::string c = Crlf(kReference + ".module release.exe\n" + TopClass("Kept"));
  Merged merged = Merge(a, b, c, kCarryNew);
  EXPECT_EQ(merged.output, Crlf(kReference + TopClass("New") + ".module release.exe\n" + TopClass("Kept")));
  EXPECT_EQ(merged.patched, 1);
}

TEST(CarryNew, ANewTopLevelClassWithoutAnyNeighbourInTheReleaseIsRejectedWhole) {
  std::string newClass = TopClass("New", "  .field int32 f\n");
  // Two ways to have no neighbour: nothing at all before the class, or just a line that the
  // release does not have.
  for (std::string before : {"", ".module mod.exe\n"}) {
    Merged merged = Merge(Crlf(before), Crlf(before + newClass), Crlf(TopClass("Kept")), kCarryNew);
    EXPECT_EQ(merged.output, Crlf(TopClass("Kept")));
    EXPECT_EQ(merged.log, "FAIL: Class New couldn't be spliced!\r\n");
    // The record holds the class with its body, so nothing of it is lost when it can't be placed.
    EXPECT_EQ(merged.rejects, Crlf(newClass) + kSeparator);
    EXPECT_EQ(merged.failed, 1);
    EXPECT_EQ(merged.patched, 0);
  }
}

TEST(CarryNew, ANewNestedClassIsCopiedWholeAfterItsPredecessor) {
  // Written back at the right depth only if every copied child knows its parent.
  std::string helper = NestedClass("Helper", "    .field int32 h\n    .class nested private Deeper\n    {\n"
                                             "      .field int32 d\n    } // end of class Deeper\n");
  std::string a = Outer("  .field int32 x\n");
  std::string b = Outer("  .field int32 x\n" + helper);
  // The extra field y comes first, so the copy must follow x by identity and not by index.
  std::string c = Outer("  .field int32 y\n  .field int32 x\n");
  Merged merged = Merge(a, b, c, kCarryNew);
  EXPECT_EQ(merged.output, Outer("  .field int32 y\n  .field int32 x\n" + helper));
  EXPECT_EQ(merged.log, "");
  // The class counts once, however many members and nested classes come with it.
  EXPECT_EQ(merged.patched, 1);

  Merged without = Merge(a, b, c);
  EXPECT_EQ(without.output, c);
  EXPECT_EQ(without.log, "FAIL: Class Outer/Helper has no counterpart in A.\r\n");
}

TEST(CarryNew, ANestedClassTheReleaseAlreadyHasIsLeftAsItIs) {
  std::string a = Outer("");
  // Three classes that the original lacks and the release has by name: one equal, one with another
  // field type, and one that differs only in letter case.
  std::string b = Outer(NestedClass("Same", "    .field int32 s\n") + NestedClass("Other", "    .field int32 o\n") +
                        NestedClass("Cased", "    .field int32 k\n"));
  // Letter case counts: the release's "Cased" is another class body.
  std::string c = Outer(NestedClass("Same", "    .field int32 s\n") + NestedClass("Other", "    .field int64 o\n") +
                        NestedClass("Cased", "    .field INT32 k\n"));
  Merged merged = Merge(a, b, c, kCarryNew);
  EXPECT_EQ(merged.output, c);
  EXPECT_EQ(merged.log,
            "WARN: Class Outer/Same already exists in C!\r\nFAIL: Class Outer/Other has a collision!\r\n"
            "FAIL: Class Outer/Cased has a collision!\r\n");
  // Only the two collisions are rejected. The equal class gets a warning, which adds to neither
  // count.
  EXPECT_EQ(merged.rejects, Crlf(NestedClass("Other", "    .field int32 o\n")) + kSeparator +
                                Crlf(NestedClass("Cased", "    .field int32 k\n")) + kSeparator);
  EXPECT_EQ(merged.patched, 0);
  EXPECT_EQ(merged.failed, 2);
}

TEST(CarryNew, ANewMemberWhosePredecessorTheReleaseRenamedFollowsAnEarlierNeighbour) {
  // The release numbers its generated classes anew: the mod's field followed
  // one whose name the release no longer has.
  std::string a = Outer("  .field int32 x\n\n" + NestedClass("'<Get>c__Iterator0'"));
  std::string b = Outer("  .field int32 x\n\n" + NestedClass("'<Get>c__Iterator0'") + "  .field static int32 added\n");
  // The mod's predecessor '<Get>c__Iterator0' has no counterpart here: the same number belongs to
  // Put, and Get has number 1.
  std::string c = Outer("  .field int32 x\n" + NestedClass("'<Put>c__Iterator0'") + NestedClass("'<Get>c__Iterator1'"));
  Merged merged = Merge(a, b, c, kCarryNew);
  // The search passes the renamed class and stops at x, so the field goes in before both generated
  // classes, with the empty line that preceded them in the mod.
  EXPECT_EQ(merged.output, Outer("  .field int32 x\n\n  .field static int32 added\n" + NestedClass("'<Put>c__Iterator0'") +
                                 NestedClass("'<Get>c__Iterator1'")));
  EXPECT_EQ(merged.log, "");
  EXPECT_EQ(merged.patched, 1);

  Merged without = Merge(a, b, c);
  EXPECT_EQ(without.output, c);
  // Without the option the missing direct predecessor is enough to reject the field, although x is
  // there.
  EXPECT_EQ(without.log, "FAIL: Field Outer.added couldn't be spliced!\r\n");
}

TEST(CarryNew, TheSearchForANeighbourEndsAtTheOpenBraceOrFails) {
  // Every member before the new ones is gone from the release: they go right
  // after its open brace, in the mod's order.
  std::string a = Outer("  .field int32 gone\n");
  // The field "gone" is unchanged by the mod, so its absence from the release is just a warning;
  // n1 and n2 are the additions to place.
  std::string b = Outer("  .field int32 gone\n  .field int32 n1\n  .field int32 n2\n");
  std::string c = Outer("  .field int32 kept\n");
  Merged merged = Merge(a, b, c, kCarryNew);
  // n1 follows the open brace, then n2 finds n1 already in the release and follows it. If both
  // were put right after the brace, their order would be reversed.
  EXPECT_EQ(merged.output, Outer("  .field int32 n1\n  .field int32 n2\n  .field int32 kept\n"));
  EXPECT_EQ(merged.log, "WARN: Field Outer.gone was removed in C!\r\n");
  EXPECT_EQ(merged.patched, 2);

  // A release whose brace line differs (an LF end) offers no anchor at all.
  std::string lfBrace = Crlf(".class public Outer\n") + "{\n" + Crlf("  .field int32 kept\n} // end of class Outer\n");
  // The brace is compared with its line end, so "{" with LF does not match the mod's "{" with
  // CRLF. As n1 is not placed, n2 has nothing to follow either.
  Merged none = Merge(a, b, lfBrace, kCarryNew);
  EXPECT_EQ(none.output, lfBrace);
  EXPECT_EQ(none.log, "WARN: Field Outer.gone was removed in C!\r\nFAIL: Field Outer.n1 couldn't be spliced!\r\n"
                      "FAIL: Field Outer.n2 couldn't be spliced!\r\n");
  // Two failures for n1 and n2; the warning about "gone" is not counted.
  EXPECT_EQ(none.failed, 2);
}
