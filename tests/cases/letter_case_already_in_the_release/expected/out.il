.class public auto ansi Menu
{
  .field public static literal string Title = "Main Menu"
  .method public hidebysig instance string Label() cil managed
  {
    // Code size       6 (0x6)
    .maxstack  8
    IL_0000:  LDSTR      "press start"
    IL_0005:  RET
  } // end of method Menu::Label
  .class nested public auto ansi Hint
  {
    .method public hidebysig instance string Text() cil managed
    {
      // Code size       6 (0x6)
      .maxstack  8
      IL_0000:  ldstr      "hold a"
      IL_0005:  RET
    } // end of method Hint::Text
  } // end of class Hint
} // end of class Menu
