#!/usr/bin/env python3
"""Times ilgraft against line-based three-way merging on the same inputs.

For each input set (see inputs.py) it runs, after one warm-up round,
`ilgraft A B C OUT`, `git merge-file -p C A B`, `diff3 -m C A B` and
`cat A B C`, and with --reference another ilgraft binary as the tool
"reference", interleaved (the order rotates every round), several rounds;
the sets of one growth series are measured in the same rounds. It reports
medians, the ratios of ilgraft to every other tool, the peak resident memory
per input byte of ilgraft and the reference, the growth per doubling of the
synthetic inputs and how the targets stand, and whether the reference wrote
and printed the same as ilgraft. Every tool writes its output into a
temporary folder. The report goes to stdout and to bench/results.md.

    python3 bench/run.py [--runs N] [--sets real,classes,members,deep | NAME ...]
                         [--reference OTHER_ILGRAFT]
"""

import argparse
import datetime
import hashlib
import math
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import inputs  # noqa: E402

TOOLS = ["ilgraft", "git merge-file", "diff3", "cat"]
GROUPS = {
    "real": ["real-mscorlib", "real-mscorlib-lf", "real-api-4.6-4.8"],
    "classes": ["classes-10k", "classes-20k", "classes-40k"],
    "members": ["members-20k", "members-40k", "members-80k"],
    "deep": ["deep-250", "deep-500", "deep-1000"],
}
GROUPS["synth"] = GROUPS["classes"] + GROUPS["members"] + GROUPS["deep"]
GROUPS["all"] = GROUPS["real"] + GROUPS["synth"]

# Targets: ilgraft on the real mscorlib triple at most this many times the
# other tool's median (the reference's only when one is given); over a whole
# growth series (4 times the input) the time factor at most this many times
# the input factor; peak resident memory at most this many times the three
# inputs together, on every set.
TARGET_VS = {"reference": 1.0, "cat": 3.0}
TARGET_GROWTH = 1.1
TARGET_RSS = 1.5
TARGET_SERIES = ("classes", "members")


def command(tool, binaries, a, b, c, tmp):
    """argv and stdout file (under tmp) of one tool on one triple. ilgraft and
    the reference each write into a folder of their own, named after them."""
    if tool in binaries:
        return [binaries[tool], a, b, c, os.path.join(tmp, tool, "out.il")], \
            os.path.join(tool, "stdout")
    if tool == "git merge-file":
        return ["git", "merge-file", "-p", c, a, b], "git.out"
    if tool == "diff3":
        return ["diff3", "-m", c, a, b], "diff3.out"
    return ["cat", a, b, c], "cat.out"


def ok_status(tool, code):
    # git merge-file answers the number of conflicts (capped at 127), diff3
    # answers 1 when there are conflicts.
    if tool == "git merge-file":
        return 0 <= code < 128
    if tool == "diff3":
        return code in (0, 1)
    # ilgraft answers 2 when the output was written with FAIL lines in the
    # log, as every set's is (builds before that answered 0).
    if tool in ("ilgraft", "reference"):
        return code in (0, 2)
    return code == 0


MEASURE_SOURCE = os.path.join(HERE, "measure.c")
MEASURE = os.path.join(inputs.WORK, "measure")


def build_measure():
    """Compiles the small launcher that measures each child (measure.c),
    when it is missing or older than its source."""
    if os.path.exists(MEASURE) and \
            os.path.getmtime(MEASURE) >= os.path.getmtime(MEASURE_SOURCE):
        return
    os.makedirs(inputs.WORK, exist_ok=True)
    subprocess.run(["cc", "-O2", "-Wall", "-o", MEASURE, MEASURE_SOURCE], check=True)


def run_once(argv, out_path, timeout):
    """Wall seconds, CPU seconds (user + system), peak RSS in bytes and exit
    code of one child, as measure.c sees them."""
    result_path = out_path + ".measure"
    with open(out_path, "wb") as out:
        proc = subprocess.Popen([MEASURE, result_path] + argv, stdout=out,
                                stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                                start_new_session=True)
        try:
            proc.wait(timeout)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
            raise RuntimeError(f"{argv[0]} took longer than {timeout} s")
    if proc.returncode != 0:
        raise RuntimeError(f"could not measure {argv[0]} (measure exited with {proc.returncode})")
    with open(result_path) as f:
        wall, used, peak_kb, code = f.read().split()
    os.remove(result_path)
    return float(wall), float(used), int(peak_kb) * 1024, int(code)


OUTPUTS = ("out.il", "out.log", "out.rej")


