#!/usr/bin/env bash
# One end-to-end scenario on the real toolchain:
#
#   run_scenario.sh [--roslyn TOOLS|ikdasm [--cache DIR]] ILGRAFT SCENARIO_DIR SCRATCH [EXPECTED [OPTION...]]
#
# a.cs (a release), b.cs (a mod of it) and c.cs (the next release) are each
# compiled and disassembled; ilgraft grafts the mod onto the next release; the
# output listing is assembled and run with mono. The OPTIONs go to ilgraft
# before the paths.
# By default the compiler is mcs, the disassembler ikdasm and the assembler
# Mono's ilasm. With --roslyn, the compiler is the .NET SDK's (csc, against
# Mono's reference assemblies, optimized as a release build is) and the
# disassembler and assembler are Microsoft's ildasm and ilasm from TOOLS (as
# scripts/get-il-tools.sh leaves them), or with `--roslyn ikdasm` ikdasm with
# the keyword repair of scripts/disassemble.sh and Mono's ilasm, as the
# README's workflow has them on a machine without Microsoft's tools (the
# listings differ only in layout, so expected files without rejects serve
# both). --cache keeps the compiled programs
# and their listings in DIR, shared by the runs of one scenario, so that each
# is compiled once (recompiled when a source is newer).
# A d.cs beside them is the mod applied by hand to the next release's source:
# it is compiled and run too, and wherever the log has no FAIL line the
# grafted program must print exactly what it prints.
# Compared byte for byte with SCENARIO_DIR/EXPECTED/ (default: expected/):
#   run.txt      what the grafted program prints (absent: the output is not
#                assembled, for grafts that leave out what the mod's code uses)
#   console.txt  what ilgraft prints
#   out.log      the log (absent: no log may be left)
#   out.rej      the reject file (absent: no reject file may be left)
# Then the mod is grafted once more onto the output (second_run.sh), which
# must write the same output and fail nothing new.
# An optional SCENARIO_DIR/after_graft.sh runs last, in the scratch folder,
# with SCENARIO_DIR, ILGRAFT and the OPTIONs as its arguments, also where
# the output is left unassembled; a non-zero exit fails the scenario.
# This is done twice: on the listings converted to CRLF line ends, and in lf/
# on the listings with the line ends that the disassembler writes (ikdasm: LF,
# and CR LF after the first piece of each long string literal that it splits).
# There the output, the log and the reject file must come with LF line ends,
# be those of the CRLF run otherwise, and the program must behave the same.
# Exits 77 (skipped) when a tool is missing. The scratch folder is kept for
# inspection.
set -u -o pipefail
compiler=mcs
cache=
while [ $# -gt 0 ]; do
  case $1 in
    --roslyn) compiler=roslyn; tools=$2; shift 2 ;;
    --cache) cache=$2; shift 2 ;;
    *) break ;;
  esac
done
ilgraft=$1
scenario=$2
scratch=$3
expected_dir=$scenario/${4:-expected}
options=("${@:5}")

fail() { echo "FAIL: $*"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)

if [ "$compiler" = mcs ]; then
  for tool in mcs ikdasm ilasm mono; do
    command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
  done
  assemble() { ilasm /output:"$2" "$1"; }
