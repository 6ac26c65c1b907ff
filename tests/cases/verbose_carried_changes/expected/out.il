.class public auto ansi Player
       extends [mscorlib]System.Object
{
  .method public hidebysig instance int32 Hit() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  ldc.i4.2
    IL_0001:  ret
  } // end of method Player::Hit
  .field public int32 Mana
  .method public hidebysig instance int32 Restore() cil managed
  {
    // Code size       8 (0x8)
    .maxstack  16
    IL_0008:  ldc.i4.5
    IL_0009:  pop
    IL_0002:  ldc.i4.2
    IL_0003:  pop
    IL_0004:  ldc.i4.3
    IL_0005:  pop
    IL_0006:  ldc.i4.6
    IL_0007:  ret
  } // end of method Player::Restore
  .method public hidebysig instance int32 Block() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  ldc.i4.3
    IL_0001:  ret
  } // end of method Player::Block
} // end of class Player

.class public auto ansi Tax
       extends [mscorlib]System.Object
{
  .field public int32 Rate
} // end of class Tax

