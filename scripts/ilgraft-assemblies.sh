#!/usr/bin/env bash
# Carries a mod over onto a new release from the three assemblies to the
# patched one:
#
#   ilgraft-assemblies ORIGINAL MOD RELEASE OUTPUT [--tools ms|mono] [--force] [ilgraft options]
#
# Disassembles ORIGINAL (the release the mod was made for), MOD (its build
# with the mod) and RELEASE (the new release), grafts with ilgraft, and
# assembles OUTPUT when the graft left no FAIL line (or with --force). The
# listings and ilgraft's reports stay in OUTPUT.ilgraft/. Exits with
# ilgraft's status (0 all carried, 2 FAIL lines in the log, 1 not done), or
# the assembler's when that fails.
#
# cmake fills in the folder of its helpers (disassemble.sh, get-il-tools.sh):
# the source's scripts/ in the build folder, and where installed, the one
# under share/, relative to this script's own folder.
set -u -o pipefail
here=$(cd "$(dirname "$0")" && pwd)
helpers='@ILGRAFT_HELPERS_DIR@'
[[ $helpers == /* ]] || helpers=$here/$helpers

say() { printf 'ilgraft-assemblies: %s\n' "$*"; }
fail() { say "$*"; exit 1; }

usage="Syntax: ilgraft-assemblies [--tools ms|mono] [--force] [ilgraft options] <original> <mod> <release> <output>"
help() {
  cat <<EOF
$usage

Carries a mod over onto a new release, from assemblies to assembly:
  <original>  the release's assembly that the mod was made for (.dll or .exe)
  <mod>       that assembly with the mod
  <release>   the new release's assembly
  <output>    where the new release with the mod is written

  --tools ms    Microsoft's ildasm and ilasm: those in \$ILGRAFT_IL_TOOLS, in
                ~/il-tools (where get-il-tools.sh fetches them) or on the PATH
  --tools mono  Mono's ikdasm (its listing repaired) and ilasm
                (default: Microsoft's when they are found, else Mono's)
  --force       assemble <output> even when the log has FAIL lines
  --version     print ilgraft's version
  --carry-new, --merge-bodies, --verbose  passed on to ilgraft
  -h, --help    print this help

The listings and ilgraft's reports stay in <output>.ilgraft/. <output> is
assembled as a library or a program as <original> is. Exit status: 0 when
every change of the mod was carried, 2 when the log has FAIL lines (no
assembly is written without --force), 1 when a step could not be done, or the
assembler's status when it fails.
EOF
}

# --- Arguments --------------------------------------------------------------
paths=()
ilgraft_options=()
tools=
force=false
version=false
while [ $# -gt 0 ]; do
  case $1 in
    --) shift; paths+=("$@"); break ;;
    -h | --help) help; exit 0 ;;
    --tools) [ $# -ge 2 ] || fail "--tools needs ms or mono"; tools=$2; shift 2 ;;
    --tools=*) tools=${1#--tools=}; shift ;;
    --force) force=true; shift ;;
    --version) version=true; shift ;;
    -?*) ilgraft_options+=("$1"); shift ;;
    *) paths+=("$1"); shift ;;
  esac
done

# --- Tools ------------------------------------------------------------------
ilgraft=$here/ilgraft
[ -x "$ilgraft" ] || ilgraft=$(command -v ilgraft) ||
  fail "ilgraft not found beside this script or on the PATH; build it (cmake --build build) and install it (cmake --install build)"
$version && exec "$ilgraft" --version
# ilgraft refuses an option it does not know before it looks at anything else.
"$ilgraft" "${ilgraft_options[@]}" --version > /dev/null || {
  "$ilgraft" "${ilgraft_options[@]}" --version
  exit 1
}
[ ${#paths[@]} -eq 4 ] || { echo "$usage"; exit 1; }
original=${paths[0]} mod=${paths[1]} release=${paths[2]} output=${paths[3]}
case $tools in
  "" | ms | mono) ;;
  *) fail "--tools takes ms or mono, not '$tools'" ;;
esac

# The folder that holds Microsoft's ildasm with its ilasm, if any.
ms_tools_folder() {
  local folder on_path
  on_path=$(command -v ildasm) && on_path=$(dirname -- "$on_path")
  for folder in "${ILGRAFT_IL_TOOLS:-}" "$HOME/il-tools" "$on_path"; do
    [ -n "$folder" ] && [ -x "$folder/ildasm" ] && [ -x "$folder/ilasm" ] && { echo "$folder"; return 0; }
  done
  return 1
}
if [ -z "$tools" ]; then
  ms_tools_folder > /dev/null && tools=ms || tools=mono
fi
if [ "$tools" = ms ]; then
  ms=$(ms_tools_folder) ||
    fail "Microsoft's ildasm and ilasm not found; fetch them with $helpers/get-il-tools.sh ~/il-tools (needs the .NET SDK), or use --tools mono"
else
  for tool in ikdasm ilasm mcs mono; do
    command -v "$tool" > /dev/null || fail "$tool not found; install Mono's tools (apt-get install mono-devel), or use --tools ms"
  done
fi

# --- Inputs -----------------------------------------------------------------
for input in "$original" "$mod" "$release"; do
  [ -f "$input" ] && [ -r "$input" ] || fail "cannot read $input"
done
for input in "$original" "$mod" "$release"; do
  [ "$input" -ef "$output" ] && fail "$output is one of the input assemblies; name another output"
done

# "dll" or "exe" as the PE header of the assembly says (the file flag DLL).
kind_of() {
  local header flags
  header=$(od -An -t u4 -j 60 -N 4 -- "$1" | tr -d ' ') && [ -n "$header" ] || return 1
  flags=$(od -An -t u2 -j $((header + 22)) -N 2 -- "$1" | tr -d ' ') && [ -n "$flags" ] || return 1
  if (( flags & 0x2000 )); then echo dll; else echo exe; fi
}
[ "$(head -c 2 -- "$original")" = MZ ] || fail "$original is not an assembly"
kind=$(kind_of "$original") || fail "$original is not an assembly"

work=$output.ilgraft
mkdir -p -- "$work" || fail "cannot create $work"
say "listings and reports in $work/"

# --- Disassemble ------------------------------------------------------------
# Each assembly is copied into the work folder under a fixed name, so that no
# tool sees a name from the command line; its own folder (and the original's,
# for the mod) is where the repair looks up the types it references.
disassemble() {  # assembly, listing name, reference folders...
  local assembly=$1 listing=$2 copy=${2%.il}.$kind
  shift 2
  say "disassembling $assembly"
  cp -- "$assembly" "$work/$copy" || fail "cannot copy $assembly into $work"
  if [ "$tools" = ms ]; then
    (cd -- "$work" && "$ms/ildasm" -utf8 -out="$listing" "$copy") > "$work/$listing.txt" 2>&1
  else
    (cd -- "$work" && "$helpers/disassemble.sh" "$copy" "$@" > "$listing") 2> "$work/$listing.txt"
  fi || { cat -- "$work/$listing.txt"; fail "disassembling $assembly failed"; }
  rm -f -- "$work/$copy"
  [ -s "$work/$listing.txt" ] || rm -f -- "$work/$listing.txt"
}
folder_of() { (cd -- "$(dirname -- "$1")" && pwd); }
disassemble "$original" a.il "$(folder_of "$original")"
disassemble "$mod" b.il "$(folder_of "$mod")" "$(folder_of "$original")"
disassemble "$release" c.il "$(folder_of "$release")"

# --- Graft ------------------------------------------------------------------
(cd -- "$work" && "$ilgraft" "${ilgraft_options[@]}" -- a.il b.il c.il patched.il)
status=$?
case $status in
  0) ;;
  2) if ! $force; then
       say "the graft left FAIL lines (see $work/patched.log): no assembly written; redo those changes in $work/patched.il, or run again with --force"
       exit 2
     fi ;;
  *) fail "the graft failed (ilgraft exit status $status)" ;;
esac

# --- Assemble ---------------------------------------------------------------
say "assembling $output"
rm -f -- "$work/patched.$kind"
if [ "$tools" = ms ]; then
  (cd -- "$work" && "$ms/ilasm" -quiet -"$kind" -output="patched.$kind" patched.il) > "$work/ilasm.txt" 2>&1
else
  (cd -- "$work" && ilasm /"$kind" /output:"patched.$kind" patched.il) > "$work/ilasm.txt" 2>&1
fi
assembled=$?
if [ "$assembled" -ne 0 ] || [ ! -f "$work/patched.$kind" ]; then
  tail -n 20 -- "$work/ilasm.txt"
  say "assembling $work/patched.il failed (ilasm exit status $assembled; its output in $work/ilasm.txt)"
  [ "$assembled" -ne 0 ] && exit "$assembled"
  exit 1
fi
# -T: an OUTPUT that is a folder is refused, not written into.
mv -fT -- "$work/patched.$kind" "$output" || fail "cannot write $output"
say "wrote $output"
exit "$status"
