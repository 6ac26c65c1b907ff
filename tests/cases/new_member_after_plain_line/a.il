.class public auto ansi Foo
{
  .custom instance void Marker::.ctor() = ( 01 00 00 00 )
} // end of class Foo
