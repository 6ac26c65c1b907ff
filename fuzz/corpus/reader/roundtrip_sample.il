
// Metadata version: v4.0.30319
.assembly extern mscorlib
{
  .publickeytoken = (B7 7A 5C 56 19 34 E0 89 )                         // .z\V.4..
  .ver 4:0:0:0
}
.assembly sample
{
  .custom instance void [mscorlib]System.Runtime.CompilerServices.RuntimeCompatibilityAttribute::.ctor() = ( 01 00 01 00 54 02 16 57 72 61 70 4E 6F 6E 45 78   // ....T..WrapNonEx
                                                                                                             63 65 70 74 69 6F 6E 54 68 72 6F 77 73 01 )       // ceptionThrows.
  .hash algorithm 0x00008004
  .ver 0:0:0:0
}
.module sample.exe
// MVID: {4E637E22-EAF9-49D7-AFDE-7AAC7AA85D81}
.imagebase 0x00400000
.file alignment 0x00000200
.stackreserve 0x00100000
.subsystem 0x0003       // WINDOWS_CUI
.corflags 0x00000001    //  ILONLY


// =============== CLASS MEMBERS DECLARATION ===================

.class public auto ansi sealed Sample.Colour
       extends [mscorlib]System.Enum
{
  .field public specialname rtspecialname int32 value__
  .field public static literal valuetype Sample.Colour Red = int32(0x00000000)
  .field public static literal valuetype Sample.Colour Green = int32(0x00000005)
  .field public static literal valuetype Sample.Colour Blue = int32(0x00000006)
} // end of class Sample.Colour

.class interface public abstract auto ansi Sample.IShape
{
  .method public hidebysig newslot specialname abstract virtual 
          instance float64  get_Area() cil managed
  {
  } // end of method IShape::get_Area

  .method public hidebysig newslot abstract virtual 
          instance string  Describe() cil managed
  {
  } // end of method IShape::Describe

  .property instance float64 Area()
  {
    .get instance float64 Sample.IShape::get_Area()
  } // end of property IShape::Area
} // end of class Sample.IShape

.class public auto ansi beforefieldinit Sample.Circle
       extends [mscorlib]System.Object
       implements Sample.IShape
{
  .field public static literal float64 Pi = float64(3.14159)
  .field private initonly float64 radius
  .method public hidebysig specialname rtspecialname 
          instance void  .ctor(float64 radius) cil managed
  {
    // Code size       14 (0xe)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ldarg.0
    IL_0007:  ldarg.1
    IL_0008:  stfld      float64 Sample.Circle::radius
    IL_000d:  ret
  } // end of method Circle::.ctor

  .method public hidebysig newslot specialname virtual final 
          instance float64  get_Area() cil managed
  {
    // Code size       24 (0x18)
    .maxstack  8
    IL_0000:  ldc.r8     3.14159
    IL_0009:  ldarg.0
    IL_000a:  ldfld      float64 Sample.Circle::radius
    IL_000f:  mul
    IL_0010:  ldarg.0
    IL_0011:  ldfld      float64 Sample.Circle::radius
    IL_0016:  mul
    IL_0017:  ret
  } // end of method Circle::get_Area

  .method public hidebysig newslot virtual final 
          instance string  Describe() cil managed
  {
    // Code size       22 (0x16)
    .maxstack  8
    IL_0000:  ldstr      "circle of radius "
    IL_0005:  ldarg.0
    IL_0006:  ldfld      float64 Sample.Circle::radius
    IL_000b:  box        [mscorlib]System.Double
    IL_0010:  call       string [mscorlib]System.String::Concat(object,
                                                                object)
    IL_0015:  ret
  } // end of method Circle::Describe

  .property instance float64 Area()
  {
    .get instance float64 Sample.Circle::get_Area()
  } // end of property Circle::Area
} // end of class Sample.Circle

