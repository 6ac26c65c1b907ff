.class public auto ansi Foo
{
  .field private int32 a
  .method public hidebysig instance void Same() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Foo::Same
  .method public hidebysig instance void Clash() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  2
    IL_0000:  ret
  } // end of method Foo::Clash
} // end of class Foo
