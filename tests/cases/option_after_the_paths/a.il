.class public auto ansi Foo
{
  .field private int32 a
  .field private int32 gone
} // end of class Foo
