.assembly extern mscorlib
{
}
.assembly game
{
}
.module game.exe

.class public auto ansi beforefieldinit Point
       extends [mscorlib]System.Object
{
  .field public static int32 Origin
  .field public static int32 UnitX
  .field public static int32 Cached
  .field public static int32 Unused
  .field public static int32 ReadOnly
  .field public static int32 Far
  .method private hidebysig specialname rtspecialname static 
          void  .cctor() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ldc.i4.0
    IL_0001:  stsfld     int32 Point::Origin
    IL_0006:  ldc.i4.2
    IL_0007:  stsfld     int32 Point::Far
    IL_000c:  ret
  } // end of method Point::.cctor
  .method public hidebysig static void  Use() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ldsfld     int32 Point::Origin
    IL_0005:  pop
    IL_0006:  call       void Point::Fill()
    IL_000b:  ret
  } // end of method Point::Use
  .method public hidebysig static void  Fill() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ldc.i4.3
    IL_0001:  stsfld     int32 Point::Cached
    IL_0006:  ret
  } // end of method Point::Fill
  .method public hidebysig static void  Helper() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Point::Helper
  .method public hidebysig static void  Recursive() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  call       void Point::Recursive()
    IL_0005:  ret
  } // end of method Point::Recursive
} // end of class Point

.class public auto ansi beforefieldinit Program
       extends [mscorlib]System.Object
{
  .method public hidebysig static void  Main() cil managed
  {
    .entrypoint
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  call       void Point::Use()
    IL_0005:  nop
    IL_0006:  ret
  } // end of method Program::Main
} // end of class Program

