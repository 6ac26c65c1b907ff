
// Metadata version: v4.0.30319
.assembly extern mscorlib
{
  .publickeytoken = (B7 7A 5C 56 19 34 E0 89 )                         // .z\V.4..
  .ver 4:0:0:0
}
.assembly prog
{
  .custom instance void [mscorlib]System.Runtime.CompilerServices.RuntimeCompatibilityAttribute::.ctor() = ( 01 00 01 00 54 02 16 57 72 61 70 4E 6F 6E 45 78   // ....T..WrapNonEx
                                                                                                             63 65 70 74 69 6F 6E 54 68 72 6F 77 73 01 )       // ceptionThrows.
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
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ret
  } // end of method Program::.ctor

  .method public hidebysig static void  Main() cil managed
  {
    .entrypoint
    // Code size       103 (0x67)
    .maxstack  5
    .locals init (int32 V_0)
    IL_0000:  ldc.i4.1
    IL_0001:  stloc.0
    IL_0002:  br         IL_0043

    IL_0007:  ldc.i4.4
    IL_0008:  newarr     [mscorlib]System.Object
    IL_000d:  dup
    IL_000e:  ldc.i4.0
    IL_000f:  ldstr      "damage "
    IL_0014:  stelem.ref
    IL_0015:  dup
    IL_0016:  ldc.i4.1
    IL_0017:  ldloc.0
    IL_0018:  box        [mscorlib]System.Int32
    IL_001d:  stelem.ref
    IL_001e:  dup
    IL_001f:  ldc.i4.2
    IL_0020:  ldstr      ": "
    IL_0025:  stelem.ref
    IL_0026:  dup
    IL_0027:  ldc.i4.3
    IL_0028:  ldloc.0
    IL_0029:  ldc.i4.6
    IL_002a:  call       int32 Combat::Damage(int32,
                                              int32)
    IL_002f:  box        [mscorlib]System.Int32
    IL_0034:  stelem.ref
    IL_0035:  call       string [mscorlib]System.String::Concat(object[])
    IL_003a:  call       void [mscorlib]System.Console::WriteLine(string)
    IL_003f:  ldloc.0
    IL_0040:  ldc.i4.4
    IL_0041:  add
    IL_0042:  stloc.0
    IL_0043:  ldloc.0
    IL_0044:  ldc.i4.s   9
    IL_0046:  ble        IL_0007

    IL_004b:  ldstr      "heal "
    IL_0050:  ldc.i4.s   10
    IL_0052:  call       int32 Combat::Heal(int32)
    IL_0057:  box        [mscorlib]System.Int32
    IL_005c:  call       string [mscorlib]System.String::Concat(object,
                                                                object)
    IL_0061:  call       void [mscorlib]System.Console::WriteLine(string)
    IL_0066:  ret
  } // end of method Program::Main

} // end of class Program


// =============================================================

// *********** DISASSEMBLY COMPLETE ***********************
@@@

// Metadata version: v4.0.30319
.assembly extern mscorlib
{
  .publickeytoken = (B7 7A 5C 56 19 34 E0 89 )                         // .z\V.4..
  .ver 4:0:0:0
}
.assembly prog
{
  .custom instance void [mscorlib]System.Runtime.CompilerServices.RuntimeCompatibilityAttribute::.ctor() = ( 01 00 01 00 54 02 16 57 72 61 70 4E 6F 6E 45 78   // ....T..WrapNonEx
                                                                                                             63 65 70 74 69 6F 6E 54 68 72 6F 77 73 01 )       // ceptionThrows.
  .hash algorithm 0x00008004
  .ver 0:0:0:0
}
.module prog.exe
// MVID: {6DD5827F-7EBA-434A-930F-DB0E6AE99A88}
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
    IL_0001:  ldc.i4.5
    IL_0002:  mul
    IL_0003:  stloc.0
    IL_0004:  ldloc.0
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
    IL_0001:  ldc.i4.4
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
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ret
  } // end of method Program::.ctor

  .method public hidebysig static void  Main() cil managed
  {
    .entrypoint
    // Code size       103 (0x67)
    .maxstack  5
    .locals init (int32 V_0)
    IL_0000:  ldc.i4.1
    IL_0001:  stloc.0
    IL_0002:  br         IL_0043

    IL_0007:  ldc.i4.4
    IL_0008:  newarr     [mscorlib]System.Object
    IL_000d:  dup
    IL_000e:  ldc.i4.0
    IL_000f:  ldstr      "damage "
    IL_0014:  stelem.ref
    IL_0015:  dup
    IL_0016:  ldc.i4.1
    IL_0017:  ldloc.0
    IL_0018:  box        [mscorlib]System.Int32
    IL_001d:  stelem.ref
    IL_001e:  dup
    IL_001f:  ldc.i4.2
    IL_0020:  ldstr      ": "
    IL_0025:  stelem.ref
    IL_0026:  dup
    IL_0027:  ldc.i4.3
    IL_0028:  ldloc.0
    IL_0029:  ldc.i4.6
    IL_002a:  call       int32 Combat::Damage(int32,
                                              int32)
    IL_002f:  box        [mscorlib]System.Int32
    IL_0034:  stelem.ref
    IL_0035:  call       string [mscorlib]System.String::Concat(object[])
    IL_003a:  call       void [mscorlib]System.Console::WriteLine(string)
    IL_003f:  ldloc.0
    IL_0040:  ldc.i4.4
    IL_0041:  add
    IL_0042:  stloc.0
    IL_0043:  ldloc.0
    IL_0044:  ldc.i4.s   9
    IL_0046:  ble        IL_0007

    IL_004b:  ldstr      "heal "
    IL_0050:  ldc.i4.s   10
    IL_0052:  call       int32 Combat::Heal(int32)
    IL_0057:  box        [mscorlib]System.Int32
    IL_005c:  call       string [mscorlib]System.String::Concat(object,
                                                                object)
    IL_0061:  call       void [mscorlib]System.Console::WriteLine(string)
    IL_0066:  ret
  } // end of method Program::Main

} // end of class Program


