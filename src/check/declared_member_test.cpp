#include "check/declared_member.h"

#include <gtest/gtest.h>

TEST(ClassName, APlainHeaderEndsInTheNameOthersAreRead) {
  struct Case {
    std::string_view header;
    std::optional<std::string_view> plain;
    std::string name;
  };
  // The Func`3 header breaks inside its angle brackets, so its last top-level word begins at
  // "System.Func`3<" and loses its parameters in DefinitionName.
  const Case cases[] = {
      {"public auto ansi beforefieldinit System.String", "System.String", "System.String"},
      {"Tab\tSeparated", "Separated", "Separated"},
      {"auto ansi nested private beforefieldinit '<>c'", std::nullopt, "<>c"},
      {"public auto ansi sealed System.Func`3<- T1,- T2,\r\n + TResult>", std::nullopt, "System.Func`3"},
      {"public Odd[]", std::nullopt, "Odd[]"},
      {"public \"Quoted\"", std::nullopt, "\"Quoted\""},
      // Nothing after the last blank: no plain name.
      {"public Trailing ", std::nullopt, "Trailing"},
      {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlainClassName(c.header), c.plain) << c.header;
    EXPECT_EQ(ClassName(c.header), c.name) << c.header;
  }
}

TEST(ExtendsText, NamesTheBaseAndTheOwnInterfaces) {
  struct Case {
    std::string_view extendsText;
    BaseClass::Kind base;
    std::string baseName;
    std::vector<std::string> interfaces;
  };
  const Case cases[] = {
      {"       extends [mscorlib]System.Object\r\n", BaseClass::Kind::ObjectLike, "", {}},
      {"       extends Weapon\r\n       implements IItem,\r\n                  [mscorlib]System.IDisposable,\r\n"
       "                  class Stack`1<int32>\r\n",
       BaseClass::Kind::Own, "Weapon", {"IItem", "Stack`1"}},
      {"       extends class [other]Ui.Control`1<class Map>\r\n       implements 'Odd Name'\r\n",
       BaseClass::Kind::OtherAssembly, "", {"Odd Name"}},
      {"       implements IBase\r\n", BaseClass::Kind::None, "", {"IBase"}},
  };
  for (const Case& c : cases) {
    BaseClass base = ReadBaseClass(c.extendsText);
    EXPECT_EQ(base.kind, c.base) << c.extendsText;
    EXPECT_EQ(base.name, c.baseName) << c.extendsText;
    EXPECT_EQ(OwnInterfaces(c.extendsText), c.interfaces) << c.extendsText;
  }
}

TEST(MethodHasWord, LooksAtTheWordsBeforeTheNameOnly) {
  std::string_view signature = "public hidebysig newslot virtual final \r\n          instance void  Set(int32 final) cil managed";
  EXPECT_TRUE(MethodHasWord(signature, "virtual"));
  EXPECT_TRUE(MethodHasWord(signature, "final"));
  EXPECT_FALSE(MethodHasWord("public hidebysig instance void  Set(int32 final) cil managed", "final"));
  EXPECT_FALSE(MethodHasWord("public hidebysig instance void  virtualize() cil managed", "virtual"));
}
