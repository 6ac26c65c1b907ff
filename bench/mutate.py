"""Seeded edits that turn a listing A into a mod B or a release C.

The mod is small and concentrated: dozens of changed method bodies in a few
classes, new methods and fields after existing members, a few maxstack and
class access changes. The release is broad: thousands of changed methods
spread over the whole listing, hundreds added and removed, some classes
removed and added, and some methods that the mod changed are changed
differently (collisions). All counts scale with the number of methods in A.
"""

import random

import listing as L

OPCODES = [
    "nop", "ldarg.0", "ldarg.1", "ldarg.2", "ldloc.0", "ldloc.1", "stloc.0",
    "stloc.1", "ldc.i4.0", "ldc.i4.1", "ldc.i4.s   16", "ldnull", "dup", "pop",
    "add", "sub", "mul", "and", "or", "ceq", "clt", "conv.i4", "ldlen",
    "ldstr      \"value\"",
    "call       instance string [mscorlib]System.Object::ToString()",
    "callvirt   instance int32 [mscorlib]System.String::get_Length()",
    "newobj     instance void [mscorlib]System.Object::.ctor()",
    "ldfld      int32 Synth.Holder::count",
    "stfld      int32 Synth.Holder::count",
    "ldsfld     class [mscorlib]System.String [mscorlib]System.String::Empty",
    "box        [mscorlib]System.Int32",
    "castclass  [mscorlib]System.IDisposable",
]


def instr(rng, indent, label):
    return f"{indent}IL_{label}:  {rng.choice(OPCODES)}"


def method_lines(rng, indent, owner, name, body_len, static=False):
    """A complete method block in the disassembler's layout."""
    kind = "static" if static else "instance"
    lines = [
        f"{indent}.method public hidebysig {kind} int32 ",
        f"{indent}        {name}(int32 x, string s) cil managed",
        f"{indent}{{",
        f"{indent}  // Code size       {body_len * 2 + 1} (0x{body_len * 2 + 1:x})",
        f"{indent}  .maxstack  {rng.randint(1, 8)}",
    ]
    for i in range(body_len):
        lines.append(instr(rng, indent + "  ", f"{i * 2:04x}"))
    lines.append(f"{indent}  IL_{body_len * 2:04x}:  ret")
    lines.append(f"{indent}}} // end of method {owner}::{name}")
    return lines


def _indent(method):
    return " " * (2 * method.depth)


def _instruction_lines(lines, m):
    first = (m.max_stack if m.max_stack is not None else m.start) + 1
    return [i for i in range(first, m.end) if lines[i].lstrip().startswith("IL_")]


def _body_edit(lines, m, new_body_lines_at, size_delta, stack=None):
    """Replacement lines for method m with extra lines inserted before the
    given body indices (a dict index -> list of lines) and the code size
    line adjusted."""
    out = []
    for i in range(m.start, m.end + 1):
        if i in new_body_lines_at:
            out.extend(new_body_lines_at[i])
        line = lines[i]
        if i == m.code_size:
            line = L.set_code_size(line, L.code_size_of(line) + size_delta)
        elif i == m.max_stack and stack is not None:
            line = L.set_max_stack(line, stack)
        out.append(line)
    return out


def mod_body(rng, lines, m, n):
    ind = _indent(m) + "  "
    code = _instruction_lines(lines, m)
    at = code[0] if code and rng.random() < 0.6 else rng.choice(code) if code else m.end
    hook = [
        f"{ind}IL_m{n:03d}a:  ldstr      \"graft hook {n}\"",
        f"{ind}IL_m{n:03d}b:  call       void [GraftSupport]Graft.Hooks::Enter(string)",
    ]
    if rng.random() < 0.3:
        hook.append(f"{ind}IL_m{n:03d}c:  ldarg.0")
        hook.append(f"{ind}IL_m{n:03d}d:  call       void [GraftSupport]Graft.Hooks::Watch(object)")
    stack = None
    if rng.random() < 0.25:
        stack = L.max_stack_of(lines[m.max_stack]) + 2
    return _body_edit(lines, m, {at: hook}, 5 * len(hook), stack)


def release_body(rng, lines, m, n):
    ind = _indent(m) + "  "
    code = _instruction_lines(lines, m)
    inserts = {}
    count = 0
    for j in range(rng.randint(1, 4)):
        at = rng.choice(code) if code else m.end
        k = rng.randint(1, 3)
        inserts.setdefault(at, []).extend(
            instr(rng, ind, f"r{n:04d}{j}{x}") for x in range(k))
        count += k
    stack = None
    if rng.random() < 0.1:
        stack = L.max_stack_of(lines[m.max_stack]) + 1
    return _body_edit(lines, m, inserts, count, stack)


def _after_member(lines, end):
    """Insertion point after a member that ends at line `end`, past the
    empty line that usually follows it, and whether an empty line should
    follow the inserted block."""
    at = end + 1
    if at < len(lines) and lines[at] == "":
        return at + 1, True
    return at, False


def _scaled(n, rate, least=0):
    return max(least, round(n * rate))


