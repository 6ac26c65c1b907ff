#!/usr/bin/env bash
# Checks the example in examples/ that scripts/example.sh runs.
#
#   check.sh ILGRAFT SOURCE_ROOT SCRATCH graft
#       Grafts the example listings as scripts/example.sh does and compares
#       the console and the reports with expected/ in this folder.
#   check.sh ILGRAFT SOURCE_ROOT SCRATCH sources
#       Compiles and disassembles examples/src/*.cs and checks that they give
#       the example listings (apart from the module's MVID line); then
#       assembles and runs the grafted listing and compares what it prints
#       with expected/run.txt. Exits 77 (skipped) without the Mono tools.
set -u -o pipefail
ilgraft=$1
root=$2
scratch=$3
mode=$4
versions=(prepatch mod stockpatched)

fail() { echo "FAIL: $*"; exit 1; }

if [ "$mode" = sources ]; then
  for tool in mcs ikdasm ilasm mono; do
    command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
  done
fi

expected=$(cd "$(dirname "$0")" && pwd)/expected
rm -rf "$scratch"
mkdir -p "$scratch/examples" "$scratch/build/example" || exit 1
cp "$root"/examples/*.il "$scratch/examples/" || exit 1
cd "$scratch" || exit 1
# The example's mod collides with the release in one method: status 2.
"$ilgraft" examples/prepatch.il examples/mod.il examples/stockpatched.il build/example/patched.il \
  > console.txt
status=$?
[ "$status" = 2 ] || fail "ilgraft exit status $status, expected 2"

if [ "$mode" = graft ]; then
  failed=0
  for pair in console.txt:console.txt patched.log:build/example/patched.log \
              patched.rej:build/example/patched.rej patched.diff:build/example/patched.diff; do
    if ! cmp "$expected/${pair%%:*}" "${pair#*:}"; then
      cat -A "${pair#*:}" 2>/dev/null | head -40
      failed=1
    fi
  done
  exit $failed
fi

for version in "${versions[@]}"; do
  mkdir "$version"
  mcs -out:"$version/game.exe" "$root/examples/src/$version.cs" > "$version/mcs.txt" 2>&1 ||
    { cat "$version/mcs.txt"; fail "$version.cs does not compile"; }
  ikdasm "$version/game.exe" | sed 's/\r*$/\r/' | grep -v '^// MVID: ' > "$version/fresh.il"
  grep -v '^// MVID: ' "examples/$version.il" > "$version/checked-in.il"
  diff "$version/checked-in.il" "$version/fresh.il" ||
    fail "examples/$version.il is not the disassembly of examples/src/$version.cs"
done
ilasm /output:patched.exe build/example/patched.il > ilasm.txt 2>&1 ||
  { cat ilasm.txt; fail "the grafted listing does not assemble"; }
mono patched.exe > run.txt || fail "the grafted program failed"
cmp "$expected/run.txt" run.txt || { cat run.txt; fail "the grafted program printed something else"; }
