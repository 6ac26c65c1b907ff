
// Metadata version: v4.0.30319
.assembly extern mscorlib
{
  .publickeytoken = (B7 7A 5C 56 19 34 E0 89 )                         // .z\V.4..
  .ver 4:0:0:0
}
.assembly game
{
  .custom instance void [mscorlib]System.Runtime.CompilerServices.RuntimeCompatibilityAttribute::.ctor() = ( 01 00 01 00 54 02 16 57 72 61 70 4E 6F 6E 45 78   // ....T..WrapNonEx
                                                                                                             63 65 70 74 69 6F 6E 54 68 72 6F 77 73 01 )       // ceptionThrows.
  .hash algorithm 0x00008004
  .ver 0:0:0:0
}
.module game.exe
// MVID: {8C4CC553-73C7-4931-9479-BC86DFF57C71}
.imagebase 0x00400000
.file alignment 0x00000200
.stackreserve 0x00100000
.subsystem 0x0003       // WINDOWS_CUI
.corflags 0x00000001    //  ILONLY


// =============== CLASS MEMBERS DECLARATION ===================

.class public auto ansi beforefieldinit Player
       extends [mscorlib]System.Object
{
  .field private int32 health
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       18 (0x12)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ldarg.0
    IL_0007:  call       int32 Player::StartingHealth()
    IL_000c:  stfld      int32 Player::health
    IL_0011:  ret
  } // end of method Player::.ctor

  .method public hidebysig static int32  StartingHealth() cil managed
  {
    // Code size       3 (0x3)
    .maxstack  8
    IL_0000:  ldc.i4.s   100
    IL_0002:  ret
  } // end of method Player::StartingHealth

  .method public hidebysig instance int32 
          Damage(int32 level) cil managed
  {
    // Code size       4 (0x4)
    .maxstack  8
    IL_0000:  ldarg.1
    IL_0001:  ldc.i4.2
    IL_0002:  mul
    IL_0003:  ret
  } // end of method Player::Damage

  .method public hidebysig instance string 
          Status() cil managed
  {
    // Code size       22 (0x16)
    .maxstack  8
    IL_0000:  ldstr      "health "
    IL_0005:  ldarg.0
    IL_0006:  ldfld      int32 Player::health
    IL_000b:  box        [mscorlib]System.Int32
    IL_0010:  call       string [mscorlib]System.String::Concat(object,
                                                                object)
    IL_0015:  ret
  } // end of method Player::Status

} // end of class Player

.class public auto ansi beforefieldinit Game
       extends [mscorlib]System.Object
{
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ret
  } // end of method Game::.ctor

  .method public hidebysig static void  Main() cil managed
  {
    .entrypoint
    // Code size       55 (0x37)
    .maxstack  3
    .locals init (class Player V_0)
    IL_0000:  newobj     instance void Player::.ctor()
    IL_0005:  stloc.0
    IL_0006:  ldstr      "Game 1.0"
    IL_000b:  call       void [mscorlib]System.Console::WriteLine(string)
    IL_0010:  ldloc.0
    IL_0011:  callvirt   instance string Player::Status()
    IL_0016:  call       void [mscorlib]System.Console::WriteLine(string)
    IL_001b:  ldstr      "damage at level 3: "
    IL_0020:  ldloc.0
    IL_0021:  ldc.i4.3
    IL_0022:  callvirt   instance int32 Player::Damage(int32)
    IL_0027:  box        [mscorlib]System.Int32
    IL_002c:  call       string [mscorlib]System.String::Concat(object,
                                                                object)
    IL_0031:  call       void [mscorlib]System.Console::WriteLine(string)
    IL_0036:  ret
  } // end of method Game::Main

} // end of class Game


// =============================================================

// *********** DISASSEMBLY COMPLETE ***********************
