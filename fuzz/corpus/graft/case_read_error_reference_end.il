.assembly extern mscorlib
{
  .ver 4:0:0:0
@@@
.class public auto ansi Foo
{
  .field private int32 f
  .field private int32 g
  .field private int32 h
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int32 f
  .field private int32 g
  .field private int32 h
} // end of class Foo
