#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "merge/code_lines.h"

// A method's `.locals` list as the body merge sees it.
struct Local {
  std::string entry;     // the declaration, its spacing made single ("int32 V_0")
  std::string identity;  // what the local is: the entry without a name that only numbers it ("V_3")
  std::string name;      // the name that the code uses for it
};

struct Locals {
  std::vector<Local> list;
  std::unordered_map<std::string, uint32_t> byName;
};

// The locals of a method body's directives; none without a `.locals` line.
Locals LocalsOf(std::string_view directives);

// When `side` is `original` with locals inserted among the original's (at
// the end or anywhere between them), the place in `side` of each of the
// original's; absent otherwise, and when equal locals leave a choice of
// which one is the new one.
std::optional<std::vector<uint32_t>> PlacesAmongInserted(const Locals& original, const Locals& side);

// The local that an instruction loads, stores or takes the address of
// (ldloc, stloc, ldloca: their short and numbered forms too, by number or by
// name).
struct LocalUse {
  enum Kind { Load, Store, Address } kind;
  uint32_t index;
};
std::optional<LocalUse> LocalUseOf(const CodeLine& line, const Locals& locals);

// The instruction (opcode and operand, without label and line end) that does
// what `use` does with the local at `index` of `locals`, in its shortest form.
std::string InstructionFor(LocalUse use, uint32_t index, const Locals& locals);
