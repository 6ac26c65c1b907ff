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
@@@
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
@@@
.class public auto ansi Foo
{
  .method public hidebysig instance void M() cil managed
  {
    // Code size       3 (0x3)
    .maxstack  8
    IL_0000:  ldnull
    IL_0001:  pop
    IL_0002:  ret
  }
} // end of class Foo