// =============================================================

// *********** DISASSEMBLY COMPLETE ***********************
@@@

// Metadata version: v4.0.30319
.assembly extern mscorlib
{
  .publickeytoken = (B7 7A 5C 56 19 34 E0 89 )                         // .z\V.4..
  .ver 4:0:0:0
}
.assembly prog
{
  .custom instance void [mscorlib]System.Runtime.CompilerServices.RuntimeCompatibilityAttribute::.ctor() = ( 01 00 01 00 54 02 16 57 72 61 70 4E 6F 6E 45 78   // ....T..WrapNonEx
                                                                                                             63 65 70 74 69 6F 6E 54 68 72 6F 77 73 01 )       // ceptionThrows.
  .hash algorithm 0x00008004
  .ver 0:0:0:0
}
.module prog.exe
// MVID: {FDEE7C2A-D60E-41DD-8386-490732596643}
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
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ret
  } // end of method Combat::.ctor

  .method public hidebysig static int32  Damage(int32 level,
                                                int32 armor) cil managed
  {
    // Code size       25 (0x19)
    .maxstack  3
    .locals init (int32 V_0,
             int32 V_1)
    IL_0000:  ldarg.0
    IL_0001:  ldc.i4.2
    IL_0002:  mul
    IL_0003:  stloc.0
    IL_0004:  ldloc.0
    IL_0005:  ldarg.1
    IL_0006:  ldc.i4.2
    IL_0007:  div
    IL_0008:  sub
    IL_0009:  stloc.1
    IL_000a:  ldloc.1
    IL_000b:  ldc.i4.0
    IL_000c:  bge        IL_0017

    IL_0011:  ldc.i4.0
    IL_0012:  br         IL_0018

    IL_0017:  ldloc.1
    IL_0018:  ret
  } // end of method Combat::Damage

  .method public hidebysig static int32  Heal(int32 health) cil managed
  {
    // Code size       4 (0x4)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldc.i4.3
    IL_0002:  mul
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
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ret
  } // end of method Program::.ctor

  .method public hidebysig static void  Main() cil managed
  {
    .entrypoint
    // Code size       103 (0x67)
    .maxstack  5
    .locals init (int32 V_0)
    IL_0000:  ldc.i4.1
    IL_0001:  stloc.0
    IL_0002:  br         IL_0043

    IL_0007:  ldc.i4.4
    IL_0008:  newarr     [mscorlib]System.Object
    IL_000d:  dup
    IL_000e:  ldc.i4.0
    IL_000f:  ldstr      "damage "
    IL_0014:  stelem.ref
    IL_0015:  dup
    IL_0016:  ldc.i4.1
    IL_0017:  ldloc.0
    IL_0018:  box        [mscorlib]System.Int32
    IL_001d:  stelem.ref
    IL_001e:  dup
    IL_001f:  ldc.i4.2
    IL_0020:  ldstr      ": "
    IL_0025:  stelem.ref
    IL_0026:  dup
    IL_0027:  ldc.i4.3
    IL_0028:  ldloc.0
    IL_0029:  ldc.i4.6
    IL_002a:  call       int32 Combat::Damage(int32,
                                              int32)
    IL_002f:  box        [mscorlib]System.Int32
    IL_0034:  stelem.ref
    IL_0035:  call       string [mscorlib]System.String::Concat(object[])
    IL_003a:  call       void [mscorlib]System.Console::WriteLine(string)
    IL_003f:  ldloc.0
    IL_0040:  ldc.i4.4
    IL_0041:  add
    IL_0042:  stloc.0
    IL_0043:  ldloc.0
    IL_0044:  ldc.i4.s   9
    IL_0046:  ble        IL_0007

    IL_004b:  ldstr      "heal "
    IL_0050:  ldc.i4.s   10
    IL_0052:  call       int32 Combat::Heal(int32)
    IL_0057:  box        [mscorlib]System.Int32
    IL_005c:  call       string [mscorlib]System.String::Concat(object,
                                                                object)
    IL_0061:  call       void [mscorlib]System.Console::WriteLine(string)
    IL_0066:  ret
  } // end of method Program::Main

} // end of class Program


// =============================================================

// *********** DISASSEMBLY COMPLETE ***********************
