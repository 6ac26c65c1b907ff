#!/usr/bin/env bash
# A run stopped by SIGTERM, SIGINT or SIGHUP while it writes the output
# leaves nothing behind: neither the temporary output nor the reports. It ends
# as the signal ends a process (status 128 + the signal's number), and an
# existing output stays as it was. A signal that the caller ignores (as nohup
# does with SIGHUP) stays ignored.
source "$(dirname "$0")/lib.sh"

# A release with a collision (so that the reports exist while the output is
# written) and a method of three million lines, so that writing takes a
# moment.
big=$scratch/big.il
{
  sed 's/IL_0009:  ldc.i4.5/IL_0009:  ldc.i4.6/' "$fixtures/small.il"
  printf '.class public auto ansi Big\r\n       extends [mscorlib]System.Object\r\n{\r\n'
  printf '  .method public static void Run() cil managed\r\n  {\r\n'
  printf '    // Code size       1 (0x1)\r\n    .maxstack  8\r\n'
  yes $'    IL_0000:  nop\r' | head -n 3000000
  printf '    IL_0000:  ret\r\n  } // end of method Big::Run\r\n\r\n} // end of class Big\r\n'
} > "$big"
printf 'old\r\n' > "$scratch/old.il"

# Starts ilgraft in the background with the signal dispositions given to
# env, and waits until it writes the output.
start_writing() {  # env options
  cp "$fixtures/small.il" "$run/a.il"
  cp "$fixtures/small_mod.il" "$run/b.il"
  cp "$big" "$run/c.il"
  (cd "$run" && exec env "$@" "$ilgraft" a.il b.il c.il out.il > "$scratch/console") &
  pid=$!
  until compgen -G "$run/.ilgraft-*" > /dev/null; do
    kill -0 "$pid" 2> /dev/null || break
  done
  compgen -G "$run/.ilgraft-*" > /dev/null && return
  wait "$pid"
  fail "the run ended (status $?) before it could be stopped"
  return 1
}

for signal in TERM INT HUP; do
  for output in new existing; do
    begin "SIG$signal while writing, $output output"
    [ "$output" = existing ] && cp "$scratch/old.il" "$run/out.il"
    # A shell starts background commands with SIGINT ignored: reset it.
    start_writing --default-signal=INT,TERM,HUP || continue
    [ -e "$run/out.log" ] && [ -e "$run/out.rej" ] || fail "no reports while the output is written"
    kill -s "$signal" "$pid"
    wait "$pid" 2> /dev/null
    status=$?
    expect_status $((128 + $(kill -l "$signal")))
    if [ "$output" = existing ]; then
      expect_same "$scratch/old.il" "$run/out.il"
      expect_files a.il b.il c.il out.il
    else
      expect_files a.il b.il c.il
    fi
  done
done

begin "SIGHUP ignored by the caller"
start_writing --ignore-signal=HUP && kill -s HUP "$pid"
wait "$pid"
status=$?
expect_status 0
expect_files a.il b.il c.il out.il out.log out.rej

finish
