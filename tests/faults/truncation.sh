#!/usr/bin/env bash
# Cuts a real listing (fixtures/small.il: Small.cs compiled with mcs and
# disassembled) after every byte and grafts the mod fixtures/small_mod.il
# onto each cut. Every cut must either graft (status 0, or 2 when the log
# names a failure; the output written, nothing else left) or stop with the reader's fatal message for the cut
# listing (status 1, nothing written); never a crash, a hang or another
# message. The sweep must meet every kind of end-of-file inside a construct
# that the listing holds. TRUNCATION_STEP=n cuts only after every n-th byte
# (for builds whose every start is slow).
source "$(dirname "$0")/lib.sh"
step=${TRUNCATION_STEP:-1}

export LC_ALL=C
listing=$fixtures/small.il
IFS= read -r -d '' text < "$listing"
fatal_prefix=$(printf '%b' 'Reading a.il... Done.\r\nReading b.il... Done.\r\nReading c.il...')
graft_prefix=$(printf '%b' "${read_ok}Writing out.il... Done!\r\n")
declare -A seen=()
begin "setup"
cp "$listing" "$run/a.il"
cp "$fixtures/small_mod.il" "$run/b.il"
# One process per cut: everything else here is done by shell builtins.
ulimit -t 120

for ((cut = 0; cut <= ${#text}; cut += step)); do
  case_name="cut after $cut bytes"
  printf '%s' "${text:0:cut}" > "$run/c.il"
  (cd "$run" && exec "$ilgraft" a.il b.il c.il out.il > "$scratch/console" 2> "$scratch/stderr")
  status=$?
  [ "$status" -le 2 ] || fail "status $status"
  [ -s "$scratch/stderr" ] && fail "standard error: $(head -c 2000 "$scratch/stderr")"
  IFS= read -r -d '' console < "$scratch/console"
  left=("$run"/*)
  if [ "$status" -eq 0 ] || [ "$status" -eq 2 ]; then
    seen[grafted]=1
    failures=0
    [ -f "$run/out.log" ] && grep -q '^FAIL: ' "$run/out.log" && failures=2
    [ "$status" -eq "$failures" ] || fail "status $status, but the log's FAIL lines say $failures"
    [[ "$console" == "$graft_prefix"* ]] || fail "a graft without the output phase: $console"
    [ -f "$run/out.il" ] || fail "status $status but no output"
    for name in "${left[@]##*/}"; do
      case $name in
        a.il | b.il | c.il | out.il | out.log | out.rej) ;;
        *) fail "stray file $name" ;;
      esac
    done
    rm -f "$run/out.il" "$run/out.log" "$run/out.rej"
  elif [ "$status" -eq 1 ]; then
    [ "${#left[@]}" -eq 3 ] || fail "a failed run left files: ${left[*]##*/}"
    message=${console#"$fatal_prefix"}
    [ "$message" != "$console" ] || fail "the fatal message does not follow C's reading message: $console"
    case $message in
      "FATAL ERROR: c.il is not an IL listing (no .assembly or .class line)!"$'\n') seen[not_a_listing]=1 ;;
      "FATAL ERROR: Unexpected end of file reading assembly reference '"*"'!"$'\n') seen[reference]=1 ;;
      "FATAL ERROR: Unexpected end of file reading class '"*"'"$'\r\n') seen[class]=1 ;;
      "A fatal error occurred reading file: Class name '"*"' is garbled!"$'\n') seen[class_name]=1 ;;
      "A fatal error occurred reading file: Field name '"*"' is garbled!"$'\n') seen[field_name]=1 ;;
      "FATAL ERROR: Unexpected end of file encountered: couldn't read method sig!"$'\n') seen[method_sig]=1 ;;
      "FATAL ERROR: Unexpected end of file encountered: couldn't read property sig!"$'\n') seen[property_sig]=1 ;;
      "FATAL ERROR: Unexpected end of file encountered: couldn't find code size in:"$'\n'*"!"$'\n') seen[body]=1 ;;
      *) fail "unexpected message: $message" ;;
    esac
  fi
done

case_name="sweep"
if [ "$step" -eq 1 ]; then
  for kind in grafted not_a_listing reference class class_name field_name method_sig property_sig body; do
    [ -n "${seen[$kind]:-}" ] || fail "no cut gave the outcome '$kind'"
  done
fi
finish
