#!/usr/bin/env bash
# The README's workflow from three DLLs to a patched DLL, on the library
# example of examples/dll/:
#
#   check.sh ILGRAFT SOURCE_ROOT SCRATCH ikdasm
#       disassembles with scripts/disassemble.sh (ikdasm with the keywords
#       put back) and reassembles with Mono's ilasm.
#   check.sh ILGRAFT SOURCE_ROOT SCRATCH TOOLS
#       disassembles and reassembles with Microsoft's ildasm and ilasm from
#       TOOLS (as scripts/get-il-tools.sh leaves them).
# Either way the patched Game.dll, run by the unchanged launcher, must print
# expected.txt, and the untouched ikdasm listing must fail to assemble (the
# reason the repair exists). Exits 77 (skipped) when a tool is missing.
set -u -o pipefail
ilgraft=$1
root=$2
scratch=$3
route=$4

fail() { echo "FAIL: $*"; exit 1; }

for tool in mcs ikdasm ilasm mono; do
  command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
done
if [ "$route" != ikdasm ]; then
  [ -x "$route/ildasm" ] && [ -x "$route/ilasm" ] || { echo "no ildasm and ilasm in $route: skipped"; exit 77; }
fi
expected=$(cd "$(dirname "$0")" && pwd)/expected.txt

rm -rf "$scratch"
mkdir -p "$scratch" || exit 1
cd "$scratch" || exit 1
# The three DLLs: release 1.0, the mod's build of it, release 1.1; and the
# game's executable, built against release 1.0.
for version in 1.0 mod 1.1; do
  mkdir "$version" &&
    mcs -target:library -out:"$version/Game.dll" "$root/examples/dll/Game-$version.cs" ||
    fail "Game-$version.cs does not compile"
done
mkdir game && mcs -r:1.0/Game.dll -out:game/Launcher.exe "$root/examples/dll/Launcher.cs" ||
  fail "Launcher.cs does not compile"

if [ "$route" = ikdasm ]; then
  ikdasm 1.1/Game.dll > untouched.il
  ilasm /dll /output:untouched.dll untouched.il > untouched.txt 2>&1 &&
    fail "ikdasm's own listing assembled: the keyword repair is not needed any more?"
  "$root/scripts/disassemble.sh" 1.0/Game.dll > a.il &&
    "$root/scripts/disassemble.sh" mod/Game.dll > b.il &&
    "$root/scripts/disassemble.sh" 1.1/Game.dll > c.il || fail "disassemble.sh failed"
else
  for pair in a:1.0 b:mod c:1.1; do
    "$route/ildasm" -out="${pair%%:*}.il" "${pair#*:}/Game.dll" || fail "ildasm failed on ${pair#*:}"
  done
fi

"$ilgraft" a.il b.il c.il patched.il > console.txt || { cat console.txt; fail "ilgraft exit status $?"; }
[ ! -e patched.log ] || { cat patched.log; fail "the graft logged findings"; }
if [ "$route" = ikdasm ]; then
  ilasm /dll /output:game/Game.dll patched.il > ilasm.txt 2>&1
else
  "$route/ilasm" -dll -output=game/Game.dll patched.il > ilasm.txt 2>&1
fi || { cat ilasm.txt; fail "patched.il does not assemble"; }
mono game/Launcher.exe > run.txt 2>&1 || { cat run.txt; fail "the patched game does not run"; }
cmp -s "$expected" run.txt || { diff "$expected" run.txt; fail "the patched game prints other lines"; }
