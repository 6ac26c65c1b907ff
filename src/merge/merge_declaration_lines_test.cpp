#include "merge/merge_declaration_lines.h"

#include <gtest/gtest.h>

#include "chunks/text_chunks.h"
#include "merge/merged_for_test.h"

namespace {

std::string Class(const std::string& lines) { return Crlf(".class public X\n{\n" + lines + "  .field int32 f\n}\n"); }

std::string Assembly(const std::string& lines) {
  return Crlf(".assembly extern mscorlib\n{\n}\n.assembly Game\n{\n" + lines + "}\n.module Game.exe\n");
}

int64_t FailLines(const std::string& log) {
  int64_t count = 0;
  for (size_t at = log.find("FAIL: "); at != std::string::npos; at = log.find("FAIL: ", at + 1)) ++count;
  return count;
}

std::string Record(const std::string& lines) { return Crlf(lines) + std::string(80, '-') + "\r\n"; }

const std::string obsolete = "  .custom instance void [mscorlib]System.ObsoleteAttribute::.ctor() = ( 01 00 00 00 )\n";
const std::string oldSave =
    "  .custom instance void [mscorlib]System.ObsoleteAttribute::.ctor(string) = ( 01 00 03 6F 6C 64 00 00 )\n";
const std::string newSave =
    "  .custom instance void [mscorlib]System.ObsoleteAttribute::.ctor(string) = ( 01 00 03 6E 65 77 00 00 )\n";
// A blob that runs on over a deeper line.
const std::string display =
    "  .custom instance void [mscorlib]System.Diagnostics.DebuggerDisplayAttribute::.ctor(string) = "
    "( 01 00 0B 48 50 20 7B 68   // ...HP {h\n"
    "                                                                                65 61 6C 74 68 7D 00 00 ) "
    "  // ealth}..\n";
const std::string otherDisplay =
    "  .custom instance void [mscorlib]System.Diagnostics.DebuggerDisplayAttribute::.ctor(string) = "
    "( 01 00 0B 48 50 20 7B 68   // ...HP {h\n"
    "                                                                                65 61 6C 74 68 7E 00 00 ) "
    "  // ealth~..\n";
const std::string param = "  .param type T\n    .custom instance void NullableAttribute::.ctor(uint8) = ( 01 00 02 00 00 )\n";
const std::string otherParam =
    "  .param type T\n    .custom instance void NullableAttribute::.ctor(uint8) = ( 01 00 01 00 00 )\n";
// ildasm writes an implemented interface's attributes at the class's column.
const std::string interface = "  .interfaceimpl type IItem\n  .custom instance void NullableAttribute::.ctor(uint8) = ( 01 00 02 00 00 )\n";
const std::string otherInterface =
    "  .interfaceimpl type IItem\n  .custom instance void NullableAttribute::.ctor(uint8) = ( 01 00 01 00 00 )\n";
const std::string longValue =
    "  .field static literal string S = bytearray (30 00 3A 00   // 0.:.\n"
    "                                                31 00 )         // 1.\n";
const std::string otherLongValue =
    "  .field static literal string S = bytearray (30 00 3A 00   // 0.:.\n"
    "                                                32 00 )         // 2.\n";
const std::string added = "FAIL: Line added by the mod to class X cannot be patched: ";
const std::string removed = "FAIL: Line removed by the mod from class X stays in C: ";

}  // namespace

