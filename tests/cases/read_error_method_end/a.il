.class public Foo
{
  .method public hidebysig instance void M() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
