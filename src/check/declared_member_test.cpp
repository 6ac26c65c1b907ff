/*
 * Checks that the quick and the full reading of a class header agree: where PlainClassName gives a
 * word ClassName returns the same one, and where it gives none ClassName still reads the last
 * top-level word, if there is one.
 */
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
