.assembly extern mscorlib
{
}
.assembly game
{
}
.module game.exe

.class public auto ansi beforefieldinit Lib
       extends [mscorlib]System.Object
{
  .field public int32 kept
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::.ctor
  .method public hidebysig static void  Kept() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Kept
} // end of class Lib

.class public sequential ansi sealed beforefieldinit Kept
       extends [mscorlib]System.ValueType
{
} // end of class Kept

.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field private int32 score
  .method public hidebysig instance void  Play() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Game::Play
} // end of class Game

