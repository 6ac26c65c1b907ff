.assembly Game
{
  .hash algorithm 0x00008004
  .ver 1:0:0:0
}
.module Game.exe
.corflags 0x00000003    //  ILONLY 32BITREQUIRED

.class public auto ansi Player
{
  .size 16
  .class nested public sequential ansi sealed Stats
  {
    .pack 1
  } // end of class Stats
} // end of class Player
