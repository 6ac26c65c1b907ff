#include "listing/read_children.h"

#include <gtest/gtest.h>

#include "chunks/text_chunks.h"
#include "listing/class_chunk.h"
#include "listing/read_error.h"
#include "listing/test_listing.h"

namespace {

constexpr int kBlank = -1;
// RecognisedKind casts a ChunkKind to int, so these numbers must equal the enum's values; kBlank
// lies outside them because an empty line yields no chunk.
constexpr int kLine = 1, kComment = 2, kOpen = 3, kClose = 4, kClass = 5, kMethod = 6, kField = 7,
              kProperty = 8, kReference = 9, kEvent = 10;

// What ReadChunk makes of `input` in a document, or in the body of a
// top-level class; kBlank for an empty line.
int RecognisedKind(std::string_view input, bool inClass) {
  DocumentChunk document("t", ByteBuffer());
  ContainerChunk* container = &document;
  if (inClass) {
    // The class needs no text of its own: the reader takes only its kind and depth from it, and
    // being a child of the document gives it the depth of a top-level class.
    document.Append(std::make_unique<ClassChunk>());
    container = static_cast<ContainerChunk*>(document.first);
  }
  LineReader in(input);
  ReadResult read = ReadChunk(*container, in);
  if (read.found == Found::BlankLine) return kBlank;
  return static_cast<int>(read.chunk->Kind());
}

}  // namespace

// In a top-level class braces count at column 0 and members at column 2, so "  {" is a plain line
// there. In a document classes and comments start at column 0, and braces and members are plain
// lines. An assembly reference is recognised at column 0 in either.
TEST(ReadChunk, RecognisesByTheKeywordAtTheColumnOfTheDepth) {
  struct Case {
    const char* input;
    bool inClass;
    int kind;
  } cases[] = {
      {"{\r\n", true, kOpen},
      {"}\r\n", true, kClose},
      {"} // end of class X\r\n", true, kClose},
      {"  {\r\n", true, kLine},
      {".assembly extern a\r\n}\r\n", true, kReference},
      {"  .assembly extern a\r\n", true, kLine},
      {"  .class public X\r\n  {\r\n  }\r\n", true, kClass},
      {"  .class extern forwarder X\r\n", true, kLine},
      {"  .method public static void M() cil managed\r\n  {\r\n  }\r\n", true, kMethod},
      {"  .field public int32 x\r\n", true, kField},
      {"  .property int32 P()\r\n  {\r\n  }\r\n", true, kProperty},
      {"  .event EventHandler E\r\n  {\r\n  }\r\n", true, kEvent},
      {"    .event EventHandler E\r\n", true, kLine},
      {"  // note\r\n", true, kComment},
      {"    // note\r\n", true, kLine},
      {"  x // .method\r\n", true, kLine},
      {"\r\n", true, kBlank},
      {"\n", true, kLine},
      {"   \r\n", true, kLine},
      {".class X\r\n{\r\n}\r\n", false, kClass},
      {".class extern forwarder X\r\n", false, kLine},
      {" .class X\r\n", false, kLine},
      {"{\r\n", false, kLine},
      {"}\r\n", false, kLine},
      {".method void M()\r\n", false, kLine},
      {".field int32 x\r\n", false, kLine},
      {".event EventHandler E\r\n", false, kLine},
      {"// .class X\r\n", false, kComment},
      {".assembly extern a\r\n}\r\n", false, kReference},
      {"\r\n", false, kBlank},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecognisedKind(c.input, c.inClass), c.kind) << c.input << (c.inClass ? " in a class" : "");
  }
  // The end of input is checked apart from the table because it gives no chunk, and RecognisedKind
  // would dereference a null pointer.
  DocumentChunk document("t", ByteBuffer());
  LineReader end("");
  EXPECT_EQ(ReadChunk(document, end).found, Found::End);
}

// With nothing above it, the first of three empty lines becomes a line chunk and the other two
// count on that chunk, hence 2.
TEST(ReadChildren, EmptyLinesCountOnTheChunkAboveOrStartAListOfTheirOwn) {
  auto blank = Listing("\r\n\r\n\r\n");
  ASSERT_EQ(blank->first, blank->last);
  EXPECT_EQ(ChildAs<LineChunk>(*blank, 0).text.view(), "\r\n");
  EXPECT_EQ(blank->first->blankLines, 2);
  EXPECT_EQ(blank->first->parent, blank.get());

  auto lines = Listing(Crlf("a\n\n\nb\n"));
  EXPECT_EQ(lines->first->blankLines, 2);
  EXPECT_EQ(lines->last->blankLines, 0);
}

