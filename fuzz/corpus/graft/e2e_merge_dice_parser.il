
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
// MVID: {88B2CC92-B582-4C6C-907C-937ED1E25220}
.imagebase 0x00400000
.file alignment 0x00000200
.stackreserve 0x00100000
.subsystem 0x0003       // WINDOWS_CUI
.corflags 0x00000001    //  ILONLY


// =============== CLASS MEMBERS DECLARATION ===================

.class public auto ansi beforefieldinit DiceParser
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
  } // end of method DiceParser::.ctor

  .method public hidebysig static int32  Parse(string text) cil managed
  {
    // Code size       253 (0xfd)
    .maxstack  4
    .locals init (int32 V_0,
             int32 V_1,
             int32 V_2,
             int32 V_3,
             int32 V_4,
             int32 V_5,
             int32 V_6,
             int32 V_7)
    IL_0000:  ldc.i4.1
    IL_0001:  stloc.0
    IL_0002:  ldc.i4.m1
    IL_0003:  stloc.1
    IL_0004:  ldc.i4.0
    IL_0005:  stloc.2
    IL_0006:  br         IL_0024

    IL_000b:  ldarg.0
    IL_000c:  ldloc.2
    IL_000d:  callvirt   instance char [mscorlib]System.String::get_Chars(int32)
    IL_0012:  ldc.i4.s   42
    IL_0014:  bne.un     IL_0020

    IL_0019:  ldloc.2
    IL_001a:  stloc.1
    IL_001b:  br         IL_0030

    IL_0020:  ldloc.2
    IL_0021:  ldc.i4.1
    IL_0022:  add
    IL_0023:  stloc.2
    IL_0024:  ldloc.2
    IL_0025:  ldarg.0
    IL_0026:  callvirt   instance int32 [mscorlib]System.String::get_Length()
    IL_002b:  blt        IL_000b

    IL_0030:  ldloc.1
    IL_0031:  ldc.i4.0
    IL_0032:  blt        IL_0050

    IL_0037:  ldarg.0
    IL_0038:  ldc.i4.0
    IL_0039:  ldloc.1
    IL_003a:  callvirt   instance string [mscorlib]System.String::Substring(int32,
                                                                            int32)
    IL_003f:  call       int32 [mscorlib]System.Int32::Parse(string)
    IL_0044:  stloc.0
    IL_0045:  ldarg.0
    IL_0046:  ldloc.1
    IL_0047:  ldc.i4.1
    IL_0048:  add
    IL_0049:  callvirt   instance string [mscorlib]System.String::Substring(int32)
    IL_004e:  starg.s    text
    IL_0050:  ldarg.0
    IL_0051:  ldc.i4.s   100
    IL_0053:  callvirt   instance int32 [mscorlib]System.String::IndexOf(char)
    IL_0058:  stloc.3
    IL_0059:  ldloc.3
    IL_005a:  ldc.i4.0
    IL_005b:  bge        IL_0071

    IL_0060:  ldstr      "no dice in "
    IL_0065:  ldarg.0
    IL_0066:  call       string [mscorlib]System.String::Concat(string,
                                                                string)
    IL_006b:  newobj     instance void [mscorlib]System.FormatException::.ctor(string)
    IL_0070:  throw

    IL_0071:  ldarg.0
    IL_0072:  ldc.i4.0
    IL_0073:  ldloc.3
    IL_0074:  callvirt   instance string [mscorlib]System.String::Substring(int32,
                                                                            int32)
    IL_0079:  call       int32 [mscorlib]System.Int32::Parse(string)
    IL_007e:  stloc.s    V_4
    IL_0080:  ldarg.0
    IL_0081:  ldc.i4.s   43
    IL_0083:  callvirt   instance int32 [mscorlib]System.String::IndexOf(char)
    IL_0088:  stloc.s    V_5
    IL_008a:  ldc.i4.0
    IL_008b:  stloc.s    V_7
    IL_008d:  ldloc.s    V_5
    IL_008f:  ldc.i4.0
    IL_0090:  blt        IL_00c1

    IL_0095:  ldarg.0
    IL_0096:  ldloc.3
    IL_0097:  ldc.i4.1
    IL_0098:  add
    IL_0099:  ldloc.s    V_5
    IL_009b:  ldloc.3
    IL_009c:  sub
    IL_009d:  ldc.i4.1
    IL_009e:  sub
    IL_009f:  callvirt   instance string [mscorlib]System.String::Substring(int32,
                                                                            int32)
    IL_00a4:  call       int32 [mscorlib]System.Int32::Parse(string)
    IL_00a9:  stloc.s    V_6
    IL_00ab:  ldarg.0
    IL_00ac:  ldloc.s    V_5
    IL_00ae:  ldc.i4.1
    IL_00af:  add
    IL_00b0:  callvirt   instance string [mscorlib]System.String::Substring(int32)
    IL_00b5:  call       int32 [mscorlib]System.Int32::Parse(string)
    IL_00ba:  stloc.s    V_7
    IL_00bc:  br         IL_00d1

    IL_00c1:  ldarg.0
    IL_00c2:  ldloc.3
    IL_00c3:  ldc.i4.1
    IL_00c4:  add
    IL_00c5:  callvirt   instance string [mscorlib]System.String::Substring(int32)
    IL_00ca:  call       int32 [mscorlib]System.Int32::Parse(string)
    IL_00cf:  stloc.s    V_6
    IL_00d1:  ldloc.s    V_4
    IL_00d3:  ldc.i4.0
    IL_00d4:  ble        IL_00e1

    IL_00d9:  ldloc.s    V_6
    IL_00db:  ldc.i4.0
    IL_00dc:  bgt        IL_00f2

    IL_00e1:  ldstr      "empty dice in "
    IL_00e6:  ldarg.0
    IL_00e7:  call       string [mscorlib]System.String::Concat(string,
                                                                string)
    IL_00ec:  newobj     instance void [mscorlib]System.FormatException::.ctor(string)
    IL_00f1:  throw

    IL_00f2:  ldloc.0
    IL_00f3:  ldloc.s    V_4
    IL_00f5:  ldloc.s    V_6
    IL_00f7:  mul
    IL_00f8:  ldloc.s    V_7
    IL_00fa:  add
    IL_00fb:  mul
    IL_00fc:  ret
  } // end of method DiceParser::Parse

} // end of class DiceParser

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

  .method private hidebysig static void  Show(string dice) cil managed
  {
    // Code size       55 (0x37)
    .maxstack  3
    .try
    {
      IL_0000:  ldarg.0
      IL_0001:  ldstr      " up to "
      IL_0006:  ldarg.0
      IL_0007:  call       int32 DiceParser::Parse(string)
      IL_000c:  box        [mscorlib]System.Int32
      IL_0011:  call       string [mscorlib]System.String::Concat(object,
                                                                  object,
                                                                  object)
      IL_0016:  call       void [mscorlib]System.Console::WriteLine(string)
      IL_001b:  leave      IL_0036

    }  // end .try
    catch class [mscorlib]System.FormatException 
    {
      IL_0020:  pop
      IL_0021:  ldarg.0
      IL_0022:  ldstr      " is not a throw"
      IL_0027:  call       string [mscorlib]System.String::Concat(string,
                                                                  string)
      IL_002c:  call       void [mscorlib]System.Console::WriteLine(string)
      IL_0031:  leave      IL_0036

    }  // end handler
    IL_0036:  ret
  } // end of method Program::Show

  .method public hidebysig static void  Main() cil managed
  {
    .entrypoint
    // Code size       51 (0x33)
    .maxstack  8
    IL_0000:  ldstr      "2d6"
    IL_0005:  call       void Program::Show(string)
    IL_000a:  ldstr      "2d6+-1"
    IL_000f:  call       void Program::Show(string)
    IL_0014:  ldstr      "3*2d6+1"
    IL_0019:  call       void Program::Show(string)
    IL_001e:  ldstr      "3x2d6+1"
    IL_0023:  call       void Program::Show(string)
    IL_0028:  ldstr      "d4"
    IL_002d:  call       void Program::Show(string)
    IL_0032:  ret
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
// MVID: {6DA87AA7-C7C4-462E-A115-C3C2E1E4ABB8}
.imagebase 0x00400000
.file alignment 0x00000200
.stackreserve 0x00100000
.subsystem 0x0003       // WINDOWS_CUI
.corflags 0x00000001    //  ILONLY


// =============== CLASS MEMBERS DECLARATION ===================

.class public auto ansi beforefieldinit DiceParser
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
  } // end of method DiceParser::.ctor

  .method public hidebysig static int32  Parse(string text) cil managed
  {
    // Code size       267 (0x10b)
    .maxstack  4
    .locals init (int32 V_0,
             int32 V_1,
             int32 V_2,
             int32 V_3,
             int32 V_4,
             int32 V_5,
             int32 V_6,
             int32 V_7)
    IL_0000:  ldc.i4.1
    IL_0001:  stloc.0
    IL_0002:  ldc.i4.m1
    IL_0003:  stloc.1
    IL_0004:  ldc.i4.0
    IL_0005:  stloc.2
    IL_0006:  br         IL_0032

    IL_000b:  ldarg.0
    IL_000c:  ldloc.2
    IL_000d:  callvirt   instance char [mscorlib]System.String::get_Chars(int32)
    IL_0012:  ldc.i4.s   42
    IL_0014:  beq        IL_0027

    IL_0019:  ldarg.0
    IL_001a:  ldloc.2
    IL_001b:  callvirt   instance char [mscorlib]System.String::get_Chars(int32)
    IL_0020:  ldc.i4.s   120
    IL_0022:  bne.un     IL_002e

    IL_0027:  ldloc.2
    IL_0028:  stloc.1
    IL_0029:  br         IL_003e

    IL_002e:  ldloc.2
    IL_002f:  ldc.i4.1
    IL_0030:  add
    IL_0031:  stloc.2
    IL_0032:  ldloc.2
    IL_0033:  ldarg.0
    IL_0034:  callvirt   instance int32 [mscorlib]System.String::get_Length()
    IL_0039:  blt        IL_000b

    IL_003e:  ldloc.1
    IL_003f:  ldc.i4.0
    IL_0040:  blt        IL_005e

    IL_0045:  ldarg.0
    IL_0046:  ldc.i4.0
    IL_0047:  ldloc.1
    IL_0048:  callvirt   instance string [mscorlib]System.String::Substring(int32,
                                                                            int32)
    IL_004d:  call       int32 [mscorlib]System.Int32::Parse(string)
    IL_0052:  stloc.0
    IL_0053:  ldarg.0
    IL_0054:  ldloc.1
    IL_0055:  ldc.i4.1
    IL_0056:  add
    IL_0057:  callvirt   instance string [mscorlib]System.String::Substring(int32)
    IL_005c:  starg.s    text
    IL_005e:  ldarg.0
    IL_005f:  ldc.i4.s   100
    IL_0061:  callvirt   instance int32 [mscorlib]System.String::IndexOf(char)
    IL_0066:  stloc.3
    IL_0067:  ldloc.3
    IL_0068:  ldc.i4.0
    IL_0069:  bge        IL_007f

    IL_006e:  ldstr      "no dice in "
    IL_0073:  ldarg.0
    IL_0074:  call       string [mscorlib]System.String::Concat(string,
                                                                string)
    IL_0079:  newobj     instance void [mscorlib]System.FormatException::.ctor(string)
    IL_007e:  throw

    IL_007f:  ldarg.0
    IL_0080:  ldc.i4.0
    IL_0081:  ldloc.3
    IL_0082:  callvirt   instance string [mscorlib]System.String::Substring(int32,
                                                                            int32)
    IL_0087:  call       int32 [mscorlib]System.Int32::Parse(string)
    IL_008c:  stloc.s    V_4
    IL_008e:  ldarg.0
    IL_008f:  ldc.i4.s   43
    IL_0091:  callvirt   instance int32 [mscorlib]System.String::IndexOf(char)
    IL_0096:  stloc.s    V_5
    IL_0098:  ldc.i4.0
    IL_0099:  stloc.s    V_7
    IL_009b:  ldloc.s    V_5
    IL_009d:  ldc.i4.0
    IL_009e:  blt        IL_00cf

    IL_00a3:  ldarg.0
    IL_00a4:  ldloc.3
    IL_00a5:  ldc.i4.1
    IL_00a6:  add
    IL_00a7:  ldloc.s    V_5
    IL_00a9:  ldloc.3
    IL_00aa:  sub
    IL_00ab:  ldc.i4.1
    IL_00ac:  sub
    IL_00ad:  callvirt   instance string [mscorlib]System.String::Substring(int32,
                                                                            int32)
    IL_00b2:  call       int32 [mscorlib]System.Int32::Parse(string)
    IL_00b7:  stloc.s    V_6
    IL_00b9:  ldarg.0
    IL_00ba:  ldloc.s    V_5
    IL_00bc:  ldc.i4.1
    IL_00bd:  add
    IL_00be:  callvirt   instance string [mscorlib]System.String::Substring(int32)
    IL_00c3:  call       int32 [mscorlib]System.Int32::Parse(string)
    IL_00c8:  stloc.s    V_7
    IL_00ca:  br         IL_00df

    IL_00cf:  ldarg.0
    IL_00d0:  ldloc.3
    IL_00d1:  ldc.i4.1
    IL_00d2:  add
    IL_00d3:  callvirt   instance string [mscorlib]System.String::Substring(int32)
    IL_00d8:  call       int32 [mscorlib]System.Int32::Parse(string)
    IL_00dd:  stloc.s    V_6
    IL_00df:  ldloc.s    V_4
    IL_00e1:  ldc.i4.0
    IL_00e2:  ble        IL_00ef

    IL_00e7:  ldloc.s    V_6
    IL_00e9:  ldc.i4.0
    IL_00ea:  bgt        IL_0100

    IL_00ef:  ldstr      "empty dice in "
    IL_00f4:  ldarg.0
    IL_00f5:  call       string [mscorlib]System.String::Concat(string,
                                                                string)
    IL_00fa:  newobj     instance void [mscorlib]System.FormatException::.ctor(string)
    IL_00ff:  throw

    IL_0100:  ldloc.0
    IL_0101:  ldloc.s    V_4
    IL_0103:  ldloc.s    V_6
    IL_0105:  mul
    IL_0106:  ldloc.s    V_7
    IL_0108:  add
    IL_0109:  mul
    IL_010a:  ret
  } // end of method DiceParser::Parse

} // end of class DiceParser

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

  .method private hidebysig static void  Show(string dice) cil managed
  {
    // Code size       55 (0x37)
    .maxstack  3
    .try
    {
      IL_0000:  ldarg.0
      IL_0001:  ldstr      " up to "
      IL_0006:  ldarg.0
      IL_0007:  call       int32 DiceParser::Parse(string)
      IL_000c:  box        [mscorlib]System.Int32
      IL_0011:  call       string [mscorlib]System.String::Concat(object,
                                                                  object,
                                                                  object)
      IL_0016:  call       void [mscorlib]System.Console::WriteLine(string)
      IL_001b:  leave      IL_0036

    }  // end .try
    catch class [mscorlib]System.FormatException 
    {
      IL_0020:  pop
      IL_0021:  ldarg.0
      IL_0022:  ldstr      " is not a throw"
      IL_0027:  call       string [mscorlib]System.String::Concat(string,
                                                                  string)
      IL_002c:  call       void [mscorlib]System.Console::WriteLine(string)
      IL_0031:  leave      IL_0036

    }  // end handler
    IL_0036:  ret
  } // end of method Program::Show

  .method public hidebysig static void  Main() cil managed
  {
    .entrypoint
    // Code size       51 (0x33)
    .maxstack  8
    IL_0000:  ldstr      "2d6"
    IL_0005:  call       void Program::Show(string)
    IL_000a:  ldstr      "2d6+-1"
    IL_000f:  call       void Program::Show(string)
    IL_0014:  ldstr      "3*2d6+1"
    IL_0019:  call       void Program::Show(string)
    IL_001e:  ldstr      "3x2d6+1"
    IL_0023:  call       void Program::Show(string)
    IL_0028:  ldstr      "d4"
    IL_002d:  call       void Program::Show(string)
    IL_0032:  ret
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
// MVID: {94A3496C-CF77-4FB2-9FA2-4D7F48A2358E}
.imagebase 0x00400000
.file alignment 0x00000200
.stackreserve 0x00100000
.subsystem 0x0003       // WINDOWS_CUI
.corflags 0x00000001    //  ILONLY


// =============== CLASS MEMBERS DECLARATION ===================

.class public auto ansi beforefieldinit DiceParser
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
  } // end of method DiceParser::.ctor

  .method private hidebysig static int32 
          Number(string digits) cil managed
  {
    // Code size       38 (0x26)
    .maxstack  2
    .locals init (int32 V_0)
    IL_0000:  ldarg.0
    IL_0001:  call       [mscorlib]System.Globalization.CultureInfo [mscorlib]System.Globalization.CultureInfo::get_InvariantCulture()
    IL_0006:  call       int32 [mscorlib]System.Int32::Parse(string,
                                                             [mscorlib]System.IFormatProvider)
    IL_000b:  stloc.0
    IL_000c:  ldloc.0
    IL_000d:  ldc.i4.0
    IL_000e:  bge        IL_0024

    IL_0013:  ldstr      "negative number "
    IL_0018:  ldarg.0
    IL_0019:  call       string [mscorlib]System.String::Concat(string,
                                                                string)
    IL_001e:  newobj     instance void [mscorlib]System.FormatException::.ctor(string)
    IL_0023:  throw

    IL_0024:  ldloc.0
    IL_0025:  ret
  } // end of method DiceParser::Number

  .method public hidebysig static int32  Parse(string text) cil managed
  {
    // Code size       253 (0xfd)
    .maxstack  4
    .locals init (int32 V_0,
             int32 V_1,
             int32 V_2,
             int32 V_3,
             int32 V_4,
             int32 V_5,
             int32 V_6,
             int32 V_7)
    IL_0000:  ldc.i4.1
    IL_0001:  stloc.0
    IL_0002:  ldc.i4.m1
    IL_0003:  stloc.1
    IL_0004:  ldc.i4.0
    IL_0005:  stloc.2
    IL_0006:  br         IL_0024

    IL_000b:  ldarg.0
    IL_000c:  ldloc.2
    IL_000d:  callvirt   instance char [mscorlib]System.String::get_Chars(int32)
    IL_0012:  ldc.i4.s   42
    IL_0014:  bne.un     IL_0020

    IL_0019:  ldloc.2
    IL_001a:  stloc.1
    IL_001b:  br         IL_0030

    IL_0020:  ldloc.2
    IL_0021:  ldc.i4.1
    IL_0022:  add
    IL_0023:  stloc.2
    IL_0024:  ldloc.2
    IL_0025:  ldarg.0
    IL_0026:  callvirt   instance int32 [mscorlib]System.String::get_Length()
    IL_002b:  blt        IL_000b

    IL_0030:  ldloc.1
    IL_0031:  ldc.i4.0
    IL_0032:  blt        IL_0050

    IL_0037:  ldarg.0
    IL_0038:  ldc.i4.0
    IL_0039:  ldloc.1
    IL_003a:  callvirt   instance string [mscorlib]System.String::Substring(int32,
                                                                            int32)
    IL_003f:  call       int32 DiceParser::Number(string)
    IL_0044:  stloc.0
    IL_0045:  ldarg.0
    IL_0046:  ldloc.1
    IL_0047:  ldc.i4.1
    IL_0048:  add
    IL_0049:  callvirt   instance string [mscorlib]System.String::Substring(int32)
    IL_004e:  starg.s    text
    IL_0050:  ldarg.0
    IL_0051:  ldc.i4.s   100
    IL_0053:  callvirt   instance int32 [mscorlib]System.String::IndexOf(char)
    IL_0058:  stloc.3
    IL_0059:  ldloc.3
    IL_005a:  ldc.i4.0
    IL_005b:  bge        IL_0071

    IL_0060:  ldstr      "no dice in "
    IL_0065:  ldarg.0
    IL_0066:  call       string [mscorlib]System.String::Concat(string,
                                                                string)
    IL_006b:  newobj     instance void [mscorlib]System.FormatException::.ctor(string)
    IL_0070:  throw

    IL_0071:  ldarg.0
    IL_0072:  ldc.i4.0
    IL_0073:  ldloc.3
    IL_0074:  callvirt   instance string [mscorlib]System.String::Substring(int32,
                                                                            int32)
    IL_0079:  call       int32 DiceParser::Number(string)
    IL_007e:  stloc.s    V_4
    IL_0080:  ldarg.0
    IL_0081:  ldc.i4.s   43
    IL_0083:  callvirt   instance int32 [mscorlib]System.String::IndexOf(char)
    IL_0088:  stloc.s    V_5
    IL_008a:  ldc.i4.0
    IL_008b:  stloc.s    V_7
    IL_008d:  ldloc.s    V_5
    IL_008f:  ldc.i4.0
    IL_0090:  blt        IL_00c1

    IL_0095:  ldarg.0
    IL_0096:  ldloc.3
    IL_0097:  ldc.i4.1
    IL_0098:  add
    IL_0099:  ldloc.s    V_5
    IL_009b:  ldloc.3
    IL_009c:  sub
    IL_009d:  ldc.i4.1
    IL_009e:  sub
    IL_009f:  callvirt   instance string [mscorlib]System.String::Substring(int32,
                                                                            int32)
    IL_00a4:  call       int32 DiceParser::Number(string)
    IL_00a9:  stloc.s    V_6
    IL_00ab:  ldarg.0
    IL_00ac:  ldloc.s    V_5
    IL_00ae:  ldc.i4.1
    IL_00af:  add
    IL_00b0:  callvirt   instance string [mscorlib]System.String::Substring(int32)
    IL_00b5:  call       int32 DiceParser::Number(string)
    IL_00ba:  stloc.s    V_7
    IL_00bc:  br         IL_00d1

    IL_00c1:  ldarg.0
    IL_00c2:  ldloc.3
    IL_00c3:  ldc.i4.1
    IL_00c4:  add
    IL_00c5:  callvirt   instance string [mscorlib]System.String::Substring(int32)
    IL_00ca:  call       int32 DiceParser::Number(string)
    IL_00cf:  stloc.s    V_6
    IL_00d1:  ldloc.s    V_4
    IL_00d3:  ldc.i4.0
    IL_00d4:  ble        IL_00e1

    IL_00d9:  ldloc.s    V_6
    IL_00db:  ldc.i4.0
    IL_00dc:  bgt        IL_00f2

    IL_00e1:  ldstr      "empty dice in "
    IL_00e6:  ldarg.0
    IL_00e7:  call       string [mscorlib]System.String::Concat(string,
                                                                string)
    IL_00ec:  newobj     instance void [mscorlib]System.FormatException::.ctor(string)
    IL_00f1:  throw

    IL_00f2:  ldloc.0
    IL_00f3:  ldloc.s    V_4
    IL_00f5:  ldloc.s    V_6
    IL_00f7:  mul
    IL_00f8:  ldloc.s    V_7
    IL_00fa:  add
    IL_00fb:  mul
    IL_00fc:  ret
  } // end of method DiceParser::Parse

} // end of class DiceParser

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

  .method private hidebysig static void  Show(string dice) cil managed
  {
    // Code size       55 (0x37)
    .maxstack  3
    .try
    {
      IL_0000:  ldarg.0
      IL_0001:  ldstr      " up to "
      IL_0006:  ldarg.0
      IL_0007:  call       int32 DiceParser::Parse(string)
      IL_000c:  box        [mscorlib]System.Int32
      IL_0011:  call       string [mscorlib]System.String::Concat(object,
                                                                  object,
                                                                  object)
      IL_0016:  call       void [mscorlib]System.Console::WriteLine(string)
      IL_001b:  leave      IL_0036

    }  // end .try
    catch class [mscorlib]System.FormatException 
    {
      IL_0020:  pop
      IL_0021:  ldarg.0
      IL_0022:  ldstr      " is not a throw"
      IL_0027:  call       string [mscorlib]System.String::Concat(string,
                                                                  string)
      IL_002c:  call       void [mscorlib]System.Console::WriteLine(string)
      IL_0031:  leave      IL_0036

    }  // end handler
    IL_0036:  ret
  } // end of method Program::Show

  .method public hidebysig static void  Main() cil managed
  {
    .entrypoint
    // Code size       51 (0x33)
    .maxstack  8
    IL_0000:  ldstr      "2d6"
    IL_0005:  call       void Program::Show(string)
    IL_000a:  ldstr      "2d6+-1"
    IL_000f:  call       void Program::Show(string)
    IL_0014:  ldstr      "3*2d6+1"
    IL_0019:  call       void Program::Show(string)
    IL_001e:  ldstr      "3x2d6+1"
    IL_0023:  call       void Program::Show(string)
    IL_0028:  ldstr      "d4"
    IL_002d:  call       void Program::Show(string)
    IL_0032:  ret
  } // end of method Program::Main

} // end of class Program


// =============================================================

// *********** DISASSEMBLY COMPLETE ***********************
