.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field private int32 score
  .class nested private auto ansi beforefieldinit Cache
         extends [mscorlib]System.Object
  {
    .field public static int64 size
  } // end of class Cache

  .class nested private auto ansi beforefieldinit Settings
         extends [mscorlib]System.Object
  {
    .field public static int32 volume
  } // end of class Settings

} // end of class Game

.class public auto ansi beforefieldinit Tools
       extends [mscorlib]System.Object
{
  .field public static int32 count
} // end of class Tools

