.class public auto ansi Foo
{
  .field private int32 f
  .field private int32 g
  .method public hidebysig instance void M1() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Foo::M1
  .method public hidebysig instance void M2() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Foo::M2
  .method public hidebysig instance void M3() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  4
    IL_0000:  ret
  } // end of method Foo::M3
  .property instance int32 P()
  {
    .get instance int32 Foo::get_P()
  } // end of property Foo::P
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int64 f
  .field private int64 g
  .method public hidebysig instance void M1() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  nop
    IL_0001:  ret
  } // end of method Foo::M1
  .method public hidebysig instance void M2() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  nop
    IL_0001:  ret
  } // end of method Foo::M2
  .method public hidebysig instance void M3() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  2
    IL_0000:  ret
  } // end of method Foo::M3
  // mod property
  .property instance int32 P()
  {
    .get instance int32 Foo::get_P()
    // mod
  } // end of property Foo::P

} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int64 f
  .field private int32 g
  .method public hidebysig instance void M1() cil managed
  {
    // Code size       3 (0x3)
    .maxstack  6
    IL_0000:  ldnull
    IL_0001:  pop
    IL_0002:  ret
  } // end of method Foo::M1
  .method public hidebysig instance void M2() cil managed
  {
    // Code size       3 (0x3)
    .maxstack  8
    IL_0000:  ldnull
    IL_0001:  pop
    IL_0002:  ret
  } // end of method Foo::M2
  .method public hidebysig instance void M3() cil managed
  {
    // Code size       3 (0x3)
    .maxstack  4
    IL_0000:  ldnull
    IL_0001:  pop
    IL_0002:  ret
  } // end of method Foo::M3
  .property instance int32 P()
  {
    .get instance int32 Foo::get_P()
    // stock
  } // end of property Foo::P
} // end of class Foo
