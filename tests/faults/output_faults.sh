#!/usr/bin/env bash
# Output and report files that cannot be written as asked, also by a second
# run into the output of an earlier one (whose three files it must leave as
# they were): a full device (/dev/full, and a small tmpfs mounted in the
# scratch folder when mounting is allowed), a file-size limit halfway
# through, an output that is input C, a symbolic link, report folders that
# do not exist, an output that is a folder, and the permission bits of the
# output. Apart from /dev/full, everything happens inside the test's own
# scratch folder.
source "$(dirname "$0")/lib.sh"

small=$fixtures/small.il
small_mod=$fixtures/small_mod.il
no_chunks='No chunks found to patch. Bug, or pointless misuse of program?\r\n'
printf 'old\r\n' > "$scratch/old.il"

# A release that changes the method that the mod changes: a collision,
# which the log and the reject file report.
collision=$scratch/collision.il
sed 's/IL_0009:  ldc.i4.5/IL_0009:  ldc.i4.6/' "$small" > "$collision"

# The three inputs of the run folder: the small listing, or with a mod and
# a release.
inputs() {
  cp "$small" "$run/a.il"
  cp "${1:-$small}" "$run/b.il"
  cp "${2:-$small}" "$run/c.il"
}

expect_mode() {  # octal mode, path
  local mode
  mode=$(stat -c %a "$2")
  [ "$mode" = "$1" ] || fail "$2 has mode $mode, expected $1"
}

# --- A full device ----------------------------------------------------------
# Written directly (it is no regular file); the reports beside it are made
# and removed again, as nothing is logged. Never touch report names that
# already exist there.
begin "/dev/full"
if [ -c /dev/full ] && [ -w /dev ] && [ ! -e /dev/full.log ] && [ ! -e /dev/full.rej ]; then
  inputs
  graft a.il b.il c.il /dev/full
  expect_status 1
  expect_console "${read_ok}Writing /dev/full...FAIL: Couldn't write /dev/full!\r\nNo space left on device\r\n"
  [ -c /dev/full ] || fail "/dev/full is no longer a character device"
  [ -e /dev/full.log ] || [ -e /dev/full.rej ] && fail "reports were left in /dev"
  expect_files a.il b.il c.il
else
  echo "skipped: /dev/full is missing, /dev is read-only or report names beside it exist"
fi

# --- A file-size limit halfway through the output -----------------------------
# The listing is about 3 KiB; the limit of 1 KiB stops the write midway.
# Nothing is left, neither the temporary output nor the reports.
begin "file-size limit, new output"
inputs
file_size_limit=1
graft a.il b.il c.il out.il
expect_status 1
expect_console "${read_ok}Writing out.il...FAIL: Couldn't write out.il!\r\nFile too large\r\n"
expect_files a.il b.il c.il

begin "file-size limit, existing output"
inputs
cp "$scratch/old.il" "$run/out.il"
file_size_limit=1
graft a.il b.il c.il out.il
expect_status 1
expect_console "${read_ok}Writing out.il...FAIL: Couldn't write out.il!\r\nFile too large\r\n"
expect_same "$scratch/old.il" "$run/out.il"
expect_files a.il b.il c.il out.il

begin "file-size limit, with reports"
inputs "$small_mod" "$collision"
file_size_limit=1
graft a.il b.il c.il out.il
expect_status 1
expect_console "${read_ok}Writing out.il...FAIL: Couldn't write out.il!\r\nFile too large\r\n"
expect_files a.il b.il c.il

# An address-space limit (ulimit -v) just above 1 GiB: the deep stacks of the
# run's threads shrink to leave the heap its room. Instrumented builds
# reserve more address space than that for their own bookkeeping.
for limit in 1040000 1050000 1060000 1070000 1080000 1090000 1100000; do
  begin "address-space limit of $limit KiB"
  if [ -n "${SANITIZED:-}" ]; then
    echo "skipped: instrumented build"
    break
  fi
  inputs "$small_mod" "$collision"
  (cd "$run" && ulimit -v "$limit" && exec "$ilgraft" a.il b.il c.il out.il > "$scratch/console")
  status=$?
  expect_status 2
  expect_files a.il b.il c.il out.il out.log out.rej out.diff
done

