#!/usr/bin/env bash
# Installs what the test suite needs (only what is missing) and runs the whole
# suite: unit tests, whole-program fixtures and, with the Mono toolchain, the
# real round-trip and end-to-end tests.
set -euo pipefail
cd "$(dirname "$0")/.."

needed=(g++ cmake make libgtest-dev mono-devel mono-mcs)
missing=()
for package in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
