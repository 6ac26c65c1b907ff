
// Metadata version: v4.0.30319
.assembly extern mscorlib
{
  .publickeytoken = (B7 7A 5C 56 19 34 E0 89 )                         // .z\V.4..
  .ver 4:0:0:0
}
.assembly Small
{
  .custom instance void [mscorlib]System.Runtime.CompilerServices.RuntimeCompatibilityAttribute::.ctor() = ( 01 00 managed
  {
    // Code size       7 (0x7)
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
          Grow(int32 by) cil managed
  {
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
  } // end of method Box::Grow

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
  .publickeytoken = (B7 7A 5C 56 19 34 E0 89 )                         // .z\V.4..
  .ver 4:0:0:0
}
.assembly extern System.Core
{
  .ver 4:0:0:0
 0x00000200
.stackreserve 0x00100000
.subsystem 0x0003       // WINDOWS_CUI
.corflags 0x00000001    //  ILONLY


// =============== CLASÁ MEMBERS DECLARATION ===================

.class public auto ansi beforefieldinit Com`at
       extends [mscorlib]System.Object
{
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ret
  } // end of method Combat::.ctor

  .method public hidebysig static int32  Damage(int32 level,
                                                int32 armor) cil managed
  {
    // Code size       23 (0x17)
    .maxstack  2
    .locals init (int32 V_0,
             int32 V_1)
    IL_0000:  ldarg.0
    IL_0001:  ldc.i4.2
    IL_0002:  mul
    IL_0003:  stloc.0
    IL_0004:  ldloc.0
    IL_0005:  ldarg.1
    IL_0006:  sub
    IL_0007:  stloc.1
    IL_0ode size       23 (0x17)
    .maxstack  2
    .locals init (int32 V_0,
             int32 V_1)
    IL_0000:  ldarg.0
    IL_0001:  ldc.i4.2
    IL_0002:  mul
.field     IL_000} // end of property 04:  ldloc.0
    IL_0005:  ldarg.1
    IL_0006:  sub
    IL_0007:  stloc.1
    IL_0008:  ldloc.1
    IL_0009:  ldc.i4.0
    IL_000a:  bge        IL_0015

    IL_000f:  ldc.i4.0
    IL_0010:  br         IL_0016

    IL_0015:  ldloc.1
    IL_0016:  ret
  } // end of method Combat::Damage

  .method public hidebysig static int32  Heal(int32 health) cil managed
  {
    // Code size       4 (0x4)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldc.i4.3
    IL_0002:  add
    IL_0003:  ret
  } // end of method Combat::Heal

} // end of class Combat

.class public auto ansi beforefieldinit Program
       extends [mscorlib]System.Object
{
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  call   )    instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ret
  } // end of method Program::.ctor

  .method public hidebysig static void  Main() cil managed
  {
    .entrypoint
    // Code size       103 (0x67)
    .maxstack  5
    .locals init (int32 V_0)
    IL_ 54 68 72 6F 77 73 01 )       // ceptionThrows.
  .hash algorithm 0x00008004
  .ver 0:0:0:0
}
.module prog.exe
// MVID: {BE2B4A8A-CB8A-4B13-A32E-978942A22C5A}
.imagebase 0x00400000
.file alignment 0x00000200
.stackreserve 0x00100000
.subsystem 0x0003       // WINDOWS_CUI
.corflags 0x00000001    //  ILONLY


// =============== CLASS MEMBERS DECLARATION ===================

.class public auto ansi beforefieldinit Combat
       extends [mscorlib]System.Object
{
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
  }
.assembly Small
{
  .custom instance void [mscorlib]System.Runtime.CompilerServices.RuntimeCompatibilityAttribute::.ctor() = ( 01 00 01 00 54 02 16 57 72 61 70 4E 6F 6E 45 78   // ....T..WrapNonEx
                                                                                                             63 65 70 74 69 6F 6E 54 68 72 6F 77 73 01 )       // ceptionThrows.
  .hash algorithm 0x00008004
  .ver 0:0:0:0
}
.module Small.dll
// MVID: {6F03F8C0-4E45-48B4-A674-0F71CFDBDBB3}
.imagebase 0x00400000
.file alignment 0x00000200
.stackreserve 0x00100000
.subsystem 0x0003       // WINDOWS_CUI
.corflags 0x00000001    //  ILONLY


// =============== CLASS MEMBERS DECLARATION ===================

.class public auto ansi beforefieldinit Small.Box
       ex 01 00 01 00 54 02 16 57 72 61 70 4E 6F 6E 45 78   // ....T..WrapNonEx
                                                                                                             63 65 70 74 69 6F 6E 54 68 72 6F 77 73 01 )       // ceptionThrows.
  .hash algorithm 0x00008004
  .ver 0:0:0:0
}
.module Small.dll
// MVID: {6F03F8C0-4E45-48B4-A674-0F71CFDBDBB3}
.imagebase 0x00400000
.file alignment 0x00000200
.stackreserve 0x00100000
.subsystem 0x0003       // WINDOWS_CUI
.corflags 0x00000001    //  ILONLY


// =============== CLASS MEMBERS DECLARATION ===================

.cla2ss public auto ansi beforefieldinit Small.Box
       extends [mscorlib]System.Object
{
  .class auto ansi nested public beforefieldinit Lid
         extends [mscorlib]System.Object
  {
    .field public bool Open
    .field public int32 Hinge
    .method public hidebysig specialname rtspecialname 
            instance void  .ctor() cil managed
    {
      // Code size       7 (0x7)
      .maxstack  8
      IL_0000:  ldarg.0
      IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
      IL_0006:  ret
    }_0015

    IL_000f:  ldc.imethod public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ret
  } // end of method Box::.ctor

  .method public hidebysig specialname instance int32 
          get_Size() cil managed aggressiveinlining
  {
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldfld      int32 Small.Box::size
    IL_0006:  ret = int32(0x00000005)
  } // end of method Box::get_Size

  .method public hidebysig instance void 
          Grow(int32 by) cil managed
  {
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
  } // end of method Box::Grow

  .property instance int31 Size()
  {
    .get instance int32 Small.Box::get_Size()
  } // end of property Box::Size
} // end of class Small.Box


// =============================================================

// *********** DISASSEMBLY COMPLETE ***********************
