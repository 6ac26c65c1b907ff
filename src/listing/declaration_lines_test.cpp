#include "listing/declaration_lines.h"

#include <gtest/gtest.h>

#include "listing/test_listing.h"

namespace {

struct Found {
  std::string key;
  int lines;
};

std::vector<Found> DeclarationsOf(const std::string& body) {
  auto document = Listing(Crlf(".class public X\n{\n" + body + "  .field int32 f\n}\n"));
  std::vector<Found> found;
  for (const DeclarationLines& declaration : FindDeclarationLines(BodyOf(ChildAs<ClassChunk>(*document, 0)))) {
    int lines = 1;
    for (const Chunk* line = declaration.first; line != declaration.last; line = line->next) ++lines;
    found.push_back({std::string(declaration.key), lines});
  }
  return found;
}

}  // namespace

TEST(DeclarationLines, EachDeclarationWithItsLinesAndWhatNamesIt) {
  auto found = DeclarationsOf(
      "  .custom instance void A::.ctor(string) = ( 01 00 02 68 69   // ..hi\n"
      "                                             00 00 )           // ..\n"
      "  .custom instance void B::.ctor()\n"
      "  .pack 4\n"
      "  .size 16\n"
      "  .permissionset linkcheck\n"
      "             = {[mscorlib]System.Security.Permissions.SecurityPermissionAttribute = {}}\n"
      "  .override I::M with instance void X::M()\n"
      "  .param type T \n"
      "    .custom instance void N::.ctor(uint8) = ( 01 00 02 00 00 ) \n"
      "  .interfaceimpl type I\n"
      "  .custom instance void N::.ctor(uint8) = ( 01 00 01 00 00 ) \n"
      "  .custom instance void C::.ctor() = ( 01 00 00 00 )\n");
  std::vector<std::pair<std::string, int>> expected = {
      {".custom instance void A::.ctor(string)", 2},
      {".custom instance void B::.ctor()", 1},
      {".pack", 1},
      {".size", 1},
      {".permissionset linkcheck", 2},
      {".override I::M", 1},
      {".param type T", 2},
      {".interfaceimpl type I", 3},  // the attributes below it are the interface's
  };
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].key, expected[i].first) << i;
    EXPECT_EQ(found[i].lines, expected[i].second) << i;
  }
}

TEST(DeclarationLines, TheAssemblyBlockIsTheOneThatIsNoReference) {
  auto document = Listing(Crlf(".assembly extern mscorlib\n{\n  .ver 4:0:0:0\n}\n"
                               ".assembly Game\n{\n  .hash algorithm 0x00008004\n  .ver 1:0:0:0\n}\n"
                               ".module Game.exe\n"));
  std::vector<DeclarationLines> found = FindDeclarationLines(AssemblyBlockOf(*document));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].key, ".hash");
  EXPECT_EQ(found[1].key, ".ver");
  EXPECT_EQ(AssemblyBlockOf(*Listing(Crlf(".module Game.exe\n"))).container, nullptr);
}
