#!/usr/bin/env bash
# Builds the libFuzzer programs and runs one fuzz target for a bounded time:
#   fuzz/run_fuzzers.sh <reader|graft> <seconds> [extra libFuzzer options]
# Needs clang++ with its sanitizer and fuzzer runtimes. New corpus entries go
# to build-fuzz/corpus/<target> (merge the useful ones into fuzz/corpus/
# with -merge=1), findings to build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?target: reader or graft}
seconds=${2:?seconds to run}
shift 2

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DILGRAFT_FUZZ=ON -DILGRAFT_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz --target "fuzz_$target" > /dev/null

mkdir -p "build-fuzz/corpus/$target" "build-fuzz/findings/$target"
# Deeply nested classes recurse once per level; give the fuzzer's thread the
# room the command's own large-stack thread has.
ulimit -s 1048576
exec timeout --kill-after=60 "$((seconds + 300))" "build-fuzz/fuzz/fuzz_$target" \
  -dict=fuzz/listing.dict -max_total_time="$seconds" -rss_limit_mb=2560 -malloc_limit_mb=2048 \
  -timeout=30 -artifact_prefix="build-fuzz/findings/$target/" \
  "$@" "build-fuzz/corpus/$target" "fuzz/corpus/$target"
