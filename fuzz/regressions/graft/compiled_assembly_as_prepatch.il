MZlass public auto ansi Foo
{
  .field private int32 f1
  .field private int32 f2
  .method public hidebysig instance void M1() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Foo::M1
  .method public hidebysig instance void M2() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  4
    IL_0000:  ret
  } // end of method Foo::M2
  .method public hidebysig instance void M3() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Foo::M3
  .property instance int32 P1()
  {
    .get instance int32 Foo::get_P1()
  } // end of property Foo::P1
  .property instance int32 P2()
  {
    .get instance int32 Foo::get_P2()
  } // end of property Foo::P2
  .field private int33 kept
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int32 f1
  .field private int64 f2
  .method public hidebysig instance void M1() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Foo::M1
  .method public hidebysi/g instance void M2() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  6
    IL_0000:  ret
  } // end of method Foo::M2
  .method public hidebysig instance void M3() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_–œœœ≈ﬂﬂîop
    IL_0002:  ret
  } // end of method Foo::M3
  .property instance int32 P1()
  {
    .get instance int32 Foo::get_P1()
  } // end of property Foo::P1
  .property instance int32 P2()
  {
    .get instance int32 Foo::get_P2()
    .se* instance void Foo::set_P2(int32)
  } // end of property Foo::P2
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int32 kept
} // end of class Foo
