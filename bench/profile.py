#!/usr/bin/env python3
"""Profiles ilgraft on one benchmark set and says where the time goes.

perf (default): samples the cpu-clock with DWARF call stacks (hardware
counters are often unavailable in virtual machines) and prints the share of
each phase of the run (reading files, building the chunk trees, merging,
writing, freeing) and the functions with the most self time, overall and per
phase. Needs a binary with debug information, e.g.

    cmake -S . -B build-prof -DCMAKE_CXX_FLAGS="-g -fno-omit-frame-pointer"
    cmake --build build-prof -j2 --target ilgraft
    python3 bench/profile.py --binary build-prof/ilgraft real-mscorlib

callgrind: counts instructions per function (slow; use a smaller set such
as real-api-4.6-4.8) and prints callgrind_annotate's inclusive view.
"""

import argparse
import collections
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import inputs  # noqa: E402

# A sample with a file read anywhere on its stack belongs to reading (the
# read may be inlined into the loader); otherwise the first marker found on
# its stack, from the root towards the leaf, names its phase.
READ_MARKERS = ("ReadWholeFile", "ksys_read", "libc_read", "ByteBuffer::")
PHASES = [
    ("LoadDocument", "build chunk trees"),
    ("ParseDocument", "build chunk trees"),
    ("MergeDocuments", "merge"),
    ("::Write", "write output"),
    ("OutputFile::", "write output"),
    ("OutputBuffer::", "write output"),
    ("~", "free chunk trees"),
]


def phase_of(frames):
    if any(m in f for f in frames for m in READ_MARKERS):
        return "read files into memory"
    for f in reversed(frames):           # root first
        for marker, phase in PHASES:
            if marker in f:
                return phase
    return "startup, exit and other"


def fold_perf(script_text):
    samples = []
    frames = []
    for line in script_text.splitlines():
        if not line.strip():
            if frames:
                samples.append(frames)
            frames = []
            continue
        if line.startswith(("\t", " ")):
            parts = line.strip().split(" ", 1)
            if len(parts) == 2:
                sym = parts[1].rsplit(" (", 1)[0]
                sym = sym.rsplit("+0x", 1)[0]
                frames.append(sym)
    if frames:
        samples.append(frames)
    return samples


def short(sym, width=90):
    return sym if len(sym) <= width else sym[:width - 3] + "..."


def perf_profile(binary, files, out_dir, top):
    data = os.path.join(out_dir, "perf.data")
    out = os.path.join(out_dir, "out.il")
    subprocess.run(["perf", "record", "-q", "-F", "2000", "-e", "cpu-clock",
                    "--call-graph", "dwarf,32768", "-o", data, binary, *files, out],
                   check=True, stdout=subprocess.DEVNULL)
    text = subprocess.run(["perf", "script", "-i", data], capture_output=True,
                          text=True, errors="replace").stdout
    samples = fold_perf(text)
    total = len(samples)
    phases = collections.Counter()
    self_all = collections.Counter()
    self_by_phase = collections.defaultdict(collections.Counter)
    for frames in samples:
        p = phase_of(frames)
        phases[p] += 1
        leaf = frames[0] if frames else "?"
        self_all[leaf] += 1
        self_by_phase[p][leaf] += 1
    print(f"{total} samples at 2 kHz (about {total / 2000:.2f} s of CPU)\n")
    print("| phase | share |")
    print("|---|---|")
    for p, n in phases.most_common():
        print(f"| {p} | {100 * n / total:.1f} % |")
    print(f"\nTop {top} functions by self time:\n")
    print("| function | share |")
    print("|---|---|")
    for sym, n in self_all.most_common(top):
        print(f"| {short(sym)} | {100 * n / total:.1f} % |")
    for p, _ in phases.most_common():
        print(f"\nPhase '{p}', top functions by self time (share of the whole run):\n")
        for sym, n in self_by_phase[p].most_common(8):
            print(f"- {100 * n / total:5.1f} %  {short(sym)}")


def callgrind_profile(binary, files, out_dir, top):
    data = os.path.join(out_dir, "callgrind.out")
    out = os.path.join(out_dir, "out.il")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={data}",
                    binary, *files, out], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for inclusive in ("no", "yes"):
        print(f"\ncallgrind_annotate --inclusive={inclusive}:\n")
        text = subprocess.run(["callgrind_annotate", f"--inclusive={inclusive}", data],
                              capture_output=True, text=True).stdout
        lines = [ln for ln in text.splitlines() if ln.strip()]
        start = next((i for i, ln in enumerate(lines) if "file:function" in ln), 0)
        for ln in lines[:6] + lines[start:start + top + 1]:
            print(short(ln, 160))


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("set", nargs="?", default="real-mscorlib")
    ap.add_argument("--tool", choices=["perf", "callgrind"], default="perf")
    ap.add_argument("--binary", default=os.path.join(os.path.dirname(HERE), "build-prof", "ilgraft"))
    ap.add_argument("--top", type=int, default=25)
    args = ap.parse_args()
    files = inputs.ensure(args.set)
    out_dir = tempfile.mkdtemp(prefix="ilgraft-profile-")
    try:
        if args.tool == "perf":
            perf_profile(args.binary, files, out_dir, args.top)
        else:
            callgrind_profile(args.binary, files, out_dir, args.top)
    finally:
        shutil.rmtree(out_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
