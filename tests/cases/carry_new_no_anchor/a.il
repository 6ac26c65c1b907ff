.module game.exe

.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field private int32 score
} // end of class Game

