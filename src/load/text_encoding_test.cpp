#include "load/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `text` in UTF-16 of the given byte order; ASCII only.
std::string Utf16(std::string_view text, bool bigEndian) {
  std::string bytes;
  for (char c : text) {
    bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  }
  return bytes;
}

constexpr std::string_view kListingStart = ".assembly extern mscorlib\r\n{\r\n  .ver 4:0:0:0\r\n}\r\n";

}  // namespace

TEST(IsUtf16Text, FindsEitherByteOrderWithAndWithoutAMark) {
  for (bool bigEndian : {false, true}) {
    std::string text = Utf16(kListingStart, bigEndian);
    EXPECT_TRUE(IsUtf16Text(text)) << bigEndian;
    EXPECT_TRUE(IsUtf16Text((bigEndian ? "\xFE\xFF" : "\xFF\xFE") + text)) << bigEndian;
    // A letter beyond ASCII here and there does not hide it.
    text.replace(4, 2, bigEndian ? "\x01\x7E" : "\x7E\x01");
    EXPECT_TRUE(IsUtf16Text(text)) << bigEndian;
  }
  EXPECT_TRUE(IsUtf16Text("\xFF\xFE"));
}

TEST(IsUtf16Text, LeavesUtf8AndListingsWithSomeNulBytesAlone) {
  EXPECT_FALSE(IsUtf16Text(""));
  EXPECT_FALSE(IsUtf16Text(kListingStart));
  EXPECT_FALSE(IsUtf16Text("\xEF\xBB\xBF" + std::string(kListingStart)));
  // NUL bytes inside a UTF-8 listing, as a damaged file may hold.
  std::string withNuls(kListingStart);
  for (size_t i = 1; i < withNuls.size(); i += 6) withNuls[i] = '\0';
  EXPECT_FALSE(IsUtf16Text(withNuls));
  // Only the first kilobyte counts: UTF-16 text after it is not looked at.
  EXPECT_FALSE(IsUtf16Text(std::string(1024, 'x') + Utf16(kListingStart, false)));
}
