#!/usr/bin/env bash
# Round trip of one listing: `ilgraft X X X OUT` must write OUT with nothing
# merged and identical to X, and a second pass over OUT must give OUT again.
#
#   roundtrip.sh ILGRAFT LISTING.il SCRATCH
#       A listing from the repository.
#   roundtrip.sh ILGRAFT ASSEMBLY.dll SCRATCH CACHE
#       A real assembly, disassembled with ikdasm into CACHE (kept between
#       runs), taken once converted to CR LF and once to LF. Then a mod that
#       gives every class an attribute of its own is grafted onto the
#       listing: the output must be the mod. Exits 77 (skipped) when ikdasm
#       is missing.
#   roundtrip.sh ILGRAFT ASSEMBLY.dll SCRATCH CACHE ILDASM
#       The same with Microsoft's IL disassembler ILDASM, whose listing is
#       taken as it writes it (LF line ends) and converted to CR LF. Exits 77
#       when ILDASM is missing.
set -u -o pipefail
ilgraft=$1
input=$2
scratch=$3
cache=${4:-}
ildasm=${5:-}

fail() { echo "FAIL: $*"; exit 1; }

if [ -n "$ildasm" ]; then
  [ -x "$ildasm" ] || { echo "$ildasm not installed: skipped"; exit 77; }
elif [ -n "$cache" ] && ! command -v ikdasm >/dev/null; then
  echo "ikdasm not installed: skipped"
  exit 77
fi

rm -rf "$scratch"
mkdir -p "$scratch" || exit 1

if [ -z "$cache" ]; then
  cp "$input" "$scratch/x.il" || exit 1
else
  [ -f "$input" ] || fail "$input not found"
  mkdir -p "$cache" || exit 1
  listing="$cache/$(basename "$input").il"
  if [ -n "$ildasm" ]; then
    listing="$cache/$(basename "$input").ildasm.il"
    if [ ! -s "$listing" ] || [ "$input" -nt "$listing" ]; then
      "$ildasm" "$input" > "$listing.tmp" && [ -s "$listing.tmp" ] && mv "$listing.tmp" "$listing" ||
        fail "could not disassemble $input"
    fi
  elif [ ! -s "$listing" ] || [ "$input" -nt "$listing" ]; then
    # Some lines of ikdasm's output already end in CRLF (long string
    # literals broken over two lines); those keep a single CR.
    ikdasm "$input" | sed 's/\r*$/\r/' > "$listing.tmp" &&
      [ -s "$listing.tmp" ] && mv "$listing.tmp" "$listing" ||
      fail "could not disassemble $input"
  fi
  ln -s "$listing" "$scratch/x.il" || exit 1
fi

# One listing in the scratch folder: graft it onto itself, then the output
# onto itself again.
round_trip() {
  local x=$1
  "$ilgraft" "$x" "$x" "$x" out.il > console.txt
  local status=$?
  [ "$status" = 0 ] || fail "$x: exit status $status; console: $(cat -A console.txt)"
  printf 'No chunks found to patch. Bug, or pointless misuse of program?\r\n' > summary.txt
  tail -c "$(wc -c < summary.txt)" console.txt | tr -d '\r' | cmp -s - <(tr -d '\r' < summary.txt) ||
    fail "$x: summary is not the nothing-to-patch line: $(cat -A console.txt)"
  for report in out.log out.rej; do
    [ -e "$report" ] && fail "$x: $report left behind: $(head -c 2000 "$report")"
  done
  "$ilgraft" out.il out.il out.il again.il > /dev/null || fail "$x: second pass failed"
  cmp again.il out.il || fail "$x: second pass changed the listing"
  cmp "$x" out.il || { diff "$x" out.il | head -40 | cat -A; fail "$x: listing not written back unchanged"; }
  rm -f out.il again.il
}

# Every class of the listing gains a custom attribute line, first in its
# body; grafted onto the listing itself, the mod is the output, and a second
# run over the output changes nothing.
attribute_on_every_class() {
  local x=$1
  awk '
    { print }
    /^ *\.class / && !/\.class extern / { indent = index($0, ".class") - 1; header = 1; next }
    header && index($0, "{") == indent + 1 && substr($0, 1, indent) ~ /^ *$/ {
      cr = /\r$/ ? "\r" : ""
      print substr($0, 1, indent) "  .custom instance void GraftTestAttribute::.ctor() = ( 01 00 00 00 )" cr
      header = 0
    }' "$x" > mod.il || exit 1
  "$ilgraft" "$x" mod.il "$x" out.il > console.txt || fail "attributes: exit status $?; console: $(cat -A console.txt)"
  for report in out.log out.rej; do
    [ -e "$report" ] && fail "attributes: $report left behind: $(head -c 2000 "$report")"
  done
  cmp mod.il out.il || { diff mod.il out.il | head -40 | cat -A; fail "attributes: the output is not the mod"; }
  "$ilgraft" "$x" mod.il out.il again.il > /dev/null || fail "attributes: second run failed"
  cmp again.il out.il || fail "attributes: the second run changed the output"
  echo "$(grep -c GraftTestAttribute mod.il) classes given an attribute"
  rm -f mod.il out.il again.il
}

cd "$scratch" || exit 1
if [ -z "$cache" ]; then
  round_trip x.il
else
  # The disassemblers' line ends are not uniform (ikdasm ends the first
  # piece of a split string in CR LF); each form is made uniform.
  sed 's/\r*$/\r/' x.il > crlf.il && sed 's/\r*$//' x.il > lf.il || exit 1
  round_trip crlf.il
  round_trip lf.il
  attribute_on_every_class crlf.il
  rm -f crlf.il lf.il
fi
exit 0
