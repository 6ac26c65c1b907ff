.class public auto ansi Foo
{
  .field private int32 count
  .method public hidebysig instance void Run() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  2
    IL_0000:  ret
  } // end of method Foo::Run
  .method public hidebysig instance void Grow() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  2
    IL_0000:  ret
  } // end of method Foo::Grow
  .property instance int32 Count()
  {
    .get instance int32 Foo::get_Count()
  } // end of property Foo::Count
  .method public hidebysig instance void Bare() cil managed
  {
    // Code size       1 (0x1)
    IL_0000:  ret
  } // end of method Foo::Bare
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int64 count = int64(5)
  .method public hidebysig instance void Run() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  2
    IL_0000:  nop
    IL_0001:  ret
  } // end of method Foo::Run

  .method public hidebysig instance void Grow() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  12
    IL_0000:  ret
  } // end of method Foo::Grow
  // mod property
  .property instance int32 Count()
  {
    .get instance int32 Foo::get_Count()
    .set instance void Foo::set_Count(int32)
  } // end of property Foo::Count
  .method public hidebysig instance void Bare() cil managed
  {
    // Code size       2 (0x2)
    IL_0000:  nop
    IL_0001:  ret
  } // end of method Foo::Bare
} // end of class Foo
@@@
.class public auto ansi Foo
{
  .field private int32 count
  // stock comment
  .method public hidebysig instance void Run() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  2
    IL_0000:  ret
  } // end of method Foo::Run
  .method public hidebysig instance void Grow() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  2
    IL_0000:  ret
  } // end of method Foo::Grow
  // stock property
  .property instance int32 Count()
  {
    .get instance int32 Foo::get_Count()
  } // end of property Foo::Count
  .method public hidebysig instance void Bare() cil managed
  {
    // Code size       1 (0x1)
    IL_0000:  ret
  } // end of method Foo::Bare
  .method public hidebysig instance void Extra() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Foo::Extra
} // end of class Foo
