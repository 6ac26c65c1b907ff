.module game.exe

// Added by the mod
.class public auto ansi beforefieldinit Trainer
       extends [mscorlib]System.Object
{
  .field public static bool infiniteLives
} // end of class Trainer

.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field private int32 score
} // end of class Game

