"""Synthetic listings in the disassembler's layout, for the growth series.

- classes(n): n top-level classes, each with two fields, a constructor, a
  property with its getter and one or two methods.
- members(n): one class with n members, three methods to one field.
- deep(levels): a chain of classes nested `levels` deep, each level with a
  field and two methods before its nested class and one method after it.
"""

import random

from mutate import method_lines, instr

HEADER = [
    "",
    "// Metadata version: v4.0.30319",
    ".assembly extern mscorlib",
    "{",
    "  .publickeytoken = (B7 7A 5C 56 19 34 E0 89 )                         // .z\\V.4..",
    "  .ver 4:0:0:0",
    "}",
    ".assembly Synth",
    "{",
    "  .hash algorithm 0x00008004",
    "  .ver 1:0:0:0",
    "}",
    ".module Synth.dll",
    "// MVID: {00000000-0000-0000-0000-000000000000}",
    ".imagebase 0x00400000",
    ".file alignment 0x00000200",
    ".stackreserve 0x00100000",
    ".subsystem 0x0003       // WINDOWS_CUI",
    ".corflags 0x00000001    //  ILONLY",
    "",
    "",
    "// =============== CLASS MEMBERS DECLARATION ===================",
    "",
]

FOOTER = [
    "// =============================================================",
    "",
    "",
    "// *********** DISASSEMBLY COMPLETE ***********************",
]


def _ctor(ind, owner):
    return [
        f"{ind}.method public hidebysig specialname rtspecialname ",
        f"{ind}        instance void  .ctor() cil managed",
        f"{ind}{{",
        f"{ind}  // Code size       7 (0x7)",
        f"{ind}  .maxstack  8",
        f"{ind}  IL_0000:  ldarg.0",
        f"{ind}  IL_0001:  call       instance void [mscorlib]System.Object::.ctor()",
        f"{ind}  IL_0006:  ret",
        f"{ind}}} // end of method {owner}::.ctor",
    ]


def _getter(rng, ind, owner, prop):
    return method_lines(rng, ind, owner, f"get_{prop}", rng.randint(2, 6))


def _property(ind, owner, prop):
    return [
        f"{ind}.property instance int32 {prop}()",
        f"{ind}{{",
        f"{ind}  .get instance int32 {owner}::get_{prop}(int32, string)",
        f"{ind}}} // end of property {owner}::{prop}",
    ]


def _class_head(ind, attrs, name):
    return [f"{ind}.class {attrs} {name}",
            f"{ind}       extends [mscorlib]System.Object",
            f"{ind}{{"]


def classes(n, seed=1):
    rng = random.Random(seed)
    out = list(HEADER)
    for i in range(n):
        name = f"Synth.Area{i % 97}.Part{i % 13}.Type{i}"
        short = f"Type{i}"
        out += _class_head("", "public auto ansi beforefieldinit", name)
        out.append(f"  .field private int32 count{i}")
        out.append(f"  .field private class [mscorlib]System.String label")
        out += _ctor("  ", short)
        out.append("")
        out += _getter(rng, "  ", short, "Count")
        out.append("")
        for j in range(rng.randint(1, 2)):
            out += method_lines(rng, "  ", short, f"Step{j}", rng.randint(3, 10), j == 0)
            out.append("")
        out += _property("  ", short, "Count")
        out.append(f"}} // end of class {name}")
        out.append("")
    return out + FOOTER


def members(n, seed=2):
    rng = random.Random(seed)
    out = list(HEADER)
    name = "Synth.Huge.Everything"
    out += _class_head("", "public auto ansi beforefieldinit", name)
    out += _ctor("  ", "Everything")
    out.append("")
    made = 1
    i = 0
    while made < n:
        if i % 4 == 3:
            out.append(f"  .field public int32 slot{i}")
        else:
            out += method_lines(rng, "  ", "Everything", f"Member{i}", rng.randint(2, 10), i % 2 == 0)
            out.append("")
        made += 1
        i += 1
    out.append(f"}} // end of class {name}")
    out.append("")
    return out + FOOTER


def deep(levels, seed=3):
    rng = random.Random(seed)
    out = list(HEADER)
    tails = []
    for d in range(levels):
        ind = "  " * d
        name = "Synth.Deep.Level0" if d == 0 else f"Level{d}"
        attrs = "public auto ansi beforefieldinit" if d == 0 else \
                "auto ansi nested public beforefieldinit"
        out += _class_head(ind, attrs, name)
        mind = ind + "  "
        owner = f"Level{d}"
        out.append(f"{mind}.field private int32 depth{d}")
        out += method_lines(rng, mind, owner, "Enter", rng.randint(2, 6))
        out.append("")
        out += method_lines(rng, mind, owner, "Leave", rng.randint(2, 6), True)
        out.append("")
        tail = method_lines(rng, mind, owner, "After", rng.randint(2, 6))
        tails.append(tail + ["", f"{ind}}} // end of class {name}"])
    for tail in reversed(tails):
        out.append("")
        out += tail
    out.append("")
    return out + FOOTER


__all__ = ["classes", "members", "deep", "instr"]
