.class public auto ansi Foo
{
  .field private int32 f
  .field private int32 g
  .field private int32 h
} // end of class Foo