else
  csc=$(ls -d /usr/share/dotnet/sdk/*/Roslyn/bincore/csc.dll 2>/dev/null | sort -V | tail -n 1)
  [ -n "$csc" ] && command -v dotnet >/dev/null || { echo "the .NET SDK is not installed: skipped"; exit 77; }
  command -v mono >/dev/null && [ -f /usr/lib/mono/4.5/mscorlib.dll ] ||
    { echo "mono not installed: skipped"; exit 77; }
  if [ "$tools" = ikdasm ]; then
    for tool in mcs ikdasm ilasm; do
      command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
    done
    disassemble=$(cd "$(dirname "$0")/../../scripts" && pwd)/disassemble.sh
    assemble() { ilasm /output:"$2" "$1"; }
  else
    [ -x "$tools/ildasm" ] && [ -x "$tools/ilasm" ] || { echo "no ildasm and ilasm in $tools: skipped"; exit 77; }
    assemble() { "$tools/ilasm" -quiet -output="$2" "$1"; }
  fi
fi

# Compiles SCENARIO_DIR/VERSION.cs to VERSION/prog.exe (the same assembly
# name for all versions, as for real releases) and disassembles it to
# lf/VERSION.il, in the current folder.
compile_mcs() {  # version
  mcs -out:"$1/prog.exe" "$scenario/$1.cs" > "$1/compile.txt" 2>&1
}
compile_roslyn() {  # version
  local lib=/usr/lib/mono/4.5
  dotnet "$csc" -nologo -noconfig -nostdlib -optimize+ -deterministic -langversion:latest \
    -r:$lib/mscorlib.dll -r:$lib/System.dll -r:$lib/System.Core.dll \
    -out:"$1/prog.exe" "$scenario/$1.cs" > "$1/compile.txt" 2>&1
}
disassemble_mcs() {  # version
  # The disassembler drops the class keyword of generic types from other
  # assemblies (the interfaces of iterator classes, say); put it back so the
  # listing assembles again. It drops the valuetype keyword of the field
  # handle that an array initialiser passes on as well (on a line of its own).
  ikdasm "$1/prog.exe" | sed 's/\(\[[^]]*\][A-Za-z0-9_.]*`[0-9]*<\)/class \1/g
      s/^\( *\)\(\[mscorlib\]System\.RuntimeFieldHandle)\)/\1valuetype \2/' > "lf/$1.il"
}
disassemble_roslyn() {  # version
  if [ "$tools" = ikdasm ]; then
    "$disassemble" "$1/prog.exe" > "lf/$1.il"
  else
    "$tools/ildasm" "$1/prog.exe" > "lf/$1.il"
  fi
}
compile_all() {
  mkdir -p lf || return 1
  for version in a b c d; do
    [ "$version" != d ] || [ -f "$scenario/d.cs" ] || continue
    rm -rf "$version" && mkdir "$version" || return 1
    "compile_$compiler" "$version" ||
      { cat "$version/compile.txt"; echo "FAIL: $version.cs does not compile"; return 1; }
    if [ "$version" = d ]; then
      mono d/prog.exe > d/run.txt 2> d/run.err || { cat d/run.err; echo "FAIL: d.cs does not run"; return 1; }
    else
      "disassemble_$compiler" "$version" && [ -s "lf/$version.il" ] ||
        { echo "FAIL: could not disassemble $version/prog.exe"; return 1; }
    fi
  done
}

rm -rf "$scratch"
mkdir -p "$scratch" || exit 1
scratch=$(cd "$scratch" && pwd)
if [ -n "$cache" ]; then
  mkdir -p "$cache" || exit 1
  # The runs of one scenario take turns; the first compiles, the others reuse.
  (
    flock 9 || exit 1
    cd "$cache" || exit 1
    if [ ! -f done ] || [ -n "$(find "$scenario" -maxdepth 1 -name '*.cs' -newer done)" ]; then
      rm -f done
      compile_all > compile.txt || { cat compile.txt; exit 1; }
      touch done
    fi
  ) 9> "$cache.lock" || fail "compiling the scenario failed"
  cp -r "$cache/lf" "$scratch/" || exit 1
  [ ! -d "$cache/d" ] || cp -r "$cache/d" "$scratch/" || exit 1
  cd "$scratch" || exit 1
else
  cd "$scratch" || exit 1
  compile_all || exit 1
fi
for version in a b c; do
  sed 's/\r*$/\r/' "lf/$version.il" > "$version.il"
done

failed=0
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

# Where the log names no failure, the grafted program must behave as the mod
# applied by hand to the next release's source (d.cs): so it must be
# assembled and run, and print what d.cs's program prints.
by_hand=$scratch/d/run.txt
logs_no_failure() {
  [ -f "$by_hand" ] && ! { [ -f out.log ] && grep -q '^FAIL: ' out.log; }
}
same_as_mod_by_hand() {
  logs_no_failure || return 0
  if ! cmp -s "$by_hand" run.txt; then
    echo "--- $PWD/run.txt: no failure logged, but the program differs from d.cs's:"
    diff "$by_hand" run.txt | head -40
    failed=1
  fi
}

# Grafts the listings of the current folder, assembles the output and runs it.
graft_and_run() {  # line-end filter of the output
  "$ilgraft" "${options[@]}" a.il b.il c.il out.il > console.txt
  status=$?
  # 2 exactly when the log names a change that was not carried.
  local expected_status=0
  [ -f out.log ] && grep -q '^FAIL: ' out.log && expected_status=2
  [ "$status" = "$expected_status" ] ||
    { cat -A console.txt; fail "ilgraft exit status $status in $PWD, expected $expected_status"; }
  compare console.txt cat
  compare out.log "$1"
  compare out.rej "$1"
  # Without an expected run the output is left unassembled.
  if [ -f "$expected_dir/run.txt" ]; then
    if assemble out.il out.exe > ilasm.txt 2>&1; then
      mono out.exe > run.txt 2> run.err || { cat run.err; failed=1; }
      compare run.txt cat
      same_as_mod_by_hand
    else
      cat ilasm.txt
      echo "--- $PWD/out.il does not assemble"
      failed=1
    fi
  elif logs_no_failure; then
    echo "--- $PWD: no failure logged, so the program must be run: $expected_dir/run.txt is missing"
    failed=1
  fi
  # Every scenario, with its options: a second run over the output with the
  # same mod writes the same output.
  bash "$here/second_run.sh" "$ilgraft" "${options[@]}" || failed=1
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
