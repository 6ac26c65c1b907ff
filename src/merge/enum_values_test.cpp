/*
 * Runs whole three-way merges of a small enum listing and checks when a mod's literal is turned
 * away because a literal that the release added holds the same value. Each case gives the
 * original, the mod's and the release's text as a, b and c, built by the helpers so that they
 * differ only in the parts named. The first test adds a member to the mod, the second changes one
 * that all three have. Both compare the whole log, so an empty expected log means that the merge
 * must print nothing.
 */
#include "merge/enum_values.h"

#include <gtest/gtest.h>

#include "merge/merged_for_test.h"

namespace {

const std::string kEnum = "       extends [mscorlib]System.Enum\n";

// The seven zeros leave room for one digit, so `value` must be 0 to 9: 2 gives 0x00000002, while
// 10 would give nine digits that read as hexadecimal 16. `access` lets a case change the
// declaration and keep the value.
std::string Literal(const std::string& name, int value, const std::string& access = "public") {
  return "  .field " + access + " static literal valuetype Wpn " + name + " = int32(0x0000000" +
         std::to_string(value) + ")\n";
}

// The enum Wpn with Sword = 0, then `members` (Bow = 1 unless given).
std::string Weapons(const std::string& fields, const std::string& extends = kEnum,
                    const std::string& members = Literal("Bow", 1)) {
  // `members` stands before `fields`, so Bow comes ahead of whatever a case adds; the expected
  // outputs of the second test rely on this order.
  return Crlf(".class public auto ansi sealed Wpn\n" + extends + "{\n" +
              "  .field public specialname rtspecialname int32 value__\n" + Literal("Sword", 0) + members + fields +
              "}\n");
}

}  // namespace

// Laser = 2 meets Axe = 2, and the mod has no Axe, so Laser fails. In the last case Arrow = 1
// equals the release's Bow, but the mod has Bow as well, so Bow is passed over and Arrow goes in.
TEST(EnumValues, ANewValueThatTheReleaseGaveAnotherNewMemberIsRejected) {
  const std::string clash = "FAIL: Field Wpn.Laser has the same value as Axe in C!\r\n";
  struct Case {
    const char* what;
    std::string a, b, c, log;
  } cases[] = {
      {"the release's new member has the value", Weapons(""), Weapons(Literal("Laser", 2)), Weapons(Literal("Axe", 2)),
       clash},
      {"another value", Weapons(""), Weapons(Literal("Laser", 3)), Weapons(Literal("Axe", 2)), ""},
      {"an enum named without its assembly", Weapons("", "       extends System.Enum\n"),
       Weapons(Literal("Laser", 2), "       extends System.Enum\n"),
       Weapons(Literal("Axe", 2), "       extends System.Enum\n"), clash},
      {"constants of a class that is no enum", Weapons("", "       extends [mscorlib]System.Object\n"),
       Weapons(Literal("Laser", 2), "       extends [mscorlib]System.Object\n"),
       Weapons(Literal("Axe", 2), "       extends [mscorlib]System.Object\n"), ""},
      {"a class whose base only ends in Enum", Weapons("", "       extends [x]My.System.Enums\n"),
       Weapons(Literal("Laser", 2), "       extends [x]My.System.Enums\n"),
       Weapons(Literal("Axe", 2), "       extends [x]My.System.Enums\n"), ""},
      // The mod's alias of a value that A had already is the modder's choice.
      {"a value that A had already", Weapons(""), Weapons(Literal("Arrow", 1)), Weapons(Literal("Axe", 2)), ""},
  };
  for (const Case& c : cases) {
    Merged merged = Merge(c.a, c.b, c.c);
    EXPECT_EQ(merged.log, c.log) << c.what;
    bool rejected = !c.log.empty();
    // The mod differs from the original by one literal in each case, so exactly one of the two
    // counts is 1.
    EXPECT_EQ(merged.failed, rejected ? 1 : 0) << c.what;
    EXPECT_EQ(merged.patched, rejected ? 0 : 1) << c.what;
    if (rejected) {
      EXPECT_EQ(merged.output, c.c) << c.what;
      EXPECT_EQ(merged.rejects, Crlf(Literal("Laser", 2)) + std::string(80, '-') + "\r\n") << c.what;
    }
  }
}

// A member whose value the mod changed is applied over the release's only
// while no member that the release added holds that value.
TEST(EnumValues, AChangedValueThatTheReleaseGaveAnotherNewMemberIsRejected) {
  const std::string clash = "FAIL: Field Wpn.Bow has the same value as Axe in C!\r\n";
  const std::string object = "       extends [mscorlib]System.Object\n";
  const std::string bow2 = Literal("Bow", 2);
  // `output` is the release's text as it was when Bow is rejected; otherwise it is that text with
  // the mod's Bow in the place of the old one. In the last case the release's Axe = 1 does equal
  // the mod's Bow, so comparing mod and release alone would find a clash: the merge has to notice
  // that Bow's value is still the original's.
  struct Case {
    const char* what;
    std::string a, b, c, log, output;
  } cases[] = {
      {"the release's new member has the value", Weapons(""), Weapons("", kEnum, bow2),
       Weapons(Literal("Axe", 2)), clash, Weapons(Literal("Axe", 2))},
      {"another value", Weapons(""), Weapons("", kEnum, bow2), Weapons(Literal("Axe", 3)), "",
       Weapons(Literal("Axe", 3), kEnum, bow2)},
      {"constants of a class that is no enum", Weapons("", object), Weapons("", object, bow2),
       Weapons(Literal("Axe", 2), object), "", Weapons(Literal("Axe", 2), object, bow2)},
      // The mod's alias of a value that A had already is the modder's choice.
      {"a value that A had already", Weapons(Literal("Arrow", 2)), Weapons(Literal("Arrow", 2), kEnum, bow2),
       Weapons(Literal("Arrow", 2) + Literal("Axe", 3)), "",
       Weapons(Literal("Arrow", 2) + Literal("Axe", 3), kEnum, bow2)},
      // The release made the alias itself; the mod's change brings no new value.
      {"a change that keeps the value", Weapons(""), Weapons("", kEnum, Literal("Bow", 1, "assembly")),
       Weapons(Literal("Axe", 1)), "", Weapons(Literal("Axe", 1), kEnum, Literal("Bow", 1, "assembly"))},
  };
  for (const Case& c : cases) {
    Merged merged = Merge(c.a, c.b, c.c);
    EXPECT_EQ(merged.log, c.log) << c.what;
    EXPECT_EQ(merged.output, c.output) << c.what;
    bool rejected = !c.log.empty();
    EXPECT_EQ(merged.failed, rejected ? 1 : 0) << c.what;
    EXPECT_EQ(merged.patched, rejected ? 0 : 1) << c.what;
    EXPECT_EQ(merged.rejects, rejected ? Crlf(bow2) + std::string(80, '-') + "\r\n" : "") << c.what;
  }
}
