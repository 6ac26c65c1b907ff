.class public auto ansi Foo
{
  .field private int32 z

  .custom instance void Marker::.ctor() = ( 01 00 00 00 )
  .field private int32 n
  .field private int32 y

  .custom instance void Marker::.ctor() = ( 01 00 00 00 )
} // end of class Foo