.class public auto ansi sealed Sample.Registry
       extends [mscorlib]System.Object
{
  .class auto ansi nested public beforefieldinit Entry
         extends [mscorlib]System.Object
  {
    .field public string Key
    .field public valuetype Sample.Colour Colour
    .method public hidebysig specialname rtspecialname 
            instance void  .ctor() cil managed
    {
      // Code size       14 (0xe)
      .maxstack  8
      IL_0000:  ldarg.0
      IL_0001:  ldc.i4.6
      IL_0002:  stfld      valuetype Sample.Colour Sample.Registry/Entry::Colour
      IL_0007:  ldarg.0
      IL_0008:  call       instance void [mscorlib]System.Object::.ctor()
      IL_000d:  ret
    } // end of method Entry::.ctor

    .method public hidebysig virtual instance string 
            ToString() cil managed
    {
      // Code size       72 (0x48)
      .maxstack  4
      IL_0000:  ldc.i4.6
      IL_0001:  newarr     [mscorlib]System.Object
      IL_0006:  dup
      IL_0007:  ldc.i4.0
      IL_0008:  ldarg.0
      IL_0009:  ldfld      string Sample.Registry/Entry::Key
      IL_000e:  stelem.ref
      IL_000f:  dup
      IL_0010:  ldc.i4.1
      IL_0011:  ldstr      "="
      IL_0016:  stelem.ref
      IL_0017:  dup
      IL_0018:  ldc.i4.2
      IL_0019:  ldarg.0
      IL_001a:  ldfld      valuetype Sample.Colour Sample.Registry/Entry::Colour
      IL_001f:  box        Sample.Colour
      IL_0024:  stelem.ref
      IL_0025:  dup
      IL_0026:  ldc.i4.3
      IL_0027:  ldstr      " ("
      IL_002c:  stelem.ref
      IL_002d:  dup
      IL_002e:  ldc.i4.4
      IL_002f:  ldsfld     int32 Sample.Registry::created
      IL_0034:  box        [mscorlib]System.Int32
      IL_0039:  stelem.ref
      IL_003a:  dup
      IL_003b:  ldc.i4.5
      IL_003c:  ldstr      ")"
      IL_0041:  stelem.ref
      IL_0042:  call       string [mscorlib]System.String::Concat(object[])
      IL_0047:  ret
    } // end of method Entry::ToString

  } // end of class Entry

  .field private static initonly [mscorlib]System.Collections.Generic.Dictionary`2<string,int32> counts
  .field private static int32 created
  .field public static string Label
  .field private int32 '<Total>k__BackingField'
  .custom instance void [mscorlib]System.Runtime.CompilerServices.CompilerGeneratedAttribute::.ctor() = ( 01 00 00 00 ) 
  .custom instance void [mscorlib]System.Diagnostics.DebuggerBrowsableAttribute::.ctor([mscorlib]System.Diagnostics.DebuggerBrowsableState) = ( 01 00 00 00 00 00 00 00 ) 
  .method private hidebysig specialname rtspecialname static 
          void  .cctor() cil managed
  {
    // Code size       33 (0x21)
    .maxstack  8
    IL_0000:  ldc.i4.0
    IL_0001:  stsfld     int32 Sample.Registry::created
    IL_0006:  ldstr      "registry"
    IL_000b:  stsfld     string Sample.Registry::Label
    IL_0010:  newobj     instance void [mscorlib]System.Collections.Generic.Dictionary`2<string,int32>::.ctor()
    IL_0015:  stsfld     [mscorlib]System.Collections.Generic.Dictionary`2<string,int32> Sample.Registry::counts
    IL_001a:  ldc.i4.1
    IL_001b:  stsfld     int32 Sample.Registry::created
    IL_0020:  ret
  } // end of method Registry::.cctor

  .method public hidebysig specialname rtspecialname 
          instance void  .ctor() cil managed
  {
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  call       instance void [mscorlib]System.Object::.ctor()
    IL_0006:  ret
  } // end of method Registry::.ctor

  .method public hidebysig specialname instance int32 
          get_Total() cil managed
  {
    .custom instance void [mscorlib]System.Runtime.CompilerServices.CompilerGeneratedAttribute::.ctor() = ( 01 00 00 00 ) 
    // Code size       7 (0x7)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldfld      int32 Sample.Registry::'<Total>k__BackingField'
    IL_0006:  ret
  } // end of method Registry::get_Total

  .method private hidebysig specialname instance void 
          set_Total(int32 'value') cil managed
  {
    .custom instance void [mscorlib]System.Runtime.CompilerServices.CompilerGeneratedAttribute::.ctor() = ( 01 00 00 00 ) 
    // Code size       8 (0x8)
    .maxstack  8
    IL_0000:  ldarg.0
    IL_0001:  ldarg.1
    IL_0002:  stfld      int32 Sample.Registry::'<Total>k__BackingField'
    IL_0007:  ret
  } // end of method Registry::set_Total

  .method public hidebysig instance void 
          Add(string key) cil managed
  {
    // Code size       43 (0x2b)
    .maxstack  4
    .locals init (int32 V_0)
    IL_0000:  ldsfld     [mscorlib]System.Collections.Generic.Dictionary`2<string,int32> Sample.Registry::counts
    IL_0005:  ldarg.1
    IL_0006:  ldloca.s   V_0
    IL_0008:  callvirt   instance bool [mscorlib]System.Collections.Generic.Dictionary`2<string,int32>::TryGetValue(!0,
                                                                                                                    !1&)
    IL_000d:  pop
    IL_000e:  ldsfld     [mscorlib]System.Collections.Generic.Dictionary`2<string,int32> Sample.Registry::counts
    IL_0013:  ldarg.1
    IL_0014:  ldloc.0
    IL_0015:  ldc.i4.1
    IL_0016:  add
    IL_0017:  callvirt   instance void [mscorlib]System.Collections.Generic.Dictionary`2<string,int32>::set_Item(!0,
                                                                                                                 !1)
    IL_001c:  ldarg.0
    IL_001d:  dup
    IL_001e:  call       instance int32 Sample.Registry::get_Total()
    IL_0023:  ldc.i4.1
    IL_0024:  add
    IL_0025:  call       instance void Sample.Registry::set_Total(int32)
    IL_002a:  ret
  } // end of method Registry::Add

  .method public hidebysig static !!T  First<T>([mscorlib]System.Collections.Generic.IList`1<!!T> items,
                                                !!T fallback) cil managed
  {
    // Code size       23 (0x17)
    .maxstack  2
    .locals init (!!T V_0)
    .try
    {
      IL_0000:  ldarg.0
      IL_0001:  ldc.i4.0
      IL_0002:  callvirt   instance !0 [mscorlib]System.Collections.Generic.IList`1<!!T>::get_Item(int32)
      IL_0007:  stloc.0
      IL_0008:  leave      IL_0015

    }  // end .try
    catch [mscorlib]System.ArgumentOutOfRangeException 
    {
      IL_000d:  pop
      IL_000e:  ldarg.1
      IL_000f:  stloc.0
      IL_0010:  leave      IL_0015

    }  // end handler
    IL_0015:  ldloc.0
    IL_0016:  ret
  } // end of method Registry::First

  .property instance int32 Total()
  {
    .get instance int32 Sample.Registry::get_Total()
    .set instance void Sample.Registry::set_Total(int32)
  } // end of property Registry::Total
} // end of class Sample.Registry

.class public abstract auto ansi sealed beforefieldinit Sample.Program
       extends [mscorlib]System.Object
{
  .method public hidebysig static int32  Main(string[] args) cil managed
  {
    .entrypoint
    // Code size       170 (0xaa)
    .maxstack  4
    .locals init (class Sample.IShape V_0,
             class Sample.Registry V_1,
             class Sample.Registry/Entry V_2,
             float64 V_3)
    IL_0000:  ldc.r8     2
    IL_0009:  newobj     instance void Sample.Circle::.ctor(float64)
    IL_000e:  stloc.0
    IL_000f:  newobj     instance void Sample.Registry::.ctor()
    IL_0014:  stloc.1
    IL_0015:  ldloc.1
    IL_0016:  ldstr      "a"
    IL_001b:  callvirt   instance void Sample.Registry::Add(string)
    IL_0020:  ldloc.1
    IL_0021:  ldstr      "a"
    IL_0026:  callvirt   instance void Sample.Registry::Add(string)
    IL_002b:  newobj     instance void Sample.Registry/Entry::.ctor()
    IL_0030:  stloc.2
    IL_0031:  ldloc.2
    IL_0032:  newobj     instance void [mscorlib]System.Collections.Generic.List`1<string>::.ctor()
    IL_0037:  ldstr      "none"
    IL_003c:  call       !!0 Sample.Registry::First<string>([mscorlib]System.Collections.Generic.IList`1<!!0>,
                                                            !!0)
    IL_0041:  stfld      string Sample.Registry/Entry::Key
    IL_0046:  ldloc.0
    IL_0047:  callvirt   instance string Sample.IShape::Describe()
    IL_004c:  ldstr      " "
    IL_0051:  ldloc.0
    IL_0052:  callvirt   instance float64 Sample.IShape::get_Area()
    IL_0057:  stloc.3
    IL_0058:  ldloca.s   V_3
    IL_005a:  ldstr      "F2"
    IL_005f:  call       instance string [mscorlib]System.Double::ToString(string)
    IL_0064:  call       string [mscorlib]System.String::Concat(string,
                                                                string,
                                                                string)
    IL_0069:  call       void [mscorlib]System.Console::WriteLine(string)
    IL_006e:  ldc.i4.5
    IL_006f:  newarr     [mscorlib]System.Object
    IL_0074:  dup
    IL_0075:  ldc.i4.0
    IL_0076:  ldloc.2
    IL_0077:  stelem.ref
    IL_0078:  dup
    IL_0079:  ldc.i4.1
    IL_007a:  ldstr      " "
    IL_007f:  stelem.ref
    IL_0080:  dup
    IL_0081:  ldc.i4.2
    IL_0082:  ldloc.1
    IL_0083:  callvirt   instance int32 Sample.Registry::get_Total()
    IL_0088:  box        [mscorlib]System.Int32
    IL_008d:  stelem.ref
    IL_008e:  dup
    IL_008f:  ldc.i4.3
    IL_0090:  ldstr      " "
    IL_0095:  stelem.ref
    IL_0096:  dup
    IL_0097:  ldc.i4.4
    IL_0098:  ldsfld     string Sample.Registry::Label
    IL_009d:  stelem.ref
    IL_009e:  call       string [mscorlib]System.String::Concat(object[])
    IL_00a3:  call       void [mscorlib]System.Console::WriteLine(string)
    IL_00a8:  ldc.i4.0
    IL_00a9:  ret
  } // end of method Program::Main

} // end of class Sample.Program


// =============================================================

// *********** DISASSEMBLY COMPLETE ***********************
