#include "load/load_listings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "listing/class_chunk.h"
#include "listing/read_error.h"
#include "listing/unchanged_body_chunk.h"
#include "merge/merged_for_test.h"

namespace {

// A file of the running test's own: tests run side by side, and a listing
// cut short under another test's mapping would end that test with SIGBUS.
std::string WriteFile(const std::string& name, const std::string& text) {
  std::string path = testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

const ClassChunk* ClassNamed(const DocumentChunk& document, std::string_view name, int skip = 0) {
  for (const Chunk* chunk = document.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() != ChunkKind::Class) continue;
    auto& type = static_cast<const ClassChunk&>(*chunk);
    if (type.name.view() == name && skip-- == 0) return &type;
  }
  return nullptr;
}

std::string Method(const char* name, const char* body) {
  return std::string("  .method public static void ") + name + "() cil managed\n  {\n" +
         "    // Code size       1 (0x1)\n    .maxstack  1\n    IL_0000:  " + body + "\n  } // end of method " +
         name + "\n";
}

}  // namespace

// Classes the mod left alone lose their bodies; the merge must come out
// exactly as with full trees: for a changed class, for two top-level classes
// of one name, and for an unchanged class with twin members, which lookups
// by identity can pair wrongly.
TEST(UnchangedClasses, OnlyClassesWithTheSameBytesAndNoTwinsDropTheirBodies) {
  std::string same = ".class public Same\n{\n" + Method("M", "ret") + "}\n";
  std::string twins = ".class public Twins\n{\n" + Method("M", "ret") + Method("M", "nop") + "}\n";
  std::string a = Crlf(".assembly extern mscorlib\n{\n}\n" + same + twins +
                       ".class public Changed\n{\n" + Method("M", "ret") + "}\n" +
                       ".class public Dup\n{\n" + Method("M", "ret") + "}\n");
  std::string b = Crlf(".assembly extern mscorlib\n{\n}\n.assembly extern Added\n{\n}\n" + same + twins +
                       ".class public Changed\n{\n" + Method("M", "nop") + "}\n" +
                       ".class public Dup\n{\n" + Method("M", "ret") + "}\n" +
                       ".class public Dup\n{\n" + Method("M", "pop") + "}\n");
  std::string c = Crlf(".assembly extern mscorlib\n{\n}\n" + same +
                       ".class public Twins\n{\n" + Method("M", "ret") + Method("M", "nop") + "}\n" +
                       ".class public Changed\n{\n" + Method("M", "ret") + "}\n" +
                       ".class public Dup\n{\n" + Method("M", "ret") + "}\n");

  auto [original, mod, release] = LoadListings(WriteFile("a.il", a), WriteFile("b.il", b), WriteFile("c.il", c));
  EXPECT_TRUE(HasUnchangedBody(*ClassNamed(*mod, "Same")));
  EXPECT_EQ(ClassNamed(*original, "Same")->first, nullptr);
  EXPECT_FALSE(HasUnchangedBody(*ClassNamed(*mod, "Twins")));
  EXPECT_NE(ClassNamed(*original, "Twins")->first, nullptr);
  EXPECT_FALSE(HasUnchangedBody(*ClassNamed(*mod, "Changed")));
  EXPECT_NE(ClassNamed(*original, "Changed")->first, nullptr);
  EXPECT_TRUE(HasUnchangedBody(*ClassNamed(*mod, "Dup")));
  EXPECT_FALSE(HasUnchangedBody(*ClassNamed(*mod, "Dup", 1)));
  EXPECT_NE(ClassNamed(*original, "Dup")->first, nullptr);  // read again for the second one
  // The merge looks into the release's classes of the names the mod changed.
  EXPECT_TRUE(ClassNamed(*release, "Same")->writtenAsBytes);
  EXPECT_FALSE(ClassNamed(*release, "Twins")->writtenAsBytes);
  EXPECT_FALSE(ClassNamed(*release, "Changed")->writtenAsBytes);
  EXPECT_FALSE(ClassNamed(*release, "Dup")->writtenAsBytes);

  Report report;
  MergeDocuments(*original, *mod, *release, report);
  Merged full = Merge(a, b, c);
  EXPECT_EQ(Written(*release), full.output);
  EXPECT_EQ(report.logFile.contents(), full.log);
  EXPECT_EQ(report.rejectFile.contents(), full.rejects);
  EXPECT_EQ(report.patchedCount, full.patched);
  EXPECT_EQ(report.failedCount, full.failed);
  EXPECT_GT(full.patched, 0);
}

