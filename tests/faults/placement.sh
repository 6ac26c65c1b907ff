#!/usr/bin/env bash
# How a run puts its files in place, whatever stops it: a SIGKILL or a
# failure injected (strace -e inject) at every rename and every fsync leaves
# each of out.il, out.log, out.rej and out.diff with its earlier file or its
# new one, never missing, and a later run removes the temporary files that
# the killed one left; a SIGTERM there either lets the run finish or leaves
# the earlier files. A report name that is a symbolic link is never
# followed. Two runs into one output, started together many times, leave the
# files of one of them.
source "$(dirname "$0")/lib.sh"

if ! command -v strace > /dev/null || ! strace -o /dev/null true 2> /dev/null; then
  echo "skipped: strace is missing or cannot trace here"
  exit 0
fi

small=$fixtures/small.il
# One release and two mods that it collides with in different ways, so that
# each run has all four files to put in place, and each file differs between
# the two runs: the second mod also changes get_Size, which the release
# changed too, and adds a field.
release=$scratch/c.il
sed 's/IL_0009:  ldc.i4.5/IL_0009:  ldc.i4.6/; 63s/ldfld /ldfld  /' "$small" > "$release"
cp "$fixtures/small_mod.il" "$scratch/b6.il"
sed '52s/\r$/\r\n  .field private static int32 shrunk\r/; 69s/ldfld /ldflda /' "$fixtures/small_mod.il" > "$scratch/b7.il"
names="out.il out.log out.rej out.diff"
# The status of a finished run that logged FAIL lines, as these runs do.
collided=2

# The files of a run with the given mod, kept in $scratch/<set>/.
make_set() {  # set name, mod
  begin "making the set $1"
  cp "$small" "$run/a.il"
  cp "$2" "$run/b.il"
  cp "$release" "$run/c.il"
  graft a.il b.il c.il out.il
  expect_status "$collided"
  mkdir "$scratch/$1"
  for name in $names; do cp "$run/$name" "$scratch/$1/" || fail "the run made no $name"; done
}
make_set earlier "$scratch/b6.il"
make_set new "$scratch/b7.il"
for name in $names; do
  cmp -s "$scratch/earlier/$name" "$scratch/new/$name" && fail "$name is the same in both sets"
done

# A run folder with the earlier run's files and the inputs of the new run.
setup() {  # case name
  begin "$1"
  cp "$small" "$run/a.il"
  cp "$scratch/b7.il" "$run/b.il"
  cp "$release" "$run/c.il"
  cp "$scratch/earlier/"* "$run/"
}

# Runs the new graft under strace with the given injection; sets $status.
traced() {  # strace -e inject=... argument
  # The shell that waits reports the signal on its standard error: not here.
  # LeakSanitizer cannot work under a tracer; the other checks still do.
  (
    cd "$run" && ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" strace -f -qq -o /dev/null -e trace=rename,fsync -e "inject=$1" \
      "$ilgraft" a.il b.il c.il out.il > "$scratch/console" 2> "$scratch/stderr"
    echo $? > "$scratch/status"
  ) 2> /dev/null
  status=$(< "$scratch/status")
}

# Each name holds the earlier file or the new one. Answers which: "earlier",
# "new" or "mixed".
which_set() {
  local name earlier=0 new=0
  for name in $names; do
    if cmp -s "$scratch/earlier/$name" "$run/$name"; then
      earlier=$((earlier + 1))
    elif cmp -s "$scratch/new/$name" "$run/$name"; then
      new=$((new + 1))
    else
      fail "$name holds neither its earlier nor its new file"
    fi
  done
  if [ "$new" -eq 0 ]; then echo earlier; elif [ "$earlier" -eq 0 ]; then echo new; else echo mixed; fi
}

temporary_files() { (cd "$run" && ls -A | grep '^\.ilgraft-'); }

# --- SIGKILL at each rename and each fsync -----------------------------------
# Four temporary files are flushed, then renamed, then the folder is flushed.
for point in rename:1 rename:2 rename:3 rename:4 fsync:1 fsync:2 fsync:3 fsync:4 fsync:5; do
  setup "SIGKILL at ${point%:*} ${point#*:}"
  traced "${point%:*}:signal=KILL:when=${point#*:}"
  expect_status 137
  got=$(which_set)
  # Until the output's rename, the output is the earlier one.
  case $point in
    fsync:[1-4]) [ "$got" = earlier ] || fail "a kill before any rename left the $got set" ;;
    rename:*) cmp -s "$scratch/earlier/out.il" "$run/out.il" || fail "the output was replaced before its rename" ;;
  esac
  [ "$point" = fsync:5 ] && [ "$got" != new ] && fail "a kill after the last rename left the $got set"
  # A later run removes what the killed one left, and nothing else.
  graft a.il b.il c.il out.il
  expect_status "$collided"
  [ "$(which_set)" = new ] || fail "the run after the kill did not put the new set in place"
  [ -z "$(temporary_files)" ] || fail "temporary files stayed: $(temporary_files)"
  expect_files a.il b.il c.il $names
done

