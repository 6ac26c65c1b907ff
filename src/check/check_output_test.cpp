#include "check/check_output.h"

#include <gtest/gtest.h>

#include "listing/test_listing.h"
#include "merge/merge_documents.h"

namespace {

// The log of a merge of the three listings followed by the check.
std::string CheckedLog(const std::string& a, const std::string& b, const std::string& c, MergeOptions options = {}) {
  auto da = Listing(a), db = Listing(b), dc = Listing(c);
  Report report;
  MergeDocuments(*da, *db, *dc, report, options);
  CheckOutput(*da, *dc, report);
  return report.logFile.contents();
}

std::string Method(std::string_view owner, std::string_view signature, std::string_view code = "IL_0000:  ret") {
  return "  .method public hidebysig " + std::string(signature) +
         " cil managed\n"
         "  {\n"
         "    // Code size       1 (0x1)\n"
         "    .maxstack  8\n"
         "    " + std::string(code) + "\n"
         "  } // end of method " + std::string(owner) + "\n\n";
}

std::string Class(std::string_view header, std::string_view extends, const std::string& members) {
  return ".class " + std::string(header) + "\n       " + std::string(extends) + "\n{\n" + members + "} // end of class\n\n";
}

}  // namespace

TEST(CheckOutput, NamesADirectCallOfAMethodTheReleaseMadeOverridable) {
  struct Case {
    std::string_view name, original, mod, release, opcode, releaseClass, expected;
  };
  const std::string_view line = "FAIL: Method Map::Wipe calls Map::Initialize directly, which the new release made virtual!\r\n";
  const std::string_view virtualFinal = "newslot virtual final", virtualOnly = "newslot virtual";
  const Case cases[] = {
      {"final made overridable", virtualFinal, virtualFinal, virtualOnly, "call", "public auto ansi", line},
      {"plain made virtual", "", "", virtualOnly, "call", "public auto ansi", line},
      {"callvirt finds the override", virtualFinal, virtualFinal, virtualOnly, "callvirt", "public auto ansi", ""},
      {"still final", virtualFinal, virtualFinal, virtualFinal, "call", "public auto ansi", ""},
      {"a base call, overridable before", virtualOnly, virtualOnly, virtualOnly, "call", "public auto ansi", ""},
      {"sealed class", virtualFinal, virtualFinal, virtualOnly, "call", "public auto ansi sealed", ""},
      // The mod made it overridable itself, and the release kept it.
      {"made overridable by the mod", virtualFinal, virtualOnly, virtualFinal, "call", "public auto ansi", ""},
  };
  for (const Case& c : cases) {
    auto map = [&](std::string_view header, std::string_view attributes, const std::string& more) {
      return Crlf(Class(std::string(header) + " Map", "extends [mscorlib]System.Object",
                        Method("Map::Initialize", std::string(attributes) + " instance void  Initialize(int32 w)") + more));
    };
    std::string wipe = Method("Map::Wipe", "instance void  Wipe()",
                              "IL_0000:  " + std::string(c.opcode) + "   instance void Map::Initialize(int32)");
    std::string a = map("public auto ansi", c.original, "");
    std::string b = map("public auto ansi", c.mod, wipe);
    std::string release = map(c.releaseClass, c.release, "");
    EXPECT_EQ(CheckedLog(a, b, release), c.expected) << c.name;
  }
}

TEST(CheckOutput, NamesADirectCallOfAGenericOrInheritedMethodMadeOverridable) {
  auto listing = [](std::string_view attributes, const std::string& more) {
    return Crlf(Class("public auto ansi Shape", "extends [mscorlib]System.Object",
                      Method("Shape::Clear", std::string(attributes) + " instance void  Clear<T>(!!T item)")) +
                Class("public auto ansi Map", "extends Shape", more));
  };
  std::string wipe = Method("Map::Wipe", "instance void  Wipe()", "IL_0000:  call instance void Map::Clear<int32>(!!0)");
  EXPECT_EQ(CheckedLog(listing("", ""), listing("", wipe), listing("virtual", "")),
            "FAIL: Method Map::Wipe calls Map::Clear directly, which the new release made virtual!\r\n");
  // Another overload of that name is another method.
  std::string other = Method("Map::Wipe", "instance void  Wipe()", "IL_0000:  call instance void Map::Clear(int32)");
  EXPECT_EQ(CheckedLog(listing("", ""), listing("", other), listing("virtual", "")),
            "FAIL: Method Map::Wipe refers to Map::Clear, which the output lacks!\r\n");
}

