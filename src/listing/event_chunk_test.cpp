#include "listing/event_chunk.h"

#include <gtest/gtest.h>

#include "listing/class_chunk.h"
#include "listing/line_reader.h"
#include "listing/property_chunk.h"
#include "listing/test_listing.h"

namespace {

// The given lines are inserted as they are, so a test can choose their line ends; only the class
// around them is passed through Crlf.
std::unique_ptr<DocumentChunk> WithMembers(std::string_view lines) {
  return Listing(Crlf(".class public X\n{\n") + std::string(lines) + Crlf("}\n"));
}

// Child 0 of the class is its opening brace, so the first member is child 1.
EventChunk& TheEvent(const DocumentChunk& document) {
  return ChildAs<EventChunk>(ChildAs<ClassChunk>(document, 0), 1);
}

const std::string kStarted = Crlf(
    "  .event [mscorlib]System.EventHandler Started\n  {\n"
    "    .addon instance void X::add_Started([mscorlib]System.EventHandler)\n"
    "    .removeon instance void X::remove_Started([mscorlib]System.EventHandler)\n"
    "  } // end of event X::Started\n");

}  // namespace

TEST(EventChunk, ParsesAndRebuildsBracesAndClosingLine) {
  auto document = WithMembers(kStarted);
  const EventChunk& e = TheEvent(*document);
  EXPECT_EQ(e.Kind(), ChunkKind::Event);
  EXPECT_EQ(e.signature.view(), "[mscorlib]System.EventHandler Started\r\n");
  EXPECT_EQ(e.endName.view(), "X::Started");
  EXPECT_EQ(Written(e), kStarted);

  struct Case {
    const char* read;
    const char* written;
  } cases[] = {
      {"  .event E a\n  {\n  }\n", "  .event E a\n  {\n  }\n"},
      {"  .event E a\n  {\n  }  // end of event X::a\n", "  .event E a\n  {\n  } // end of event X::a\n"},
      {"  .event E a\n  {\n  } // end of property X::a\n", "  .event E a\n  {\n  }\n"},
  };
  for (const Case& c : cases) {
    auto parsed = WithMembers(Crlf(c.read));
    EXPECT_EQ(Written(TheEvent(*parsed)), Crlf(c.written)) << c.read;
  }
  // A keyword directly followed by its line end keeps it, and no space is
  // put before it.
  auto bare = WithMembers("  .event\n  E a\n  {\n  }\n");
  EXPECT_EQ(Written(TheEvent(*bare)), "  .event\n  E a\n  {\r\n  }\r\n");
  auto bareCrlf = WithMembers(Crlf("  .event\n  E a\n  {\n  }\n"));
  EXPECT_EQ(Written(TheEvent(*bareCrlf)), Crlf("  .event\n  E a\n  {\n  }\n"));
}

TEST(EventChunk, FoundBySignatureAndComparedLikeAProperty) {
  auto a = WithMembers(kStarted);
  auto b = WithMembers(Crlf("  .event [mscorlib]System.EventHandler Started\n  {\n"
                            "    .ADDON instance void X::ADD_Started([mscorlib]System.EventHandler)\n"
                            "    .removeon instance void X::remove_Started([mscorlib]System.EventHandler)\n"
                            "  }\n"));
  auto renamed = WithMembers(Crlf("  .event [mscorlib]System.EventHandler started\n  {\n  }\n"));
  EXPECT_TRUE(TheEvent(*a).Equals(TheEvent(*a)));
  EXPECT_FALSE(TheEvent(*a).Equals(TheEvent(*b)));
  // Identity counts letter case as well: "Started" and "started" are two different events.
  EXPECT_FALSE(TheEvent(*a).SameIdentity(TheEvent(*renamed)));

  // A property of the same signature text is no counterpart of the event.
  auto both = WithMembers(Crlf("  .property [mscorlib]System.EventHandler Started\n  {\n  }\n") + kStarted);
  const auto& holder = ChildAs<ClassChunk>(*both, 0);
  // Child 0 is the brace and child 1 the property, so the event has to be found at 2.
  EXPECT_EQ(holder.FindChild(TheEvent(*a)), ChildAt(holder, 2));
  EXPECT_EQ(ChildAs<ClassChunk>(*renamed, 0).FindChild(TheEvent(*a)), nullptr);

  // This event has no parent, which shows that filling and comparing one does not need a class
  // around it.
  EventChunk copy;
  copy.CopyCommon(TheEvent(*a));
  copy.Assign(TheEvent(*a));
  EXPECT_TRUE(copy.Equals(TheEvent(*a)));
  EXPECT_EQ(copy.endName.view(), "X::Started");
}

TEST(EventChunk, TruncatedEventsEndTheRun) {
  EventChunk detached;
  // With an empty reader not even the header line can be read, which gives the first of the three
  // messages.
  LineReader nothing("");
  try {
    detached.Parse(nothing);
    ADD_FAILURE();
  } catch (const ReadError& error) {
    EXPECT_EQ(error.message, "FATAL ERROR: Unexpected end of file reading event data!\n");
  }
  EXPECT_EQ(ReadErrorOf(Crlf(".class X\n{\n  .event E a\n")),
            "FATAL ERROR: Unexpected end of file encountered: couldn't read event sig!\n");
  // Here the input ends inside the body. The message quotes the signature together with its CR LF,
  // which puts the exclamation mark on a line of its own.
  EXPECT_EQ(ReadErrorOf(Crlf(".class X\n{\n  .event E a\n  {\n    .addon x\n")),
            "FATAL ERROR: Unexpected end of file encountered: couldn't find the end of event:\nE a\r\n!\n");
}
