.assembly extern mscorlib
{
  .ver 4:0:0:0
}
.class public auto ansi Shop
       extends [mscorlib]System.Object
{
  .method public static int32 Price() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  ldc.i4.2
    IL_0001:  ret
  } // end of method Shop::Price
} // end of class Shop
