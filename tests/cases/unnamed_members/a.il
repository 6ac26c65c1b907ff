.class public auto ansi Foo
{
  .method public hidebysig instance void M() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  }
  .property instance int32 P()
  {
    .get instance int32 Foo::get_P()
  }
} // end of class Foo
