#!/usr/bin/env bash
# Disassembles an assembly with ikdasm into a listing that assembles again:
#
#   disassemble.sh ASSEMBLY [REFERENCE_DIR...] > LISTING.il
#
# ikdasm leaves out the class/valuetype keyword before the types of other
# assemblies (`[mscorlib]System.Collections.Generic.List`1<int32>` where the
# assembler wants `class [mscorlib]...`), escapes `?` in strings as `\?`
# (which Mono's ilasm keeps) and writes some member names that are keywords
# bare; ikdasm-repair/IkdasmRepair.cs repairs each, deciding the kind of each
# type from the referenced assemblies:
# those in ASSEMBLY's folder, in the REFERENCE_DIRs (a game's Managed/
# folder, say) and Mono's base library. The helper is compiled with mcs on
# first use into ${XDG_CACHE_HOME:-~/.cache}/ilgraft/. Exits non-zero, after
# naming them, when types are missing from the references (the listing is
# still written, but will not assemble as it is).
set -u -o pipefail
[ $# -ge 1 ] || { echo "usage: disassemble.sh ASSEMBLY [REFERENCE_DIR...] > LISTING.il" >&2; exit 1; }
for tool in ikdasm mcs mono; do
  command -v "$tool" >/dev/null || { echo "$tool not installed (apt-get install mono-devel)" >&2; exit 1; }
done
[ -f "$1" ] || { echo "$1 not found" >&2; exit 1; }

mono_lib=/usr/lib/mono/4.5
source=$(cd "$(dirname "$0")/ikdasm-repair" && pwd)/IkdasmRepair.cs
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ilgraft
helper=$cache/IkdasmRepair.exe
if [ ! -f "$helper" ] || [ "$source" -nt "$helper" ]; then
  # Compiled under a name of its own, so that runs side by side do not clash.
  mkdir -p "$cache" &&
    mcs -nologo -out:"$helper.$$.exe" -r:"$mono_lib/ikdasm.exe" "$source" >&2 &&
    mv "$helper.$$.exe" "$helper" || { rm -f "$helper.$$.exe"; echo "could not compile $source" >&2; exit 1; }
fi

# The helper reads metadata with the reader that ikdasm itself is built on.
ikdasm "$1" | MONO_PATH=$mono_lib mono "$helper" "$@"
