/*
 * Runs three class listings, the original, the mod's and the release's, through Merge and checks
 * what becomes of changed and added members. Small helpers build the text of members and of a
 * class X around them, and the tests vary a member in one or more of the listings. A change can be
 * applied, be found in the release already, or be refused, and the output, the log and the patched
 * and failed counts tell these apart. A refused or already present change must leave the release's
 * text as it was.
 */
#include "merge/merge_class.h"

#include <gtest/gtest.h>

#include "merge/merged_for_test.h"
#include "listing/method_chunk.h"
#include "listing/test_listing.h"

namespace {

// The code size line says 1 whatever the body is, so two versions of one method differ only in max
// stack and body.
std::string Method(const std::string& name, int maxStack, const std::string& body) {
  return "  .method public static void " + name + "() cil managed\n  {\n    // Code size       1 (0x1)\n" +
         "    .maxstack  " + std::to_string(maxStack) + "\n    " + body + "\n  } // end of method X::" + name + "\n";
}

// A class with enough fields that lookups in it go through the index.
std::string ClassWith(const std::string& members) {
  // The fields come before the given members, so f39 is the neighbour after which a first new
  // member is placed.
  std::string fields;
  for (int i = 0; i < 40; ++i) fields += "  .field int32 f" + std::to_string(i) + "\n";
  return Crlf(".class public X\n{\n" + fields + members + "}\n");
}

// The log takes an event's name from the comment behind its closing brace. With an empty end that
// comment is left out, and the event is logged as "(null)".
std::string Event(const std::string& name, const std::string& addon, const std::string& end = " // end of event X::") {
  std::string closing = end.empty() ? "" : end + name;
  return "  .event E " + name + "\n  {\n    .addon " + addon + "\n  }" + closing + "\n";
}

}  // namespace

// The mod declares 4, but an applied method gets the larger of its own max stack and 8. A patch
// that goes in leaves no line in the log.
TEST(MergeClass, AppliesAChangedMethodWithItsMaxStackRaisedToEight) {
  std::string a = ClassWith(Method("M", 2, "IL_0000:  ret"));
  std::string b = ClassWith(Method("M", 4, "IL_0000:  nop"));
  Merged merged = Merge(a, b, a);
  EXPECT_EQ(merged.output, ClassWith(Method("M", 8, "IL_0000:  nop")));
  EXPECT_EQ(merged.patched, 1);
  EXPECT_EQ(merged.log, "");

  // A max stack of 12 is above the floor and is carried unchanged.
  Merged high = Merge(a, ClassWith(Method("M", 12, "IL_0000:  nop")), a);
  EXPECT_EQ(high.output, ClassWith(Method("M", 12, "IL_0000:  nop")));
}

TEST(MergeClass, SplicesARunOfNewMembersInTheModsOrderAfterTheirAnchor) {
  std::string a = ClassWith("");
  std::string b = ClassWith(Method("N1", 8, "IL_0000:  ret") + Method("N2", 8, "IL_0000:  ret") + "\n" +
                            "  .field int32 added\n");
  // The release moved the last field up front: the run follows it there.
  std::string c = Crlf(".class public X\n{\n  .field int32 f39\n") +
                  ClassWith("").substr(Crlf(".class public X\n{\n").size());
  // The release's text now holds f39 twice. Searching from the end removes the old one and keeps
  // the copy in front.
  c.erase(c.rfind(Crlf("  .field int32 f39\n")), Crlf("  .field int32 f39\n").size());
  Merged merged = Merge(a, b, c);
  // N2 and the added field each follow a member that was itself just spliced in, so handling them
  // in the mod's order is what keeps the run together.
  EXPECT_EQ(merged.patched, 3);
  // The blank line in front of the added field comes along with it, and f0 has to follow the whole
  // run.
  std::string expectedHead = Crlf(".class public X\n{\n  .field int32 f39\n" + Method("N1", 8, "IL_0000:  ret") +
                                  Method("N2", 8, "IL_0000:  ret") + "\n  .field int32 added\n  .field int32 f0\n");
  EXPECT_EQ(merged.output.substr(0, expectedHead.size()), expectedHead);
}

