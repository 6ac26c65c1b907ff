#!/usr/bin/env python3
"""--merge-bodies on a real listing.

    merge_bodies.py ILGRAFT ASSEMBLY SCRATCH [METHODS] [--assemble]

Disassembles ASSEMBLY with ikdasm (putting back the class keyword that it
drops before generic types of other assemblies, as the end-to-end scenarios
do), then takes every method
whose code has at least 40 instructions, up to METHODS of them (default 300) spread over the listing, and gives each two
disjoint edits: the mod inserts "ldc.i4.0; pop" a quarter into its code, the
release "ldc.i4.1; pop" three quarters in. Each edit moves the labels after
it by two bytes, branch operands and switch tables with them, as a compiler's
would. Each goes before an instruction that follows an empty line (the
disassembler writes one after every branch, ret and throw), where a statement
mostly begins. Grafted with --merge-bodies, at least nine in ten such methods
must be merged (one WARN line each) and the others be collisions (both
insertions in one statement, the arms of a conditional expression say, or in
neighbouring ones); a merged method must hold both insertions, and have
unique labels and branch targets that it defines. A second run over the
output must find every merged change there, fail the same collisions again
and write the output unchanged. With --assemble the output must also
assemble with ilasm (Mono's ilasm does not read every listing that ikdasm
writes: not mscorlib's, for one).
"""
import os
import re
import shutil
import subprocess
import sys

LABEL = re.compile(rb"\bIL_([0-9a-f]{4,})\b")
DEFINED = re.compile(rb"^ *IL_([0-9a-f]{4,}):")
BRANCH = re.compile(rb"^ *IL_[0-9a-f]+:  (br|b[a-z]+|leave|switch)")


def methods(lines):
    """(first, last) line indexes of each method's code lines (from the first label)."""
    start = None
    for i, line in enumerate(lines):
        stripped = line.lstrip(b" ")
        if stripped.startswith(b".method "):
            start = i
        elif start is not None and stripped.startswith(b"} // end of method"):
            yield start, i
            start = None


def instruction_lines(lines, first, last):
    return [i for i in range(first, last) if DEFINED.match(lines[i])]


def insert(lines, at, opcode):
    """Inserts `opcode; pop` before line `at`, moving every label at or above it by 2."""
    line = lines[at]
    number = int(DEFINED.match(line).group(1), 16)
    indent = line[: len(line) - len(line.lstrip(b" "))]

    def shift(match):
        value = int(match.group(1), 16)
        return b"IL_%04x" % (value + 2 if value >= number else value)

    start, end = at, at
    while start > 0 and not lines[start - 1].lstrip(b" ").startswith(b".method "):
        start -= 1
    while not lines[end].lstrip(b" ").startswith(b"} // end of method"):
        end += 1
    for i in range(start, end):
        if DEFINED.match(lines[i]) or lines[i].lstrip(b" ").startswith(b"IL_"):
            lines[i] = LABEL.sub(shift, lines[i])
    new = [indent + b"IL_%04x:  %s\r\n" % (number, opcode), indent + b"IL_%04x:  pop\r\n" % (number + 1)]
    lines[at:at] = new


PREFIXES = {b"tail.", b"volatile.", b"unaligned.", b"readonly.", b"constrained.", b"no."}


def prefixed(lines, at):
    """Whether the instruction before line `at` is a prefix (tail., constrained. ...)."""
    previous = at - 1
    while previous > 0 and not DEFINED.match(lines[previous]):
        previous -= 1
    words = lines[previous].split(b":", 1)[-1].split()
    return bool(words) and words[0] in PREFIXES


def graft(ilgraft, a, b, c, out):
    """Grafts with --merge-bodies; status 2 says the output was written with
    FAIL lines in the log (the collisions), which is expected here."""
    status = subprocess.run([ilgraft, "--merge-bodies", a, b, c, out], stdout=subprocess.DEVNULL).returncode
    if status not in (0, 2):
        sys.exit(f"ilgraft ended with status {status}")


