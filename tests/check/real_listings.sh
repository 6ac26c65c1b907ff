#!/usr/bin/env bash
# The check of the output never raises a false alarm on real code:
#
#   real_listings.sh ILGRAFT SCRATCH ASSEMBLY REMOVED...
#
# ASSEMBLY (a compiled library) is disassembled with ikdasm; its listing is
# the mod, and the same listing with every method body cut down to "ret" is
# both the original and the release, so that every method with a body is
# carried. The log must hold no line of the check, nor a line of code that
# uses what was not carried. Then the release also lacks the methods
# REMOVED ("Type::Name" as their closing lines name them): the check must
# name each of them, and nothing else.
# Exits 77 (skipped) when ikdasm, python3 or the assembly is missing.
set -u -o pipefail
ilgraft=$1
scratch=$2
assembly=$3
removed=("${@:4}")
here=$(cd "$(dirname "$0")" && pwd)

command -v ikdasm >/dev/null && command -v python3 >/dev/null && [ -f "$assembly" ] ||
  { echo "ikdasm, python3 or $assembly missing: skipped"; exit 77; }
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

ikdasm "$assembly" > mod.il && [ -s mod.il ] || fail "could not disassemble $assembly"
python3 "$here/cut_bodies.py" mod.il cut.il || fail "could not cut the bodies"
python3 "$here/cut_bodies.py" mod.il removed.il "${removed[@]}" || fail "could not cut the bodies"
check_lines='refers to .*, which the output lacks!$\|was carried, but .*, which uses it, was not!$'
check_lines+='\|calls .* directly, which the new release made virtual!$\|lacks .*, which .* declares in the new release!$'
check_lines+='\|may hold the old value of .* in the new release)!$'
check_lines+='\| uses .*, which was not carried!$\|is used only by .*, which was not carried!$'

# Status 2 where the log names a failure: the output is written all the same.
"$ilgraft" cut.il mod.il cut.il out.il > console.txt
status=$?
[ "$status" = 0 ] || [ "$status" = 2 ] || fail "ilgraft failed: $(cat console.txt)"
grep -q 'Chunks Patched' console.txt || fail "nothing was carried: $(cat console.txt)"
if [ -f out.log ] && grep "$check_lines" out.log > alarms.txt; then
  head -20 alarms.txt
  fail "$(wc -l < alarms.txt) false alarms"
fi

"$ilgraft" cut.il mod.il removed.il out-removed.il > console-removed.txt
[ "$?" = 2 ] || fail "ilgraft did not end with status 2 after naming what the output lacks: $(cat console-removed.txt)"
grep "$check_lines" out-removed.log | sed 's/.* refers to \(.*\), which the output lacks!$/\1/' |
  sort -u > named.txt
for name in "${removed[@]}"; do
  grep -q "::${name#*::}\$" named.txt || fail "$name is not named"
done
# Every name is one of the removed methods, by its class's last name part.
while read -r reference; do
  found=0
  for name in "${removed[@]}"; do
    case $reference in *"${name%%::*}::${name#*::}") found=1 ;; esac
  done
  [ "$found" = 1 ] || fail "named without cause: $reference"
done < named.txt
exit 0