TEST(ReadChildren, ACommentRunBecomesThePrefixOfTheStructuredChunkBelowIt) {
  auto document = Listing(Crlf("// one\n// two\n.class X\n{\n}\n"));
  auto& cls = ChildAs<ClassChunk>(*document, 0);
  EXPECT_EQ(document->first, document->last);
  EXPECT_EQ(cls.prefix.view(), Crlf("// one\n// two\n"));

  // An empty line in between keeps the run in the list.
  auto separated = Listing(Crlf("// one\n// two\n\n.class X\n{\n}\n"));
  EXPECT_EQ(ChildAt(*separated, 0)->Kind(), ChunkKind::Comment);
  EXPECT_EQ(ChildAs<LineChunk>(*separated, 0).text.view(), Crlf("// one\n// two\n"));
  EXPECT_EQ(ChildAs<LineChunk>(*separated, 1).text.view(), "\r\n");
  EXPECT_FALSE(ChildAs<ClassChunk>(*separated, 2).prefix.present());

  // A plain line or brace below a run does not take it.
  auto body = Listing(Crlf(".class X\n{\n  // before brace\n}\n"));
  auto& x = ChildAs<ClassChunk>(*body, 0);
  EXPECT_EQ(ChildAt(x, 1)->Kind(), ChunkKind::Comment);
  EXPECT_EQ(ChildAt(x, 2)->Kind(), ChunkKind::CloseBrace);
}

// Reading the body stops right after the close brace, so the two empty lines that follow are met
// by the document's list and count on the class, not on the brace. A body cut off by the end of
// input is no error and simply lacks the brace.
TEST(ReadChildren, AClassBodyEndsAtItsCloseBraceOrAtTheEndOfInput) {
  auto document = Listing(Crlf(".class X\n{\n  .field int32 a\n}\n\n\nafter\n"));
  auto& x = ChildAs<ClassChunk>(*document, 0);
  EXPECT_EQ(x.last->Kind(), ChunkKind::CloseBrace);
  EXPECT_EQ(x.blankLines, 2);
  EXPECT_EQ(ChildAs<LineChunk>(*document, 1).text.view(), "after\r\n");

  auto open = Listing(Crlf(".class X\n{\n  .field int32 a\n"));
  auto& unclosed = ChildAs<ClassChunk>(*open, 0);
  EXPECT_EQ(unclosed.last->Kind(), ChunkKind::Field);
}

TEST(ReadChildren, LinesOfAnyLengthStayWholeAndComeBackAsTheyWere) {
  std::string longLine = std::string(1498, 'x') + "\r\n";
  std::string nul("a\0b\r\n", 5);
  std::string input = longLine + nul + "no line end";
  auto document = Listing(input);
  EXPECT_EQ(ChildAs<LineChunk>(*document, 0).text.view(), longLine);
  EXPECT_EQ(ChildAs<LineChunk>(*document, 1).text.view(), nul);
  EXPECT_EQ(Written(*document), input);
}

TEST(ReadChildren, ReadsAThousandLevelsOfNestingAndRefusesMoreThanTheLimit) {
  std::string thousand;
  // No class is closed, so each level sits inside the one before and all of them end together at
  // the end of input.
  for (int i = 0; i < 1000; ++i) {
    std::string indent(2 * i, ' ');
    thousand += indent + ".class public C\r\n" + indent + "{\r\n";
  }
  auto document = Listing(thousand);
  EXPECT_EQ(Written(*document), thousand);

  // A chain of classes as deep as allowed: one more level is refused.
  DocumentChunk deep("t", ByteBuffer());
  ContainerChunk* innermost = &deep;
  for (int level = 0; level < kMaxClassDepth; ++level) {
    innermost->Append(std::make_unique<ClassChunk>());
    innermost = static_cast<ContainerChunk*>(innermost->last);
  }
  // The innermost class has depth 9999, so its members start at column 20000, which is 2 *
  // kMaxClassDepth. With any other indent the line would be read as a plain line and nothing would
  // be thrown.
  std::string line = std::string(2 * kMaxClassDepth, ' ') + ".class public C\r\n";
  LineReader in(line);
  EXPECT_THROW(ReadChunk(*innermost, in), ReadError);
}
