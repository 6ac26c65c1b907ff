.class public auto ansi Kept
{
  .class nested public auto ansi Helper
  {
  } // end of class Helper
  .field private int32 cache
  .method public hidebysig instance void Old() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Kept::Old
  .property instance int32 Size()
  {
    .get instance int32 Kept::get_Size()
  } // end of property Kept::Size
} // end of class Kept
.class public auto ansi Obsolete
{
} // end of class Obsolete
