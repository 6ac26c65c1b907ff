#!/usr/bin/env bash
# One end-to-end scenario on the real toolchain:
#
#   run_scenario.sh ILGRAFT SCENARIO_DIR SCRATCH
#
# a.cs (a release), b.cs (a mod of it) and c.cs (the next release) are each
# compiled with mcs, disassembled with ikdasm and converted to CRLF; ilgraft
# grafts the mod onto the next release; the output listing is assembled with
# ilasm and run with mono. Compared byte for byte with SCENARIO_DIR/expected/:
#   run.txt      what the grafted program prints
#   console.txt  what ilgraft prints
#   out.log      the log (absent: no log may be left)
#   out.rej      the reject file (absent: no reject file may be left)
# An optional SCENARIO_DIR/after_graft.sh runs last, in the scratch folder,
# with SCENARIO_DIR as its argument; a non-zero exit fails the scenario.
# Exits 77 (skipped) when a Mono tool is missing. The scratch folder is kept
# for inspection.
set -u -o pipefail
ilgraft=$1
scenario=$2
scratch=$3

for tool in mcs ikdasm ilasm mono; do
  command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
done

fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch" || exit 1
cd "$scratch" || exit 1

for version in a b c; do
  mkdir "$version"
  # The same assembly name for all three, as for real releases.
  mcs -out:"$version/prog.exe" "$scenario/$version.cs" > "$version/mcs.txt" 2>&1 ||
    { cat "$version/mcs.txt"; fail "$version.cs does not compile"; }
  ikdasm "$version/prog.exe" | sed 's/\r\?$/\r/' > "$version.il" && [ -s "$version.il" ] ||
    fail "could not disassemble $version/prog.exe"
done

"$ilgraft" a.il b.il c.il out.il > console.txt
status=$?
[ "$status" = 0 ] || { cat -A console.txt; fail "ilgraft exit status $status"; }

failed=0
compare() {
  local name=$1 expected="$scenario/expected/$1"
  if [ -f "$expected" ]; then
    if ! cmp -s "$expected" "$name"; then
      echo "--- $name differs (expected, then actual):"
      cat -A "$expected" | head -60
      echo "---"
      cat -A "$name" 2>/dev/null | head -60
      failed=1
    fi
  elif [ -e "$name" ]; then
    echo "--- $name should not exist, but holds:"
    cat -A "$name" | head -60
    failed=1
  fi
}
compare console.txt
compare out.log
compare out.rej

if ilasm /output:out.exe out.il > ilasm.txt 2>&1; then
  mono out.exe > run.txt 2> run.err || { cat run.err; failed=1; }
  compare run.txt
else
  cat ilasm.txt
  echo "--- the output listing does not assemble"
  failed=1
fi
if [ -f "$scenario/after_graft.sh" ]; then
  bash "$scenario/after_graft.sh" "$scenario" || failed=1
fi
exit $failed
