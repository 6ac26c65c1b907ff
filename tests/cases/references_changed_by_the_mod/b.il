.assembly extern mscorlib
{
  .publickeytoken = (B7 7A 5C 56 19 34 E0 89 )                         // .z\V.4..
  .ver 4:0:0:0
}
.assembly extern Engine
{
  .ver 1:2:0:0
}
.assembly extern Physics
{
  .ver 2:1:0:0
}
.assembly extern Legacy
{
  .ver 1:0:0:0
}
.class public auto ansi Game
       extends [mscorlib]System.Object
{
} // end of class Game
