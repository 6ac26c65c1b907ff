.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field public int32 score
  .custom instance void [mscorlib]System.ObsoleteAttribute::.ctor() = ( 01 00 00 00 ) 
  .method public hidebysig instance void Play() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Game::Play

  .event [mscorlib]System.EventHandler Ended
  {
    .addon instance void Game::add_Ended([mscorlib]System.EventHandler)
    .removeon instance void Game::remove_Ended([mscorlib]System.EventHandler)
  } // end of event Game::Ended
} // end of class Game
