// The vendor shipped the same fixes; Walk's differs.
.class public sealed auto ansi Foo
       extends Other
{
  .field private INT64 count
  .method public hidebysig instance void Run() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  nop
    IL_0001:  ret
  } // end of method Foo::Run
  .method public hidebysig instance void Walk() cil managed
  {
    // Code size       2 (0x2)
    .maxstack  8
    IL_0000:  ldnull
    IL_0001:  ret
  } // end of method Foo::Walk
  .property instance int32 Count()
  {
    .GET instance int32 Foo::get_Count()
    .SET instance void Foo::set_Count(int32)
  } // end of property Foo::Count
} // end of class Foo
