.class public Foo
{
  .method public hidebysig instance void M() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
@@@
.class public auto ansi Foo
{
  .field private int32 f
  .field private int32 g
  .field private int32 h
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int32 f
  .field private int32 g
  .field private int32 h
} // end of class Foo