// A field is matched by name whatever its type, so int32 g meets the release's int64 g and
// collides instead of being added beside it. M is equal on both sides and gets just a warning.
TEST(MergeClass, NeverAddsASecondMemberOfAnIdentityTheReleaseAlreadyHas) {
  std::string a = ClassWith("");
  std::string b = ClassWith(Method("M", 8, "IL_0000:  ret") + "  .field int32 g\n" + "  .field int32 h\n");
  // Letter case counts: the release's h is another field.
  std::string c = ClassWith(Method("M", 8, "IL_0000:  ret") + "  .field int64 g\n" + "  .field INT32 h\n");
  Merged merged = Merge(a, b, c);
  EXPECT_EQ(merged.output, c);
  EXPECT_EQ(merged.log,
            "WARN: Method X::M already exists in C!\r\nFAIL: Field X.g has a collision!\r\n"
            "FAIL: Field X.h has a collision!\r\n");
  // M is absent because a warning rejects nothing. Each rejected field is followed by a line of 80
  // dashes.
  EXPECT_EQ(merged.rejects, Crlf("  .field int32 g\n") + std::string(80, '-') + "\r\n" + Crlf("  .field int32 h\n") +
                                std::string(80, '-') + "\r\n");
  EXPECT_EQ(merged.patched, 0);
  EXPECT_EQ(merged.failed, 2);
}

// If M were found neither in A nor in C, it would be treated as a new member, and splicing it in
// or failing to would raise one of the two counts.
TEST(MergeClass, AMethodWithoutInstanceOrStaticPairsWithItsCounterpart) {
  std::string listing = Crlf(".class public X\n{\n  .method public void M() cil managed\n  {\n  } // end of method X::M\n}\n");
  Merged same = Merge(listing, listing, listing);
  EXPECT_EQ(same.output, listing);
  EXPECT_EQ(same.patched + same.failed, 0);
}

TEST(MergeClass, MergesAChangeAThousandLevelsDeep) {
  // Every class has the same name, and the numbered field makes each level differ from the others.
  // Merging goes one call of MergeClass deeper per level, so this also tests that the recursion
  // copes with such depth.
  auto nested = [](const std::string& innermost) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
      std::string indent(2 * i, ' ');
      text += indent + ".class public C\n" + indent + "{\n" + indent + "  .field int32 f" + std::to_string(i) + "\n";
    }
    // The deepest class is indented by 1998 spaces, so 2000 put the last field at the level of its
    // members.
    return Crlf(text + std::string(2000, ' ') + innermost + "\n");
  };
  std::string a = nested(".field int32 last");
  std::string b = nested(".field int64 last");
  Merged merged = Merge(a, b, a);
  EXPECT_EQ(merged.output, b);
  // Only the innermost field counts as a patch; the classes around it differ just because they
  // contain it.
  EXPECT_EQ(merged.patched, 1);
}