begin "file-size limit, the output is input C"
inputs "$small_mod"
file_size_limit=1
graft a.il b.il c.il c.il
expect_status 1
expect_console "${read_ok}Writing c.il...FAIL: Couldn't write c.il!\r\nFile too large\r\n"
expect_same "$small" "$run/c.il"
expect_same "$small_mod" "$run/b.il"
expect_files a.il b.il c.il

begin "the output is input C"
inputs "$small_mod"
graft a.il b.il c.il c.il
expect_status 0
grep -q "^Writing c.il... Done!" "$scratch/console" || fail "no output phase: $(cat -A "$scratch/console")"
expect_same "$small_mod" "$run/c.il"
expect_files a.il b.il c.il

# --- A second run into the output of an earlier one ------------------------------
# A run that fails leaves the earlier run's output, log and reject file byte
# for byte and no temporary file; one that succeeds replaces all three and
# removes an earlier report that it does not keep.
earlier_files() {  # folder
  printf 'earlier output\r\n' > "$1/out.il"
  printf 'FAIL: earlier log line\r\n' > "$1/out.log"
  printf 'earlier reject\r\n' > "$1/out.rej"
  printf 'earlier diff\r\n' > "$1/out.diff"
}
earlier=$scratch/earlier
mkdir "$earlier"
earlier_files "$earlier"
expect_earlier_files() {  # folder
  for name in out.il out.log out.rej out.diff; do expect_same "$earlier/$name" "$1/$name"; done
}

begin "second run: file-size limit while writing the output"
inputs "$small_mod" "$collision"
earlier_files "$run"
file_size_limit=1
graft a.il b.il c.il out.il
expect_status 1
expect_console "${read_ok}Writing out.il...FAIL: Couldn't write out.il!\r\nFile too large\r\n"
expect_earlier_files "$run"
expect_files a.il b.il c.il out.il out.log out.rej out.diff

cp "$small" "$scratch/small.il"
# release:status:files left; a collision is logged, so its run ends with 2.
for setup in "collision:2:out.il out.log out.rej out.diff" "small:0:out.il"; do
  IFS=: read -r release expected_status left <<< "$setup"
  begin "second run that succeeds, release $release"
  inputs "$small_mod" "$scratch/$release.il"
  earlier_files "$run"
  graft a.il b.il c.il out.il
  expect_status "$expected_status"
  # shellcheck disable=SC2086
  expect_files a.il b.il c.il $left
  for name in $left; do
    cmp -s "$earlier/$name" "$run/$name" && fail "$name was not replaced"
  done
done

