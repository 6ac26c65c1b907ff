#!/usr/bin/env bash
# A run stopped by SIGTERM, SIGINT or SIGHUP, while it reads or while it
# writes the output, leaves what was there before it byte for byte (the
# output and the reports of an earlier run, or nothing) and none of its
# temporary files. It ends as the signal ends a process (status 128 + the
# signal's number). A signal that the caller ignores (as nohup does with
# SIGHUP) stays ignored.
source "$(dirname "$0")/lib.sh"

# A release with a collision (so that the run has reports to write) and a
# method of three million lines, so that reading and writing take a moment.
collision=$scratch/collision.il
sed 's/IL_0009:  ldc.i4.5/IL_0009:  ldc.i4.6/' "$fixtures/small.il" > "$collision"
big=$scratch/big.il
{
  cat "$collision"
  printf '.class public auto ansi Big\r\n       extends [mscorlib]System.Object\r\n{\r\n'
  printf '  .method public static void Run() cil managed\r\n  {\r\n'
  printf '    // Code size       1 (0x1)\r\n    .maxstack  8\r\n'
  yes $'    IL_0000:  nop\r' | head -n 3000000
  printf '    IL_0000:  ret\r\n  } // end of method Big::Run\r\n\r\n} // end of class Big\r\n'
} > "$big"

inputs() {
  cp "$fixtures/small.il" "$run/a.il"
  cp "$fixtures/small_mod.il" "$run/b.il"
  cp "${1:-$big}" "$run/c.il"
}

# The files of an earlier, good run into the same output.
begin "the earlier run"
inputs "$collision"
graft a.il b.il c.il out.il
# The collision is logged as a FAIL line.
expect_status 2
mkdir "$scratch/earlier"
cp "$run/out.il" "$run/out.log" "$run/out.rej" "$run/out.diff" "$scratch/earlier/"

# Starts ilgraft in the background with the signal dispositions given to
# env, and waits until its console shows the given text.
start_until() {  # console text, env options...
  local text=$1
  shift
  : > "$scratch/console"
  (cd "$run" && exec env "$@" "$ilgraft" a.il b.il c.il out.il > "$scratch/console") &
  pid=$!
  # Read by the shell itself, to react within the moment that writing takes.
  until [[ $(< "$scratch/console") == *"$text"* ]]; do
    kill -0 "$pid" 2> /dev/null || break
  done
  [[ $(< "$scratch/console") == *"$text"* ]] && kill -0 "$pid" 2> /dev/null && return
  wait "$pid"
  fail "the run ended (status $?) before it could be stopped at '$text'"
  return 1
}

for signal in TERM INT HUP; do
  for point in "Reading c.il..." "Writing out.il..."; do
    for before in nothing earlier; do
      begin "SIG$signal at '$point', $before there before"
      inputs
      [ "$before" = earlier ] && cp "$scratch/earlier/"* "$run/"
      # A shell starts background commands with SIGINT ignored: reset it.
      start_until "$point" --default-signal=INT,TERM,HUP || continue
      kill -s "$signal" "$pid"
      wait "$pid" 2> /dev/null
      status=$?
      expect_status $((128 + $(kill -l "$signal")))
      if [ "$before" = earlier ]; then
        for name in out.il out.log out.rej out.diff; do expect_same "$scratch/earlier/$name" "$run/$name"; done
        expect_files a.il b.il c.il out.il out.log out.rej out.diff
      else
        expect_files a.il b.il c.il
      fi
    done
  done
done

begin "SIGHUP ignored by the caller"
inputs
cp "$scratch/earlier/"* "$run/"
start_until "Writing out.il..." --ignore-signal=HUP && kill -s HUP "$pid"
wait "$pid"
status=$?
expect_status 2
expect_files a.il b.il c.il out.il out.log out.rej out.diff
expect_same "$scratch/earlier/out.log" "$run/out.log"
cmp -s "$scratch/earlier/out.il" "$run/out.il" && fail "the output was not replaced"

finish
