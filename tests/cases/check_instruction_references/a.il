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
  .field public int32 loaded
  .field public int32 addressed
  .field public int32 stored
  .field public static int32 staticLoaded
  .field public static int32 staticAddressed
  .field public static int32 staticStored
  .field public static int32 tokenedField
  .method public hidebysig static void  Called() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Called
  .method public hidebysig newslot virtual instance void  VirtualCalled() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::VirtualCalled
  .method public hidebysig static void  Pointed() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Pointed
  .method public hidebysig newslot virtual instance void  VirtualPointed() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::VirtualPointed
  .method public hidebysig static void  Jumped() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Jumped
  .method public hidebysig static void  Tokened() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Tokened
  .method public hidebysig newslot virtual instance void  Overridden() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Overridden
  .method public hidebysig newslot virtual instance void  OverriddenLong() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::OverriddenLong
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor(int32 size) cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::.ctor
} // end of class Lib

.class public sequential ansi sealed beforefieldinit Kept
       extends [mscorlib]System.ValueType
{
} // end of class Kept

.class public sequential ansi sealed beforefieldinit GoneTokened
       extends [mscorlib]System.ValueType
{
} // end of class GoneTokened

.class public sequential ansi sealed beforefieldinit GoneBoxed
       extends [mscorlib]System.ValueType
{
} // end of class GoneBoxed

.class public sequential ansi sealed beforefieldinit GoneUnboxed
       extends [mscorlib]System.ValueType
{
} // end of class GoneUnboxed

.class public sequential ansi sealed beforefieldinit GoneUnboxedAny
       extends [mscorlib]System.ValueType
{
} // end of class GoneUnboxedAny

.class public sequential ansi sealed beforefieldinit GoneCast
       extends [mscorlib]System.ValueType
{
} // end of class GoneCast

.class public sequential ansi sealed beforefieldinit GoneTested
       extends [mscorlib]System.ValueType
{
} // end of class GoneTested

.class public sequential ansi sealed beforefieldinit GoneElement
       extends [mscorlib]System.ValueType
{
} // end of class GoneElement

.class public sequential ansi sealed beforefieldinit GoneInitialised
       extends [mscorlib]System.ValueType
{
} // end of class GoneInitialised

.class public sequential ansi sealed beforefieldinit GoneLoaded
       extends [mscorlib]System.ValueType
{
} // end of class GoneLoaded

.class public sequential ansi sealed beforefieldinit GoneStored
       extends [mscorlib]System.ValueType
{
} // end of class GoneStored

.class public sequential ansi sealed beforefieldinit GoneCopied
       extends [mscorlib]System.ValueType
{
} // end of class GoneCopied

.class public sequential ansi sealed beforefieldinit GoneSized
       extends [mscorlib]System.ValueType
{
} // end of class GoneSized

.class public sequential ansi sealed beforefieldinit GoneReferenced
       extends [mscorlib]System.ValueType
{
} // end of class GoneReferenced

.class public sequential ansi sealed beforefieldinit GoneValued
       extends [mscorlib]System.ValueType
{
} // end of class GoneValued

.class public sequential ansi sealed beforefieldinit GoneConstrained
       extends [mscorlib]System.ValueType
{
} // end of class GoneConstrained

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
  .method public hidebysig specialname instance int32 
          get_Level() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Game::get_Level
  .method public hidebysig specialname instance void 
          set_Level(int32 'value') cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Game::set_Level
  .method public hidebysig instance void  ResetLevel() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Game::ResetLevel
  .method public hidebysig specialname instance void 
          add_Changed(class [mscorlib]System.EventHandler 'value') cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Game::add_Changed
  .method public hidebysig specialname instance void 
          remove_Changed(class [mscorlib]System.EventHandler 'value') cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Game::remove_Changed
  .method public hidebysig specialname instance void 
          raise_Changed(object sender,
                        class [mscorlib]System.EventArgs e) cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Game::raise_Changed
} // end of class Game

