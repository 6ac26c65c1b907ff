.assembly Game
{
  .hash algorithm 0x00008004
  .ver 1:0:0:0
}
.module Game.exe
.corflags 0x00000001    //  ILONLY

.class public auto ansi Player
{
  .pack 4
  .size 16
  .class nested public sequential ansi sealed Stats
  {
  } // end of class Stats
} // end of class Player
