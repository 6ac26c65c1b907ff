.assembly extern mscorlib
{
  .ver 4:0:0:0
}
.assembly prog
{
}
.module prog.exe
// release 2

.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field private int32 score
  .method public hidebysig instance int32 
          Score() cil managed
  {
    // Code size       12 (0xc)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldfld      int32 Game::score
    IL_0006:  call       int32 Bonus::Double(int32)
    IL_000b:  ret
  } // end of method Game::Score

  .class nested private auto ansi sealed beforefieldinit '<Score>c__AnonStorey0'
         extends [mscorlib]System.Object
  {
    .field  assembly  int32 factor
  } // end of class <Score>c__AnonStorey0

} // end of class Game

.class public auto ansi abstract sealed beforefieldinit Bonus
       extends [mscorlib]System.Object
{
  .method public static hidebysig int32 
          Double(int32 x) cil managed
  {
    // Code size       4 (0x4)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldc.i4.2
    IL_0002:  mul
    IL_0003:  ret
  } // end of method Bonus::Double

} // end of class Bonus

.class public auto ansi beforefieldinit BonusTable
       extends [mscorlib]System.Object
{
  .field public static int32 size
} // end of class BonusTable

.class public auto ansi beforefieldinit Extra
       extends [mscorlib]System.Object
{
} // end of class Extra

.class private auto ansi beforefieldinit Program
       extends [mscorlib]System.Object
{
} // end of class Program

