.assembly extern mscorlib
{
  .ver 4:0:0:0
}
.module prog.exe

.class public auto ansi beforefieldinit Board
       extends [mscorlib]System.Object
{
  .class nested private auto ansi sealed beforefieldinit '<GetCells>c__Iterator0'
         extends [mscorlib]System.Object
  {
    .field  assembly  int32 $current
  } // end of class <GetCells>c__Iterator0

  .class nested private auto ansi sealed beforefieldinit '<GetRows>c__Iterator1'
         extends [mscorlib]System.Object
  {
    .field  assembly  int32 $current
  } // end of class <GetRows>c__Iterator1

  .field private int32 width
} // end of class Board

.class public auto ansi beforefieldinit Legacy
       extends [mscorlib]System.Object
{
  .field private int32 old
} // end of class Legacy

.class private auto ansi beforefieldinit Program
       extends [mscorlib]System.Object
{
  .field private static int32 runs
} // end of class Program
