#include "chunks/text_chunks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "listing/class_chunk.h"
#include "listing/method_chunk.h"
#include "listing/test_listing.h"

TEST(TextChunks, EqualityNeedsTheSameKindAndBytesOnly) {
  LineChunk line("// x\r\n");
  CommentChunk comment;
  comment.text = Text::View("// x\r\n");
  EXPECT_FALSE(line.Equals(comment));
  EXPECT_FALSE(comment.Equals(line));

  LineChunk spaced("// x\r\n");
  spaced.blankLines = 3;
  spaced.prefix = Text::View("// above\r\n");
  EXPECT_TRUE(line.Equals(spaced));

  BraceChunk open(true), close(false);
  // The same bytes on both sides, so only the kind can tell the two braces apart.
  open.text = close.text = Text::View("{\r\n");
  EXPECT_EQ(open.Kind(), ChunkKind::OpenBrace);
  EXPECT_EQ(close.Kind(), ChunkKind::CloseBrace);
  EXPECT_FALSE(open.Equals(close));
}

TEST(TextChunks, WriteGivesTheBytesThenTheBlankLines) {
  LineChunk line("abc\n");
  line.blankLines = 2;
  // The line keeps its own bare LF, while each of the two blank lines is written as CR LF.
  EXPECT_EQ(Written(line), "abc\n\r\n\r\n");
  EXPECT_EQ(Written(*Listing("")), "");
  EXPECT_EQ(Written(*Listing("last line without end")), "last line without end");
}

TEST(TextChunks, ALineWithoutLineEndIsEndedWhenMoreFollowsIt) {
  // Only a listing's last line lacks its line end; the merge can put other
  // chunks or blank lines after it.
  auto document = Listing(Crlf(".class public X\n{\n") + "  .pack 1");
  auto& cls = ChildAs<ClassChunk>(*document, 0);
  // The class's last chunk is the ".pack" line that ends without a line end. One CR LF has to
  // finish it before the blank line adds another, hence the two line ends after ".pack 1" below.
  cls.last->blankLines = 1;
  cls.Append(std::make_unique<LineChunk>("  .size 4\r\n"));
  EXPECT_EQ(Written(*document), Crlf(".class public X\n{\n  .pack 1\n\n  .size 4\n"));
}

TEST(TextChunks, CommentAbsorbsEverythingOthersOnlyWithoutPrefix) {
  CommentChunk comment;
  EXPECT_TRUE(comment.AbsorbComment(Text::View("// a\r\n")));
  EXPECT_TRUE(comment.AbsorbComment(Text::View("// b\r\n")));
  EXPECT_EQ(comment.text.view(), "// a\r\n// b\r\n");

  LineChunk line;
  EXPECT_FALSE(line.AbsorbComment(Text::View("// a\r\n")));
  BraceChunk brace(true);
  EXPECT_FALSE(brace.AbsorbComment(Text::View("// a\r\n")));
  DocumentChunk document("x", ByteBuffer());
  EXPECT_FALSE(document.AbsorbComment(Text::View("// a\r\n")));

  MethodChunk method;
  EXPECT_TRUE(method.AbsorbComment(Text::View("// first\r\n")));
  // The first comment became the method's prefix; with that taken, the second is refused and the
  // prefix stays as it was.
  EXPECT_FALSE(method.AbsorbComment(Text::View("// second\r\n")));
  EXPECT_EQ(method.prefix.view(), "// first\r\n");
}

TEST(TextChunks, CopyCommonKeepsTheOwnPrefixWhenTheSourceHasNone) {
  LineChunk source("x\r\n");
  source.blankLines = 4;

  MethodChunk method;
  method.prefix = Text::View("// kept\r\n");
  method.CopyCommon(source);
  EXPECT_EQ(method.prefix.view(), "// kept\r\n");
  // The blank lines are copied even when the prefix is not.
  EXPECT_EQ(method.blankLines, 4);

  source.prefix = Text::View("// new\r\n");
  method.CopyCommon(source);
  EXPECT_EQ(method.prefix.view(), "// new\r\n");
}

TEST(TextChunks, DepthCountsAncestors) {
  auto document = Listing(Crlf(".class A\n{\n  .class B\n  {\n  }\n}\n"));
  // The document counts as -1, so that a top-level class is at 0 and what lies directly in it at
  // 1.
  EXPECT_EQ(document->Depth(), -1);
  auto& outer = ChildAs<ClassChunk>(*document, 0);
  EXPECT_EQ(outer.Depth(), 0);
  EXPECT_EQ(ChildAt(outer, 1)->Depth(), 1);
}

// A release may hold more empty lines in one place than a 32-bit count holds.
TEST(Chunk, CountsBlankLinesInSixtyFourBits) {
  static_assert(std::numeric_limits<decltype(Chunk::blankLines)>::max() >= (int64_t{1} << 62));
  LineChunk line;
  line.blankLines = (int64_t{1} << 31) + 5;
  EXPECT_GT(line.blankLines, 0);
}
