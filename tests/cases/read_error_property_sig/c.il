.class public Foo
{
  .property instance int32 P()
