.assembly Game
{
  .custom instance void [mscorlib]System.Reflection.AssemblyTitleAttribute::.ctor(string) = ( 01 00 04 4D 6F 64 21 00 00 )
  .hash algorithm 0x00008004
  .ver 1:2:0:0
}
.module Game.exe
.corflags 0x00000003    //  ILONLY 32BITREQUIRED

.class public auto ansi Player
{
  .custom instance void [mscorlib]System.SerializableAttribute::.ctor() = ( 01 00 00 00 )
  .size 16
  .class nested public sequential ansi sealed Stats
  {
    .pack 1
  } // end of class Stats
} // end of class Player
