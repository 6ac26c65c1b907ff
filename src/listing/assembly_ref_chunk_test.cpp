/*
 * Reads small listings, checks the parts a reference is split into, and writes them back to
 * compare the bytes.
 */
#include "listing/assembly_ref_chunk.h"

#include <gtest/gtest.h>

#include "listing/read_error.h"
#include "listing/test_listing.h"

TEST(AssemblyRefChunk, ReadsNameAndBodyThroughTheFirstLineBeginningWithABrace) {
  // The indented brace stays in the body; the one at column 0 ends the block, and the comment
  // after it is kept.
  std::string listing = Crlf(
      "// the runtime\n.assembly extern mscorlib\n{\n  .publickeytoken = (B7 7A )\n  }\n  .ver 4:0:0:0\n"
      "} // end\n\n.module x\n");
  auto document = Listing(listing);
  auto& reference = ChildAs<AssemblyRefChunk>(*document, 0);
  EXPECT_EQ(reference.name.view(), "mscorlib");
  EXPECT_EQ(reference.prefix.view(), "// the runtime\r\n");
  EXPECT_EQ(reference.bodyText.view(), Crlf("{\n  .publickeytoken = (B7 7A )\n  }\n  .ver 4:0:0:0\n} // end\n"));
  EXPECT_EQ(reference.blankLines, 1);
  EXPECT_EQ(Written(*document), listing);
}

TEST(AssemblyRefChunk, RebuildsOnlyTheHeaderLine) {
  std::string longName(600, 'n');
  // The input has bare LF line ends and none after the last brace. The body comes back that way,
  // while the header gets CRLF and keeps the two blanks after the name.
  auto document = Listing(".assembly extern " + longName + "  \n{\n}");
  auto& reference = ChildAs<AssemblyRefChunk>(*document, 0);
  EXPECT_EQ(reference.name.view(), longName + "  ");
  EXPECT_EQ(Written(*document), ".assembly extern " + longName + "  \r\n{\n}");

  auto copy = reference.Copy();
  EXPECT_TRUE(copy->SameIdentity(reference));
  EXPECT_EQ(Written(*copy), Written(reference));
  EXPECT_EQ(copy->parent, nullptr);
}

TEST(AssemblyRefChunk, EndOfInputInsideTheBlockEndsTheRun) {
  try {
    // Ends after the version line, before any closing brace.
    Listing(Crlf(".assembly extern mscorlib\n{\n  .ver 4:0:0:0\n"));
    FAIL();
  } catch (const ReadError& error) {
    EXPECT_EQ(error.message, "FATAL ERROR: Unexpected end of file reading assembly reference 'mscorlib'!\n");
  }
}