# --- A failure at each rename and each fsync ------------------------------------
for point in rename:1:out.log rename:2:out.rej rename:3:out.diff rename:4:out.il \
             fsync:1:out.log fsync:2:out.rej fsync:3:out.diff fsync:4:out.il; do
  when=${point#*:}
  when=${when%%:*}
  setup "EIO at ${point%%:*} $when"
  traced "${point%%:*}:error=EIO:when=$when"
  expect_status 1
  grep -q "FAIL: Couldn't write ${point##*:}!"$'\r'"\$" "$scratch/console" ||
    fail "no FAIL line for ${point##*:}: $(cat -A "$scratch/console")"
  got=$(which_set)
  [ "${point%%:*}" = fsync ] && [ "$got" != earlier ] && fail "a failed fsync left the $got set"
  cmp -s "$scratch/earlier/out.il" "$run/out.il" || fail "a failed run replaced the output"
  expect_files a.il b.il c.il $names
done

# The folder's flush comes after the files are in place; it cannot undo them.
setup "EIO at the folder's fsync"
traced "fsync:error=EIO:when=5"
expect_status "$collided"
[ "$(which_set)" = new ] || fail "the new set is not in place"
expect_files a.il b.il c.il $names

# --- SIGTERM during the placement ------------------------------------------------
# Held while the files go into place: the run then ends as a finished run,
# with its summary. Before (at a file's flush) it leaves the earlier files.
for point in rename:1 rename:4 fsync:4 fsync:5; do
  setup "SIGTERM at ${point%:*} ${point#*:}"
  traced "${point%:*}:signal=TERM:when=${point#*:}"
  got=$(which_set)
  case $point in
    fsync:4)
      expect_status 143
      [ "$got" = earlier ] || fail "a stopped run left the $got set" ;;
    *)
      expect_status "$collided"
      [ "$got" = new ] || fail "a finished run left the $got set"
      grep -q '^Total Chunks:' "$scratch/console" || fail "no summary: $(cat -A "$scratch/console")" ;;
  esac
  expect_files a.il b.il c.il $names
done

# --- Temporary files of other runs ------------------------------------------------
# Those of a live process stay, and so do files that are not a run's.
setup "temporary files of a dead run, a live one and a stranger"
sleep 60 &
live=$!
(exit 0) &
dead=$!
wait "$dead"
for name in ".ilgraft-$dead-0.tmp" ".ilgraft-$live-0.tmp" ".ilgraft-AbC123" ".ilgraft-$dead-x.tmp"; do
  printf 'x' > "$run/$name"
done
graft a.il b.il c.il out.il
expect_status "$collided"
expect_files a.il b.il c.il $names ".ilgraft-$live-0.tmp" ".ilgraft-AbC123" ".ilgraft-$dead-x.tmp"
kill "$live"
wait "$live" 2> /dev/null

# --- Report names that are symbolic links ----------------------------------------
# A run that keeps no reject file removes the link, one that keeps it replaces
# the link by it; the user's file that the link named stays as it was.
for c in small collision; do
  begin "out.rej a link to the user's notes, release $c"
  cp "$small" "$run/a.il"
  cp "$scratch/b7.il" "$run/b.il"
  [ "$c" = small ] && cp "$small" "$run/c.il" || cp "$release" "$run/c.il"
  mkdir "$run/elsewhere"
  printf 'my notes\r\n' > "$run/elsewhere/notes.txt"
  ln -s elsewhere/notes.txt "$run/out.rej"
  graft a.il b.il c.il out.il
  if [ "$c" = small ]; then expect_status 0; else expect_status "$collided"; fi
  [ "$(cat "$run/elsewhere/notes.txt")" = $'my notes\r' ] || fail "the linked file was changed"
  [ -L "$run/out.rej" ] && fail "the link is still there"
  if [ "$c" = small ]; then
    [ -e "$run/out.rej" ] && fail "the reject file was kept"
  else
    expect_same "$scratch/new/out.rej" "$run/out.rej"
  fi
done

# --- One run per output at a time -------------------------------------------------
# A run that finds the lock held waits, then refuses, touching nothing.
if command -v flock > /dev/null; then
  setup "the lock held by another run throughout"
  (cd "$run" && exec flock out.il.lock sleep 15) &
  holder=$!
  sleep 0.5
  graft a.il b.il c.il out.il
  expect_status 1
  expect_console "FAIL: Another ilgraft run is writing out.il; it did not end within 10 seconds!\r\n"
  [ "$(which_set)" = earlier ] || fail "a refused run changed the files"
  kill "$holder"
  wait "$holder" 2> /dev/null
fi

# Runs with different releases, started together: the files are all of one
# run, and no lock file stays.
runs=${RACE_RUNS:-100}
begin "two runs at once, $runs times"
cp "$small" "$run/a.il"
cp "$scratch/b6.il" "$run/b6.il"
cp "$scratch/b7.il" "$run/b7.il"
cp "$release" "$run/c.il"
for ((i = 0; i < runs; i++)); do
  (cd "$run" && exec "$ilgraft" a.il b6.il c.il out.il > "$scratch/console6") &
  first=$!
  (cd "$run" && exec "$ilgraft" a.il b7.il c.il out.il > "$scratch/console7") &
  second=$!
  wait "$first"
  status=$?
  expect_status "$collided"
  wait "$second"
  status=$?
  expect_status "$collided"
  got=$(which_set)
  if [ "$got" = mixed ]; then
    fail "round $i left files of both runs"
    break
  fi
done
expect_files a.il b6.il b7.il c.il $names

finish
