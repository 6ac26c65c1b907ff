#!/usr/bin/env bash
# ilgraft-assemblies from the three assemblies of game/ to the patched one,
# with one toolset:
#
#   check.sh BUILD_DIR SCRATCH ms|mono
#
# BUILD_DIR holds ilgraft and ilgraft-assemblies, and for `ms` Microsoft's
# tools in il-tools/ (as scripts/get-il-tools.sh leaves them). The game's
# strings hold `?`, `"`, `\` and letters beyond ASCII, it tests and unboxes a
# decimal, and it has members named `null` and `cil`: what the Mono route has
# to repair. Checked:
# - the patched game prints what the mod applied by hand to the new
#   release's source (d.cs) prints; all paths hold a space; the library of
#   examples/dll/ comes out as a library;
# - a graft with a FAIL line writes no assembly and exits 2; with --force it
#   writes it and still exits 2; a path that begins with "-" goes after "--";
# - a missing tool is named with how to get it, and nothing is created.
# Exits 77 (skipped) when a tool is missing.
set -u -o pipefail
build=$1
scratch=$2
route=$3
game=$(cd "$(dirname "$0")/game" && pwd)
script=$build/ilgraft-assemblies

for tool in mcs mono; do
  command -v "$tool" > /dev/null || { echo "$tool not installed: skipped"; exit 77; }
done
if [ "$route" = ms ]; then
  [ -x "$build/il-tools/ildasm" ] && [ -x "$build/il-tools/ilasm" ] ||
    { echo "no ildasm and ilasm in $build/il-tools: skipped"; exit 77; }
  export ILGRAFT_IL_TOOLS=$build/il-tools
else
  for tool in ikdasm ilasm; do
    command -v "$tool" > /dev/null || { echo "$tool not installed: skipped"; exit 77; }
  done
fi

failed=0
check() {  # what, then a command that must succeed
  local what=$1
  shift
  "$@" || { echo "FAIL: $what"; failed=1; }
}

rm -rf "$scratch"
mkdir -p "$scratch/my game" || exit 1
cd "$scratch" || exit 1
for version in a b c d collision; do
  mkdir "my game/$version" &&
    mcs -out:"my game/$version/Game.exe" "$game/$version.cs" > "$version.txt" 2>&1 ||
    { cat "$version.txt"; echo "FAIL: $version.cs does not compile"; exit 1; }
done
mono "my game/d/Game.exe" > by_hand.txt || { echo "FAIL: d.cs does not run"; exit 1; }

# --- The mod carried onto the new release ------------------------------------
mkdir "out dir"
"$script" --tools "$route" --verbose "my game/a/Game.exe" "my game/b/Game.exe" "my game/c/Game.exe" \
  "out dir/Game patched.exe" > console.txt 2>&1
status=$?
check "the graft exits $status, not 0: $(cat console.txt)" [ "$status" = 0 ]
check "the console does not name the listings' folder" \
  grep -qxF "ilgraft-assemblies: listings and reports in out dir/Game patched.exe.ilgraft/" console.txt
check "no patched listing kept" [ -f "out dir/Game patched.exe.ilgraft/patched.il" ]
check "ilgraft's option not passed on" grep -q $'^Applied: Method Player::Health\r$' console.txt
mono "out dir/Game patched.exe" > run.txt 2>&1
check "the patched game does not print what d.cs prints: $(diff by_hand.txt run.txt)" cmp -s by_hand.txt run.txt

# --- A library --------------------------------------------------------------------
# The example of examples/dll/: assembled as a library, since its original is
# one, and loaded by the launcher built against the old release.
examples=$(cd "$(dirname "$0")/../../examples/dll" && pwd)
for version in 1.0 mod 1.1; do
  mkdir -p "library/$version" &&
    mcs -target:library -out:"library/$version/Game.dll" "$examples/Game-$version.cs" > /dev/null ||
    { echo "FAIL: Game-$version.cs does not compile"; exit 1; }
done
mkdir library/game && mcs -r:library/1.0/Game.dll -out:library/game/Launcher.exe "$examples/Launcher.cs" > /dev/null ||
  { echo "FAIL: Launcher.cs does not compile"; exit 1; }
"$script" --tools "$route" library/1.0/Game.dll library/mod/Game.dll library/1.1/Game.dll library/game/Game.dll \
  > library.txt 2>&1
status=$?
check "the library's graft exits $status, not 0: $(cat library.txt)" [ "$status" = 0 ]
mono library/game/Launcher.exe > library_run.txt 2>&1
check "the patched library does not load as the example's: $(cat library_run.txt)" \
  cmp -s "$examples/../../tests/e2e/workflow/expected.txt" library_run.txt

# --- A collision ---------------------------------------------------------------
# The mod's own folder begins with "-": after "--" it is a path.
cp -r -- "my game/b" -mod
"$script" --tools "$route" -- "my game/a/Game.exe" -mod/Game.exe "my game/collision/Game.exe" \
  "out dir/Collision.exe" > collision.txt 2>&1
status=$?
check "a graft with a FAIL line exits $status, not 2" [ "$status" = 2 ]
check "a graft with a FAIL line wrote the assembly" [ ! -e "out dir/Collision.exe" ]
check "no word that the assembly was not written: $(tail -n 2 collision.txt)" grep -q "no assembly written" collision.txt
check "the collision is not in the log" \
  grep -q "^FAIL: Method Player::Health has a collision!" "out dir/Collision.exe.ilgraft/patched.log"
"$script" --tools "$route" --force -- "my game/a/Game.exe" -mod/Game.exe "my game/collision/Game.exe" \
  "out dir/Collision.exe" > forced.txt 2>&1
status=$?
check "a forced graft with a FAIL line exits $status, not 2" [ "$status" = 2 ]
check "a forced graft does not run" mono "out dir/Collision.exe" > /dev/null

# --- A missing tool --------------------------------------------------------------
# A PATH with every program but the one the route needs first.
missing_tool=ikdasm
[ "$route" = ms ] && missing_tool=ildasm
mkdir path home
for program in /usr/bin/* /usr/local/bin/*; do
  [ "${program##*/}" = "$missing_tool" ] || ln -sf "$program" path/
done
if [ "$route" = ms ]; then
  expected="ilgraft-assemblies: Microsoft's ildasm and ilasm not found; fetch them with"
else
  expected="ilgraft-assemblies: ikdasm not found; install Mono's tools (apt-get install mono-devel), or use --tools ms"
fi
PATH=$scratch/path HOME=$scratch/home ILGRAFT_IL_TOOLS= "$script" --tools "$route" "my game/a/Game.exe" \
  "my game/b/Game.exe" "my game/c/Game.exe" "none/Game.exe" > missing.txt 2>&1
status=$?
check "a missing tool exits $status, not 1" [ "$status" = 1 ]
check "the missing tool is not named with how to get it: $(cat missing.txt)" grep -qF "$expected" missing.txt
check "a run without its tools created files" [ ! -e none ]
exit $failed
