#!/usr/bin/env bash
# Builds everything with warnings as errors, as users build it (Release), and
# runs every test; then once more under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the web site, with its browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
# Everything the steps below use, the site's compiler and browser too, before
# the first test.
tools/setup.sh --tests --web
jobs=$(nproc)

echo "== format"
tools/check-format.sh

echo "== build and test"
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWADRYNA_WERROR=ON -DKWADRYNA_TESTS=ON >/dev/null
cmake --build build-ci -j "$jobs"
ctest --test-dir build-ci --output-on-failure -j "$jobs"

echo "== build and test under ASan and UBSan"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKWADRYNA_WERROR=ON -DKWADRYNA_SANITIZE=ON \
  -DKWADRYNA_TESTS=ON -DKWADRYNA_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== the site: built to WebAssembly, tested and measured in headless Chromium"
KWADRYNA_NATIVE_BUILD=build-ci KWADRYNA_JOBS=$jobs tools/build-web.sh --test

# ---------------------------------------------------------------------------
# Fuzzing: every libFuzzer target, built with clang, for a minute each, three
# at a time, each on a temporary copy of its seed corpus (the repository is
# never written). A finding fails the build; tools/fuzz-all.sh names it.
echo "== fuzz targets, 60 s each"
KWADRYNA_FUZZ_BUILD=build-ci-fuzz tools/fuzz-all.sh 60 3
