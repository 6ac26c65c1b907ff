#include "merge/withheld_users.h"

#include <gtest/gtest.h>

#include "merge/merged_for_test.h"

namespace {

const std::string kCache = "  .field private static class IntOp '<>f__am$cache0'\n";

std::string Lambda(const std::string& name, const std::string& op) {
  return "  .method private static hidebysig int32 '" + name + "'(int32 x) cil managed\n  {\n"
         "    // Code size       4 (0x4)\n    .maxstack  8\n"
         "    IL_0000:  ldarg.0\n    IL_0001:  ldc.i4.2\n    IL_0002:  " + op + "\n    IL_0003:  ret\n"
         "  } // end of method Player::'" + name + "'\n\n";
}

// A method that caches its lambda in '<>f__am$cache0' and calls it.
std::string UsingCache(const std::string& method, const std::string& lambda) {
  return "  .method public hidebysig instance int32 " + method + "(int32 n) cil managed\n  {\n"
         "    // Code size       30 (0x1e)\n    .maxstack  8\n"
         "    IL_0000:  ldnull\n"
         "    IL_0001:  ldftn      int32 Player::'" + lambda + "'(int32)\n"
         "    IL_0007:  newobj     instance void IntOp::.ctor(object, native int)\n"
         "    IL_000c:  stsfld     class IntOp Player::'<>f__am$cache0'\n"
         "    IL_0011:  ldsfld     class IntOp Player::'<>f__am$cache0'\n"
         "    IL_0016:  ldarg.1\n"
         "    IL_0017:  callvirt   instance int32 IntOp::Invoke(int32)\n"
         "    IL_001c:  ret\n"
         "  } // end of method Player::" + method + "\n\n";
}

std::string Player(const std::string& members) {
  return Crlf(".class public auto ansi beforefieldinit Player\n       extends [mscorlib]System.Object\n{\n" + members +
              "} // end of class Player\n");
}

}  // namespace

TEST(WithheldUsers, CodeUsingACollidedCompilerNameIsRejectedWithTheLambdaOnlyItUses) {
  std::string original = Player("");
  std::string mod = Player(kCache + UsingCache("Damage", "<Damage>m__0") + Lambda("<Damage>m__0", "mul"));
  std::string release = Player(kCache + UsingCache("Odd", "<Odd>m__0") + Lambda("<Odd>m__0", "add"));
  Merged first = Merge(original, mod, release);
  EXPECT_EQ(first.log,
            "FAIL: Field Player.'<>f__am$cache0' has a collision!\r\n"
            "FAIL: Method Player::Damage uses Field Player.'<>f__am$cache0', which was not carried!\r\n"
            "FAIL: Method Player::'<Damage>m__0' is used only by Method Player::Damage, which was not carried!\r\n");
  EXPECT_EQ(first.output, release);
  EXPECT_EQ(first.patched, 0);
  EXPECT_EQ(first.failed, 3);
  const std::string separator = std::string(80, '-') + "\r\n";
  EXPECT_EQ(first.rejects, Crlf(kCache) + separator + Crlf(UsingCache("Damage", "<Damage>m__0")) + separator +
                               Crlf(Lambda("<Damage>m__0", "mul")) + separator);
  // Grafted again onto its own output, the same.
  Merged second = Merge(original, mod, first.output);
  EXPECT_EQ(second.output, first.output);
  EXPECT_EQ(second.log, first.log);

  // With --carry-new the cache is renamed and everything is carried.
  Merged carried = Merge(original, mod, release, {.carryNew = true});
  EXPECT_EQ(carried.failed, 0);
  EXPECT_EQ(carried.patched, 3);
}
