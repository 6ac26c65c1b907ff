#!/usr/bin/env bash
# Round trip of one listing: `ilgraft X X X OUT` must write OUT with nothing
# merged, and a second pass over OUT must give OUT again.
#
#   roundtrip.sh ILGRAFT LISTING.il SCRATCH
#       A listing from the repository. OUT must be identical to it.
#   roundtrip.sh ILGRAFT ASSEMBLY.dll SCRATCH CACHE
#       A real assembly, disassembled with ikdasm into CACHE (kept between
#       runs) and converted to CRLF. OUT may differ from the listing only in
#       the lines that ilgraft rebuilds in canonical form; on these listings
#       that is the closing line of a method without code (platform invoke),
#       which gets " // end of method ***UNKNOWN NAME***". Exits 77 (skipped)
#       when ikdasm is missing.
#   roundtrip.sh ILGRAFT ASSEMBLY.dll SCRATCH CACHE ILDASM
#       The same with Microsoft's IL disassembler ILDASM, whose listing is
#       taken as it writes it (LF line ends). Exits 77 when ILDASM is missing.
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

cd "$scratch" || exit 1
"$ilgraft" x.il x.il x.il out.il > console.txt
status=$?
[ "$status" = 0 ] || fail "exit status $status; console: $(cat -A console.txt)"
printf 'No chunks found to patch. Bug, or pointless misuse of program?\r\n' > summary.txt
tail -c "$(wc -c < summary.txt)" console.txt | cmp -s - summary.txt ||
  fail "summary is not the nothing-to-patch line: $(cat -A console.txt)"
for report in out.log out.rej; do
  [ -e "$report" ] && fail "$report left behind: $(head -c 2000 "$report")"
done

"$ilgraft" out.il out.il out.il again.il > /dev/null || fail "second pass failed"
cmp again.il out.il || fail "second pass changed the listing"

if [ -z "$cache" ]; then
  cmp x.il out.il || { diff x.il out.il | head -40; fail "listing not written back unchanged"; }
else
  # A method's closing line without end comment (the disassemblers write
  # one for methods without code) gets " // end of method ***UNKNOWN NAME***",
  # as ilgraft writes it; what is left must be identical to the output.
  awk '
    /^ *\.method / { indent = index($0, ".method") - 1; in_method = 1 }
    in_method && index($0, "}") == indent + 1 {
      in_method = 0
      cr = /\r$/ ? "\r" : ""
      if ($0 == substr($0, 1, indent) "}" cr) $0 = substr($0, 1, indent + 1) " // end of method ***UNKNOWN NAME***" cr
    }
    { print }' x.il > expected.il
  if ! cmp -s expected.il out.il; then
    diff expected.il out.il | head -60 | cat -A
    fail "output differs from the input in more than the rebuilt closing lines"
  fi
  echo "$(diff x.il out.il | grep -c '^>') lines rebuilt with an end comment"
fi
rm -f out.il again.il expected.il
exit 0