namespace {

std::string Nested(const char* name, const std::string& body) {
  std::string indented;
  size_t start = 0;
  while (start < body.size()) {
    size_t end = body.find('\n', start) + 1;
    indented += "  " + body.substr(start, end - start);
    start = end;
  }
  return std::string("  .class nested public ") + name + "\n  {\n" + indented + "  } // end of class " + name + "\n";
}

std::string Field(const char* name) { return std::string("  .field public int32 ") + name + "\n"; }

// How the listings of a merge are handed over: with CR LF line ends, read
// where they are mapped; or with LF line ends and over 2 MB, converted into
// memory of their own, whose pages are discarded where nothing reads them
// again: there a missed view would fault or read zeros.
enum class Handed { Crlf, LargeLf };

// Classes with long method bodies that go before a listing's own, so that
// the listing is converted into memory of its own (over 2 MB) and its own
// classes lie beyond the first pages.
const std::string& Filler() {
  static const std::string filler = [] {
    std::string body;
    while (body.size() < (size_t{1} << 17)) body += "    IL_0000:  nop\n";
    std::string text;
    for (int i = 0; text.size() < (size_t{17} << 17); ++i) {
      text.append(".class public F").append(std::to_string(i));
      text.append("\n{\n  .method public static void M() cil managed\n  {\n");
      text.append("    // Code size       1 (0x1)\n    .maxstack  1\n").append(body);
      text.append("  } // end of method M\n}\n");
    }
    return text;
  }();
  return filler;
}

// A listing as handed over, and as it is read: with CR LF line ends.
std::string AsHanded(const std::string& listing, Handed handed) {
  return handed == Handed::Crlf ? Crlf(listing) : Filler() + listing;
}
std::string AsRead(const std::string& listing, Handed handed) {
  static const std::string crlfFiller = Crlf(Filler());
  return handed == Handed::Crlf ? Crlf(listing) : crlfFiller + Crlf(listing);
}

// Merges as the command reads the listings, by default with member-level
// reading forced on every class (every class counts as large), and with full
// trees; both must give the same bytes everywhere.
void ExpectSameAsFullTrees(const std::string& plainA, const std::string& plainB, const std::string& plainC,
                           MergeOptions options = {}, size_t largeClass = 0, Handed handed = Handed::Crlf) {
  std::string a = AsHanded(plainA, handed), b = AsHanded(plainB, handed), c = AsHanded(plainC, handed);
  LoadOptions load;
  load.largeClass = largeClass;
  auto [original, mod, release] = LoadListings(WriteFile("a.il", a), WriteFile("b.il", b), WriteFile("c.il", c), load);
  Report report;
  MergeDocuments(*original, *mod, *release, report, options);
  Merged full = Merge(AsRead(plainA, handed), AsRead(plainB, handed), AsRead(plainC, handed), options);
  EXPECT_EQ(Written(*release), full.output);
  EXPECT_EQ(report.logFile.contents(), full.log);
  EXPECT_EQ(report.rejectFile.contents(), full.rejects);
  EXPECT_EQ(report.patchedCount, full.patched);
  EXPECT_EQ(report.failedCount, full.failed);
}

struct MemberCase {
  const char* what;
  std::string a, b, c;
};

}  // namespace

