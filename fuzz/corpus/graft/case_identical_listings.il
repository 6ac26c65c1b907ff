.assembly extern mscorlib
{
  .ver 4:0:0:0
}
.class public auto ansi Foo
       extends [mscorlib]System.Object
{
  .field private int32 x
} // end of class Foo
@@@
.assembly extern mscorlib
{
  .ver 4:0:0:0
}
.class public auto ansi Foo
       extends [mscorlib]System.Object
{
  .field private int32 x
} // end of class Foo
@@@
.assembly extern mscorlib
{
  .ver 4:0:0:0
}
.class public auto ansi Foo
       extends [mscorlib]System.Object
{
  .field private int32 x
} // end of class Foo
