/*
 * Checks copying from end to end: a listing is parsed, its first chunk is copied into an empty
 * listing, and the result is written out and compared with the original text. The class in the
 * sample holds a method inside a nested class, so the recursive path is covered too.
 */
#include "listing/copy_chunk.h"

#include <gtest/gtest.h>

#include "chunks/document_chunk.h"
#include "listing/test_listing.h"

TEST(CopyChunk, AClassCopyHoldsEveryKindOfChildAndWritesLikeTheOriginal) {
  std::string listing = Crlf(
      "// the mod's helper\n"
      ".class public auto ansi Helper\n"
      "       extends [mscorlib]System.Object\n"
      "{\n"
      "  .custom instance void Marker::.ctor() = ( 01 00 00 00 ) \n"
      "  // counts\n"
      "  .field public static int32 count\n"
      "  .custom instance void [mscorlib]System.ObsoleteAttribute::.ctor() = ( 01 00 00 00 ) \n"
      "\n"
      "  .class nested private auto ansi Inner\n"
      "  {\n"
      "    .method public static void M() cil managed\n"
      "    {\n"
      "      // Code size       1 (0x1)\n"
      "      .maxstack  2\n"
      "      IL_0000:  ret\n"
      "    } // end of method Inner::M\n"
      "  } // end of class Inner\n"
      "\n"
      "  .property int32 Count()\n"
      "  {\n"
      "    .get int32 Helper::get_Count()\n"
      "  } // end of property Helper::Count\n"
      "  .event [mscorlib]System.EventHandler Changed\n"
      "  {\n"
      "    .addon void Helper::add_Changed([mscorlib]System.EventHandler)\n"
      "  } // end of event Helper::Changed\n"
      "} // end of class Helper\n"
      "\n");
  auto source = Listing(listing);
  auto target = Listing("");
  // Only the first chunk is copied, yet the whole text must come back. The comment above the class
  // and the empty line below it therefore have to travel with the class as its layout.
  target->Append(CopyChunk(*source->first));
  EXPECT_EQ(Written(*target), listing);
  // The copy stands on its own: its children belong to it, not to the source.
  auto& copy = static_cast<const ContainerChunk&>(*target->first);
  for (const Chunk* child = copy.first; child; child = child->next) EXPECT_EQ(child->parent, &copy);
}
