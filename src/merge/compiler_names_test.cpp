#include "merge/compiler_names.h"

#include <gtest/gtest.h>

#include "merge/merged_for_test.h"

namespace {

const MergeOptions kCarryNew{.carryNew = true};

// A class with the cache field and the lambda method of `user`'s lambda, as
// mcs writes them, `user` calling it.
std::string Player(const std::string& user, const std::string& cache, const std::string& lambda,
                   const std::string& other = "") {
  return Crlf(".class public Player\n{\n"
              "  .field private static class IntOp " + cache + "\n" + other +
              "  .method public instance int32 " + user + "(int32 x) cil managed\n  {\n"
              "    IL_0000:  ldsfld     class IntOp Player::" + cache + "\n"
              "    IL_0008:  ldftn      int32 Player::" + lambda + "(int32)\n"
              "  } // end of method Player::" + user + "\n"
              "  .method private static int32 " + lambda + "(int32 x) cil managed\n  {\n"
              "    IL_0000:  ldarg.0\n"
              "  } // end of method Player::" + lambda + "\n"
              "} // end of class Player\n");
}

const std::string kOriginal = Crlf(".class public Player\n{\n} // end of class Player\n");

}  // namespace

TEST(CompilerNames, RenamesReferencesOfTheRenamedThingOnly) {
  NameChange field{"Box`1", false, "'<>f__am$cache0'", "'<>f__am$cache0$mod1'"};
  NameChange nested{"Box`1", true, "'<X>c__Iterator0'", "'<X>c__Iterator0$mod1'"};
  struct Case {
    const NameChange& change;
    std::string text, renamed;
  } cases[] = {
      {field, "ldsfld class F Box`1::'<>f__am$cache0'", "ldsfld class F Box`1::'<>f__am$cache0$mod1'"},
      {field, "ldsfld class F class Box`1<!0>::'<>f__am$cache0'\r\n",
       "ldsfld class F class Box`1<!0>::'<>f__am$cache0$mod1'\r\n"},
      {field, "ldsfld class F Other::'<>f__am$cache0'", "ldsfld class F Other::'<>f__am$cache0'"},
      {field, "ldsfld class F NotBox`1::'<>f__am$cache0'", "ldsfld class F NotBox`1::'<>f__am$cache0'"},
      {field, "ldsfld class F Outer/Box`1::'<>f__am$cache0'", "ldsfld class F Outer/Box`1::'<>f__am$cache0'"},
      {field, "ldsfld class F Box`1::'<>f__am$cache01'", "ldsfld class F Box`1::'<>f__am$cache01'"},
      {nested, "newobj instance void class Box`1/'<X>c__Iterator0'<!T>::.ctor()",
       "newobj instance void class Box`1/'<X>c__Iterator0$mod1'<!T>::.ctor()"},
      {nested, ".locals init (class Box`1/'<X>c__Iterator0' V_0, class Box`1/'<X>c__Iterator0' V_1)",
       ".locals init (class Box`1/'<X>c__Iterator0$mod1' V_0, class Box`1/'<X>c__Iterator0$mod1' V_1)"},
      {nested, "Box`1::'<X>c__Iterator0'", "Box`1::'<X>c__Iterator0'"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(RenameReferences(text, c.change), c.text != c.renamed) << c.text;
    EXPECT_EQ(text, c.renamed);
  }
}

// The release added its own lambda to another method under the same cache
// field name: the mod's is carried under a new name, and its method with it.
TEST(CompilerNames, AClashIsCarriedRenamedAndASecondRunFindsIt) {
  std::string mod = Player("Damage", "'<>f__am$cache0'", "'<Damage>m__0'");
  std::string release = Player("Heal", "'<>f__am$cache0'", "'<Heal>m__0'");
  Merged merged = Merge(kOriginal, mod, release, kCarryNew);
  EXPECT_EQ(merged.log,
            "WARN: Field Player.'<>f__am$cache0' is the compiler's name for another thing in C; "
            "carried as '<>f__am$cache0$mod1'!\r\n");
  EXPECT_EQ(merged.failed, 0);
  // The release's own code and cache stay; the mod's use the new name.
  EXPECT_NE(merged.output.find("ldsfld     class IntOp Player::'<>f__am$cache0'\r\n"
                               "    IL_0008:  ldftn      int32 Player::'<Heal>m__0'"),
            std::string::npos);
  EXPECT_NE(merged.output.find(".field private static class IntOp '<>f__am$cache0$mod1'\r\n"), std::string::npos);

  Merged again = Merge(kOriginal, mod, merged.output, kCarryNew);
  EXPECT_EQ(again.output, merged.output);
  EXPECT_EQ(again.failed, 0);
  EXPECT_EQ(again.log,
            "WARN: Field Player.'<>f__am$cache0$mod1' already exists in C!\r\n"
            "WARN: Method Player::Damage already exists in C!\r\n"
            "WARN: Method Player::'<Damage>m__0' already exists in C!\r\n");
}

TEST(CompilerNames, WithoutCarryNewAClashIsACollisionEvenWhenBothAreAlike) {
  std::string mod = Player("Damage", "'<>f__am$cache0'", "'<Damage>m__0'");
  std::string release = Player("Heal", "'<>f__am$cache0'", "'<Heal>m__0'");
  Merged merged = Merge(kOriginal, mod, release);
  EXPECT_EQ(merged.log.substr(0, merged.log.find('\r')), "FAIL: Field Player.'<>f__am$cache0' has a collision!");
  EXPECT_NE(merged.rejects.find(".field private static class IntOp '<>f__am$cache0'"), std::string::npos);
}

// The release has the mod's very things (after an earlier graft, or taken
// over): the same name is the same thing, and nothing is renamed.
TEST(CompilerNames, TheModsOwnThingsInTheReleaseAreShared) {
  std::string mod = Player("Damage", "'<>f__am$cache0'", "'<Damage>m__0'");
  Merged merged = Merge(kOriginal, mod, mod, kCarryNew);
  EXPECT_EQ(merged.output, mod);
  EXPECT_EQ(merged.failed, 0);
  EXPECT_EQ(merged.log.find("compiler's name"), std::string::npos);
}

// A name the release already uses for something else is passed over.
TEST(CompilerNames, TheNewNameIsOneThatNeitherListingUsesForAnotherThing) {
  std::string mod = Player("Damage", "'<>f__am$cache0'", "'<Damage>m__0'");
  std::string release = Player("Heal", "'<>f__am$cache0'", "'<Heal>m__0'",
                               "  .field private static int32 '<>f__am$cache0$mod1'\n");
  Merged merged = Merge(kOriginal, mod, release, kCarryNew);
  EXPECT_NE(merged.log.find("carried as '<>f__am$cache0$mod2'!"), std::string::npos);
  EXPECT_EQ(Merge(kOriginal, mod, merged.output, kCarryNew).output, merged.output);
}

// A closure class of the mod's under a name the release gave its own: the
// class, its members' end comments, its closing line and every reference
// to it and into it are renamed; the release's class stays as it was.
TEST(CompilerNames, AClashingNestedClassIsRenamedWithItsOwnLines) {
  auto player = [](const std::string& method, const std::string& field) {
    return Crlf(".class public Player\n{\n"
                "  .class nested private '<Score>c__AnonStorey0'\n  {\n"
                "    .field assembly int32 " + field + "\n"
                "    .method assembly hidebysig instance int32 '<>m__0'(int32 x) cil managed\n    {\n"
                "      IL_0001:  ldfld      int32 Player/'<Score>c__AnonStorey0'::" + field + "\n"
                "    } // end of method '<Score>c__AnonStorey0'::'<>m__0'\n"
                "  } // end of class '<Score>c__AnonStorey0'\n"
                "  .method public instance int32 " + method + " cil managed\n  {\n"
                "    .locals init (class Player/'<Score>c__AnonStorey0' V_0)\n"
                "    IL_0000:  newobj     instance void Player/'<Score>c__AnonStorey0'::.ctor()\n"
                "  } // end of method Player::Score\n"
                "} // end of class Player\n");
  };
  std::string mod = player("Score(int32 k)", "k");
  std::string release = player("Score(string s)", "s");
  Merged merged = Merge(kOriginal, mod, release, kCarryNew);
  EXPECT_EQ(merged.log,
            "WARN: Class Player/'<Score>c__AnonStorey0' is the compiler's name for another thing in C; "
            "carried as '<Score>c__AnonStorey0$mod1'!\r\n");
  std::string renamed = mod;
  for (size_t at = renamed.find("c__AnonStorey0'"); at != std::string::npos; at = renamed.find("c__AnonStorey0'", at)) {
    renamed.insert(at + 14, "$mod1");
  }
  // The mod's class and method, renamed, stand before the release's own.
  std::string modBody = renamed.substr(renamed.find("  .class nested"));
  modBody = modBody.substr(0, modBody.find("} // end of class Player"));
  EXPECT_NE(merged.output.find(modBody), std::string::npos) << merged.output;
  EXPECT_NE(merged.output.find("ldfld      int32 Player/'<Score>c__AnonStorey0'::s\r\n"), std::string::npos);
  EXPECT_EQ(Merge(kOriginal, mod, merged.output, kCarryNew).output, merged.output);
}

namespace {

// A class with two cache fields and methods that each store one of them:
// {method, cache, extra instruction}.
struct Store {
  std::string method, cache, extra;
};
std::string Stores(const std::vector<Store>& stores) {
  std::string text = ".class public Player\n{\n"
                     "  .field private static class IntOp '<>f__am$cache0'\n"
                     "  .field private static class IntOp '<>f__am$cache1'\n";
  for (const Store& store : stores) {
    text += "  .method public instance int32 " + store.method + "(int32 x) cil managed\n  {\n" + store.extra +
            "    IL_0013:  stsfld     class IntOp Player::" + store.cache + "\n"
            "  } // end of method Player::" + store.method + "\n";
  }
  return Crlf(text + "} // end of class Player\n");
}

}  // namespace

// A cache field that the original has too is declared alike whatever lambda
// it holds: the code storing it tells. The mod's lambda in Damage took the
// name of the original's in Heal, which moved on.
TEST(CompilerNames, ACacheOfTheOriginalsNameIsTheModsOwnThingWhenTheCodeStoringItSaysSo) {
  const std::string c0 = "'<>f__am$cache0'", c1 = "'<>f__am$cache1'";
  const std::string original = Stores({{"Heal", c0, ""}});
  const std::string mod = Stores({{"Damage", c0, ""}, {"Heal", c1, ""}});
  struct Case {
    const char* what;
    std::string release;
    bool clash;
  } cases[] = {
      {"the release's new lambda took the name too", Stores({{"Attack", c0, ""}, {"Heal", c1, ""}}), true},
      {"the release changed the code that stores it",
       Stores({{"Heal", c0, "    IL_0000:  ldc.i4.s   100\n"}}), true},
      {"the release kept the original's", original, false},
      {"the release has the mod's", mod, false},
  };
  for (const Case& c : cases) {
    Merged merged = Merge(original, mod, c.release);
    EXPECT_EQ(merged.log.find("FAIL: Field Player.'<>f__am$cache0' has a collision!") != std::string::npos, c.clash)
        << c.what << "\n" << merged.log;
    Merged carried = Merge(original, mod, c.release, kCarryNew);
    EXPECT_EQ(carried.output.find("stsfld     class IntOp Player::'<>f__am$cache0$mod1'") != std::string::npos,
              c.clash)
        << c.what << "\n" << carried.output;
    EXPECT_EQ(Merge(original, mod, carried.output, kCarryNew).output, carried.output) << c.what;
  }
  // The mod's new code that names the field is what may clash: a mod that
  // stores the original's cache where the original did shares it.
  const std::string kept = Stores({{"Heal", c0, "    IL_0000:  ldc.i4.s   7\n"}});
  EXPECT_EQ(Merge(original, kept, Stores({{"Attack", c0, ""}, {"Heal", c1, ""}})).log.find("'<>f__am$cache0' has"),
            std::string::npos);
}
