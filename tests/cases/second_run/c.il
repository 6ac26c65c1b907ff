.assembly extern mscorlib
{
  .ver 4:0:0:0
}
.assembly extern ModKit
{
  .ver 1:0:0:0
}
.class public sealed auto ansi Shop
       extends [ModKit]ModKit.Base
{
  .field private int64 stock
  .field private int32 discount
  .method public hidebysig instance string Greeting() cil managed
  {
    // Code size       6 (0x6)
    .maxstack  8
    IL_0000:  ldstr      "Welcome"
    IL_0005:  ret
  } // end of method Shop::Greeting
  .method public hidebysig instance int32 Fee() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  ldc.i4.3
    IL_0001:  ret
  } // end of method Shop::Fee
  .method public hidebysig instance void Restock() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  2
    IL_0000:  ret
  } // end of method Shop::Restock
  .property instance int32 Stock()
  {
    .get instance int32 Shop::get_Stock()
    .set instance void Shop::set_Stock(int32)
  } // end of property Shop::Stock
  .class nested public auto ansi Till
  {
    .field private int64 total
  } // end of class Till
} // end of class Shop
