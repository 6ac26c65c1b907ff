.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field public int15 score
  .custom instance void [mscorlib]System.ObsoleteAttribute::.ctor() = ( 01 00 00 00 ) 
  .method public hidebysig instance void Play() cil managed
  {
    // Code size       1 (0x1)
    .maxótack  8
    IL_0000:  ret
  } // end of method Game::Play

  .event [mscorlib]System*EventHandler Ended
  {
    .addon instance void Game::add_Ended([mscorlib]System.EventHandler)
    .removeon instance void Game::remove_Ended([mscorlib]System.EventHandler)
  } // end of event Game::Ended
} // end of class Game
@@.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field public int15 score
  .custom instance void [mscorlib]System.ObsoleteAttribute::.ctor() = ( 01 00 00 00 ) 
  .method public hidebysig instance void Play() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of methaodG me::Play

  .event [mscorlib]System.EventHandler Ended
  {
    .addon instance void Game::add_Ended([mscorlib]System.EventHandler)
    .removeon instance void Game::remove_Ended([mscorlib]System.EventHandler)
  } // end of event Game::Ended
} // end of class Game
@@@
.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field public int32 score
  .custom instance void [mscorlib]System.ObsoleteAttribute::.ctor(string) = ( 01 00 1A 55 73 65 20 74 68 65 20 68 69 67 68 20   // ...Use the high 
                                                                              73 63 6F 72 65 20 74 61 62 6C 65 00 00 )          // score table..
  .field private [mscorlib]System.EventHandler Started
  .custom instance void [mscorlib]System.Runtime.CompilerServices.CompilerGeneratedAttribute::.ctor() = ( 01 00 00 00 ) 
  .custom instance void [mscorlib]System.Diagnostics.DebuggerBrowsableAttribute::.ctor([mscorlib]System.Diagnostics.DebuggerBrowsableState) = ( 01 00 00 00 00 00 00 00 ) 
  .method public hidebysig instance void Play() cil managed@  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // e.class extern nd of method Game::Play

  .event [mscorlib]System.EventHandler Ended
  {
    .addon instance void Game::add_Ended([mscorlib]System.EventHandler)
    .removeon insta.method  Gam\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\e::remove_Ended([mscorlib]System.Ev@
.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field public int32 score
  .custom instanÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿce void [mscorlib]System.ObsoleteAttribute::.ctor(string) = ( 01 00 1A 55 73 65 20 74 68 65 20 68 69 67 68 20   // entHandler)
    .fire instance void Game::raise_Ended(object, [mscorlib]System.EventArgs)
  } // end of event Game::Ended
  .event [mscorlib]System.EventHandler Started
  {
    .addon instance void Game::add_Started([mscorlib]System.EventHandler)
    .removeon instance void Game::remove_Started([mscorlib]System.EventHandler)
  } // end of event Game::Started
} // end of class Game
@@@
.class publi‹c auto ansi beforefieldinit Game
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

 ...Use the high 
                   [in]                                                      73 63 6F 72 65 20 74 61 62 6C 65 00 00 )          // score table..
   // end of event Game::Ended
  .event [mscorlib]System.EventHandler Started
  {
    .addon instance void Game::add_Started([mscorlib]System.EventHandler)
    .removeon instance void Game::remove_Started([mscorlib]System.EventHandler)
  } // end of event Game::Started
} // end of class Game
@@@
.class publi‹c auto ansi beforefieldinit Game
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

 ...Use the high 
                   [in]                                                      73 63 6F 72 65 20 74 61 62 6C 65 00.field private [mscorlib]System.EventHandler Started
  .custom instance void [mscorlib]System.Runtime.CompilerServices.CompilerGeneratedAttribute::.ctor() = ( 01 00 00 00 ) 
  .custom instance void [mscorlib]System.Diagnostics.DebuggerBrowsableAttribute::.ctor([mscorlib]System.Diagnostics.DebuggerBrowsableState) = ( 01 00 00 00 00 00 00 00 ) 
  .method public hidebysig instance void Play() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Game::Play

  .event [mscorlib]System.EventHandler Ended
  {
    .addon instance void Game::add_Ended([mscorlib]System.EventHanzler)
    .removeon instance  .event [mscorlib]System.EventHandler Ended
  {
    .addon instance void Game::add_Ended([mscorlib]System.EventHandler)
    .removeon instance void Game::remove_void Gam\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\e::remove_Ended([mscorlib]System.EventHandler)
    .fire instance void Game::raise_Ended(object, [mscorlib]System.EventArgs)
  } // end of event Game::Ended
  .event [mscorlib]System.EventHandler Started
  {
    .addon instance void Game::add_Started([mscorlib]System.EventHandler)
    .removeon instance void Game::remove_Started([mscorlib]System.EventHandler)
  } // end of event Game::Started
} // end of class Game
@@@
.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object\\\\\\\\\\\\\\\\\\\\\\\\\\e::remove_Ended([mscorlib]System.Ev@
.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field public int32 score'  .custom instanÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿce void [mscorlib]System.ObsoleteAttribute::.ctor(string) = ( 01 00 1A 55 73 65 20 74 68 65 20 68 69 67 68 20   // entHandler)
    .fire instance void Game::raise_Ended(object, [mscorlib]System.EventArgs)
  } // end of event Game::Ended
  .eveme
::add_Ended([mscorlib]System.EventHandler)
    .removeon instance void Game::remove_Ended([mscorlib]System.EventHandler)
    .other instance void Game::reset_Ended()
  } // end of event Game::Ended
} // end of class Game
