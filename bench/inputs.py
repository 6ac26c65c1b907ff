#!/usr/bin/env python3
"""Builds the benchmark's input triples under bench/work/<set>/{a,b,c}.il.

Each set is a triple: A the release the mod was made against, B = A with a
seeded mod, C the new release (seeded, or a real later release). Listings
are written with CRLF line ends, but for one set with LF line ends.
Disassemblies and triples are cached; a set is rebuilt only when one of its
files is missing.

    python3 bench/inputs.py [--list] [SET ...]
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import listing as L  # noqa: E402
import mutate  # noqa: E402
import synth  # noqa: E402

WORK = os.path.join(HERE, "work")
MONO = "/usr/lib/mono"
SEED = 20240611


def disassemble(dll, name):
    """The disassembler's listing of dll as lines, cached in work/."""
    path = os.path.join(WORK, name + ".lf.il")
    if not os.path.exists(path):
        os.makedirs(WORK, exist_ok=True)
        tmp = path + ".tmp"
        with open(tmp, "wb") as f:
            subprocess.run(["ikdasm", dll], stdout=f, check=True)
        os.replace(tmp, path)
    return L.read_lines(path)


def real_mscorlib():
    a = disassemble(f"{MONO}/4.5/mscorlib.dll", "mscorlib-4.5")
    b, c, info = mutate.make_triple(a, SEED)
    return a, b, c, info


def real_api(old, new):
    def build():
        a = disassemble(f"{MONO}/{old}-api/mscorlib.dll", f"mscorlib-{old}-api")
        c = disassemble(f"{MONO}/{new}-api/mscorlib.dll", f"mscorlib-{new}-api")
        b, _, info = mutate.make_triple(a, SEED + 7)
        return a, b, c, info
    return build


def synthetic(make, n):
    def build():
        a = make(n)
        b, c, info = mutate.make_triple(a, SEED + n)
        return a, b, c, info
    return build


# name -> (builder, series name or None, series parameter)
SETS = {
    "real-mscorlib": (real_mscorlib, None, None),
    # The same triple with LF line ends, as the disassembler writes them.
    "real-mscorlib-lf": (real_mscorlib, None, None),
    "real-api-4.6-4.8": (real_api("4.6", "4.8"), None, None),
}
for _n in (10000, 20000, 40000):
    SETS[f"classes-{_n // 1000}k"] = (synthetic(synth.classes, _n), "classes", _n)
for _n in (20000, 40000, 80000):
    SETS[f"members-{_n // 1000}k"] = (synthetic(synth.members, _n), "members", _n)
for _n in (250, 500, 1000):
    SETS[f"deep-{_n}"] = (synthetic(synth.deep, _n), "deep", _n)


# Sets written with LF line ends; all others with CRLF.
LF_SETS = {"real-mscorlib-lf"}


def paths(name):
    d = os.path.join(WORK, name)
    return [os.path.join(d, f"{x}.il") for x in "abc"]


def ensure(name, quiet=False):
    """Builds set `name` unless its three files exist; answers their paths."""
    files = paths(name)
    if all(os.path.exists(p) for p in files):
        return files
    build = SETS[name][0]
    a, b, c, info = build()
    os.makedirs(os.path.dirname(files[0]), exist_ok=True)
    write = L.write_lf if name in LF_SETS else L.write_crlf
    for p, lines in zip(files, (a, b, c)):
        write(p + ".tmp", lines)
    for p in files:
        os.replace(p + ".tmp", p)
    if not quiet:
        sizes = " ".join(f"{os.path.getsize(p) / 1e6:.1f}" for p in files)
        print(f"built {name}: {info['classes']} top-level classes, "
              f"{info['methods']} methods, {info['mod_edits']} mod edits, "
              f"{info['release_edits']} release edits; MB {sizes}", file=sys.stderr)
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("sets", nargs="*", help="sets to build (default: all)")
    ap.add_argument("--list", action="store_true", help="list the sets")
    args = ap.parse_args()
    if args.list:
        print("\n".join(SETS))
        return
    for name in args.sets or SETS:
        if name not in SETS:
            sys.exit(f"unknown set {name}; try --list")
        ensure(name)


if __name__ == "__main__":
    main()
