/*
 * Merges small listings with carrying switched on and checks that a new field and the data it is
 * laid over arrive together, under a label that means the same data for both. The label parser is
 * tested directly; the rest goes through a full merge, so renaming before it and copying after it
 * are covered as a pair.
 */
#include "merge/carry_data.h"

#include <gtest/gtest.h>

#include "merge/merged_for_test.h"

namespace {

const MergeOptions kCarryNew{.carryNew = true};

std::string Details(const std::string& fields) {
  return ".class private '<PrivateImplementationDetails>'\n{\n" + fields +
         "} // end of class '<PrivateImplementationDetails>'\n\n";
}

std::string Field(const std::string& name, const std::string& label) {
  return "  .field static assembly int32 '$field-" + name + "' at " + label + "\n";
}

// The bytes stand on an indented line, which makes them part of the run and not a line of their
// own.
std::string Data(const std::string& label, const std::string& bytes) {
  return ".data " + label + " = bytearray (\n                 " + bytes + ") \n";
}

const std::string kReference = ".assembly extern mscorlib\n{\n}\n";

}  // namespace

TEST(DataCarry, ReadsTheLabelOfADataLine) {
  EXPECT_EQ(DataLabel(".data D_00004000 = bytearray (\r\n"), "D_00004000");
  // The section word is skipped, and the label ends at "=" even without a space before it.
  EXPECT_EQ(DataLabel(".data cil I_0001=int32(5)\r\n"), "I_0001");
  EXPECT_EQ(DataLabel(".class public X\r\n"), "");
}

// The release laid its own array over the mod's label: the mod's data goes
// in under another label, after the class before it, and the field with it.
TEST(DataCarry, TheModsDataArrivesUnderALabelTheReleaseDoesNotUse) {
  std::string a = Crlf(kReference + Details(""));
  std::string b = Crlf(kReference + Details(Field("AA", "D_00004000")) + Data("D_00004000", "03 00"));
  // Both sides use D_00004000, for "03 00" and "01 00", so the mod's run must become D_00004000_1.
  std::string c = Crlf(kReference + Details(Field("CC", "D_00004000")) + Data("D_00004000", "01 00"));
  Merged merged = Merge(a, b, c, kCarryNew);
  EXPECT_EQ(merged.output, Crlf(kReference + Details(Field("AA", "D_00004000_1") + Field("CC", "D_00004000")) +
                                Data("D_00004000_1", "03 00") + Data("D_00004000", "01 00")));
  EXPECT_EQ(merged.log, "");
  EXPECT_EQ(merged.failed, 0);
  // On a second merge D_00004000_1 already holds the same bytes, so that label is chosen again and
  // no second copy is made.
  Merged again = Merge(a, b, merged.output, kCarryNew);
  EXPECT_EQ(again.output, merged.output);
  EXPECT_EQ(again.failed, 0);

  // Without the option the lines stay out, named by the line audit.
  Merged plain = Merge(a, b, c);
  EXPECT_EQ(plain.output.find("03 00"), std::string::npos);
  EXPECT_NE(plain.log.find("FAIL: Line added by the mod to the top level cannot be patched: 03 00) "),
            std::string::npos);
}

TEST(DataCarry, DataTheReleaseHoldsUnderTheLabelAlreadyIsNotCarriedAgain) {
  std::string a = Crlf(kReference + Details(""));
  std::string b = Crlf(kReference + Details(Field("AA", "D_00004000")) + Data("D_00004000", "03 00"));
  std::string c = Crlf(kReference + Details(Field("CC", "D_00004000")) + Data("D_00004000", "03 00"));
  Merged merged = Merge(a, b, c, kCarryNew);
  // Equal bytes under an equal label need no renaming: both fields share the release's single run.
  EXPECT_EQ(merged.output,
            Crlf(kReference + Details(Field("AA", "D_00004000") + Field("CC", "D_00004000")) + Data("D_00004000", "03 00")));
}
