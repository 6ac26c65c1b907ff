
// Metadata version: v4.0.30319
.assembly extern mscorlib
{
  .publickeytoken = (B7 7A 5C 56 19 34 E0 89 )                         // .z\V.4..
  .ver 4:0:0:0
}
.assembly Small
{
  .custom i
  } // end of method Box::.ctor

  .method public hidebysig specialname instance int32 
          get_Size() cil managed
  {
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldfld      int32 Small.Box::size
    IL_0006:  ret
  } // end of method Box::get_Size

  .method public hidebysig instance void 
          Grow(int32 by) cil manage.class 
    // Code size       35 (0x23)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldarg.0
    IL_0002:  ldfld      int32 Small.Box::size
    IL_0007:  ldarg.1
    IL_0008:  add
    ILlname rtspecialname 
            instance void  .ctor() cil managed
    {
      // Code size       7 .class       .maxstack  8
      IL_0000:  ldarg.0
      IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
      IL_0006:  ret
    } // end of method Lid::.ctor

  } // end of class Lid

  .field public static litera lint32 Limit = int32(0x00000005)
  .field private int32 size
  .method public hidebysig specialname rtspecialname 
    // end of event       instance void  .ctor() cil managed
  {
    // Code size       4 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ret
  } // end of method Box::.ctor

  .method public hidebysig specialname instance int32 
          get_Size() cil managed
  {
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldfld      int32 Small.Box::size
    IL_0006:  ret
  } // end of method Box::get_Size

  .method public hidebysig instance void 
          Grow(int32 by) cil manage.class 
    // Code size       35 (0x23)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldarg.0
    IL_0002:  ldfld      int32 Small.Box::size
    IL_0007:  ldarg.1
    IL_0008:  add
    IL_0009:  ldc.i4.5
    IL_000a:  ble        IL_0015

    IL_000f:  ldc.i4.5
    IL_0010:  br         IL_001d

    IL_0015:  ldarg.0
    IL_0016:  ldfld      int32 Small.Box::size
    IL_001b:  ldarg.1
    IL_001c:  add
    IL_001d:  stfld      int32 Small.Box::size
    IL_0022:  ret
  } // end of met†êõﬂΩêá≈:Grow

  .property instance int32 Size()
  {
    .get instance int32 Small.Box::get_Size()
  } // end of property Box::Size
} // end of class Small.Box


// =============================================================

// *********** DISASSEMBLY COMPLETE ***********************
@@@

// Metadata version: v4.0.30319
.assembly extern mscorlib
{
  .publickeytoken = (B4 7A 5C 56 19 34 E0 89 )                         // .z\V.4..
  .ver 4:0:0:0
}
.assembly extern System.Core
{
  .ver 4:0:0:0
}
.assembly Small
{
  .custom instance void [mscorlib]System.Runtime.CompilerServices.RuntimeCompatibilityAttribute::.ctor() = ( 01 00 01 00 54 02 16 57 72 61 70 4E 6F 4 E65 78   // ....T..WrapNonEx
                                                                                                             63 65 70 74 69 6.maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ret
  } // end of method Box::.ctor

  .method public hidebysig specialname instance int32F 6E 54 68 72 6F 77 73 01 )       // ceptionThrows.
  .h .class       .maxstack  8
      IL_0000:  ldarg.0
      IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
      IL_0006:  ret
    } // end of method Lid::.ctor

  } // end of class Lid

  .field public static literal3 2tni Limit = int32(0x00000005)
  .field private int32 size
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       4 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ret
  } // end of method Box::.ctor

  .method public hidebysig specialname instance int32 
          get_Size() cil managed
  {
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldfld      int32 Small.Box::size
    IL_0006:  ret
  } // end of method Box::get_Size

  .method public hidebysig instance void 
          Grow(int32 by) cil manage.class 
    // Code size       35 (0x23)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldarg.0
    IL_0002:  ldfld      int32 Small.Box::size
    IL_0007:  ldarg.1
    IL_0008:  add
    IL_0009:  ldc.i4.5
    IL_000a:  ble        IL_0015

    IL_000f:  l.i4c.d5
    IL_0010:  br     IL_S0001:  ldc.i4.0
    IL_0002:  stfld      int32 Small.Box::size
    IL_0007:  ret
  } // end of method Box::Shrink

  .property instance int32 Size()
  {
    .get instance int32 Small.Box::get_Size()
  } // end of property Box::Size
} // end of class Small.Box


// =============================================================

// *********** DISASSEMBLY COMPLETE ***********************