TEST(MergeDeclarationLines, MergesAClassesLinesThreeWayAsASet) {
  struct Case {
    const char* what;
    std::string a, b, c, output, log, rejects;
    int patched;
  } cases[] = {
      {"added", "", obsolete, "", obsolete, "", "", 1},
      {"added beside the release's own", "", obsolete, display, obsolete + display, "", "", 1},
      {"added by both alike", "", obsolete, obsolete, obsolete, "", "", 0},
      {"removed", obsolete, "", obsolete, "", "", "", 1},
      {"removed, the release changed it", oldSave, "", newSave, newSave,
       removed + newSave.substr(2, newSave.size() - 3) + "\r\n", "", 0},
      {"changed by the mod", "  .pack 4\n", "  .pack 8\n", "  .pack 4\n", "  .pack 8\n", "", "", 1},
      {"changed by the release", "  .pack 4\n", "  .pack 4\n", "  .pack 8\n", "  .pack 8\n", "", "", 0},
      {"changed alike", "  .pack 4\n", "  .pack 8\n", "  .pack 8\n", "  .pack 8\n", "", "", 0},
      {"changed on both sides", "  .pack 4\n", "  .pack 8\n", "  .pack 2\n", "  .pack 2\n", added + ".pack 8\r\n",
       Record("  .pack 8\n"), 0},
      {"an attribute's arguments changed", oldSave, newSave, oldSave, newSave, "", "", 1},
      {"one method overridden by both", "", "  .override I::M with instance void X::M()\n",
       "  .override I::M with instance void X::N()\n", "  .override I::M with instance void X::N()\n",
       added + ".override I::M with instance void X::M()\r\n", Record("  .override I::M with instance void X::M()\n"), 0},
      {"a blob over two lines", "", display, "", display, "", "", 1},
      {"a blob over two lines on both sides", otherDisplay, display, "", "",
       added + display.substr(2, display.find('\n') - 2) + "\r\n", Record(display), 0},
      {"order kept", "", obsolete + display + "  .size 8\n", "", obsolete + display + "  .size 8\n", "", "", 3},
      {"after the same neighbour", obsolete, obsolete + display, "  .pack 4\n" + obsolete,
       "  .pack 4\n" + obsolete + display, "", "", 1},
      // An attribute below a ".param" or ".interfaceimpl" line is its own.
      {"a parameter's attribute", param, param + obsolete, param, param + obsolete, "", "", 1},
      {"a parameter's attribute changed", param, otherParam, param, otherParam, "", "", 1},
      {"an interface's attribute", interface, interface + obsolete, interface, interface + obsolete, "", "", 1},
      {"the class's before an interface", interface, obsolete + interface, interface, obsolete + interface, "", "", 1},
      {"not removed where an attribute would come below an interface", interface + "  .pack 4\n" + obsolete,
       obsolete + interface, interface + "  .pack 4\n" + obsolete, interface + "  .pack 4\n" + obsolete,
       removed + ".pack 4\r\n", "", 0},
      {"an interface's attribute changed", interface, otherInterface, interface, otherInterface, "", "", 1},
      {"an interface's attribute is not the class's", interface, otherInterface, otherInterface, otherInterface, "",
       "", 0},
      // A line deeper than the class's column continues the line directly
      // above it; a line put above one, or taken from between, would join
      // the two, and the output would read back into other lines.
      {"not added above a deeper line of the release's", "", "  .pack 4\n", "   deeper\n", "   deeper\n",
       added + ".pack 4\r\n", Record("  .pack 4\n"), 0},
      {"not added above a deeper line that the mod added", "  .field int32 e\n",
       "   deeper\n  .field int32 e\n  .pack 4\n", "  .field int32 e\n", "   deeper\n  .field int32 e\n",
       added + ".pack 4\r\n", Record("  .pack 4\n"), 1},
      {"not removed where a deeper line would come below another", "  .size 8\n  .pack 4\n\n   deeper\n",
       "  .size 8\n\n   deeper\n", "  .size 8\n  .pack 4\n\n   deeper\n", "  .size 8\n  .pack 4\n\n   deeper\n",
       removed + ".pack 4\r\n", "", 0},
      // A field takes the attribute lines directly below it for its own.
      {"not removed where an attribute would come below a field", "  .field int32 g\n  .pack 4\n" + obsolete,
       "  .field int32 g\n\n" + obsolete, "  .field int32 g\n  .pack 4\n" + obsolete,
       "  .field int32 g\n  .pack 4\n" + obsolete, removed + ".pack 4\r\n", "", 0},
      {"removed once the deeper line below it is gone", "  .size 8\n  .pack 4\n\n   deeper\n", "  .size 8\n",
       "  .size 8\n  .pack 4\n\n   deeper\n", "  .size 8\n", "", "", 2},
      // The second attribute of one constructor would be joined by the
      // deeper line below; the first, placed already, leaves again, the
      // empty lines that placing the second moved on it set back first.
      {"a group taken back after its first line went in", "", oldSave + "\n" + newSave, "   deeper\n",
       "   deeper\n", added + oldSave.substr(2, oldSave.size() - 3) + "\r\n" + added +
       newSave.substr(2, newSave.size() - 3) + "\r\n", Record(oldSave + "\n") + Record(newSave), 0},
      // The deeper lines of a field's long value are the field's: a change
      // in them is the field's change, not a line of the class taken away
      // with the mod's left out.
      {"a field's value over two lines", longValue, otherLongValue, longValue, otherLongValue, "", "", 1},
      // The mod kept one of two attributes of one constructor; its copy
      // replaces the release's lines, one of which has its very text, and is
      // the neighbour that the line after it is found by.
      {"after the copy of a line that replaced the release's", oldSave + newSave, oldSave + "  .pack 4\n",
       oldSave + newSave, oldSave + "  .pack 4\n", "", "", 2},
  };
  for (const Case& c : cases) {
    Merged merged = Merge(Class(c.a), Class(c.b), Class(c.c));
    EXPECT_EQ(merged.output, Class(c.output)) << c.what;
    EXPECT_EQ(merged.log, c.log) << c.what;
    EXPECT_EQ(merged.rejects, c.rejects) << c.what;
    EXPECT_EQ(merged.patched, c.patched) << c.what;
    EXPECT_EQ(merged.failed, FailLines(c.log)) << c.what;
    EXPECT_EQ(Merge(Class(c.a), Class(c.b), merged.output).output, merged.output) << c.what;
  }
}