TEST(MergeClass, AReleaseThatAlreadyHasTheModsChangeGetsAWarningNotACollision) {
  auto property = [](const char* body) {
    return std::string("  .property int32 P()\n  {\n    ") + body + "\n  } // end of property X::P\n";
  };
  // A's members; each case puts its own version of one of them into B and C.
  const std::string members[] = {Method("M", 2, "IL_0000:  ret"), "  .field int32 g\n", property(".get X::a()"),
                                 Event("E", "X::add_a")};
  // A slot of -1 matches no index, so the result is A's own text.
  auto with = [&](int slot, const std::string& member) {
    std::string text;
    for (int i = 0; i < 4; ++i) text += i == slot ? member : members[i];
    return ClassWith(text);
  };
  // A mod's method below 8 matches the release either as it is or raised to 8. So for a mod's max
  // stack of 2 the release may have 2 or 8, but 6 is a collision. A max stack of 12 is not raised,
  // so a release with 8 collides too, and the differing stacks add a second line: 2 in A, 8 in C,
  // 12 in the mod.
  struct Case {
    int slot;
    std::string b, c, log;
  } cases[] = {
      {0, Method("M", 2, "IL_0000:  nop"), Method("M", 2, "IL_0000:  nop"),
       "WARN: Method X::M already has the mod's change in C!\r\n"},
      // The release's change differs from the mod's in letter case only.
      {0, Method("M", 2, "IL_0000:  nop"), Method("M", 2, "IL_0000:  NOP"), "FAIL: Method X::M has a collision!\r\n"},
      // What applying the mod's method would have written: its maxstack raised to 8.
      {0, Method("M", 2, "IL_0000:  nop"), Method("M", 8, "IL_0000:  nop"),
       "WARN: Method X::M already has the mod's change in C!\r\n"},
      {0, Method("M", 2, "IL_0000:  nop"), Method("M", 6, "IL_0000:  nop"), "FAIL: Method X::M has a collision!\r\n"},
      {0, Method("M", 12, "IL_0000:  nop"), Method("M", 8, "IL_0000:  nop"),
       "FAIL: Method X::M has a collision!\r\nFAIL: Method X::M has stack size alteration 2(8)->12!\r\n"},
      // A change of letter case alone that the release has to the byte (as
      // the output of a first run has it) is no patch either.
      {0, Method("M", 2, "IL_0000:  RET"), Method("M", 2, "IL_0000:  RET"),
       "WARN: Method X::M already has the mod's change in C!\r\n"},
      {0, Method("M", 2, "IL_0000:  RET"), Method("M", 8, "IL_0000:  RET"),
       "WARN: Method X::M already has the mod's change in C!\r\n"},
      {1, "  .field INT32 g\n", "  .field INT32 g\n", "WARN: Field X.g already has the mod's change in C!\r\n"},
      {1, "  .field int64 g\n", "  .field INT64 g\n", "FAIL: Field X.g has a collision!\r\n"},
      {2, property(".get X::b()"), property(".get X::b()"),
       "WARN: Property X::P already has the mod's change in C!\r\n"},
      {2, property(".get X::b()"), property(".GET X::B()"), "FAIL: Property X::P has a collision!\r\n"},
      {3, Event("E", "X::add_b"), Event("E", "X::add_b"), "WARN: Event X::E already has the mod's change in C!\r\n"},
      {3, Event("E", "X::add_b"), Event("E", "X::ADD_B"), "FAIL: Event X::E has a collision!\r\n"},
  };
  for (const Case& c : cases) {
    // B and C vary the same slot, so both differ from A there and plain applying is ruled out in
    // every case.
    Merged merged = Merge(with(-1, ""), with(c.slot, c.b), with(c.slot, c.c));
    bool warned = c.log.starts_with("WARN");
    EXPECT_EQ(merged.log, c.log) << c.b;
    EXPECT_EQ(merged.output, with(c.slot, c.c)) << c.b;
    EXPECT_EQ(merged.failed, warned ? 0 : 1) << c.b;
    // A collision writes a reject and a warning does not; neither of them counts as a patch.
    EXPECT_EQ(merged.rejects.empty(), warned) << c.b;
    EXPECT_EQ(merged.patched, 0) << c.b;
  }
}

TEST(MergeClass, LetterCaseCountsOnBothSides) {
  std::string a = Method("M", 8, "IL_0000:  ldstr \"press start\"");
  std::string b = Method("M", 8, "IL_0000:  ldstr \"Press Start\"");
  // The mod's change of letter case alone is carried where the release is A's.
  Merged merged = Merge(ClassWith(a), ClassWith(b), ClassWith(a));
  // A comparison that ignored letter case would see no change in the mod and leave the release's
  // string in place.
  EXPECT_EQ(merged.output, ClassWith(b));
  EXPECT_EQ(merged.patched, 1);
  // The release's own change of letter case is a change: the two collide, and
  // the release's method stays.
  std::string c = Method("M", 8, "IL_0000:  ldstr \"PRESS start\"");
  Merged collided = Merge(ClassWith(a), ClassWith(b), ClassWith(c));
  EXPECT_EQ(collided.output, ClassWith(c));
  EXPECT_EQ(collided.log, "FAIL: Method X::M has a collision!\r\n");
  EXPECT_EQ(collided.failed, 1);

  // A nested class is compared as a whole before its members are visited. That comparison has to
  // respect letter case as well, or the class would be skipped and the field's new value lost.
  auto nested = [](const char* value) {
    return Crlf(std::string(".class public X\n{\n  .class nested public Y\n  {\n") +
                "    .field public static literal string s = \"" + value + "\"\n  }\n}\n");
  };
  Merged inner = Merge(nested("on"), nested("On"), nested("on"));
  EXPECT_EQ(inner.output, nested("On"));
  EXPECT_EQ(inner.patched, 1);
}

