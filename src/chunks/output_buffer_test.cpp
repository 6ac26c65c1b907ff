#include "chunks/output_buffer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// What an output buffer with LF line ends writes to a file for these pieces.
std::string WrittenWithLfLineEnds(std::initializer_list<std::string_view> pieces) {
  FILE* file = std::tmpfile();
  OutputBuffer out(fileno(file));
  out.UseLfLineEnds();
  for (std::string_view piece : pieces) out.Put(piece);
  EXPECT_TRUE(out.Flush());
  std::string written;
  std::rewind(file);
  for (int c; (c = std::fgetc(file)) != EOF;) written += static_cast<char>(c);
  std::fclose(file);
  return written;
}

}  // namespace

TEST(OutputBuffer, WritesEachCrLfAsLfWhenAsked) {
  EXPECT_EQ(WrittenWithLfLineEnds({"a\r\n", "b\r", "\nc\r\r\n", "\r\n\r\nd\re\r"}), "a\nb\nc\r\n\n\nd\re\r");
}

TEST(OutputBuffer, WritesACrLfSplitAtABlockEndAsLf) {
  // A whole block that ends in CR, written out before the LF is put.
  std::string block(1 << 20, 'x');
  block.back() = '\r';
  std::string expected(block.size() - 1, 'x');
  EXPECT_EQ(WrittenWithLfLineEnds({block, "\nmore\r\n"}), expected + "\nmore\n");
  EXPECT_EQ(WrittenWithLfLineEnds({block, "more"}), block + "more");
}
