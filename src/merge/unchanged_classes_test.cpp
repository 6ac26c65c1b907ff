/*
 * Reads two listings from files with LoadOriginal and LoadMod, checks which classes kept their
 * bodies, and merges them. The same texts then go through Merge, which reads them from strings,
 * and both runs must agree in output, log, rejects and counters.
 */
#include "merge/unchanged_classes.h"

#include <gtest/gtest.h>

#include <fstream>

#include "listing/class_chunk.h"
#include "merge/merged_for_test.h"

namespace {

std::string WriteFile(const std::string& name, const std::string& text) {
  std::string path = testing::TempDir() + name;
  // Binary mode keeps each CRLF as it is. The temporary stream closes at the end of this
  // statement, so the file is complete before it is read.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

const ClassChunk* ClassNamed(const DocumentChunk& document, std::string_view name, int skip = 0) {
  for (const Chunk* chunk = document.first; chunk; chunk = chunk->next) {
    if (chunk->Kind() != ChunkKind::Class) continue;
    auto& type = static_cast<const ClassChunk&>(*chunk);
    // skip counts down only on a matching name, so skip 1 gives the second class of that name, and
    // null if there is just one.
    if (type.name.view() == name && skip-- == 0) return &type;
  }
  return nullptr;
}

// Two calls with one name and different bodies give methods that differ in their code alone: twins
// within one class, or a changed method between two listings.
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

  auto original = LoadOriginal(WriteFile("a.il", a));
  // Must come after LoadOriginal: it looks up each class of the mod in the original and reads
  // dropped counterparts again where they are needed.
  auto mod = LoadMod(WriteFile("b.il", b), *original);
  auto release = Listing(c);
  EXPECT_TRUE(ClassNamed(*mod, "Same")->bodyDropped);
  EXPECT_TRUE(ClassNamed(*original, "Same")->bodyDropped);
  // The bytes are equal here too, but the two methods M are twins, so both sides stay whole.
  EXPECT_FALSE(ClassNamed(*mod, "Twins")->bodyDropped);
  EXPECT_FALSE(ClassNamed(*original, "Twins")->bodyDropped);
  EXPECT_FALSE(ClassNamed(*mod, "Changed")->bodyDropped);
  EXPECT_FALSE(ClassNamed(*original, "Changed")->bodyDropped);
  // The first Dup matches the original's bytes and drops its body; the second has pop instead of
  // ret and keeps it.
  EXPECT_TRUE(ClassNamed(*mod, "Dup")->bodyDropped);
  EXPECT_FALSE(ClassNamed(*mod, "Dup", 1)->bodyDropped);
  EXPECT_FALSE(ClassNamed(*original, "Dup")->bodyDropped);  // read again for the second one

  Report report;
  MergeDocuments(*original, *mod, *release, report);
  // Builds its own trees from the strings, so the edits already made to release do not reach it.
  Merged full = Merge(a, b, c);
  EXPECT_EQ(Written(*release), full.output);
  EXPECT_EQ(report.logFile.contents(), full.log);
  EXPECT_EQ(report.rejectFile.contents(), full.rejects);
  EXPECT_EQ(report.patchedCount, full.patched);
  EXPECT_EQ(report.failedCount, full.failed);
  // Two merges that both did nothing would also agree, so at least one patch is required.
  EXPECT_GT(full.patched, 0);
}