// A large class that the mod changed in a few places keeps its unchanged
// members only as runs of bytes; whatever the merge asks of them (removed in
// the release, anchors of new members, reject records of a nested class that
// holds some, deleted members, plain lines) must come out as with full trees.
TEST(UnchangedMembers, MergeAsWithFullTrees) {
  std::string m1 = Method("M1", "ret"), m2 = Method("M2", "ret"), m3 = Method("M3", "ret");
  std::string m2x = Method("M2", "nop"), m4 = Method("M4", "ret");
  std::string commented = "  // a comment above M3\n" + m3 + "\n\n";
  auto cls = [](const std::string& body) { return ".assembly extern mscorlib\n{\n}\n.class public C\n{\n" + body + "}\n"; };
  auto enumOf = [](const std::string& body) {
    return ".class public sealed C\n       extends [mscorlib]System.Enum\n{\n" + body + "}\n";
  };
  auto literal = [](const char* name, int value) {
    return std::string("  .field public static literal valuetype C ") + name + " = int32(" + std::to_string(value) + ")\n";
  };
  const MemberCase cases[] = {
      {"a changed body between unchanged runs", cls(m1 + m2 + m3), cls(m1 + m2x + m3), cls(m1 + m2 + m3)},
      {"unchanged members the release removed", cls(m1 + m2 + m3), cls(m1 + m2x + m3), cls(m2)},
      {"a new member after a run", cls(m1 + m2 + Field("f")), cls(m1 + m2 + m4 + Field("f")), cls(m2 + m1 + Field("f"))},
      {"a new member whose run neighbour the release lacks", cls(m1 + m2), cls(m1 + m2 + m4), cls(m1)},
      {"comments and blank lines in a run", cls(m1 + commented + m2), cls(m1 + commented + m2 + m4),
       cls(m1 + commented + m2)},
      {"a member the mod deleted", cls(m1 + m2 + m3), cls(m1 + m3), cls(m1 + m2 + m3)},
      {"a plain line the mod added", cls(m1 + m2), cls(m1 + "  .pack 4\n" + m2), cls(m1 + m2)},
      {"a changed nested class", cls(m1 + Nested("N", m1 + m2) + m3), cls(m1 + Nested("N", m1 + m2x) + m3),
       cls(m1 + Nested("N", m1 + m2) + m3)},
      {"an unchanged nested class", cls(Nested("N", m1) + m2), cls(Nested("N", m1) + m2x), cls(Nested("N", m1) + m2)},
      {"a changed nested class the release lacks", cls(m1 + Nested("N", m1 + "  // c\n" + m2 + m3) + "\n" + m3),
       cls(m1 + Nested("N", m1 + "  // c\n" + m2x + m3) + "\n" + m3), cls(m1 + m3)},
      {"twin members", cls(m1 + m1 + m2), cls(m1 + m1 + m2x), cls(m1 + m1 + m2)},
      {"two classes of one name", cls(m1 + m2) + ".class public C\n{\n" + m1 + "}\n",
       cls(m1 + m2x) + ".class public C\n{\n" + m1 + m2 + "}\n", cls(m1 + m2)},
      {"an unchanged class", cls(m1 + m2), cls(m1 + m2), cls(m2)},
      {"a class the mod added", cls(m1), cls(m1) + ".class public D\n{\n" + m1 + "}\n", cls(m1)},
      {"a new enum value that the release gave another member", enumOf(literal("A", 0) + literal("B", 1)),
       enumOf(literal("A", 0) + literal("B", 1) + literal("Mod", 2)), enumOf(literal("A", 0) + literal("B", 1) + literal("New", 2))},
      {"a new enum value that a member of a run has", enumOf(literal("A", 0) + literal("B", 1)),
       enumOf(literal("A", 0) + literal("B", 1) + literal("Alias", 1)), enumOf(literal("A", 0) + literal("B", 1))},
  };
  for (const MemberCase& test : cases) {
    SCOPED_TRACE(test.what);
    ExpectSameAsFullTrees(test.a, test.b, test.c);
    MergeOptions carry;
    carry.carryNew = true;
    ExpectSameAsFullTrees(test.a, test.b, test.c, carry);
    ExpectSameAsFullTrees(test.a, test.b, test.c, carry, 0, Handed::LargeLf);
  }
}

TEST(UnchangedMembers, KeepsOnlyTheChangedMembersOfALargeClass) {
  std::string a = Crlf(".class public C\n{\n" + Method("M1", "ret") + Method("M2", "ret") + "  // c\n" +
                       Method("M3", "ret") + "\n" + Method("M4", "ret") + "}\n");
  std::string b = Crlf(".class public C\n{\n" + Method("M1", "ret") + Method("M2", "nop") + "  // c\n" +
                       Method("M3", "ret") + "\n" + Method("M4", "ret") + "}\n");
  LoadOptions load;
  load.largeClass = 0;
  auto [original, mod, release] = LoadListings(WriteFile("a.il", a), WriteFile("b.il", b), WriteFile("c.il", a), load);

  std::vector<ChunkKind> kinds;
  for (const Chunk* chunk = ClassNamed(*mod, "C")->first; chunk; chunk = chunk->next) kinds.push_back(chunk->Kind());
  EXPECT_EQ(kinds, (std::vector<ChunkKind>{ChunkKind::OpenBrace, ChunkKind::UnchangedRun, ChunkKind::Method,
                                           ChunkKind::UnchangedRun, ChunkKind::CloseBrace}));
  kinds.clear();
  for (const Chunk* chunk = ClassNamed(*original, "C")->first; chunk; chunk = chunk->next) kinds.push_back(chunk->Kind());
  EXPECT_EQ(kinds, (std::vector<ChunkKind>{ChunkKind::OpenBrace, ChunkKind::Method, ChunkKind::CloseBrace}));
  // Written, the runs give back the listing's bytes.
  OutputBuffer out;
  mod->Write(out);
  EXPECT_EQ(out.contents(), b);
}

namespace {

// A class whose method holds a line that begins with "}", which a skim takes
// for the class's end.
std::string Odd(const char* name, const char* body) {
  return std::string(".class public ") + name + "\n{\n  .method public static void M() cil managed\n  {\n" +
         "    // Code size       1 (0x1)\n    .maxstack  1\n}\n    IL_0000:  " + body +
         "\n  } // end of method M\n}\n";
}

std::string ReadErrorOf(const std::string& a, const std::string& b, int& originalReads) {
  std::string modPath = WriteFile("b.il", Crlf(b));
  LoadOptions load;
  load.reading = [&](const std::string& path) { originalReads += path == modPath; };
  try {
    LoadListings(WriteFile("a.il", Crlf(a)), modPath, WriteFile("c.il", Crlf(a)), load);
  } catch (const ReadError& error) {
    return error.message;
  }
  return "(no error)";
}

}  // namespace

