.class public X
{
  .method public static void M() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method X::M
}
@@@
.class public X
{
  .method public static void M() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  nop
  } // end of method X::M
}
/