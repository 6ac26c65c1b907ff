#include "merge/merge_bodies.h"

#include <gtest/gtest.h>

#include "merge/merged_for_test.h"

namespace {

// The tests fill this by position, so the field order matters: a body followed by 11 sets the code
// size and leaves the max stack at 2. The code size is just printed, not derived from the body, so
// a test can pick sizes that make the arithmetic show.
struct Version {
  std::string body;  // the lines after the max stack, indented as in a method of a top-level class
  int codeSize = 10;
  int maxStack = 2;
  std::string head = "";  // the lines before the code size
  std::string signature = "public static void M() cil managed";
};

std::string ClassWith(const Version& v) {
  // The code size is printed in decimal and in hex, 10 as "10 (0xa)", and a merged size has to be
  // right in both for the output to match.
  return Crlf(".class public X\n{\n  .method " + v.signature + "\n  {\n" + v.head + "    // Code size       " +
              std::to_string(v.codeSize) + " (0x" + [&] {
                char hex[16];
                snprintf(hex, sizeof hex, "%x", v.codeSize);
                return std::string(hex);
              }() + ")\n    .maxstack  " + std::to_string(v.maxStack) + "\n" + v.body +
              "  } // end of method X::M\n}\n");
}

// Without this option a method changed on both sides is turned down, as the last test shows.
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

// Four statements: the argument plus 1, a call, the argument times 2, ret.
const std::string kCode =
    "    IL_0000:  ldarg.0\n"
    "    IL_0001:  ldc.i4.1\n"
    "    IL_0002:  add\n"
    "    IL_0003:  starg.s    0\n"
    "    IL_0005:  ldarg.0\n"
    "    IL_0006:  call       void X::P(int32)\n"
    "    IL_000b:  ldarg.0\n"
    "    IL_000c:  ldc.i4.2\n"
    "    IL_000d:  mul\n"
    "    IL_000e:  starg.s    0\n"
    "    IL_0010:  ret\n";

// A branch over three calls to the ret.
const std::string kBranches =
    "    IL_0000:  ldarg.0\n"
    "    IL_0001:  brfalse.s  IL_0016\n"
    "\n"
    "    IL_0003:  ldc.i4.1\n"
    "    IL_0004:  call       void X::P(int32)\n"
    "    IL_0009:  ldc.i4.2\n"
    "    IL_000a:  dup\n"
    "    IL_000b:  call       void X::P(int32,\n"
    "                                   int32)\n"
    "    IL_0010:  ldc.i4.3\n"
    "    IL_0011:  call       void X::P(int32)\n"
    "    IL_0016:  ret\n";

// A switch names its targets on continuation lines, so adjusting labels has to reach beyond the
// line that holds the instruction.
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

// Both leave instructions target the ret outside the blocks, so an insertion in the try block also
// shifts labels in the handler and after it.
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

// Replaces the first occurrence only, so the search text has to be long enough to hit the right
// one: "IL_0011," finds a switch target, "IL_0011:  ldc.i4.1" the labelled line. A text that is
// not found fails the test but returns the input unchanged, and the test runs on.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The mod's first statement of kCode with 7 for 1, merged into a release
// that kept the labels: a statement is taken whole, each of its lines with a
// label that the release does not use.
std::string WithModsFirstStatement(const std::string& release) {
  return Replaced(release,
                  "    IL_0000:  ldarg.0\n"
                  "    IL_0001:  ldc.i4.1\n"
                  "    IL_0002:  add\n"
                  "    IL_0003:  starg.s    0\n",
                  "    IL_0004:  ldarg.0\n"
                  "    IL_0007:  ldc.i4.7\n"
                  "    IL_0008:  add\n"
                  "    IL_0009:  starg.s    0\n");
}

// Holds the bodies of the original, the mod and the release, in the order that MergeVersions takes
// them.
struct Case {
  const char* name;
  std::string a, b, c;
  std::string merged;  // empty: a conflict
};

}  // namespace

