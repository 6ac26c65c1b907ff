# Shared by the fault tests. Usage: source lib.sh <ilgraft> <fixtures folder>.
# Every test works in a scratch folder of its own under $scratch, removed at
# exit; ilgraft runs in $run with its standard output and error kept apart.
set -u
ilgraft=$1
fixtures=$2
scratch=$(mktemp -d)
trap 'chmod -R u+rwx "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
run=$scratch/run
failures=0

fail() {
  echo "FAIL [$case_name]: $*"
  failures=$((failures + 1))
}

# Starts a case: a fresh, empty run folder, no file-size limit, umask 022.
begin() {
  case_name=$1
  rm -rf "$run"
  mkdir -p "$run"
  file_size_limit=unlimited
  run_umask=022
}

# Runs ilgraft in the run folder with a hang guard, under $file_size_limit
# (in KiB; SIGXFSZ keeps its default action, which ilgraft has to turn into a
# failed write itself) and $run_umask. Sets $status; the console text is in $scratch/console, standard
# error in $scratch/stderr. A signal, a hang or anything on standard error
# (a sanitizer report) is a failure.
graft() {
  (
    cd "$run" || exit 99
    ulimit -f "$file_size_limit"
    umask "$run_umask"
    exec timeout 300 "$ilgraft" "$@" > "$scratch/console" 2> "$scratch/stderr"
  )
  status=$?
  if [ "$status" -eq 124 ]; then
    fail "ilgraft $* did not finish within 300 s"
  elif [ "$status" -gt 2 ]; then
    fail "ilgraft $* ended with status $status"
  fi
  if [ -s "$scratch/stderr" ]; then
    fail "ilgraft $* wrote to standard error:"
    head -c 4000 "$scratch/stderr"
  fi
}

expect_status() {
  [ "$status" -eq "$1" ] || fail "status $status, expected $1"
}

# The console text, given with printf escapes (\r\n).
expect_console() {
  local expected
  expected=$(printf '%b' "$1"; printf x)
  expected=${expected%x}
  if ! cmp -s <(printf '%s' "$expected") "$scratch/console"; then
    fail "console differs; expected, then actual:"
    printf '%s' "$expected" | cat -A | head -20
    echo "---"
    cat -A "$scratch/console" | head -20
  fi
}

expect_same() {
  cmp -s "$1" "$2" || fail "$2 is not identical to $1"
}

# The run folder holds exactly these names (no partial or temporary files).
expect_files() {
  local actual expected
  actual=$(cd "$run" && ls -A | sort | tr '\n' ' ')
  expected=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
  [ "$actual" = "$expected" ] || fail "files left: [$actual], expected [$expected]"
}

# The console of a run that read all three listings, up to the output phase.
read_ok='Reading a.il... Done.\r\nReading b.il... Done.\r\nReading c.il... Done.\r\nComparing... Done.\r\n'

finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}
