#include "merge/merge_bodies.h"

#include <gtest/gtest.h>

#include "merge/merged_for_test.h"

namespace {

struct Version {
  std::string body;  // the lines after the max stack, indented as in a method of a top-level class
  int codeSize = 10;
  int maxStack = 2;
  std::string head = "";  // the lines before the code size
  std::string signature = "public static void M() cil managed";
};

std::string ClassWith(const Version& v) {
  return Crlf(".class public X\n{\n  .method " + v.signature + "\n  {\n" + v.head + "    // Code size       " +
              std::to_string(v.codeSize) + " (0x" + [&] {
                char hex[16];
                snprintf(hex, sizeof hex, "%x", v.codeSize);
                return std::string(hex);
              }() + ")\n    .maxstack  " + std::to_string(v.maxStack) + "\n" + v.body +
              "  } // end of method X::M\n}\n");
}

MergeOptions MergingBodies() {
  MergeOptions options;
  options.mergeBodies = true;
  return options;
}

// Merges three versions of X::M; the merged version has code size 13 and
// max stack 8 unless the versions say otherwise.
Merged MergeVersions(const Version& a, const Version& b, const Version& c) {
  return Merge(ClassWith(a), ClassWith(b), ClassWith(c), MergingBodies());
}

const std::string kCode =
    "    IL_0000:  ldarg.0\n"
    "    IL_0001:  ldc.i4.1\n"
    "    IL_0002:  add\n"
    "    IL_0003:  starg.s    0\n"
    "    IL_0005:  ldarg.0\n"
    "    IL_0006:  ldc.i4.2\n"
    "    IL_0007:  mul\n"
    "    IL_0008:  ret\n";

const std::string kBranches =
    "    IL_0000:  ldarg.0\n"
    "    IL_0001:  brfalse.s  IL_0010\n"
    "\n"
    "    IL_0003:  ldc.i4.1\n"
    "    IL_0004:  call       void X::P(int32)\n"
    "    IL_0009:  ldc.i4.2\n"
    "    IL_000a:  call       void X::P(int32,\n"
    "                                   int32)\n"
    "    IL_0010:  ret\n";

const std::string kSwitch =
    "    IL_0000:  ldarg.0\n"
    "    IL_0001:  switch     ( \n"
    "                          IL_0010,\n"
    "                          IL_0012)\n"
    "    IL_000e:  br.s       IL_0014\n"
    "\n"
    "    IL_0010:  ldc.i4.1\n"
    "    IL_0011:  ret\n"
    "\n"
    "    IL_0012:  ldc.i4.2\n"
    "    IL_0013:  ret\n"
    "\n"
    "    IL_0014:  ldc.i4.0\n"
    "    IL_0015:  ret\n";

const std::string kTry =
    "    .try\n"
    "    {\n"
    "      IL_0000:  call       void X::P()\n"
    "      IL_0005:  leave.s    IL_000d\n"
    "\n"
    "    }  // end .try\n"
    "    catch [mscorlib]System.Exception \n"
    "    {\n"
    "      IL_0007:  pop\n"
    "      IL_0008:  leave.s    IL_000d\n"
    "\n"
    "    }  // end handler\n"
    "    IL_000d:  ret\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct Case {
  const char* name;
  std::string a, b, c;
  std::string merged;  // empty: a conflict
};

}  // namespace

