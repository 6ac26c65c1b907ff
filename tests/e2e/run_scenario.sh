#!/usr/bin/env bash
# One end-to-end scenario on the real toolchain:
#
#   run_scenario.sh ILGRAFT SCENARIO_DIR SCRATCH [EXPECTED [OPTION...]]
#
# a.cs (a release), b.cs (a mod of it) and c.cs (the next release) are each
# compiled with mcs and disassembled with ikdasm; ilgraft grafts the mod onto
# the next release; the output listing is assembled with ilasm and run with
# mono. The OPTIONs go to ilgraft before the paths.
# Compared byte for byte with SCENARIO_DIR/EXPECTED/ (default: expected/):
#   run.txt      what the grafted program prints (absent: the output is not
#                assembled, for grafts that leave out what the mod's code uses)
#   console.txt  what ilgraft prints
#   out.log      the log (absent: no log may be left)
#   out.rej      the reject file (absent: no reject file may be left)
# An optional SCENARIO_DIR/d.cs is the mod redone by hand on the next
# release's source: grafted with options, the program must print what d.cs
# prints (EXPECTED/run.txt is compared with that too).
# An optional SCENARIO_DIR/after_graft.sh runs last, in the scratch folder,
# with SCENARIO_DIR, ILGRAFT and the OPTIONs as its arguments, also where
# the output is left unassembled; a non-zero exit fails the scenario.
# This is done twice: on the listings converted to CRLF line ends, and in lf/
# on the listings with the line ends that ikdasm writes: LF, and CR LF after
# the first piece of each long string literal that it splits. There the
# output, the log and the reject file must come with LF line ends, be those
# of the CRLF run otherwise, and the program must behave the same.
# Exits 77 (skipped) when a Mono tool is missing. The scratch folder is kept
# for inspection.
set -u -o pipefail
ilgraft=$1
scenario=$2
scratch=$3
expected_dir=$scenario/${4:-expected}
options=("${@:5}")

for tool in mcs ikdasm ilasm mono; do
  command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
done

fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/lf" || exit 1
cd "$scratch" || exit 1

for version in a b c; do
  mkdir "$version"
  # The same assembly name for all three, as for real releases.
  mcs -out:"$version/prog.exe" "$scenario/$version.cs" > "$version/mcs.txt" 2>&1 ||
    { cat "$version/mcs.txt"; fail "$version.cs does not compile"; }
  # The disassembler drops the class keyword of generic types from other
  # assemblies (the interfaces of iterator classes, say); put it back so the
  # listing assembles again. It drops the valuetype keyword of the field
  # handle that an array initialiser passes on as well (on a line of its own).
  ikdasm "$version/prog.exe" | sed 's/\(\[[^]]*\][A-Za-z0-9_.]*`[0-9]*<\)/class \1/g
      s/^\( *\)\(\[mscorlib\]System\.RuntimeFieldHandle)\)/\1valuetype \2/' \
    > "lf/$version.il" && [ -s "lf/$version.il" ] ||
    fail "could not disassemble $version/prog.exe"
  sed 's/\r*$/\r/' "lf/$version.il" > "$version.il"
done

failed=0
if [ -f "$scenario/d.cs" ] && [ ${#options[@]} -gt 0 ]; then
  mkdir d && mcs -out:d/prog.exe "$scenario/d.cs" > d/mcs.txt 2>&1 ||
    { cat d/mcs.txt; fail "d.cs does not compile"; }
  mono d/prog.exe > d/run.txt 2>&1 || fail "d.cs does not run"
  cmp -s d/run.txt "$expected_dir/run.txt" ||
    { echo "--- $expected_dir/run.txt is not what d.cs prints:"; cat d/run.txt; failed=1; }
fi
# Compares a file of the run with the expected one, given with the line ends
# of the run (a filter: cat or LF line ends).
compare() {  # file, line-end filter
  local name=$1 expected="$expected_dir/$1"
  if [ -f "$expected" ]; then
    if ! cmp -s <("$2" < "$expected") "$name"; then
      echo "--- $PWD/$name differs (expected, then actual):"
      "$2" < "$expected" | cat -A | head -60
      echo "---"
      cat -A "$name" 2>/dev/null | head -60
      failed=1
    fi
  elif [ -e "$name" ]; then
    echo "--- $PWD/$name should not exist, but holds:"
    cat -A "$name" | head -60
    failed=1
  fi
}
lf_line_ends() { sed 's/\r$//'; }

# Grafts the listings of the current folder, assembles the output and runs it.
graft_and_run() {  # line-end filter of the output
  "$ilgraft" "${options[@]}" a.il b.il c.il out.il > console.txt
  status=$?
  [ "$status" = 0 ] || { cat -A console.txt; fail "ilgraft exit status $status in $PWD"; }
  compare console.txt cat
  compare out.log "$1"
  compare out.rej "$1"
  # Without an expected run the output is left unassembled.
  if [ -f "$expected_dir/run.txt" ]; then
    if ilasm /output:out.exe out.il > ilasm.txt 2>&1; then
      mono out.exe > run.txt 2> run.err || { cat run.err; failed=1; }
      compare run.txt cat
    else
      cat ilasm.txt
      echo "--- $PWD/out.il does not assemble"
      failed=1
    fi
  fi
  if [ -f "$scenario/after_graft.sh" ]; then
    bash "$scenario/after_graft.sh" "$scenario" "$ilgraft" "${options[@]}" || failed=1
  fi
}

graft_and_run cat
(cd lf && graft_and_run lf_line_ends; exit $failed) || failed=1
if grep -q $'\r' lf/out.il; then
  echo "--- lf/out.il has CR LF line ends"
  failed=1
fi
lf_line_ends < out.il | cmp -s - lf/out.il || { echo "--- lf/out.il is not out.il with LF line ends"; failed=1; }
exit $failed