def digest(path):
    """SHA-256 of a file, read in blocks."""
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def snapshot(folder, stdout_path):
    """Digests of an ilgraft binary's output, log and reject file (None where
    absent) and what it printed, with the output folder's name left out."""
    files = {}
    for f in OUTPUTS:
        p = os.path.join(folder, f)
        files[f] = digest(p) if os.path.exists(p) else None
        if os.path.exists(p):
            os.remove(p)
    with open(stdout_path, "rb") as f:
        files["stdout"] = hashlib.sha256(f.read().replace(folder.encode(), b"OUT")).hexdigest()
    return files


def measure(names, binaries, runs, timeout, tools):
    """Measures sets side by side: each round runs every set once with every
    tool. The machine's speed drifts during a long run, so the sets of one
    growth series are measured in the same rounds, not one after the other.
    binaries: the ilgraft binary of each such tool ("ilgraft", "reference")."""
    sets = []
    try:
        for name in names:
            a, b, c = inputs.ensure(name)
            sets.append({
                "name": name, "paths": (a, b, c), "size": sum(os.path.getsize(p) for p in (a, b, c)),
                "tmp": tempfile.mkdtemp(prefix="ilgraft-bench-"), "summary": "", "produced": {},
                "times": {t: [] for t in tools}, "rss": {t: [] for t in tools}, "cpu": {t: [] for t in tools},
            })
            for t in binaries:
                os.mkdir(os.path.join(sets[-1]["tmp"], t))
        for rnd in range(runs + 1):          # round 0 is the warm-up
            for one in sets:
                measure_round(one, rnd, binaries, timeout, tools)
        for one in sets:
            one["same"] = same_as_reference(one["produced"])
    finally:
        for one in sets:
            shutil.rmtree(one["tmp"], ignore_errors=True)
    return [{
        "name": one["name"], "size": one["size"], "summary": one["summary"], "same": one["same"],
        "median": {t: statistics.median(one["times"][t]) for t in tools},
        "spread": {t: (min(one["times"][t]), max(one["times"][t])) for t in tools},
        "rss": {t: max(one["rss"][t]) for t in tools},
        "cpu": {t: statistics.median(one["cpu"][t]) for t in tools},
    } for one in sets]


def same_as_reference(produced):
    """'identical' when the reference wrote the same files and printed the
    same as ilgraft did in the warm-up round; otherwise which of them differ;
    None without a reference."""
    if "reference" not in produced:
        return None
    mine, theirs = produced["ilgraft"], produced["reference"]
    differ = [f for f in mine if mine[f] != theirs[f]]
    return "identical" if not differ else "DIFFERS: " + ", ".join(differ)


def measure_round(one, rnd, binaries, timeout, tools):
    """One round of one set: every tool once, the order rotating by round."""
    name, (a, b, c), tmp = one["name"], one["paths"], one["tmp"]
    order = tools[rnd % len(tools):] + tools[:rnd % len(tools)]
    walls = {}
    for tool in order:
        argv, out = command(tool, binaries, a, b, c, tmp)
        out = os.path.join(tmp, out)
        wall, used, peak, code = run_once(argv, out, timeout)
        walls[tool] = wall
        if not ok_status(tool, code):
            raise RuntimeError(f"{tool} on {name} exited with {code}")
        if rnd > 0:
            one["times"][tool].append(wall)
            one["rss"][tool].append(peak)
            one["cpu"][tool].append(used)
        if tool == "ilgraft" and not one["summary"]:
            one["summary"] = read_summary(out)
        if tool in binaries and rnd == 0:
            one["produced"][tool] = snapshot(os.path.join(tmp, tool), out)
    print(f"  {name} round {rnd or 'warm-up'}: " +
          ", ".join(f"{t} {walls[t]:.3f}s" for t in order),
          file=sys.stderr)


def read_summary(path):
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    keep = [ln.strip() for ln in text.splitlines()
            if ln.startswith(("Chunks Patched", "Chunks FAILED", "Total Chunks", "No chunks"))]
    return " / ".join(" ".join(k.split()) for k in keep)


def ratio(x, y):
    return x / y if y > 0 else float("inf")


def per_doubling(t1, t2, s1, s2):
    """Time factor per doubling of input size between two points."""
    if t1 <= 0 or s2 <= s1:
        return float("nan")
    return (t2 / t1) ** (math.log(2) / math.log(s2 / s1))


def series_of(name):
    entry = inputs.SETS[name]
    return entry[1], entry[2]


