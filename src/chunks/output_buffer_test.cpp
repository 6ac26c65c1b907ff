#include "chunks/output_buffer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr size_t kCap = OutputBuffer::kCapacity;

// What an output buffer writes to a file for these pieces.
std::string Written(const std::vector<std::string>& pieces, bool lfLineEnds) {
  FILE* file = std::tmpfile();
  OutputBuffer out(fileno(file));
  if (lfLineEnds) out.UseLfLineEnds();
  for (const std::string& piece : pieces) out.Put(piece);
  EXPECT_TRUE(out.Flush());
  std::string written;
  std::rewind(file);
  for (int c; (c = std::fgetc(file)) != EOF;) written += static_cast<char>(c);
  std::fclose(file);
  return written;
}

std::string WrittenWithLfLineEnds(const std::vector<std::string>& pieces) { return Written(pieces, true); }

// The pieces joined, each CR LF replaced by LF.
std::string JoinedWithLf(const std::vector<std::string>& pieces) {
  std::string joined;
  for (const std::string& piece : pieces) joined += piece;
  std::string result;
  for (size_t i = 0; i < joined.size(); ++i) {
    if (joined[i] == '\r' && i + 1 < joined.size() && joined[i + 1] == '\n') continue;
    result += joined[i];
  }
  return result;
}

std::string Xs(size_t count) { return std::string(count, 'x'); }

std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (std::string_view part : parts) joined += part;
  return joined;
}

}  // namespace

TEST(OutputBuffer, WritesEachCrLfAsLfWhenAsked) {
  EXPECT_EQ(WrittenWithLfLineEnds({"a\r\n", "b\r", "\nc\r\r\n", "\r\n\r\nd\re\r"}), "a\nb\nc\r\n\n\nd\re\r");
}

// The buffer is written out whenever it is full; a CR LF, a lone CR or a CR
// CR LF may fall on that boundary, within one piece or between two, and a
// piece may be larger than the buffer.
TEST(OutputBuffer, WritesTheSameBytesWhereverTheBlocksEnd) {
  const std::vector<std::vector<std::string>> cases = {
      {Xs(kCap - 1) + "\r", "\nmore\r\n"},               // a block ends in CR, the LF comes next
      {Xs(kCap - 1) + "\r\nmore\r\n"},                   // the same within one piece
      {Xs(kCap - 1) + "\r", "more"},                     // a lone CR ends a block
      {Xs(kCap - 2), "\r\r\n"},                          // CR CR LF across the end
      {Xs(kCap), "\r\n"},                                // CR LF just after a full block
      {"ab\r", Xs(2 * kCap) + "\r", "\n", "z\r"},        // a large piece after buffered bytes; ends in CR
      {"ab\r", Cat({"\n", Xs(3 * kCap), "\r\nc\r\n"})},  // a large piece begins with a CR LF's LF
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    std::string joined;
    for (const std::string& piece : cases[i]) joined += piece;
    EXPECT_EQ(Written(cases[i], false), joined) << "case " << i;
    EXPECT_EQ(Written(cases[i], true), JoinedWithLf(cases[i])) << "case " << i;
  }
}

TEST(OutputBuffer, WritesLinesOfEveryLengthOverManyBlocks) {
  // Lines of changing lengths put in pieces of changing sizes, so that the
  // ends of the blocks fall on every byte of a line end over the run.
  std::string text;
  for (size_t line = 0; text.size() < 5 * kCap; ++line) text += Xs(line % 997) + (line % 5 ? "\r\n" : "\r");
  const size_t sizes[] = {1, 2, 7, kCap - 1, kCap, kCap + 1, 3, 4096};
  std::vector<std::string> pieces;
  for (size_t at = 0, i = 0; at < text.size(); ++i) {
    pieces.push_back(text.substr(at, sizes[i % std::size(sizes)]));
    at += pieces.back().size();
  }
  EXPECT_EQ(Written(pieces, false), text);
  EXPECT_EQ(Written(pieces, true), JoinedWithLf(pieces));
}

TEST(OutputBuffer, KeepsEverythingWithoutADescriptor) {
  OutputBuffer out;
  std::string big = Xs(3 * kCap) + "\r\n";
  out.Put("a\r\n");
  out.Put(big);
  out.EndLine();
  out.Put("b");
  out.EndLine();
  EXPECT_EQ(out.contents(), "a\r\n" + big + "b\r\n");
  EXPECT_EQ(out.total(), out.contents().size());
  EXPECT_TRUE(out.Flush());
}
