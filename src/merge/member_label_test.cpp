/*
 * Reads one small listing that holds classes at three depths and one member of each other kind,
 * then compares the label of each chunk with the expected text.
 */
#include "merge/member_label.h"

#include <gtest/gtest.h>

#include "listing/class_chunk.h"
#include "listing/test_listing.h"

TEST(MemberLabel, NamesEachKindAndATopLevelClassWithoutAnEnclosingClass) {
  // The method and property labels follow the end comments, hence Outer::Fee rather than Fee; the
  // event has no such comment, which leads to "(null)".
  auto document = Listing(Crlf(
      ".class public Outer\n{\n"
      "  .class nested public Inner\n  {\n"
      "    .class nested public Deep\n    {\n    }\n"
      "  }\n"
      "  .field private int32 gold\n"
      "  .method public void Fee() cil managed\n  {\n  } // end of method Outer::Fee\n"
      "  .property int32 P()\n  {\n    .get instance int32 Outer::get_P()\n  } // end of property Outer::P\n"
      "  .event E Changed\n  {\n    .addon instance void Outer::add_Changed(class E)\n  }\n"
      "}\n"));
  auto& outer = static_cast<const ClassChunk&>(*document->first);
  // Inner is the second child of Outer, so the field after it is number 2 for ChildAt, counted
  // from zero.
  auto& inner = static_cast<const ClassChunk&>(*outer.first->next);
  const std::pair<const Chunk*, const char*> cases[] = {
      {&outer, "Class Outer"},
      {&inner, "Class Outer/Inner"},
      {inner.first->next, "Class Inner/Deep"},
      {ChildAt(outer, 2), "Field Outer.gold"},
      {ChildAt(outer, 3), "Method Outer::Fee"},
      {ChildAt(outer, 4), "Property Outer::P"},
      {ChildAt(outer, 5), "Event (null)"},
  };
  for (const auto& [chunk, label] : cases) {
    // A null chunk ends the test here, before it is dereferenced below.
    ASSERT_NE(chunk, nullptr) << label;
    EXPECT_EQ(MemberLabel(*chunk), label);
  }
}
