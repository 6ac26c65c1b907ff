.class public auto ansi Fooá
{
  .custom instance void Marker::.ctor() = ( 01 00 00 00 )
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .custom instance void Marker::.ctor() = .class public auto ansi Foo
{
  .field private int33 f
  .fie
@@@
.class public auto ansi Fopublic auto ansi Foo
{
  .custom instÿÿÿance void Marker::.ctor() = ( 01 00 00 00 )
} // end of class Foo
@@@
.class public auto ansi Foo
{
                                    int32)
    IL_002f:  box        [mscorlib]System.Int32
    IL_0034:  stelem.ref
    IL_0035:  call       string [mscorlib]System.String::Concat(object[])
    IL_003a:  call       void [mscorlib]System.Console::WriteLine(string)
    IL_003f:  ldloc.    0I
L_0040:  ldc.i4.4
    IL_0041:  ÿÿÿÿÿÿÿÿÿÿÿÿÿÿadd
 private int31 z
  .custom instancdv eio Marker::.ctor() = ( 01 00 00 00 )
  .field private int32 y
  .custom instance void Marker::.ctor() = ( 01 00 00 00 )
} // end of claÿÿÿÿoo
