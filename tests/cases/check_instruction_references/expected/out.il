.assembly extern mscorlib
{
}
.assembly game
{
}
.module game.exe

.class public auto ansi beforefieldinit Lib
       extends [mscorlib]System.Object
{
  .field public int32 kept
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::.ctor
  .method public hidebysig static void  Kept() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Kept
} // end of class Lib

.class public sequential ansi sealed beforefieldinit Kept
       extends [mscorlib]System.ValueType
{
} // end of class Kept

.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .field private int32 score
  .method public hidebysig instance void  Play() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Game::Play
  .method public hidebysig newslot virtual instance void  UseAll() cil managed
  {
    .override Lib::Overridden
    .override method instance void Lib::OverriddenLong()
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  call       void Lib::Called()
    IL_0001:  callvirt   instance void Lib::VirtualCalled()
    IL_0002:  newobj     instance void Lib::.ctor(int32)
    IL_0003:  ldftn      void Lib::Pointed()
    IL_0004:  ldvirtftn  instance void Lib::VirtualPointed()
    IL_0005:  jmp        void Lib::Jumped()
    IL_0006:  ldfld      int32 Lib::loaded
    IL_0007:  ldflda     int32 Lib::addressed
    IL_0008:  stfld      int32 Lib::stored
    IL_0009:  ldsfld     int32 Lib::staticLoaded
    IL_000a:  ldsflda    int32 Lib::staticAddressed
    IL_000b:  stsfld     int32 Lib::staticStored
    IL_000c:  ldtoken    method void Lib::Tokened()
    IL_000d:  ldtoken    field int32 Lib::tokenedField
    IL_000e:  ldtoken    GoneTokened
    IL_000f:  box        GoneBoxed
    IL_0010:  unbox      GoneUnboxed
    IL_0011:  unbox.any  GoneUnboxedAny
    IL_0012:  castclass  GoneCast
    IL_0013:  isinst     GoneTested
    IL_0014:  newarr     GoneElement
    IL_0015:  initobj    GoneInitialised
    IL_0016:  ldobj      GoneLoaded
    IL_0017:  stobj      GoneStored
    IL_0018:  cpobj      GoneCopied
    IL_0019:  sizeof     GoneSized
    IL_001a:  mkrefany   GoneReferenced
    IL_001b:  refanyval  GoneValued
    IL_001c:  constrained. GoneConstrained
    IL_0022:  callvirt   instance void Lib::VirtualCalled()
    IL_0023:  call       void Lib::Kept()
    IL_0024:  newobj     instance void Lib::.ctor()
    IL_0025:  ldfld      int32 Lib::kept
    IL_0026:  box        Kept
    IL_0027:  newarr     valuetype Kept[]
    IL_0028:  ldtoken    Game
    IL_0029:  ret
  } // end of method Game::UseAll
  .property instance int32 Level()
  {
    .get instance int32 Game::get_Level()
    .set instance void Game::set_Level(int32)
    .other instance void Game::ResetLevel()
  } // end of property Game::Level
  .event [mscorlib]System.EventHandler Changed
  {
    .addon instance void Game::add_Changed(class [mscorlib]System.EventHandler)
    .removeon instance void Game::remove_Changed(class [mscorlib]System.EventHandler)
    .fire instance void Game::raise_Changed(object,
                                            class [mscorlib]System.EventArgs)
  } // end of event Game::Changed
} // end of class Game