def make_mod(lines, lst, rng, touched):
    """The mod's edits on A, and the methods whose bodies it changed."""
    ed = L.Edits(lines)
    n = len(lst.methods)
    coded = [m for m in lst.methods if m.has_code()]
    n_changed = _scaled(n, 0.0018, 4)
    n_new = _scaled(n, 0.0006, 2)
    n_fields = _scaled(n, 0.0004, 2)
    n_stack = _scaled(n, 0.00018, 1)
    n_access = _scaled(n, 0.0001, 1)

    # A mod concentrates on a few classes.
    by_class = {}
    for m in coded:
        by_class.setdefault(id(m.cls), []).append(m)
    groups = list(by_class.values())
    rng.shuffle(groups)
    pool = []
    for g in groups:
        if len(pool) >= n_changed * 3:
            break
        pool.extend(g)
    changed = rng.sample(pool, min(n_changed, len(pool)))
    for i, m in enumerate(changed):
        ed.replace(m.start, m.end + 1, mod_body(rng, lines, m, i))
        touched.add(m.start)

    rest = [m for m in coded if m.start not in touched]
    for m in rng.sample(rest, min(n_stack, len(rest))):
        stack = L.max_stack_of(lines[m.max_stack]) + 3
        ed.replace(m.max_stack, m.max_stack + 1, [L.set_max_stack(lines[m.max_stack], stack)])
        touched.add(m.start)

    # New methods after existing methods of the classes the mod works on.
    anchors = [m for m in pool if m.start not in touched] or \
              [m for m in lst.methods if m.start not in touched]
    for i, m in enumerate(rng.sample(anchors, min(n_new, len(anchors)))):
        at, blank = _after_member(lines, m.end)
        block = method_lines(rng, _indent(m), m.cls.short_name(lines),
                             f"GraftAdded{i}", rng.randint(3, 12))
        ed.insert(at, block + ([""] if blank else []))
        touched.add(m.start)

    with_fields = [k for k in lst.all_classes if k.fields]
    for i, k in enumerate(rng.sample(with_fields, min(n_fields, len(with_fields)))):
        f = k.fields[-1]
        ind = " " * (2 * k.depth + 2)
        ed.insert(f + 1, [f"{ind}.field public static int32 graftState{i}"])

    def access_change(k):
        h = lines[k.start]
        for old, new in (("nested private", "nested public"),
                         ("nested assembly", "nested public"),
                         (".class private", ".class public")):
            if old in h:
                return h.replace(old, new, 1)
        return None

    headers = [k for k in lst.all_classes if access_change(k)]
    for k in rng.sample(headers, min(n_access, len(headers))):
        ed.replace(k.start, k.start + 1, [access_change(k)])
    return ed, changed


def make_release(lines, lst, rng, mod_changed):
    ed = L.Edits(lines)
    n = len(lst.methods)
    touched = set()

    # Removed top-level classes; never the only one.
    n_gone = min(_scaled(len(lst.classes), 0.01), len(lst.classes) - 1)
    for k in rng.sample(lst.classes, n_gone):
        stop = k.end + 1
        if stop < len(lines) and lines[stop] == "":
            stop += 1
        ed.replace(k.start, stop, [])
        for c in _walk(k):
            for m in c.methods:
                touched.add(m.start)

    n_coll = min(_scaled(len(mod_changed), 0.2, 1), len(mod_changed))
    collide = [m for m in rng.sample(mod_changed, n_coll) if m.start not in touched]
    for i, m in enumerate(collide):
        ed.replace(m.start, m.end + 1, release_body(rng, lines, m, 9000 + i))
        touched.add(m.start)
    mod_set = {m.start for m in mod_changed}

    coded = [m for m in lst.methods if m.has_code()
             and m.start not in touched and m.start not in mod_set]
    n_changed = min(_scaled(n, 0.11), len(coded))
    for i, m in enumerate(rng.sample(coded, n_changed)):
        ed.replace(m.start, m.end + 1, release_body(rng, lines, m, i))
        touched.add(m.start)

    free = [m for m in lst.methods if m.start not in touched]
    n_removed = min(_scaled(n, 0.011), len(free) // 2)
    for m in rng.sample(free, n_removed):
        stop = m.end + 1
        if stop < len(lines) and lines[stop] == "":
            stop += 1
        ed.replace(m.start, stop, [])
        touched.add(m.start)

    free = [m for m in lst.methods if m.start not in touched]
    n_added = min(_scaled(n, 0.015), len(free))
    for i, m in enumerate(rng.sample(free, n_added)):
        at, blank = _after_member(lines, m.end)
        block = method_lines(rng, _indent(m), m.cls.short_name(lines),
                             f"ReleaseAdded{i}", rng.randint(3, 30), rng.random() < 0.3)
        ed.insert(at, block + ([""] if blank else []))
        touched.add(m.start)

    kept = [k for k in lst.classes if not any(m.start in touched for m in k.methods)]
    n_new_classes = min(_scaled(len(lst.classes), 0.004), len(kept))
    for i, k in enumerate(rng.sample(kept, n_new_classes)):
        ed.insert(k.start, new_class(rng, f"Release.Added.Type{i}", 0, 4) + [""])
    return ed


def new_class(rng, name, depth, n_methods):
    ind = " " * (2 * depth)
    short = name.rsplit(".", 1)[-1]
    out = [f"{ind}.class public auto ansi beforefieldinit {name}",
           f"{ind}       extends [mscorlib]System.Object",
           f"{ind}{{",
           f"{ind}  .field private int32 count"]
    for i in range(n_methods):
        out.extend(method_lines(rng, ind + "  ", short, f"Work{i}", rng.randint(3, 20)))
        out.append("")
    out.append(f"{ind}}} // end of class {name}")
    return out


def _walk(k):
    yield k
    for c in k.nested:
        yield from _walk(c)


def make_triple(lines, seed):
    """B and C line lists made from A's lines, and a short description."""
    lst = L.parse(lines)
    touched = set()
    mod, changed = make_mod(lines, lst, random.Random(seed), touched)
    release = make_release(lines, lst, random.Random(seed + 1), changed)
    b = mod.apply()
    c = release.apply()
    info = {
        "classes": len(lst.classes),
        "methods": len(lst.methods),
        "mod_edits": len(mod.edits),
        "release_edits": len(release.edits),
    }
    return b, c, info
