.module game2.exe

.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field private int32 score
  .field private int32 lives
} // end of class Game

