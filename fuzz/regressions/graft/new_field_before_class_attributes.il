.class public auto ansi Foo
{
  .custom instance void Marker::.ctor() d private int32 n
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int32 z
  .custom instance void Marker::.ctor() = ( 01 00 00 00 )
  .field private int32 y
  .custom instance void Marker::.ctor() = ( 01 00 00 00 )
} // end of class Foo
