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
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldfld      int32 Game::score
    IL_0006:  ret
  } // end of method Game::Score

} // end of class Game

.class public auto ansi beforefieldinit Extra
       extends [mscorlib]System.Object
{
} // end of class Extra

.class private auto ansi beforefieldinit Program
       extends [mscorlib]System.Object
{
} // end of class Program

