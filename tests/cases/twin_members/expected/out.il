.assembly extern mscorlib
{
  .publickeytoken = (B7 7A 5C 56 19 34 E0 89 )                         // .z\V.4..
  .ver 4:0:0:0
}
.assembly Game
{
  .ver 1:1:0:0
}
.module Game.dll

.class public auto ansi beforefieldinit Enemy
       extends [mscorlib]System.Object
{
  .field private int32 a
  .field private string a
  .field private int32 b
  .method public hidebysig static int32 Hp() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  ldc.i4.2
    IL_0001:  ret
  } // end of method Enemy::Hp

} // end of class Enemy

.class public auto ansi beforefieldinit Shop
       extends [mscorlib]System.Object
{
  .field private int32 a
} // end of class Shop

