.class public Foo
{
  .field x
} // end of class Foo
