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
@@@
.assembly extern First
{
}
.assembly extern mscorlib
{
  .ver 4:0:0:0
}
// comment of New1
.assembly extern New1
{
  .ver 1:0:0:0
}

.assembly extern New2
{
}
.assembly extern Dropped
{
}
.assembly extern New3
{
}
.module Test.dll
.assembly extern New4
{
}
.class public auto ansi Same
{
} // end of class Same
.assembly extern New5
{
}
@@@
.assembly extern mscorlib
{
  .ver 4:0:0:0
}

.assembly extern OnlyC
{
}
.module Test.dll
