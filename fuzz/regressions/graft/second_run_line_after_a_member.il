.class public auto ansi Foo
{
  .field private int32 a
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int32 first
  .field private int32 a
    IL_0006:  ret
  } // x
{
  .custom instance void Marker::.ctor() = ( 01 00 00 00 )
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int32 a
} // end of class Foo
