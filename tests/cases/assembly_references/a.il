.assembly extern mscorlib
{
  .ver 4:0:0:0
}
.assembly extern Dropped
{
}
.module Test.dll
.class public auto ansi Same
{
} // end of class Same
