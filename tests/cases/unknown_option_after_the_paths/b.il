.class public auto ansi Foo
{
  .field private int64 f
  .field private int64 g
  .field private int64 h
} // end of class Foo