# A full device: a small file system of its own (tmpfs), filled up after the
# earlier files were written, but for the given number of pages.
device=$scratch/device
full_device() {  # pages left free
  rm -rf "${device:?}"/*
  earlier_files "$device"
  dd if=/dev/zero of="$device/filler" bs=4096 2> /dev/null
  truncate -s "-$(($1 * 4096))" "$device/filler"
}
mkdir "$device"
if mount -t tmpfs -o size=256k ilgraft-test "$device" 2> /dev/null; then
  trap 'umount "$device"; chmod -R u+rwx "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
  # No page left: writing the log fails. Three pages: the log, the reject
  # file and the diff file fit, the output does not.
  for setup in "0:${read_ok}FAIL: Couldn't write $device/out.log!" \
               "3:${read_ok}Writing $device/out.il...FAIL: Couldn't write $device/out.il!"; do
    setup="$setup\r\nNo space left on device"
    begin "second run onto a full device, ${setup%%:*} pages free"
    inputs "$small_mod" "$collision"
    full_device "${setup%%:*}"
    graft a.il b.il c.il "$device/out.il"
    expect_status 1
    expect_console "${setup#*:}\r\n"
    expect_earlier_files "$device"
    [ "$(cd "$device" && ls -A | tr '\n' ' ')" = "filler out.diff out.il out.log out.rej " ] ||
      fail "files left on the device: $(ls -A "$device")"
  done
else
  echo "skipped: no tmpfs can be mounted here for a full device"
fi

# --- Symbolic links --------------------------------------------------------------
begin "output through a link to an existing file"
inputs
mkdir "$run/real"
cp "$scratch/old.il" "$run/real/target.il"
chmod 0640 "$run/real/target.il"
ln -s real/target.il "$run/out.il"
graft a.il b.il c.il out.il
expect_status 0
expect_console "${read_ok}Writing out.il... Done!\r\n$no_chunks"
[ "$(readlink "$run/out.il")" = real/target.il ] || fail "the link was replaced"
expect_same "$small" "$run/real/target.il"
expect_mode 640 "$run/real/target.il"
expect_files a.il b.il c.il out.il real
[ "$(ls -A "$run/real")" = target.il ] || fail "stray files beside the target: $(ls -A "$run/real")"

begin "output through a dangling link"
inputs
mkdir "$run/real"
ln -s real/new.il "$run/out.il"
graft a.il b.il c.il out.il
expect_status 0
[ "$(readlink "$run/out.il")" = real/new.il ] || fail "the link was replaced"
expect_same "$small" "$run/real/new.il"
expect_mode 644 "$run/real/new.il"

# --- Output and reports that cannot be created ----------------------------------------
# A folder that is missing or no folder stops the run before any listing is
# read; the message names it with the system's reason.
for setup in "missing folder:missing:No such file or directory" "path through a regular file:file:Not a directory"; do
  begin "output in a ${setup%%:*}"
  folder=${setup#*:}
  folder=${folder%%:*}
  inputs
  [ "$folder" = file ] && cp "$scratch/old.il" "$run/file"
  graft a.il b.il c.il "$folder/Out.il"
  expect_status 1
  expect_console "FAIL: Couldn't open $folder/Out.il for writing!\r\n$folder: ${setup##*:}\r\n"
  if [ "$folder" = file ]; then
    expect_same "$scratch/old.il" "$run/file"
    expect_files a.il b.il c.il file
  else
    expect_files a.il b.il c.il
  fi
done

# Names that cannot be, refused before anything is read: an empty output
# path, and names too long for the system, a report name (the diff name is
# the longest) or the lock beside the output.
long=$(printf 'o%.0s' $(seq 251))
for setup in "::No such file or directory" "$long:$long.diff:File name too long" \
             "${long}x:${long}x.log:File name too long" "${long:3}.il:${long:3}.il.lock:File name too long"; do
  IFS=: read -r output refused reason <<< "$setup"
  begin "output name of ${#output} bytes"
  inputs
  graft a.il b.il c.il "$output"
  expect_status 1
  expect_console "FAIL: Couldn't open $refused for writing!\r\n$reason\r\n"
  expect_files a.il b.il c.il
done

begin "reject file that cannot be created"
inputs
cp "$scratch/old.il" "$run/out.il"
cp "$earlier/out.log" "$run/out.log"
mkdir "$run/out.rej"
graft a.il b.il c.il out.il
expect_status 1
expect_console "Reading a.il... Done.\r\nReading b.il... Done.\r\nReading c.il... Done.\r\nComparing...FAIL: Couldn't open out.rej for writing!\r\nIs a directory\r\n"
expect_same "$scratch/old.il" "$run/out.il"
expect_same "$earlier/out.log" "$run/out.log"
expect_files a.il b.il c.il out.il out.log out.rej
[ -z "$(ls -A "$run/out.rej")" ] || fail "something was written into out.rej/"

# --- An output that is a folder --------------------------------------------------------
begin "output is a folder"
inputs
mkdir "$run/out.il"
graft a.il b.il c.il out.il
expect_status 1
expect_console "${read_ok}FAIL: Couldn't open out.il for writing!\r\nIs a directory\r\n"
expect_files a.il b.il c.il out.il
[ -z "$(ls -A "$run/out.il")" ] || fail "something was written into out.il/"

begin "output is a folder, after failures"
inputs "$small_mod" "$collision"
mkdir "$run/od"
graft a.il b.il c.il od
expect_status 1
expect_console "${read_ok}FAIL: Couldn't open od for writing!\r\nIs a directory\r\n"
expect_files a.il b.il c.il od

# --- Permission bits ----------------------------------------------------------------
begin "existing output keeps its mode"
inputs
cp "$scratch/old.il" "$run/out.il"
chmod 0604 "$run/out.il"
run_umask=077
graft a.il b.il c.il out.il
expect_status 0
expect_same "$small" "$run/out.il"
expect_mode 604 "$run/out.il"

for setup in 022:644 027:640 000:666; do
  begin "new output under umask ${setup%:*}"
  inputs
  run_umask=${setup%:*}
  graft a.il b.il c.il out.il
  expect_status 0
  expect_same "$small" "$run/out.il"
  expect_mode "${setup#*:}" "$run/out.il"
  expect_files a.il b.il c.il out.il
done

finish