TEST(MergeClass, MergesEventsAsMembersAndNamesThemInTheLog) {
  std::string none = ClassWith("");
  std::string old = ClassWith(Event("E", "old"));
  std::string mod = ClassWith(Event("E", "mod"));
  std::string other = ClassWith(Event("E", "other"));
  // In the third row the unchanged event is gone from the release, which earns a warning, while
  // the new field g still goes in. In the seventh the new event's direct predecessor is gone, and
  // by default no earlier neighbour is tried, so it cannot be placed. The last row drops the
  // closing comment: the event is still found in the release by its declaration, and only its name
  // in the log is missing.
  struct Case {
    std::string a, b, c, output, log;
    int patched, failed;
  } cases[] = {
      {none, mod, none, mod, "", 1, 0},
      {old, mod, old, mod, "", 1, 0},
      {old, ClassWith("  .field int32 g\n" + Event("E", "old")), none, ClassWith("  .field int32 g\n"),
       "WARN: Event X::E was removed in C!\r\n", 1, 0},
      {old, mod, none, none, "FAIL: Event X::E no longer exists in C!\r\n", 0, 1},
      {old, mod, other, other, "FAIL: Event X::E has a collision!\r\n", 0, 1},
      {none, mod, mod, mod, "WARN: Event X::E already exists in C!\r\n", 0, 0},
      {ClassWith("  .field int32 gone\n"), ClassWith("  .field int32 gone\n" + Event("E", "mod")), none, none,
       "WARN: Field X.gone was removed in C!\r\nFAIL: Event X::E couldn't be spliced!\r\n", 0, 1},
      {old, ClassWith(Event("E", "mod", "")), other, other, "FAIL: Event (null) has a collision!\r\n", 0, 1},
  };
  // The expected log doubles as the label of a failing row, since the rows have no names.
  for (const Case& c : cases) {
    Merged merged = Merge(c.a, c.b, c.c);
    EXPECT_EQ(merged.output, c.output) << c.log;
    EXPECT_EQ(merged.log, c.log);
    EXPECT_EQ(merged.patched, c.patched) << c.log;
    EXPECT_EQ(merged.failed, c.failed) << c.log;
  }
}

TEST(MergeClass, CarriesAFieldsAttributesWithItAndAppliesAChangedAttribute) {
  std::string attribute = "  .custom instance void A::.ctor() = ( 01 00 00 00 )\n";
  std::string a = ClassWith("  .field int32 g\n");
  // An attribute line after a field belongs to that field. So g counts as changed though its own
  // line is the same, and the new field has to land behind g's attribute, not between the two.
  std::string b = ClassWith("  .field int32 g\n" + attribute + "  .field int32 added\n" + attribute);
  Merged merged = Merge(a, b, a);
  EXPECT_EQ(merged.output, b);
  // One patch is the changed g, the other the added field.
  EXPECT_EQ(merged.patched, 2);
  EXPECT_EQ(merged.log, "");
}

TEST(MergeClass, ANewMemberGoesAfterTheClassAttributesThatFollowItsAnchor) {
  // The release gave the class attributes (one runs on over a deeper line);
  // a field in front of them would take them as its own.
  std::string attributes = "  .custom instance void A::.ctor() = ( 01 00\n      00 00 )\n"
                           "  .custom instance void B::.ctor() = ( 01 00 00 00 )\n";
  // These listings are written out without the forty fields, because the new field must be the
  // first member of its class, with no earlier member to be placed after.
  std::string a = Crlf(".class public X\n{\n  .field int32 old\n}\n");
  std::string b = Crlf(".class public X\n{\n  .field int32 added\n  .field int32 old\n}\n");
  std::string c = Crlf(".class public X\n{\n" + attributes + "  .field int32 old\n}\n");
  Merged merged = Merge(a, b, c);
  std::string expected = Crlf(".class public X\n{\n" + attributes + "  .field int32 added\n  .field int32 old\n}\n");
  // The first attribute's continuation line has to be passed as well, or the field would split it
  // in two.
  EXPECT_EQ(merged.output, expected);
  EXPECT_EQ(merged.patched, 1);
}