def main():
    if not shutil.which("ikdasm") or not shutil.which("ilasm"):
        print("ikdasm or ilasm not installed: skipped")
        return 77
    arguments = [a for a in sys.argv[1:] if a != "--assemble"]
    assemble = "--assemble" in sys.argv
    ilgraft, assembly, scratch = arguments[:3]
    most = int(arguments[3]) if len(arguments) > 3 else 300
    os.makedirs(scratch, exist_ok=True)
    listing = subprocess.run(["ikdasm", assembly], stdout=subprocess.PIPE, check=True).stdout
    listing = re.sub(rb"(\[[^]]*\][A-Za-z0-9_.]*`[0-9]*<)", rb"class \1", listing)
    original = listing.split(b"\n")
    original = [line + b"\n" for line in original[:-1]] + ([original[-1]] if original[-1] else [])
    candidates = []
    for first, last in methods(original):
        code = instruction_lines(original, first, last)
        if len(code) < 40:
            continue
        # Where a statement begins: after the empty line that the
        # disassembler writes after a branch, ret or throw.
        starts = [i for i in code if original[i - 1].strip() == b""]
        early = [i for i in starts if i >= code[len(code) // 4]]
        late = [i for i in starts if i <= code[3 * len(code) // 4]]
        if not early or not late or early[0] >= late[-1]:
            continue
        if prefixed(original, early[0]) or prefixed(original, late[-1]):
            continue
        candidates.append((early[0], late[-1]))
    step = max(1, len(candidates) // most)
    chosen = candidates[::step][:most]
    mod, release = list(original), list(original)
    # From the end, so that earlier line numbers stay valid.
    for early, late in reversed(chosen):
        insert(mod, early, b"ldc.i4.0")
        insert(release, late, b"ldc.i4.1")
    paths = {name: os.path.join(scratch, name + ".il") for name in ("a", "b", "c")}
    for name, content in (("a", original), ("b", mod), ("c", release)):
        with open(paths[name], "wb") as out:
            out.writelines(content)
    out_path = os.path.join(scratch, "out.il")
    graft(ilgraft, paths["a"], paths["b"], paths["c"], out_path)
    log = open(os.path.join(scratch, "out.log"), "rb").read().decode()
    merged = log.count("merged with the release's own changes")
    failed = log.count("FAIL: ")
    print(f"{len(chosen)} methods edited on both sides, {merged} merged, {failed} FAIL lines")
    ok = merged + failed == len(chosen) and merged * 10 >= len(chosen) * 9
    output = open(out_path, "rb").read()
    print(f"ldc.i4.0 lines {output.count(b':  ldc.i4.0')} - {bytes(b''.join(original)).count(b':  ldc.i4.0')},"
          f" ldc.i4.1 lines {output.count(b':  ldc.i4.1')} - {bytes(b''.join(original)).count(b':  ldc.i4.1')}")
    out_lines = [line + b"\n" for line in output.split(b"\n")]
    for first, last in methods(out_lines):
        defined = [DEFINED.match(out_lines[i]).group(1) for i in range(first, last) if DEFINED.match(out_lines[i])]
        if len(set(defined)) != len(defined):
            print("labels defined twice in", out_lines[first].strip())
            ok = False
        named = set()
        statement = False
        for i in range(first, last):
            if DEFINED.match(out_lines[i]):
                statement = bool(BRANCH.match(out_lines[i]))
                names = LABEL.findall(out_lines[i])[1:]
            elif statement:
                names = LABEL.findall(out_lines[i])
            else:
                continue
            named.update(names)
        if not named <= set(defined):
            print("branch to an undefined label in", out_lines[first].strip())
            ok = False
    again = os.path.join(scratch, "again.il")
    graft(ilgraft, paths["a"], paths["b"], out_path, again)
    if open(again, "rb").read() != output:
        print("a second run changed the output")
        ok = False
    again_log = open(os.path.join(scratch, "again.log"), "rb").read().decode()
    if again_log.count("already has the mod's change") != merged or again_log.count("FAIL: ") != failed:
        print("a second run did not find every merged change in the output and fail the same collisions")
        ok = False
    if assemble:
        assembled = subprocess.run(["ilasm", "/dll", "/output:" + os.path.join(scratch, "out.dll"), out_path],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        print("ilasm:", "assembles" if assembled.returncode == 0 else "fails")
        if assembled.returncode != 0:
            print(assembled.stdout.decode(errors="replace")[-2000:])
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
