.assembly extern mscorlib
{
}
.assembly game
{
}
.module game.exe

.class public auto ansi beforefieldinit Base
       extends [mscorlib]System.Object
{
  .field family int32 baseField
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Base::.ctor
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor(int32 size) cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Base::.ctor
  .method public hidebysig instance void  BaseMethod() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Base::BaseMethod
} // end of class Base

.class public auto ansi beforefieldinit Derived
       extends Base
{
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Derived::.ctor
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor(int32 size) cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Derived::.ctor
  .method public hidebysig instance void  Nowhere() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Derived::Nowhere
} // end of class Derived

.class public auto ansi beforefieldinit Widget
       extends [other]Ui.Control
{
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Widget::.ctor
} // end of class Widget

.class public auto ansi beforefieldinit Box`1<T>
       extends [mscorlib]System.Object
{
  .method public hidebysig instance !T  Get() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Box`1::Get
  .method public hidebysig instance void  Put(!T item) cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Box`1::Put
  .method public hidebysig instance void  Drop(!T item) cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Box`1::Drop
} // end of class Box`1<T>

.class public auto ansi beforefieldinit Lib
       extends [mscorlib]System.Object
{
  .class auto ansi nested public beforefieldinit Inner
         extends [mscorlib]System.Object
  {
    .method public hidebysig static void  Kept() cil managed
    {
      // Code size       1 (0x1)
      .maxstack  8
      IL_0000:  ret
    } // end of method Inner::Kept
    .method public hidebysig static void  Gone() cil managed
    {
      // Code size       1 (0x1)
      .maxstack  8
      IL_0000:  ret
    } // end of method Inner::Gone
  } // end of class Inner

  .class auto ansi sealed nested private beforefieldinit '<>c'
         extends [mscorlib]System.Object
  {
    .method public hidebysig specialname rtspecialname 
            instance void  .ctor() cil managed
    {
      // Code size       1 (0x1)
      .maxstack  8
      IL_0000:  ret
    } // end of method '<>c'::.ctor
  } // end of class '<>c'

  .class auto ansi nested public beforefieldinit Missing
         extends [mscorlib]System.Object
  {
    .method public hidebysig specialname rtspecialname 
            instance void  .ctor() cil managed
    {
      // Code size       1 (0x1)
      .maxstack  8
      IL_0000:  ret
    } // end of method Missing::.ctor
  } // end of class Missing

  .field public static class Lib '<>9'
  .field public static int32 gone
  .method public hidebysig static !!T  Make<T>(!!T x) cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Make
  .method public hidebysig instance void  Clone<T>() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Clone
  .method public hidebysig static void  Print(string text) cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Print
  .method public hidebysig static void  Print(int32 number) cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Print
  .method public hidebysig static void  Many(int32 a,
                               string b) cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Many
  .method public hidebysig static void  Many(string b,
                               int32 a) cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Lib::Many
} // end of class Lib

.class public auto ansi beforefieldinit Gone
       extends [mscorlib]System.Object
{
  .method public hidebysig static void  Whatever() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Gone::Whatever
} // end of class Gone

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
} // end of class Game

