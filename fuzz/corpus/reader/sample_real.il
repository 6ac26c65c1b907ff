
// Metadata version: v4.0.30319
.assembly extern mscorlib
{
  .publickeytoken = (B7 7A 5C 56 19 34 E0 89 )                         // .z\V.4..
  .ver 4:0:0:0
}
.assembly Sample
{
  .custom instance void [mscorlib]System.Runtime.CompilerServices.RuntimeCompatibilityAttribute::.ctor() = ( 01 00 01 00 54 02 16 57 72 61 70 4E 6F 6E 45 78   // ....T..WrapNonEx
                                                                                                             63 65 70 74 69 6F 6E 54 68 72 6F 77 73 01 )       // ceptionThrows.
  .hash algorithm 0x00008004
  .ver 0:0:0:0
}
.module Sample.dll
// MVID: {7E8D4832-B6D3-4BC6-ABEE-F67AAAC1AE17}
.imagebase 0x00400000
.file alignment 0x00000200
.stackreserve 0x00100000
.subsystem 0x0003       // WINDOWS_CUI
.corflags 0x00000001    //  ILONLY


// =============== CLASS MEMBERS DECLARATION ===================

.class public auto ansi sealed Sample.Mood
       extends [mscorlib]System.Enum
{
  .field public specialname rtspecialname int32 value__
  .field public static literal valuetype Sample.Mood Calm = int32(0x00000000)
  .field public static literal valuetype Sample.Mood Busy = int32(0x00000003)
} // end of class Sample.Mood

.class public auto ansi beforefieldinit Sample.Counter
       extends [mscorlib]System.Object
{
  .class auto ansi nested public beforefieldinit Entry
         extends [mscorlib]System.Object
  {
    .class auto ansi nested private beforefieldinit Secret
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
      } // end of method Secret::.ctor

      .method assembly hidebysig static int32 
              Peek(int32 x) cil managed
      {
        // Code size       4 (0x4)
        .maxstack  8
        IL_0000:  ldarg.0
        IL_0001:  ldc.i4.2
        IL_0002:  mul
        IL_0003:  ret
      } // end of method Secret::Peek

    } // end of class Secret

    .field public int32 Id
    .method public hidebysig specialname rtspecialname 
            instance void  .ctor() cil managed
    {
      // Code size       7 (0x7)
      .maxstack  8
      IL_0000:  ldarg.0
      IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
      IL_0006:  ret
    } // end of method Entry::.ctor

    .method public hidebysig virtual instance string 
            ToString() cil managed
    {
      // Code size       22 (0x16)
      .maxstack  8
      IL_0000:  ldsfld     string Sample.Counter::greeting
      IL_0005:  ldarg.0
      IL_0006:  ldfld      int32 Sample.Counter/Entry::Id
      IL_000b:  box        [mscorlib]System.Int32
      IL_0010:  call       string [mscorlib]System.String::Concat(object,
                                                                  object)
      IL_0015:  ret
    } // end of method Entry::ToString

  } // end of class Entry

  .field public static literal int32 Limit = int32(0x00000005)
  .field private static initonly string greeting
  .field private int32 count
  .field private [mscorlib]System.Collections.Generic.List`1<string> names
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       18 (0x12)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  newobj     instance void [mscorlib]System.Collections.Generic.List`1<string>::.ctor()
    IL_0006:  stfld      [mscorlib]System.Collections.Generic.List`1<string> Sample.Counter::names
    IL_000b:  ldarg.0
    IL_000c:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0011:  ret
  } // end of method Counter::.ctor

  .method public hidebysig specialname instance int32 
          get_Count() cil managed
  {
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldfld      int32 Sample.Counter::count
    IL_0006:  ret
  } // end of method Counter::get_Count

  .method public hidebysig specialname instance void 
          set_Count(int32 'value') cil managed
  {
    // Code size       21 (0x15)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldarg.1
    IL_0002:  ldc.i4.5
    IL_0003:  ble        IL_000e

    IL_0008:  ldc.i4.5
    IL_0009:  br         IL_000f

    IL_000e:  ldarg.1
    IL_000f:  stfld      int32 Sample.Counter::count
    IL_0014:  ret
  } // end of method Counter::set_Count

  .method public hidebysig instance void 
          Add(string name) cil managed
  {
    // Code size       27 (0x1b)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldfld      [mscorlib]System.Collections.Generic.List`1<string> Sample.Counter::names
    IL_0006:  ldarg.1
    IL_0007:  callvirt   instance void [mscorlib]System.Collections.Generic.List`1<string>::Add(!0)
    IL_000c:  ldarg.0
    IL_000d:  dup
    IL_000e:  ldfld      int32 Sample.Counter::count
    IL_0013:  ldc.i4.1
    IL_0014:  add
    IL_0015:  stfld      int32 Sample.Counter::count
    IL_001a:  ret
  } // end of method Counter::Add

  .method private hidebysig specialname rtspecialname static 
          void  .cctor() cil managed
  {
    // Code size       11 (0xb)
    .maxstack  8
    IL_0000:  ldstr      "hi"
    IL_0005:  stsfld     string Sample.Counter::greeting
    IL_000a:  ret
  } // end of method Counter::.cctor

  .property instance int32 Count()
  {
    .get instance int32 Sample.Counter::get_Count()
    .set instance void Sample.Counter::set_Count(int32)
  } // end of property Counter::Count
} // end of class Sample.Counter

.class public abstract auto ansi sealed beforefieldinit Sample.Program
       extends [mscorlib]System.Object
{
  .method public hidebysig static int32  Main(string[] args) cil managed
  {
    // Code size       33 (0x21)
    .maxstack  2
    .locals init (class Sample.Counter V_0)
    IL_0000:  newobj     instance void Sample.Counter::.ctor()
    IL_0005:  stloc.0
    IL_0006:  ldloc.0
    IL_0007:  ldstr      "a"
    IL_000c:  callvirt   instance void Sample.Counter::Add(string)
    IL_0011:  ldloc.0
    IL_0012:  ldarg.0
    IL_0013:  ldlen
    IL_0014:  conv.i4
    IL_0015:  callvirt   instance void Sample.Counter::set_Count(int32)
    IL_001a:  ldloc.0
    IL_001b:  callvirt   instance int32 Sample.Counter::get_Count()
    IL_0020:  ret
  } // end of method Program::Main

} // end of class Sample.Program


// =============================================================

// *********** DISASSEMBLY COMPLETE ***********************
