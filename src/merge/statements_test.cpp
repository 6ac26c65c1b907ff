#include "merge/statements.h"

#include <gtest/gtest.h>

namespace {

// The statement numbers of a code's lines; empty when it cannot be cut.
std::vector<size_t> StatementsOf(const std::string& code) {
  auto lines = ReadCode(code);
  EXPECT_TRUE(lines.has_value());
  if (!lines) return {};
  return CutStatements(*lines).value_or(std::vector<size_t>{});
}

struct Case {
  const char* name;
  std::string code;
  std::vector<size_t> statements;  // empty: the stack cannot be followed
};

}  // namespace

TEST(CutStatements, FollowsTheStackFromEmptyToEmpty) {
  const Case cases[] = {
      {"a call with a return value, popped",
       "IL_0000:  ldc.i4.1\n"
       "IL_0001:  call       int32 X::F(int32)\n"
       "IL_0006:  pop\n"
       "IL_0007:  ret\n",
       {0, 0, 0, 1}},
      {"a call without one, an instance call with `this`, a vararg call's sentinel",
       "IL_0000:  ldc.i4.1\n"
       "IL_0001:  call       void X::P(int32)\n"
       "IL_0006:  ldarg.0\n"
       "IL_0007:  ldc.i4.1\n"
       "IL_0008:  ldc.i4.2\n"
       "IL_0009:  callvirt   instance void class [mscorlib]System.Collections.Generic.Dictionary`2<string,int32>::Add(!0,\n"
       "                                                                                                   !1)\n"
       "IL_000e:  ldc.i4.1\n"
       "IL_000f:  ldc.i4.2\n"
       "IL_0010:  call       vararg void X::V(int32, ..., int32)\n"
       "IL_0015:  ret\n",
       {0, 0, 1, 1, 1, 1, 2, 2, 2, 3}},
      {"a new object's method called on its dup: a statement of its own; a prefix starts none",
       "IL_0000:  ldc.i4.1\n"
       "IL_0001:  newobj     instance void X::.ctor(int32)\n"
       "IL_0006:  dup\n"
       "IL_0007:  call       instance void X::Init()\n"
       "IL_000c:  stsfld     class X X::s\n"
       "IL_0011:  volatile.\n"
       "IL_0013:  ldsfld     int32 X::f\n"
       "IL_0018:  pop\n"
       "IL_0019:  ret\n",
       {0, 0, 1, 1, 2, 3, 3, 3, 4}},
      {"a collection initialiser: each entry added to the new object its own statement",
       "IL_0000:  newobj     instance void class [mscorlib]System.Collections.Generic.List`1<string>::.ctor()\n"
       "IL_0005:  dup\n"
       "IL_0006:  ldstr      \"sword\"\n"
       "IL_000b:  callvirt   instance void class [mscorlib]System.Collections.Generic.List`1<string>::Add(!0)\n"
       "IL_0010:  dup\n"
       "IL_0011:  ldstr      \"bow\"\n"
       "IL_0016:  callvirt   instance void class [mscorlib]System.Collections.Generic.List`1<string>::Add(!0)\n"
       "IL_001b:  stsfld     class [mscorlib]System.Collections.Generic.List`1<string> X::items\n"
       "IL_0020:  ret\n",
       {0, 1, 1, 1, 2, 2, 2, 3, 4}},
      {"a value stored twice (a = b = 5) stays one statement",
       "IL_0000:  ldc.i4.5\n"
       "IL_0001:  dup\n"
       "IL_0002:  stloc.1\n"
       "IL_0003:  stloc.0\n"
       "IL_0004:  ret\n",
       {0, 0, 0, 0, 1}},
      {"a conditional expression whose arms meet with a value on the stack: one statement, its condition too",
       "IL_0000:  ldarg.0\n"
       "IL_0001:  ldc.i4.2\n"
       "IL_0002:  ble        IL_000d\n"
       "\n"
       "IL_0007:  ldarg.0\n"
       "IL_0008:  br         IL_000f\n"
       "\n"
       "IL_000d:  ldarg.0\n"
       "IL_000e:  neg\n"
       "IL_000f:  ret\n",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a switch, its targets statements of their own",
       "IL_0000:  ldarg.0\n"
       "IL_0001:  switch     ( \n"
       "                      IL_0010,\n"
       "                      IL_0012)\n"
       "IL_000e:  br.s       IL_0014\n"
       "\n"
       "IL_0010:  ldc.i4.1\n"
       "IL_0011:  ret\n"
       "\n"
       "IL_0012:  ldc.i4.2\n"
       "IL_0013:  ret\n"
       "\n"
       "IL_0014:  ldc.i4.0\n"
       "IL_0015:  ret\n",
       {0, 0, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7}},
      {"a handler's first statement takes the exception off the stack; a filter's handler too",
       ".try\n"
       "{\n"
       "  IL_0000:  call       void X::P()\n"
       "  IL_0005:  leave.s    IL_0012\n"
       "}  // end .try\n"
       "catch [mscorlib]System.Exception \n"
       "{\n"
       "  IL_0007:  callvirt   instance string [mscorlib]System.Exception::get_Message()\n"
       "  IL_000c:  pop\n"
       "  IL_000d:  leave.s    IL_0012\n"
       "}  // end handler\n"
       "IL_0012:  ret\n",
       {0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10}},
      {"a filter and its handler",
       ".try\n"
       "{\n"
       "  IL_0000:  leave.s    IL_000a\n"
       "}  // end .try\n"
       "filter\n"
       "{\n"
       "  IL_0002:  pop\n"
       "  IL_0003:  ldc.i4.1\n"
       "  IL_0004:  endfilter\n"
       "}  // end filter\n"
       "{  // handler\n"
       "  IL_0006:  pop\n"
       "  IL_0007:  leave.s    IL_000a\n"
       "}  // end handler\n"
       "IL_000a:  ret\n",
       {0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13}},
      {"an unknown instruction",
       "IL_0000:  frobnicate\n"
       "IL_0001:  ret\n",
       {}},
      {"a depth that differs on two ways into one instruction",
       "IL_0000:  ldarg.0\n"
       "IL_0001:  brtrue.s   IL_0004\n"
       "IL_0003:  ldc.i4.1\n"
       "IL_0004:  ret\n",
       {}},
      {"a stack that runs empty",
       "IL_0000:  add\n"
       "IL_0001:  ret\n",
       {}},
      {"a switch into the middle of a statement",
       "IL_0000:  ldarg.0\n"
       "IL_0001:  switch     ( \n"
       "                      IL_000a)\n"
       "IL_0007:  ldc.i4.1\n"
       "IL_0008:  br.s       IL_000b\n"
       "IL_000a:  ldc.i4.2\n"
       "IL_000b:  pop\n"
       "IL_000c:  ret\n",
       {}},
      {"an exception block entered with a value on the stack",
       "IL_0000:  ldc.i4.1\n"
       ".try\n"
       "{\n"
       "  IL_0001:  leave.s    IL_0005\n"
       "}  // end .try\n"
       "finally\n"
       "{\n"
       "  IL_0003:  endfinally\n"
       "}  // end handler\n"
       "IL_0005:  ret\n",
       {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(StatementsOf(each.code), each.statements);
  }
}
