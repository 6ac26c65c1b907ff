#include "merge/enum_values.h"

#include <gtest/gtest.h>

#include "merge/merged_for_test.h"

namespace {

const std::string kEnum = "       extends [mscorlib]System.Enum\n";

std::string Weapons(const std::string& fields, const std::string& extends = kEnum) {
  return Crlf(".class public auto ansi sealed Wpn\n" + extends + "{\n" +
              "  .field public specialname rtspecialname int32 value__\n" +
              "  .field public static literal valuetype Wpn Sword = int32(0x00000000)\n" +
              "  .field public static literal valuetype Wpn Bow = int32(0x00000001)\n" + fields + "}\n");
}

std::string Literal(const std::string& name, int value) {
  return "  .field public static literal valuetype Wpn " + name + " = int32(0x0000000" + std::to_string(value) + ")\n";
}

}  // namespace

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
    EXPECT_EQ(merged.failed, rejected ? 1 : 0) << c.what;
    EXPECT_EQ(merged.patched, rejected ? 0 : 1) << c.what;
    if (rejected) {
      EXPECT_EQ(merged.output, c.c) << c.what;
      EXPECT_EQ(merged.rejects, Crlf(Literal("Laser", 2)) + std::string(80, '-') + "\r\n") << c.what;
    }
  }
}