def side_by_side(names):
    """The names in groups to be measured together: the sets of one growth
    series, in the order given; a set of no series alone."""
    groups = []
    for n in names:
        if groups and series_of(n)[0] and series_of(groups[-1][-1])[0] == series_of(n)[0]:
            groups[-1].append(n)
        else:
            groups.append([n])
    return groups


def status(value, limit):
    if value <= limit:
        return "met"
    return f"off by {value / limit:.2f}x"


def report(results, tools, runs, machine):
    out = []
    w = out.append
    w("# ilgraft benchmark results")
    w("")
    reference = f"; reference: {machine['reference']}" if "reference" in tools else ""
    w(f"{machine['date']}, bench at {machine['commit']}, ilgraft: {machine['binary']}{reference}; "
      f"{runs} timed runs per tool and set "
      f"after one warm-up round, tools interleaved, the sets of one growth series in the same rounds; {machine['cpus']} CPUs. "
      f"Load average (1/5/15 min) before: {machine['load_before']}, after: {machine['load_after']}. "
      f"{machine['note']}")
    w("")
    w("Median wall time in seconds; ratios of ilgraft's median wall time to the other tools'; "
      "median CPU time (user + system) and peak RSS (maximum resident set size, also per byte "
      "of the three inputs together) of ilgraft and the reference. Every tool writes its whole "
      "output to a file.")
    w("")
    binaries = [t for t in ("ilgraft", "reference") if t in tools]
    others = [t for t in tools if t != "ilgraft"] if "ilgraft" in tools else []
    head = "| set | input MB (A+B+C) | " + " | ".join(f"{t} s" for t in tools) + \
        "".join(f" | ilgraft / {t}" for t in others) + \
        "".join(f" | {t} CPU s | {t} peak RSS MB | {t} RSS / input" for t in binaries)
    w(head + " |")
    w("|" + "---|" * (head.count("|")))
    for r in results:
        m = r["median"]
        w(f"| {r['name']} | {r['size'] / 1e6:.1f} | " +
          " | ".join(f"{m[t]:.3f}" for t in tools) +
          "".join(f" | {ratio(m['ilgraft'], m[t]):.3f}" for t in others) +
          "".join(f" | {r['cpu'][t]:.3f} | {r['rss'][t] / 1e6:.0f} | {r['rss'][t] / r['size']:.2f}"
                  for t in binaries) + " |")
    w("")

    if "ilgraft" in tools:
        w("ilgraft's summary per set (the merge did real work):")
        w("")
        for r in results:
            same = f" (output, log, reject file and console against {machine['reference']}: " \
                   f"{r['same']})" if r["same"] else ""
            w(f"- {r['name']}: {r['summary']}{same}")
        w("")

    growth = []
    by_series = {}
    for r in results:
        s, n = series_of(r["name"])
        if s:
            by_series.setdefault(s, []).append((n, r))
    if by_series:
        w("Growth: time factor from one step of a series to the next (and from its first "
          "to its last set), and the same normalised to one doubling of the input bytes.")
        w("")
        cpu_col = "ilgraft" in tools
        w("| series | step | input bytes x | " +
          " | ".join(f"{t} time x | {t} x per doubling" for t in tools if t != "cat") +
          (" | ilgraft CPU x per doubling" if cpu_col else "") + " |")
        w("|" + "---|" * (3 + 2 * len([t for t in tools if t != "cat"]) + cpu_col))
        for s, pts in by_series.items():
            pts.sort(key=lambda p: p[0])
            steps = list(zip(pts, pts[1:]))
            if len(pts) > 2:
                # The whole series at once: less sensitive to one noisy point.
                steps.append((pts[0], pts[-1]))
            for (n1, r1), (n2, r2) in steps:
                row = f"| {s} | {n1} -> {n2} | {r2['size'] / r1['size']:.2f} | "
                cells = []
                for t in tools:
                    if t == "cat":
                        continue
                    t1, t2 = r1["median"][t], r2["median"][t]
                    d = per_doubling(t1, t2, r1["size"], r2["size"])
                    cells.append(f"{t2 / t1:.2f} | {d:.2f}")
                    if t == "ilgraft":
                        growth.append((s, n1, n2, d))
                if cpu_col:
                    c1, c2 = r1["cpu"]["ilgraft"], r2["cpu"]["ilgraft"]
                    cells.append(f"{per_doubling(c1, c2, r1['size'], r2['size']):.2f}")
                w(row + " | ".join(cells) + " |")
        w("")

    if "ilgraft" in tools:
        w("Targets:")
        w("")
        w("| target | measured | limit | status |")
        w("|---|---|---|---|")
        real = next((r for r in results if r["name"] == "real-mscorlib"), None)
        for t, limit in TARGET_VS.items():
            if real and t in real["median"]:
                v = ratio(real["median"]["ilgraft"], real["median"][t])
                w(f"| real-mscorlib: ilgraft / {t} | {v:.2f} | {limit} | {status(v, limit)} |")
        for s, pts in by_series.items():
            if s not in TARGET_SERIES or len(pts) < 2:
                continue
            (n1, r1), (n2, r2) = pts[0], pts[-1]
            v = r2["median"]["ilgraft"] / r1["median"]["ilgraft"]
            limit = TARGET_GROWTH * r2["size"] / r1["size"]
            w(f"| {s} {n1} -> {n2}: time x (input x {r2['size'] / r1['size']:.2f}) | {v:.2f} | "
              f"{limit:.2f} | {status(v, limit)} |")
        for r in results:
            v = r["rss"]["ilgraft"] / r["size"]
            w(f"| peak RSS / input, {r['name']} | {v:.2f} | {TARGET_RSS} | {status(v, TARGET_RSS)} |")
        w("")
    return "\n".join(out) + "\n"


