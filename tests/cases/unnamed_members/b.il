.class public auto ansi Foo
{
  .method public hidebysig instance void M() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  nop
    IL_0001:  ret
  }
  .property instance int32 P()
  {
    .get instance int32 Foo::get_P()
    .set instance void Foo::set_P(int32)
  }
} // end of class Foo
