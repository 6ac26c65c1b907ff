.class public auto ansi Foo
       extends Base
{
  .field private int32 count
  .method public hidebysig instance void Run() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  2
    IL_0000:  ret
  } // end of method Foo::Run
  .method public hidebysig instance void Walk() cil managed
  {
    // Code size       1 (0x1)
    .maxstack  8
    IL_0000:  ret
  } // end of method Foo::Walk
  .property instance int32 Count()
  {
    .get instance int32 Foo::get_Count()
  } // end of property Foo::Count
} // end of class Foo
