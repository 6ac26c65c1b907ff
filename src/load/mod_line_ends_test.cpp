#include "load/mod_line_ends.h"

#include <gtest/gtest.h>

#include "load/load_document.h"

namespace {

constexpr std::string_view kOriginal =
    ".class public auto ansi Foo\r\n       extends [mscorlib]System.Object\r\n{\r\n"
    "  .field private int32 x\r\n} // end of class Foo\r\n";

std::unique_ptr<DocumentChunk> Read(std::string_view text) { return ParseListingFile("x.il", ByteBuffer(text)); }

}  // namespace

TEST(ReadModInLineEndsOfTheOriginal, TurnsTheModsLfLinesIntoCrLfOnlyForAnOriginalWithoutAny) {
  std::string mod(kOriginal);
  mod.replace(mod.find("x\r\n"), 3, "x\n  .field private int32 y\n");
  std::string originalWithLf(kOriginal);
  originalWithLf.replace(originalWithLf.find("{\r\n"), 3, "{\n");
  struct Case {
    std::string_view original;
    std::string_view readAs;
  } cases[] = {
      {kOriginal, "x\r\n  .field private int32 y\r\n"},
      {originalWithLf, "x\n  .field private int32 y\n"},
  };
  for (const Case& c : cases) {
    auto original = Read(c.original);
    auto read = Read(mod);
    ReadModInLineEndsOfTheOriginal(*original, read);
    EXPECT_NE(read->contents().find(c.readAs), std::string_view::npos) << c.original;
    EXPECT_FALSE(read->lfLineEnds);
  }
}
