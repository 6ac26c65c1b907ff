.class public auto ansi Foo
{
  .field private int32 first
  .field private int32 a

  // added by the mod
  .field private int32 b
  .method public hidebysig instance void Added() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  1
    IL_0000:  ret
  } // end of method Foo::Added

  .field private int32 gone
  .method public hidebysig instance void Orphan() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Foo::Orphan
  .field private int32 orphan2
  .method public hidebysig instance void Same() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Foo::Same
  .method public hidebysig instance void Clash() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  nop
    IL_0001:  ret
  } // end of method Foo::Clash
} // end of class Foo