// Lines of one group that stand one after another leave together: what
// stood above the first comes to stand above what followed the last.
TEST(MergeDeclarationLines, LinesRemovedTogetherLeaveNoDeeperLineBelowAnother) {
  const std::string first = "  .custom instance void A::.ctor() = ( 01 00 00 00 )\n\n";
  const std::string second = "  .custom instance void A::.ctor() = ( 01 00 00 01 )\n\n";
  const std::string a = "  .size 8\n" + first + second + "   deeper\n";
  Merged merged = Merge(Class(a), Class("  .size 8\n\n   deeper\n"), Class(a));
  EXPECT_EQ(merged.output, Class(a));
  EXPECT_EQ(merged.log, removed + first.substr(2, first.size() - 4) + "\r\n" + removed +
                            second.substr(2, second.size() - 4) + "\r\n");
  EXPECT_EQ(merged.failed, 2);
  EXPECT_EQ(Merge(Class(a), Class("  .size 8\n\n   deeper\n"), merged.output).output, merged.output);
}

// The manifest is where a mod puts an [assembly: ...] attribute or a version.
TEST(MergeDeclarationLines, MergesTheAssemblyBlocksLinesTheSameWay) {
  const std::string title =
      "  .custom instance void [mscorlib]System.Reflection.AssemblyTitleAttribute::.ctor(string) = "
      "( 01 00 03 4D 6F 64 00 00 )\n";
  const std::string hash = "  .hash algorithm 0x00008004\n";
  Merged merged = Merge(Assembly(hash + "  .ver 1:0:0:0\n"), Assembly(title + hash + "  .ver 1:2:0:0\n"),
                        Assembly(hash + "  .ver 1:0:0:0\n"));
  EXPECT_EQ(merged.output, Assembly(title + hash + "  .ver 1:2:0:0\n"));
  EXPECT_EQ(merged.log, "");
  EXPECT_EQ(merged.patched, 2);
  EXPECT_EQ(merged.carried, "Applied: Line of the assembly: " + title.substr(2, title.size() - 3) +
                                "\r\nApplied: Line of the assembly: .ver 1:2:0:0\r\n");

  Merged bumped = Merge(Assembly("  .ver 1:0:0:0\n"), Assembly("  .ver 1:2:0:0\n"), Assembly("  .ver 2:0:0:0\n"));
  EXPECT_EQ(bumped.output, Assembly("  .ver 2:0:0:0\n"));
  EXPECT_EQ(bumped.log, "FAIL: Line added by the mod to the assembly cannot be patched: .ver 1:2:0:0\r\n");
  EXPECT_EQ(bumped.rejects, Record("  .ver 1:2:0:0\n"));
  EXPECT_EQ(bumped.failed, 1);
}

namespace {

// Each chunk's kind and the comment run it carries (a comment run of its
// own: its lines), down the nesting: what tells apart a run of its own from
// the same lines as a chunk's prefix, which are written alike.
std::string Shape(const ContainerChunk& container) {
  std::string shape;
  for (const Chunk* chunk = container.first; chunk; chunk = chunk->next) {
    shape += std::to_string(chunk->Depth()) + " " + std::to_string(static_cast<int>(chunk->Kind())) + " [" +
             std::string(chunk->prefix.view()) + "]";
    if (chunk->Kind() == ChunkKind::Comment) shape += static_cast<const CommentChunk&>(*chunk).text.view();
    shape += "\n";
    if (chunk->Kind() == ChunkKind::Class) shape += Shape(static_cast<const ContainerChunk&>(*chunk));
  }
  return shape;
}

}  // namespace

