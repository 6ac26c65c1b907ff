.class public auto ansi Foo
{
  .field private int32 f
} // end of class Foo
@@@
.class public auto ansi Foo
{
   ansi Foo
  .field private int32 f
 eld private int16 h
} // end of class Foo
