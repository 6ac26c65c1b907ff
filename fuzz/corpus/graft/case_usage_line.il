.class public auto ansi Foo
{
  .field private int32 f
  .field private int32 g
  .field private int32 h
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int64 f
  .field private int64 g
  .field private int64 h
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int32 f
  .field private int32 g
  .field private int16 h
} // end of class Foo