def machine_info(binary):
    try:
        commit = subprocess.run(["git", "-C", ROOT, "describe", "--always", "--dirty"],
                                capture_output=True, text=True).stdout.strip()
    except OSError:
        commit = "unknown"
    note = "A fuzzing helper was running during the measurement (marker present)." \
        if os.path.exists("/work/notes/fuzz-running") else ""
    return {
        "date": datetime.datetime.now().strftime("%Y-%m-%d %H:%M"),
        "commit": commit or "unknown",
        "cpus": os.cpu_count(),
        "load_before": " ".join(f"{x:.2f}" for x in os.getloadavg()),
        "note": note,
        "binary": binary,
    }


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("names", nargs="*", help="set names (see inputs.py --list)")
    ap.add_argument("--sets", default=None,
                    help="comma-separated groups: real, classes, members, deep, synth, all "
                         "(default: all)")
    ap.add_argument("--runs", type=int, default=5, help="timed runs per tool and set (default 5)")
    ap.add_argument("--tools", default=",".join(TOOLS),
                    help="comma-separated subset of: " + ", ".join(TOOLS))
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "ilgraft"))
    ap.add_argument("--reference", default=None,
                    help="another ilgraft binary, timed beside it as the tool 'reference'; "
                         "its output, log, reject file and console output must be the same "
                         "on every set")
    ap.add_argument("--timeout", type=float, default=600, help="seconds per single run")
    ap.add_argument("--note", default="", help="a remark on the conditions, put in the report")
    ap.add_argument("--out", default=os.path.join(HERE, "results.md"),
                    help="report file (default bench/results.md); '-' for none")
    args = ap.parse_args()

    names = list(args.names)
    if args.sets or not names:
        for g in (args.sets or "all").split(","):
            if g not in GROUPS:
                sys.exit(f"unknown group {g}")
            names += [n for n in GROUPS[g] if n not in names]
    for n in names:
        if n not in inputs.SETS:
            sys.exit(f"unknown set {n}; try bench/inputs.py --list")
    tools = [t.strip() for t in args.tools.split(",")]
    for t in tools:
        if t not in TOOLS:
            sys.exit(f"unknown tool {t}")
    binaries = {"ilgraft": args.binary} if "ilgraft" in tools else {}
    if args.reference:
        if not binaries:
            sys.exit("--reference is compared with ilgraft; keep ilgraft among the tools")
        tools.insert(tools.index("ilgraft") + 1, "reference")
        binaries["reference"] = args.reference
    for t, path in binaries.items():
        if not os.access(path, os.X_OK):
            sys.exit(f"no {t} binary at {path}; build it first")

    build_measure()
    machine = machine_info(args.binary)
    machine["note"] = " ".join(x for x in (machine["note"], args.note) if x)
    machine["reference"] = args.reference
    results = []
    for together in side_by_side(names):
        print(", ".join(together) + ":", file=sys.stderr)
        results += measure(together, binaries, args.runs, args.timeout, tools)
    machine["load_after"] = " ".join(f"{x:.2f}" for x in os.getloadavg())
    text = report(results, tools, args.runs, machine)
    sys.stdout.write(text)
    if args.out != "-":
        with open(args.out, "w") as f:
            f.write(text)
    different = [r["name"] for r in results if r["same"] and r["same"] != "identical"]
    if different:
        sys.exit("output differs from the reference on: " + ", ".join(different))


if __name__ == "__main__":
    main()
