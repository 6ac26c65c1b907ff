#include "merge/locals.h"

#include <gtest/gtest.h>

namespace {

Locals Of(const std::string& list) { return LocalsOf("    .locals init (" + list + ")\r\n"); }

}  // namespace

TEST(Locals, FindsWhereTheOriginalsLocalsWentWhenOnlyInsertedAmong) {
  struct Case {
    const char* name;
    std::string original, side;
    std::optional<std::vector<uint32_t>> places;
  } cases[] = {
      {"appended", "int32 V_0", "int32 V_0, string V_1", std::vector<uint32_t>{0}},
      {"inserted between, the numbering names moved", "int32 V_0,\r\n             string V_1",
       "int32 V_0,\r\n             bool V_1,\r\n             string V_2", std::vector<uint32_t>{0, 2}},
      {"inserted among named locals of the same type", "int32 sum, int32 i", "int32 sum, int32 bonus, int32 i",
       std::vector<uint32_t>{0, 2}},
      {"an int32 among int32s: which is new is not known", "int32 V_0, int32 V_1", "int32 V_0, int32 V_1, int32 V_2",
       std::nullopt},
      {"reordered", "int32 V_0, string V_1", "string V_0, int32 V_1", std::nullopt},
      {"removed", "int32 V_0, string V_1", "string V_0", std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(PlacesAmongInserted(Of(each.original), Of(each.side)), each.places);
  }
}

TEST(Locals, ReadsAndWritesEachFormOfALocalsUse) {
  Locals locals = Of("int32 V_0, int32 V_1, int32 V_2, int32 V_3, string V_4");
  auto useOf = [&](const std::string& text) {
    auto lines = ReadCode(text);
    EXPECT_TRUE(lines && lines->size() == 1);
    return lines ? LocalUseOf(lines->front(), locals) : std::nullopt;
  };
  auto use = useOf("    IL_0000:  stloc.s    V_4\r\n");
  ASSERT_TRUE(use);
  EXPECT_EQ(use->kind, LocalUse::Store);
  EXPECT_EQ(use->index, 4u);
  EXPECT_EQ(useOf("    IL_0000:  ldloc      3\r\n")->index, 3u);
  EXPECT_EQ(useOf("    IL_0000:  ldloc.2\r\n")->index, 2u);
  EXPECT_EQ(useOf("    IL_0000:  ldloca.s   V_1\r\n")->kind, LocalUse::Address);
  EXPECT_FALSE(useOf("    IL_0000:  ldarg.1\r\n"));

  EXPECT_EQ(InstructionFor({LocalUse::Load, 0}, 3, locals), "ldloc.3");
  EXPECT_EQ(InstructionFor({LocalUse::Store, 0}, 4, locals), "stloc.s    V_4");
  EXPECT_EQ(InstructionFor({LocalUse::Address, 0}, 1, locals), "ldloca.s   V_1");
  EXPECT_EQ(InstructionFor({LocalUse::Load, 0}, 300, locals), "ldloc      300");
}
