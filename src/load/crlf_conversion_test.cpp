/*
 * Checks the conversion against strings written out by hand and against CrlfConversion, called on
 * the whole text as the reference. Counts always come from CountLineEndsInParts over the same
 * bytes, since the conversion takes its part bounds and output offsets from them.
 */
#include "load/crlf_conversion.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "listing/test_listing.h"

TEST(CrlfConversion, PutsACrBeforeEachLfAlone) {
  std::string_view text = "\na\nb\r\nc\r\r\n\nlast";
  // Three of the five LFs stand alone, so 15 bytes become 18; in CR CR LF the LF already follows a
  // CR and gains none.
  EXPECT_EQ(WithCrlfLineEnds(ByteBuffer(text), CountLineEndsInParts(text, 1)).view(), "\r\na\r\nb\r\nc\r\r\n\r\nlast");
}

TEST(CrlfConversion, PartsCountedAndConvertedSideBySideGiveWhatOnePassGives) {
  // Part bounds fall between CR and LF, on LFs, and (more parts than bytes)
  // on empty parts.
  std::mt19937 random(11);
  std::string large;
  for (int i = 0; i < 100000; ++i) large += "\r\na"[random() % 3];
  // Four bytes in 7 parts give a part size of 4 / 7 = 0: six parts are [0, 0) and the last takes
  // everything.
  for (std::string_view text : {std::string_view(large), std::string_view("\n\r\n\n")}) {
    LineEnds whole = CountLineEnds(text);
    for (size_t parts : {1, 2, 3, 7}) {
      CountedParts counted = CountLineEndsInParts(text, parts);
      EXPECT_EQ(counted.Total().lf, whole.lf) << parts;
      EXPECT_EQ(counted.Total().crlf, whole.crlf) << parts;
      EXPECT_EQ(WithCrlfLineEnds(ByteBuffer(text), counted).view(), CrlfConversion(text)) << parts;
    }
  }
}