TEST(MergeBodies, MergesChangesThatDoNotTouchAndRefusesThoseThatDo) {
  const std::string insertedNop =
      "    IL_0000:  nop\n"
      "    IL_0001:  ldarg.0\n"
      "    IL_0002:  ldc.i4.1\n"
      "    IL_0003:  add\n"
      "    IL_0004:  starg.s    0\n"
      "    IL_0006:  ldarg.0\n"
      "    IL_0007:  ldc.i4.2\n"
      "    IL_0008:  mul\n"
      "    IL_0009:  ret\n";
  const std::string releaseTimesThree = Replaced(kCode, "ldc.i4.2", "ldc.i4.3");
  // The release inserts two instructions after IL_0003: every label after
  // them moves, the branch's with them.
  const std::string releaseAdds =
      "    IL_0000:  ldarg.0\n"
      "    IL_0001:  brfalse.s  IL_0012\n"
      "\n"
      "    IL_0003:  ldc.i4.1\n"
      "    IL_0004:  ldc.i4.1\n"
      "    IL_0005:  add\n"
      "    IL_0006:  call       void X::P(int32)\n"
      "    IL_000b:  ldc.i4.2\n"
      "    IL_000c:  call       void X::P(int32,\n"
      "                                   int32)\n"
      "    IL_0012:  ret\n";
  const std::string modSkips =
      "    IL_0000:  ldarg.0\n"
      "    IL_0001:  brfalse.s  IL_0015\n"
      "\n"
      "    IL_0003:  ldc.i4.1\n"
      "    IL_0004:  call       void X::P(int32)\n"
      "    IL_0009:  ldarg.0\n"
      "    IL_000a:  brtrue.s   IL_0015\n"
      "\n"
      "    IL_000c:  ldc.i4.2\n"
      "    IL_000d:  call       void X::P(int32,\n"
      "                                   int32)\n"
      "    IL_0015:  ret\n";
  const std::string tryInRelease = Replaced(Replaced(Replaced(kTry, "IL_0000:  call       void X::P()\n",
                                                              "IL_0000:  call       void X::Q()\n"
                                                              "      IL_0005:  call       void X::P()\n"),
                                                     "IL_0005:  leave.s    IL_000d", "IL_000a:  leave.s    IL_0012"),
                                            "IL_0008:  leave.s    IL_000d", "IL_000d:  leave.s    IL_0012");
  const std::string tryReleaseShifted =
      Replaced(Replaced(tryInRelease, "IL_0007:  pop", "IL_000c:  pop"), "IL_000d:  ret", "IL_0012:  ret");
  const std::string switchInRelease =
      "    IL_0000:  nop\n"
      "    IL_0001:  ldarg.0\n"
      "    IL_0002:  switch     ( \n"
      "                          IL_0011,\n"
      "                          IL_0013)\n"
      "    IL_000f:  br.s       IL_0015\n"
      "\n"
      "    IL_0011:  ldc.i4.1\n"
      "    IL_0012:  ret\n"
      "\n"
      "    IL_0013:  ldc.i4.2\n"
      "    IL_0014:  ret\n"
      "\n"
      "    IL_0015:  ldc.i4.m1\n"
      "    IL_0016:  ret\n";
  const std::string nopAt4 = Replaced(kCode, "    IL_0005:", "    IL_0004:  nop\n    IL_0005:");
  const std::vector<Case> cases = {
      {"an insertion before the release's change, its label one the release does not use", kCode, insertedNop,
       releaseTimesThree, "    IL_0004:  nop\n" + releaseTimesThree},
      {"an insertion after the release's change", kCode,
       Replaced(kCode, "    IL_0008:  ret\n", "    IL_0008:  neg\n    IL_0009:  ret\n"),
       Replaced(kCode, "ldc.i4.1", "ldc.i4.5"),
       Replaced(Replaced(kCode, "ldc.i4.1", "ldc.i4.5"), "    IL_0008:  ret\n",
                "    IL_0009:  neg\n    IL_0008:  ret\n")},
      {"the release's branch across its own insertion, the mod's change after it", kBranches,
       Replaced(kBranches, "ldc.i4.2", "ldc.i4.7"), releaseAdds,
       Replaced(releaseAdds, "IL_000b:  ldc.i4.2", "IL_0009:  ldc.i4.7")},
      {"the mod's new branch across the release's insertion targets the release's line", kBranches, modSkips,
       releaseAdds,
       Replaced(releaseAdds, "    IL_000b:  ldc.i4.2\n",
                "    IL_0009:  ldarg.0\n    IL_000a:  brtrue.s   IL_0012\n\n    IL_000b:  ldc.i4.2\n")},
      {"a switch target that the mod changed, labels moved by the release", kSwitch,
       Replaced(kSwitch, "ldc.i4.1", "ldc.i4.7"), switchInRelease,
       Replaced(Replaced(switchInRelease, "IL_0011,", "IL_0010,"), "IL_0011:  ldc.i4.1", "IL_0010:  ldc.i4.7")},
      {"a change in a catch block, an insertion in the try block", kTry, Replaced(kTry, "pop", "call       void X::Log(object)"),
       tryReleaseShifted, Replaced(tryReleaseShifted, "IL_000c:  pop", "IL_0007:  call       void X::Log(object)")},
      {"both sides add the same line, each with a change of its own", kCode, Replaced(nopAt4, "ldc.i4.1", "ldc.i4.7"),
       Replaced(nopAt4, "ldc.i4.2", "ldc.i4.5"),
       Replaced(Replaced(nopAt4, "IL_0001:  ldc.i4.1", "IL_0009:  ldc.i4.7"), "ldc.i4.2", "ldc.i4.5")},
      {"changes on neighbouring lines touch", kCode, Replaced(kCode, "add", "sub"), Replaced(kCode, "starg.s    0", "pop"),
       ""},
      {"both sides insert different lines at one place", kCode, nopAt4,
       Replaced(kCode, "    IL_0005:", "    IL_0004:  dup\n    IL_0005:"), ""},
      {"the mod's new branch targets a line the release changed", kBranches,
       Replaced(kBranches, "    IL_0003:  ldc.i4.1\n", "    IL_0003:  br.s       IL_000a\n    IL_0005:  ldc.i4.1\n"),
       Replaced(kBranches, "IL_000a:  call       void X::P(int32,", "IL_000a:  call       void X::Q(int32,"), ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Merged merged = MergeVersions({each.a}, {each.b, 11}, {each.c, 12});
    if (each.merged.empty()) {
      EXPECT_EQ(merged.output, ClassWith({each.c, 12}));
      EXPECT_EQ(merged.log, "FAIL: Method X::M has a collision!\r\n");
      EXPECT_EQ(merged.failed, 1);
      continue;
    }
    EXPECT_EQ(merged.output, ClassWith({each.merged, 13, 8}));
    EXPECT_EQ(merged.log, "WARN: Method X::M merged with the release's own changes; check it!\r\n");
    EXPECT_EQ(merged.patched, 1);
    // A second run over its own output finds the mod's change there.
    Merged again = Merge(ClassWith({each.a}), ClassWith({each.b, 11}), merged.output, MergingBodies());
    EXPECT_EQ(again.output, merged.output);
    EXPECT_EQ(again.log, "WARN: Method X::M already has the mod's change in C!\r\n");
    EXPECT_EQ(again.patched + again.failed, 0);
  }
}

TEST(MergeBodies, LocalsKeepTheirPlacesForTheOtherSidesCode) {
  const std::string code = kCode;
  const std::string releaseCode = Replaced(kCode, "ldc.i4.2", "ldc.i4.3");
  auto withLocals = [](const std::string& locals, const std::string& body) {
    return "    .locals init (" + locals + ")\n" + body;
  };
  const std::string modCode = Replaced(kCode, "    IL_0000:  ldarg.0\n", "    IL_0000:  ldarg.0\n    IL_0004:  stloc.1\n");
  struct LocalsCase {
    const char* name;
    std::string b, c;
    bool merges;
  } cases[] = {
      {"a local added at the end by the mod", withLocals("int32 V_0,\n                  string V_1", modCode),
       withLocals("int32 V_0", releaseCode), true},
      {"locals reordered by the mod while the release changed code",
       withLocals("string V_0,\n                  int32 V_1", modCode), withLocals("int32 V_0", releaseCode), false},
      {"locals changed differently on both sides", withLocals("int32 V_0,\n                  string V_1", modCode),
       withLocals("int32 V_0, bool V_1", releaseCode), false},
      {"the same local retyped on both sides, each changing code", withLocals("string V_0", modCode),
       withLocals("string V_0", releaseCode), true},
  };
  for (const LocalsCase& each : cases) {
    SCOPED_TRACE(each.name);
    Merged merged = MergeVersions({withLocals("int32 V_0", code)}, {each.b}, {each.c});
    EXPECT_EQ(merged.patched, each.merges ? 1 : 0);
    EXPECT_EQ(merged.failed, each.merges ? 0 : 1);
  }
  Merged added = MergeVersions({withLocals("int32 V_0", code)}, {cases[0].b}, {cases[0].c});
  EXPECT_EQ(added.output, ClassWith({withLocals("int32 V_0,\n                  string V_1",
                                                "    IL_0000:  ldarg.0\n    IL_0004:  stloc.1\n" +
                                                    releaseCode.substr(releaseCode.find("    IL_0001"))),
                                     10, 8}));
}

// The max stack is the sum of the mod's and the release's, at least the
// original's and 8: one side's change may leave values on the stack below
// the other side's (the release pushes one more value before the unchanged
// lines and takes it after them, the mod's change in between needs its own 9).
TEST(MergeBodies, TakesTheSidesMaxStacksTogetherAndTheReleasesCodeSizePlusTheModsGrowth) {
  const std::string releaseCode = Replaced(kCode, "ldc.i4.2", "ldc.i4.3");
  const std::string modCode = Replaced(kCode, "ldc.i4.1", "ldc.i4.7");
  // The mod's line takes a label that the release does not use.
  const std::string merged = Replaced(releaseCode, "IL_0001:  ldc.i4.1", "IL_0004:  ldc.i4.7");
  EXPECT_EQ(MergeVersions({kCode, 10, 2}, {modCode, 14, 3}, {releaseCode, 20, 4}).output,
            ClassWith({merged, 24, 8}));
  EXPECT_EQ(MergeVersions({kCode, 10, 12}, {modCode, 8, 3}, {releaseCode, 20, 7}).output,
            ClassWith({merged, 18, 12}));
  EXPECT_EQ(MergeVersions({kCode, 10, 2}, {modCode, 10, 9}, {releaseCode, 10, 3}).output,
            ClassWith({merged, 10, 12}));
}

TEST(MergeBodies, MergesTheHeaderApartFromTheCode) {
  const std::string attribute = "    .custom instance void [mscorlib]System.Runtime.CompilerServices."
                                "CompilerGeneratedAttribute::.ctor() = ( 01 00 00 00 ) \n";
  const std::string modCode = Replaced(kCode, "ldc.i4.1", "ldc.i4.7");
  Version a{kCode, 10, 8, "", "public hidebysig newslot virtual final instance void M() cil managed"};
  Version b = a;
  b.body = modCode;
  Version c = a;
  c.head = attribute;
  c.signature = "public hidebysig newslot virtual instance void M() cil managed";
  Version merged = c;
  merged.body = Replaced(modCode, "IL_0001", "IL_0004");
  merged.maxStack = 16;
  Merged result = MergeVersions(a, b, c);
  EXPECT_EQ(result.output, ClassWith(merged));
  EXPECT_EQ(result.patched, 1);

  // Signatures changed on both sides do not merge.
  b.signature = "public hidebysig newslot virtual final instance int32 M() cil managed";
  EXPECT_EQ(MergeVersions(a, b, c).failed, 1);
}

TEST(MergeBodies, WithoutTheOptionABodyChangedOnBothSidesIsACollision) {
  Merged merged = Merge(ClassWith({kCode}), ClassWith({Replaced(kCode, "ldc.i4.1", "ldc.i4.7")}),
                        ClassWith({Replaced(kCode, "ldc.i4.2", "ldc.i4.3")}));
  EXPECT_EQ(merged.log, "FAIL: Method X::M has a collision!\r\n");
  EXPECT_EQ(merged.output, ClassWith({Replaced(kCode, "ldc.i4.2", "ldc.i4.3")}));
}
