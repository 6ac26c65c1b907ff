#!/usr/bin/env bash
# Builds ilgraft as needed and runs it on the example in examples/: a mod of
# release 1.0 of a tiny game (mod.il, made against prepatch.il) is carried
# over onto release 1.1 (stockpatched.il). The grafted listing, its log and
# its reject file go to build/example/; the log and the reject file are
# printed after the run.
set -euo pipefail
cd "$(dirname "$0")/.."

build_log=build/example-build.log
mkdir -p build
if [ ! -f build/CMakeCache.txt ]; then
  # Without GoogleTest the tests cannot be configured; ilgraft itself still can.
  cmake -S . -B build > "$build_log" 2>&1 ||
    cmake -S . -B build -DBUILD_TESTING=OFF > "$build_log" 2>&1 ||
    { cat "$build_log"; exit 1; }
fi
cmake --build build --target ilgraft -j"$(nproc)" > "$build_log" 2>&1 ||
  { cat "$build_log"; exit 1; }

mkdir -p build/example
# The example's mod collides with the release in one method, so the graft
# ends with status 2 (written, with a FAIL line); the reports show why.
status=0
build/ilgraft examples/prepatch.il examples/mod.il examples/stockpatched.il build/example/patched.il || status=$?
[ "$status" -ne 1 ] || exit 1
for report in build/example/patched.log build/example/patched.rej build/example/patched.diff; do
  if [ -f "$report" ]; then
    printf '\n%s:\n' "$report"
    cat "$report"
  fi
done
exit "$status"