TEST(CheckOutput, NamesAClassThatLacksAMethodItsInterfaceOrAbstractBaseGained) {
  const std::string cost = Method("IItem::Cost", "newslot abstract virtual instance int32  Cost()");
  const std::string name = Method("IItem::Name", "newslot abstract virtual instance string  Name()");
  auto interface = [](const std::string& methods) {
    return Class("interface public abstract auto ansi IItem", "", methods);
  };
  auto abstractItem = [](const std::string& methods) {
    return Class("public abstract auto ansi Item", "extends [mscorlib]System.Object", methods);
  };
  const std::string laserName = Method("Laser::Name", "newslot virtual final instance string  Name()");
  struct Case {
    std::string_view name;
    std::string original, release, added, expected;
  };
  const Case cases[] = {
      {"the interface gained a method", interface(name), interface(name + cost),
       Class("public auto ansi Laser", "extends [mscorlib]System.Object\n       implements IItem", laserName),
       "FAIL: Class Laser lacks Cost, which IItem declares in the new release!\r\n"},
      {"implemented by a base class", interface(name),
       interface(name + cost) + Class("public auto ansi Weapon", "extends [mscorlib]System.Object",
                                      Method("Weapon::Cost", "instance int32  Cost()")),
       Class("public auto ansi Laser", "extends Weapon\n       implements IItem", laserName), ""},
      {"implemented explicitly", interface(name), interface(name + cost),
       Class("public auto ansi Laser", "extends [mscorlib]System.Object\n       implements IItem",
             laserName +
                 "  .method private hidebysig newslot virtual final instance int32  IItem.Cost() cil managed\n"
                 "  {\n"
                 "    .override IItem::Cost\n"
                 "    // Code size       1 (0x1)\n"
                 "    .maxstack  8\n"
                 "    IL_0000:  ret\n"
                 "  } // end of method Laser::IItem.Cost\n"),
       ""},
      {"an abstract base gained a method", abstractItem(""),
       abstractItem(Method("Item::Cost", "newslot abstract virtual instance int32  Cost()")),
       Class("public auto ansi Laser", "extends Item", ""),
       "FAIL: Class Laser lacks Cost, which Item declares in the new release!\r\n"},
      {"an abstract base of another assembly", "", "",
       Class("public auto ansi Laser", "extends [other]Item\n       implements IItem", ""), ""},
      {"an abstract class itself", interface(name), interface(name + cost),
       Class("public abstract auto ansi Laser", "extends [mscorlib]System.Object\n       implements IItem", ""), ""},
  };
  for (const Case& c : cases) {
    std::string anchor = Class("public auto ansi First", "extends [mscorlib]System.Object", "");
    EXPECT_EQ(CheckedLog(Crlf(anchor + c.original), Crlf(anchor + c.original + c.added), Crlf(anchor + c.release),
                         {.carryNew = true}),
              c.expected)
        << c.name;
  }
}

TEST(CheckOutput, AClassThatTheReleaseMadeImplementItsInterfacesGivesNoLine) {
  auto listing = [](const std::string& interfaceMethods, const std::string& swordMethods) {
    return Crlf(Class("interface public abstract auto ansi IItem", "", interfaceMethods) +
                Class("public auto ansi Sword", "extends [mscorlib]System.Object\n       implements IItem", swordMethods));
  };
  const std::string name = Method("IItem::Name", "newslot abstract virtual instance string  Name()");
  const std::string cost = Method("IItem::Cost", "newslot abstract virtual instance int32  Cost()");
  const std::string swordName = Method("Sword::Name", "newslot virtual final instance string  Name()");
  const std::string modsName =
      Method("Sword::Name", "newslot virtual final instance string  Name()", "IL_0000:  ldnull");
  const std::string swordCost = Method("Sword::Cost", "newslot virtual final instance int32  Cost()");
  EXPECT_EQ(CheckedLog(listing(name, swordName), listing(name, modsName), listing(name + cost, swordName + swordCost)),
            "");
}

