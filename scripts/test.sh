#!/usr/bin/env bash
# Installs what the test suite needs (only what is missing) and runs the whole
# suite: unit tests, whole-program fixtures, fault and fuzz-corpus tests and,
# with the Mono toolchain, the real round-trip and end-to-end tests; then the
# suite again under the sanitizers. With the .NET SDK (`dotnet`, not a Debian
# package: it comes with the machine) the suite also runs the scenarios
# compiled by its C# compiler, and fetches Microsoft's IL tools for them from
# NuGet (scripts/get-il-tools.sh, a package restore into the build folder).
set -euo pipefail
cd "$(dirname "$0")/.."

needed=(g++ cmake make libgtest-dev mono-devel mono-mcs strace clang libclang-rt-dev)
missing=()
for package in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

command -v dotnet >/dev/null ||
  echo "No .NET SDK (dotnet): the Roslyn scenarios and Microsoft's IL tools are skipped."

status=0
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)" || status=1

# The fuzz targets as libFuzzer programs, built with Debian's clang, and each
# run once over its saved corpus and regressions (fuzz/run_fuzzers.sh runs
# them for longer): a build that only g++ takes is caught here.
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DILGRAFT_FUZZ=ON -DILGRAFT_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$(nproc)" --target fuzz_reader fuzz_graft || status=1
for target in reader graft; do
  (ulimit -s 1048576 && build-fuzz/fuzz/fuzz_$target -runs=0 fuzz/corpus/$target fuzz/regressions/$target) ||
    status=1
done

# The same suite once more, built with AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer: any report fails the test that caused it.
# Tests labelled "heavy" (the large real listings) only run in the plain
# build above; instrumented they would take too long.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DILGRAFT_SANITIZE=ON
cmake --build build-sanitize -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" -LE heavy || status=1
exit $status
