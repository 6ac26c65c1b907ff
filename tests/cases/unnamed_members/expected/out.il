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