TEST(CheckOutput, NamesCarriedCodeThatHoldsAConstantsOldValue) {
  auto listing = [](std::string_view refresh, std::string_view version, const std::string& more) {
    return Crlf(Class("public auto ansi sealed Action", "extends [mscorlib]System.Enum",
                      "  .field public specialname rtspecialname int32 value__\n"
                      "  .field public static literal valuetype Action Refresh = int32(" + std::string(refresh) + ")\n") +
                Class("public abstract auto ansi sealed beforefieldinit Script", "extends [mscorlib]System.Object",
                      "  .field public static literal string VERSION = \"" + std::string(version) + "\"\n") +
                Class("public auto ansi Console", "extends [mscorlib]System.Object", more));
  };
  struct Case {
    std::string_view name, before, after, signature, code, expected;
  };
  const Case cases[] = {
      {"an enum value shifted", "0x0000000A", "0x0000000B", "static bool IsRefresh(valuetype Action a)",
       "IL_0001:  ldc.i4.s   10",
       "FAIL: Method Console::Probe may hold the old value of Action::Refresh (int32(0x0000000A) in the original, "
       "int32(0x0000000B) in the new release)!\r\n"},
      {"flags loaded in hexadecimal", "0x00008FEF", "0x00018FEF", "static valuetype Action Preset()",
       "IL_0000:  ldc.i4     0x8fef",
       "FAIL: Method Console::Probe may hold the old value of Action::Refresh (int32(0x00008FEF) in the original, "
       "int32(0x00018FEF) in the new release)!\r\n"},
      {"a const string folded into a longer one", "0x0000000A", "0x0000000B", "static string Banner(class Script script)",
       "IL_0000:  ldstr      \"MoonSharp 1.7.0.0 [Lua 5.2]\"",
       "FAIL: Method Console::Probe may hold the old value of Script::VERSION (\"1.7.0.0\" in the original, "
       "\"1.8.0.0\" in the new release)!\r\n"},
      {"the number, but not the class", "0x0000000A", "0x0000000B", "static int32 Count()", "IL_0001:  ldc.i4.s   10",
       ""},
      {"the class, but not the number", "0x0000000A", "0x0000000B", "static bool IsRefresh(valuetype Action a)",
       "IL_0001:  ldc.i4.s   11", ""},
  };
  for (const Case& c : cases) {
    std::string probe = Method("Console::Probe", c.signature, c.code);
    EXPECT_EQ(CheckedLog(listing(c.before, "1.7.0.0", ""), listing(c.before, "1.7.0.0", probe),
                         listing(c.after, "1.8.0.0", "")),
              c.expected)
        << c.name;
  }
  // A constant that the mod changed itself, and its code with it.
  std::string modsProbe = Method("Console::Probe", "static bool IsRefresh(valuetype Action a)", "IL_0001:  ldc.i4.s   10");
  EXPECT_EQ(CheckedLog(listing("0x0000000A", "1.7.0.0", ""), listing("0x0000000B", "1.7.0.0", modsProbe),
                       listing("0x0000000A", "1.7.0.0", "")),
            "");
  // A constant that the release kept.
  std::string holder = Method("Console::Probe", "static bool IsRefresh(valuetype Action a)", "IL_0001:  ldc.i4.s   10");
  EXPECT_EQ(CheckedLog(listing("0x0000000A", "1.7.0.0", ""), listing("0x0000000A", "1.7.0.0", holder),
                       listing("0x0000000A", "1.8.0.0", "")),
            "");
}
