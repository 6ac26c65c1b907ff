.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field public int32 score
  .custom instance void [mscorlib]System.ObsoleteAttribute::.ctor() = ( 01 00 00 00 ) 
  .field public int32 level
  .method public hidebysig instance void Play() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  nop
    IL_0001:  ret
  } // end of method Game::Play

  .event [mscorlib]System.EventHandler Ended
  {
    .addon instance void Game::add_Ended([mscorlib]System.EventHandler)
    .removeon instance void Game::remove_Ended([mscorlib]System.EventHandler)
    .other instance void Game::reset_Ended()
  } // end of event Game::Ended
} // end of class Game