// A removed line leaves the comment run above it directly above what
// followed it; reading the output joins the two (a member takes the run as
// its prefix, a run below is the same run), and so must the merge, or the
// merged tree is not the one that its listing reads back into.
TEST(MergeDeclarationLines, TheCommentsAboveARemovedLineJoinWhatFollowsAsReadingJoinsThem) {
  struct Case {
    const char* what;
    std::string a, b, output;
  } cases[] = {
      {"the member below takes them", "  // note\n" + obsolete, "", "  // note\n"},
      {"the member below has comments of its own", "  // one\n" + obsolete + "  // two\n", "",
       "  // one\n  // two\n"},
      {"a run below, then a line", "  // one\n" + obsolete + "  // two\n  .pack 4\n", "  .pack 4\n",
       "  // one\n  // two\n  .pack 4\n"},
  };
  for (const Case& c : cases) {
    auto a = Listing(Class(c.a)), b = Listing(Class(c.b)), release = Listing(Class(c.a));
    Report report;
    MergeDocuments(*a, *b, *release, report, {});
    std::string output = Written(*release);
    EXPECT_EQ(output, Class(c.output)) << c.what;
    EXPECT_EQ(Shape(*release), Shape(*Listing(output))) << c.what;
  }
}

// A line that the mod put after a member has no sure place in the release:
// the class's opening line is not its neighbour, and what comes to stand
// around it there changes as the members go in. Put there, a deeper line
// of the mod's kept an attribute out that a second graft, with the mod's
// new member standing between, then put in.
TEST(MergeDeclarationLines, ALineAfterAMemberIsNotPutAtTheTopOfTheClass) {
  const std::string a = Class("");
  const std::string b = Class("  .field int32 g\n   deeper\n  .field int32 h\n  .pack 4\n");
  Merged merged = Merge(a, b, a);
  EXPECT_EQ(merged.output.find("deeper"), std::string::npos) << merged.output;
  EXPECT_EQ(merged.output.find(".pack"), std::string::npos) << merged.output;
  // The field after the deeper line has no sure neighbour either.
  EXPECT_EQ(merged.log, added + "deeper\r\n" + added + ".pack 4\r\nFAIL: Field X.h couldn't be spliced!\r\n");
  EXPECT_EQ(merged.failed, 3);
  EXPECT_EQ(Merge(a, b, merged.output).output, merged.output);
}

// The members are merged after the lines, and each new member goes in
// after its neighbour: where a line was kept out or left in for what stood
// next to it, a member put in there must not change that, or a second
// graft, finding the member there, takes another decision.
TEST(MergeDeclarationLines, TheMembersPutInAfterTheLinesLeaveThemAsASecondGraftFindsThem) {
  struct Case {
    const char* what;
    std::string a, b, c, output, log;
  } cases[] = {
      // A deeper line below the opening line would join the attribute; the
      // mod's field, whose neighbour is a stray brace line, goes in after
      // the deeper line, not between it and what it continues.
      {"a member goes past a deeper line", Class(""),
       Crlf(".class public X\n{\n" + obsolete + "{\n  .field int32 g\n  .field int32 f\n}\n"), Class("   deeper\n"),
       Class("   deeper\n  .field int32 g\n"), added + obsolete.substr(2, obsolete.size() - 3) + "\r\n"},
      // Taking ".size" away would bring the deeper line below ".pack"; the
      // mod's field after ".pack" does not keep them apart in the output
      // of a second graft that takes ".size" away.
      {"a member between the line above and the one that goes", Class("  .pack 4\n  .size 8\n\n   deeper\n"),
       Class("  .pack 4\n  .field int32 g\n\n   deeper\n"), Class("  .pack 4\n  .size 8\n\n   deeper\n"),
       Class("  .pack 4\n  .field int32 g\n\n  .size 8\n\n   deeper\n"), removed + ".size 8\r\n"},
      // Nor do the empty lines that the member brings to the line above.
      {"a member bringing empty lines", Class("  .pack 4\n  .size 8\n\n   deeper\n"),
       Class("  .pack 4\n\n  .field int32 g\n\n   deeper\n"), Class("  .pack 4\n  .size 8\n\n   deeper\n"),
       Class("  .pack 4\n\n  .field int32 g\n\n  .size 8\n\n   deeper\n"), removed + ".size 8\r\n"},
  };
  for (const Case& c : cases) {
    Merged merged = Merge(c.a, c.b, c.c);
    EXPECT_EQ(merged.output, c.output) << c.what;
    EXPECT_EQ(merged.log, c.log) << c.what;
    Merged again = Merge(c.a, c.b, merged.output);
    EXPECT_EQ(again.output, merged.output) << c.what;
    EXPECT_EQ(again.log, c.log + "WARN: Field X.g already exists in C!\r\n") << c.what;
  }
}