// Small classes of A are only skimmed; where a skim took a class to end too
// early, whether a class of B, a reading again or the final check finds it,
// both listings are read again in full and the merge comes out the same.
TEST(UnchangedClasses, SkimmedClassesMergeAsWithFullTrees) {
  std::string same = ".class public Same\n{\n" + Method("M", "ret") + "}\n";
  const MemberCase cases[] = {
      {"skims that hold", same + ".class public C\n{\n" + Method("M", "ret") + "}\n",
       same + ".class public C\n{\n" + Method("M", "nop") + "}\n", same + ".class public C\n{\n" + Method("M", "ret") + "}\n"},
      {"an odd class the mod left alone", Odd("S", "ret") + same, Odd("S", "ret") + ".class public Same\n{\n" + Method("M", "nop") + "}\n",
       Odd("S", "ret") + same},
      {"an odd class the mod changed", Odd("S", "ret") + same, Odd("S", "nop") + same, Odd("S", "ret") + same},
      {"an odd class the mod removed", Odd("S", "ret") + same, same, Odd("S", "ret") + same},
      {"an odd class of two of one name", Odd("S", "ret") + Odd("S", "ret"), Odd("S", "ret") + Odd("S", "nop"),
       Odd("S", "ret")},
  };
  for (const MemberCase& test : cases) {
    SCOPED_TRACE(test.what);
    ExpectSameAsFullTrees(test.a, test.b, test.c, {}, kLargeClass);
  }
}

// An error in a class of A that was only skimmed is still A's error, given
// before A counts as read, even where B holds the same class; an error of B
// comes after.
TEST(UnchangedClasses, ErrorsOfSkimmedClassesAreTheOriginalListingsOwn) {
  std::string unclosed = ".class public U\n{\n  .method public static void M() cil managed\n  {\n}\n";
  std::string fine = ".class public F\n{\n" + Method("M", "ret") + "}\n";
  int originalReads = 0;
  EXPECT_EQ(ReadErrorOf(fine + unclosed, fine + unclosed, originalReads), ReadErrorOf(Crlf(fine + unclosed)));
  EXPECT_EQ(ReadErrorOf(unclosed, fine, originalReads), ReadErrorOf(Crlf(unclosed)));
  EXPECT_EQ(originalReads, 0);
  EXPECT_EQ(ReadErrorOf(fine, unclosed, originalReads), ReadErrorOf(Crlf(unclosed)));
  EXPECT_EQ(originalReads, 1);
  EXPECT_NE(ReadErrorOf(Crlf(unclosed)), "(no error)");
}

// A class of the release that the merge does not look into is written as its
// bytes only where its writing gives those bytes; one that writing changes
// (no attribute words, text after a method's brace, code-size lines that are
// rebuilt) keeps its tree and is written as before.
TEST(UnchangedClasses, ReleaseClassesAreWrittenAsTheirBytesOnlyWhereWritingGivesThem) {
  std::string a = Crlf(".class public Changed\n{\n" + Method("M", "ret") + "}\n");
  std::string b = Crlf(".class public Changed\n{\n" + Method("M", "nop") + "}\n");
  std::string odd = Crlf(
      ".class Bare\n{\n}\n"
      ".class public Braces\n{\n  .method static void M() cil managed\n  { // open\n  } // end of method M\n}\n"
      ".class public Sizes\n{\n  .method static void M() cil managed\n  {\n    // Code size 1\n"
      "    // Code size       01 (0x1)\n    .maxstack  1\n    IL_0000:  ret\n  } // end of method M\n}\n");
  std::string c = a + Crlf(".class public Plain\n{\n" + Method("M", "ret") + "}\n") + odd;

  auto [original, mod, release] = LoadListings(WriteFile("a.il", a), WriteFile("b.il", b), WriteFile("c.il", c));
  EXPECT_FALSE(ClassNamed(*release, "Changed")->writtenAsBytes);
  EXPECT_TRUE(ClassNamed(*release, "Plain")->writtenAsBytes);
  EXPECT_EQ(ClassNamed(*release, "Plain")->first, nullptr);
  for (const char* name : {"Bare", "Braces", "Sizes"}) {
    EXPECT_FALSE(ClassNamed(*release, name)->writtenAsBytes) << name;
  }

  Report report;
  MergeDocuments(*original, *mod, *release, report);
  Merged full = Merge(a, b, c);
  EXPECT_EQ(Written(*release), full.output);
  EXPECT_NE(full.output.find(".class  Bare"), std::string::npos);  // writing changed it
  EXPECT_EQ(report.patchedCount, 1);
}
