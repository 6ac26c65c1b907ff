.class public auto ansi Foo
{
  .field private int32 kept
} // end of class Foo
