#pragma once

#include <cstdint>
#include <string_view>

// What an instruction's operand is, as the listing writes it.
enum class Operand : uint8_t {
  None,
  Number,     // an integer or a float
  Argument,   // an argument's number or name
  Local,      // a local's number or name
  Token,      // a type, field or string token
  Method,     // a method reference: its signature gives what a call pops and pushes
  CallSite,   // calli's stand-alone signature, which names no method
  Branch,     // one label
  Switch,     // a list of labels
};

// Whether control goes on to the next instruction.
enum class Flow : uint8_t {
  Next,
  BlockEnd,  // never falls through: ret, br, throw, leave, rethrow, endfinally, ...
  Prefix,    // belongs to the instruction after it
};

// Stack counts that no table holds as a number.
constexpr int8_t kFromSignature = -1;  // a call's: its parameters (and `this`), its return value
constexpr int8_t kAllOfTheStack = -2;  // ret, leave and endfinally empty the stack

struct Opcode {
  std::string_view name;
  int8_t pops;
  int8_t pushes;
  Operand operand;
  Flow flow;
};

// The opcode of an instruction name as ILAsm spells it (aliases included), or
// null when there is none of that name.
const Opcode* FindOpcode(std::string_view name);