TEST(MergeBodies, MergesChangesWithAnUnchangedStatementBetweenThem) {
  const std::string nopFirst =
      "    IL_0000:  nop\n"
      "    IL_0001:  ldarg.0\n"
      "    IL_0002:  ldc.i4.1\n"
      "    IL_0003:  add\n"
      "    IL_0004:  starg.s    0\n"
      "    IL_0006:  ldarg.0\n"
      "    IL_0007:  call       void X::P(int32)\n"
      "    IL_000c:  ldarg.0\n"
      "    IL_000d:  ldc.i4.2\n"
      "    IL_000e:  mul\n"
      "    IL_000f:  starg.s    0\n"
      "    IL_0011:  ret\n";
  const std::string firstChanged = Replaced(kCode, "ldc.i4.1", "ldc.i4.5");
  const std::string thirdChanged = Replaced(kCode, "ldc.i4.2", "ldc.i4.3");
  const std::string callBeforeRet =
      Replaced(kCode, "    IL_0010:  ret\n", "    IL_0010:  call       void X::Q()\n    IL_0015:  ret\n");
  // The release inserts a call after the branch: every label after it
  // moves, the branch's with them.
  const std::string releaseAdds =
      "    IL_0000:  ldarg.0\n"
      "    IL_0001:  brfalse.s  IL_001b\n"
      "\n"
      "    IL_0003:  call       void X::Q()\n"
      "    IL_0008:  ldc.i4.1\n"
      "    IL_0009:  call       void X::P(int32)\n"
      "    IL_000e:  ldc.i4.2\n"
      "    IL_000f:  dup\n"
      "    IL_0010:  call       void X::P(int32,\n"
      "                                   int32)\n"
      "    IL_0015:  ldc.i4.3\n"
      "    IL_0016:  call       void X::P(int32)\n"
      "    IL_001b:  ret\n";
  // A new way out after the first call, to the ret.
  auto leavesEarly = [](const std::string& argument) {
    return "    IL_0000:  ldarg.0\n"
           "    IL_0001:  brfalse.s  IL_0019\n"
           "\n"
           "    IL_0003:  ldc.i4.1\n"
           "    IL_0004:  call       void X::P(int32)\n"
           "    IL_0009:  " + argument + "\n"
           "    IL_000a:  brtrue.s   IL_0019\n"
           "\n"
           "    IL_000c:  ldc.i4.2\n"
           "    IL_000d:  dup\n"
           "    IL_000e:  call       void X::P(int32,\n"
           "                                   int32)\n"
           "    IL_0013:  ldc.i4.3\n"
           "    IL_0014:  call       void X::P(int32)\n"
           "    IL_0019:  ret\n";
  };
  const std::string qBeforeRet =
      Replaced(Replaced(kBranches, "brfalse.s  IL_0016", "brfalse.s  IL_001b"), "    IL_0016:  ret\n",
               "    IL_0016:  call       void X::Q()\n    IL_001b:  ret\n");
  const std::string secondCallChanged = Replaced(kBranches, "IL_0003:  ldc.i4.1", "IL_0003:  ldc.i4.5");
  const std::string qFirst = "    IL_0100:  call       void X::Q()\n" + kBranches;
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
  const std::vector<Case> cases = {
      {"an insertion at the method's start, its label one the release does not use", kCode, nopFirst, thirdChanged,
       "    IL_0004:  nop\n" + thirdChanged},
      {"an insertion before the last ret, a change of the first statement", kCode, callBeforeRet, firstChanged,
       Replaced(firstChanged, "    IL_0010:  ret\n", "    IL_0011:  call       void X::Q()\n    IL_0010:  ret\n")},
      {"changes of the first and the third statement", kCode, Replaced(kCode, "ldc.i4.1", "ldc.i4.7"), thirdChanged,
       WithModsFirstStatement(thirdChanged)},
      {"two changes of one statement, an unchanged line between them", kCode, Replaced(kCode, "ldc.i4.1", "ldc.i4.7"),
       Replaced(kCode, "IL_0003:  starg.s    0", "IL_0003:  starg.s    1"), ""},
      {"changes of neighbouring statements touch", kCode, firstChanged,
       Replaced(kCode, "X::P(int32)", "X::Q(int32)"), ""},
      {"both sides insert different statements at one place", kCode, callBeforeRet,
       Replaced(callBeforeRet, "X::Q()", "X::R()"), ""},
      {"both sides insert the same statement, each with a change of its own", kBranches,
       Replaced(qFirst, "IL_0003:  ldc.i4.1", "IL_0003:  ldc.i4.7"), Replaced(qFirst, "ldc.i4.3", "ldc.i4.5"),
       Replaced(Replaced(qFirst, "ldc.i4.3", "ldc.i4.5"), "IL_0003:  ldc.i4.1\n    IL_0004:",
                "IL_0005:  ldc.i4.7\n    IL_0006:")},
      {"the release's branch across its own insertion, the mod's change after it", kBranches,
       Replaced(kBranches, "IL_0010:  ldc.i4.3", "IL_0010:  ldc.i4.7"), releaseAdds,
       Replaced(releaseAdds, "IL_0015:  ldc.i4.3\n    IL_0016:", "IL_0011:  ldc.i4.7\n    IL_0012:")},
      {"the mod's new branch across the release's insertion targets the release's line", kBranches,
       leavesEarly("ldarg.0"), releaseAdds,
       Replaced(releaseAdds, "    IL_000e:  ldc.i4.2\n",
                "    IL_000a:  ldarg.0\n    IL_000b:  brtrue.s   IL_001b\n\n    IL_000e:  ldc.i4.2\n")},
      {"a branch that both sides had, into the statement after the mod's insertion", kBranches, qBeforeRet,
       secondCallChanged,
       Replaced(secondCallChanged, "    IL_0016:  ret\n", "    IL_0017:  call       void X::Q()\n    IL_0016:  ret\n")},
      {"the release's new branch into the statement after the mod's insertion", kBranches, qBeforeRet,
       leavesEarly("ldarg.1"), ""},
      {"the mod's new branch into the statement after the release's insertion", kBranches, leavesEarly("ldarg.1"),
       qBeforeRet, ""},
      {"the mod's new branch targets a statement the release changed", kBranches,
       Replaced(kBranches, "    IL_0003:  ldc.i4.1\n", "    IL_0003:  br.s       IL_0010\n    IL_0005:  ldc.i4.1\n"),
       Replaced(kBranches, "IL_0010:  ldc.i4.3", "IL_0010:  ldc.i4.4"), ""},
      {"a switch target that the mod changed, labels moved by the release", kSwitch,
       Replaced(kSwitch, "ldc.i4.1", "ldc.i4.7"), switchInRelease,
       Replaced(Replaced(switchInRelease, "IL_0011,", "IL_0010,"), "IL_0011:  ldc.i4.1\n    IL_0012:",
                "IL_0010:  ldc.i4.7\n    IL_0017:")},
      {"a change in a catch block, an insertion in the try block", kTry, Replaced(kTry, "pop", "call       void X::Log(object)"),
       tryReleaseShifted, Replaced(tryReleaseShifted, "IL_000c:  pop", "IL_0007:  call       void X::Log(object)")},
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

// A side that only re-indented, re-spaced or re-wrapped lines changed no
// statement: the other side's changes are all there is to merge.
TEST(MergeBodies, LinesOnlyReSpacedAreUnchanged) {
  auto respaced = [](const std::string& indentation) {
    std::string code;
    for (size_t at = 0; at < kBranches.size();) {
      size_t end = kBranches.find('\n', at) + 1;
      std::string line = kBranches.substr(at, end - at);
      if (line.starts_with("    IL_")) line = indentation + Replaced(line, ":  ", ": ");
      code += line;
      at = end;
    }
    return Replaced(code, "X::P(int32,\n                                   int32)", "X::P(int32, int32)");
  };
  const std::string releaseCode = Replaced(kBranches, "ldc.i4.3", "ldc.i4.5");
  Merged merged = MergeVersions({kBranches}, {respaced("  ")}, {releaseCode});
  EXPECT_EQ(merged.output, ClassWith({releaseCode}));
  EXPECT_EQ(merged.log, "WARN: Method X::M already has the mod's change in C!\r\n");

  // With a change of its own, that change is merged as the mod spaced it.
  merged = MergeVersions({kBranches}, {Replaced(respaced(""), "ldc.i4.1", "ldc.i4.7")}, {releaseCode});
  EXPECT_EQ(merged.output, ClassWith({Replaced(releaseCode, "    IL_0003:  ldc.i4.1\n    IL_0004:  call ",
                                               "    IL_0005: ldc.i4.7\n    IL_0006: call "),
                                      10, 8}));
}

TEST(MergeBodies, LocalsKeepTheirPlacesForTheOtherSidesCode) {
  const std::string code = kCode;
  const std::string releaseCode = Replaced(kCode, "ldc.i4.2", "ldc.i4.3");
  auto withLocals = [](const std::string& locals, const std::string& body) {
    return "    .locals init (" + locals + ")\n" + body;
  };
  const std::string modCode =
      Replaced(kCode, "    IL_0000:  ldarg.0\n", "    IL_0100:  ldarg.0\n    IL_0101:  stloc.1\n    IL_0000:  ldarg.0\n");
  const std::string twoLocals = "int32 V_0,\n                  string V_1";
  struct LocalsCase {
    const char* name;
    std::string a, b, c;
    bool merges;
  } cases[] = {
      {"a local added at the end by the mod", "int32 V_0", twoLocals, "int32 V_0", true},
      {"locals reordered by the mod while the release changed code", twoLocals,
       "string V_0,\n                  int32 V_1", twoLocals, false},
      {"a local removed by the mod while the release changed code", twoLocals, "int32 V_0", twoLocals, false},
      {"locals changed differently on both sides", "int32 V_0", twoLocals, "int32 V_0, bool V_1", false},
      {"an int32 inserted among int32s: which one is new is not known", "int32 V_0, int32 V_1",
       "int32 V_0, int32 V_1, int32 V_2", "int32 V_0, int32 V_1", true},
      {"... where the release changed code", "int32 V_0, int32 V_1, bool V_2",
       "int32 V_0, int32 V_1, int32 V_2, bool V_3", "int32 V_0, int32 V_1, bool V_2", false},
      {"the same local retyped on both sides, each changing code", "int32 V_0", "string V_0", "string V_0", true},
  };
  for (const LocalsCase& each : cases) {
    SCOPED_TRACE(each.name);
    bool releaseChangesCode = std::string(each.name) != "an int32 inserted among int32s: which one is new is not known";
    Merged merged = MergeVersions({withLocals(each.a, code)}, {withLocals(each.b, modCode)},
                                  {withLocals(each.c, releaseChangesCode ? releaseCode : code)});
    EXPECT_EQ(merged.patched, each.merges ? 1 : 0);
    EXPECT_EQ(merged.failed, each.merges ? 0 : 1);
  }
  Merged added = MergeVersions({withLocals("int32 V_0", code)}, {withLocals(twoLocals, modCode)},
                               {withLocals("int32 V_0", releaseCode)});
  EXPECT_EQ(added.output, ClassWith({withLocals(twoLocals, "    IL_0100:  ldarg.0\n    IL_0101:  stloc.1\n" + releaseCode),
                                     10, 8}));
}

// A local that the mod declared between two others (as a debug build does
// for a C# local declared between them): the merged method takes the mod's
// list, and the release's code uses the locals after it by their new places,
// in every form of load, store and address.
TEST(MergeBodies, RenumbersTheOtherSidesLocalsToTheInsertingSides) {
  const std::string locals = "    .locals init (int32 V_0,\n             string V_1)\n";
  const std::string original =
      "    IL_0000:  ldc.i4.1\n"
      "    IL_0001:  stloc.0\n"
      "    IL_0002:  ldstr      \"a\"\n"
      "    IL_0007:  stloc.1\n"
      "    IL_0008:  ldloc.1\n"
      "    IL_0009:  call       void X::S(string)\n"
      "    IL_000e:  ldloc.0\n"
      "    IL_000f:  call       void X::P(int32)\n"
      "    IL_0014:  ldloca.s   V_1\n"
      "    IL_0016:  call       void X::R(string&)\n"
      "    IL_001b:  ret\n";
  const std::string modLocals = "    .locals init (int32 V_0,\n             bool V_1,\n             string V_2)\n";
  const std::string mod =
      "    IL_0000:  ldc.i4.1\n"
      "    IL_0001:  stloc.1\n"
      "    IL_0002:  ldc.i4.1\n"
      "    IL_0003:  stloc.0\n"
      "    IL_0004:  ldstr      \"a\"\n"
      "    IL_0009:  stloc.2\n"
      "    IL_000a:  ldloc.2\n"
      "    IL_000b:  call       void X::S(string)\n"
      "    IL_0010:  ldloc.0\n"
      "    IL_0011:  call       void X::P(int32)\n"
      "    IL_0016:  ldloca.s   V_2\n"
      "    IL_0018:  call       void X::R(string&)\n"
      "    IL_001d:  ret\n";
  const std::string release =
      Replaced(original, "IL_000e:  ldloc.0\n    IL_000f:  call       void X::P(int32)",
               "IL_000e:  ldloc.1\n    IL_000f:  call       void X::T(string)");
  const std::string merged =
      "    IL_0003:  ldc.i4.1\n"
      "    IL_0004:  stloc.1\n"
      "    IL_0000:  ldc.i4.1\n"
      "    IL_0001:  stloc.0\n"
      "    IL_0002:  ldstr      \"a\"\n"
      "    IL_0007:  stloc.2\n"
      "    IL_0008:  ldloc.2\n"
      "    IL_0009:  call       void X::S(string)\n"
      "    IL_000e:  ldloc.2\n"
      "    IL_000f:  call       void X::T(string)\n"
      "    IL_0014:  ldloca.s   V_2\n"
      "    IL_0016:  call       void X::R(string&)\n"
      "    IL_001b:  ret\n";
  Merged result = MergeVersions({locals + original}, {modLocals + mod}, {locals + release});
  EXPECT_EQ(result.output, ClassWith({modLocals + merged, 10, 8}));
  EXPECT_EQ(result.patched, 1);
  Merged again = Merge(ClassWith({locals + original}), ClassWith({modLocals + mod}), result.output, MergingBodies());
  EXPECT_EQ(again.output, result.output);
  EXPECT_EQ(again.log, "WARN: Method X::M already has the mod's change in C!\r\n");

  // The other way round: the release inserted the local, and the mod's new
  // statement is renumbered to the release's list.
  Merged other = MergeVersions({locals + original}, {locals + release}, {modLocals + mod});
  EXPECT_EQ(other.output,
            ClassWith({modLocals + Replaced(mod, "IL_0010:  ldloc.0\n    IL_0011:  call       void X::P(int32)",
                                            "IL_000e:  ldloc.2\n    IL_000f:  call       void X::T(string)"),
                       10, 8}));
}

// The max stack is the sum of the mod's and the release's, at least the
// original's and 8: one side's change may leave values on the stack below
// the other side's (the release pushes one more value before the unchanged
// lines and takes it after them, the mod's change in between needs its own 9).
TEST(MergeBodies, TakesTheSidesMaxStacksTogetherAndTheReleasesCodeSizePlusTheModsGrowth) {
  const std::string releaseCode = Replaced(kCode, "ldc.i4.2", "ldc.i4.3");
  const std::string modCode = Replaced(kCode, "ldc.i4.1", "ldc.i4.7");
  const std::string merged = WithModsFirstStatement(releaseCode);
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
  merged.body = WithModsFirstStatement(kCode);
  merged.maxStack = 16;
  Merged result = MergeVersions(a, b, c);
  EXPECT_EQ(result.output, ClassWith(merged));
  EXPECT_EQ(result.patched, 1);

  // Signatures changed on both sides do not merge.
  b.signature = "public hidebysig newslot virtual final instance int32 M() cil managed";
  EXPECT_EQ(MergeVersions(a, b, c).failed, 1);
}

// The same two edits merge in the max stack test above, so the option alone makes the difference
// here.
TEST(MergeBodies, WithoutTheOptionABodyChangedOnBothSidesIsACollision) {
  Merged merged = Merge(ClassWith({kCode}), ClassWith({Replaced(kCode, "ldc.i4.1", "ldc.i4.7")}),
                        ClassWith({Replaced(kCode, "ldc.i4.2", "ldc.i4.3")}));
  EXPECT_EQ(merged.log, "FAIL: Method X::M has a collision!\r\n");
  EXPECT_EQ(merged.output, ClassWith({Replaced(kCode, "ldc.i4.2", "ldc.i4.3")}));
}
