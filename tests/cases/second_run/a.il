.assembly extern mscorlib
{
  .ver 4:0:0:0
}
.class public auto ansi Shop
{
  .field private int32 stock
  .method public hidebysig instance string Greeting() cil managed
  {
    // Code size       6 (0x6)
    .maxstack  1
    IL_0000:  ldstr      "welcome"
    IL_0005:  ret
  } // end of method Shop::Greeting
  .method public hidebysig instance int32 Fee() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  ldc.i4.1
    IL_0001:  ret
  } // end of method Shop::Fee
  .property instance int32 Stock()
  {
    .get instance int32 Shop::get_Stock()
  } // end of property Shop::Stock
  .class nested public auto ansi Till
  {
    .field private int32 total
  } // end of class Till
} // end of class Shop
