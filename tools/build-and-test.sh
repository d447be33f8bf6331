#!/usr/bin/env bash
# Builds everything with warnings as errors, as users build it (Release), and
# runs every test; then once more under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the web site, with its browser tests. The
# builds are CMakePresets.json's release and asan.
set -euo pipefail
cd "$(dirname "$0")/.."
# Everything the steps below use, the site's compiler and browser too, before
# the first test.
tools/setup.sh --tests --web
jobs=$(nproc)

echo "== format"
tools/check-format.sh

echo "== the pages' scripts linted"
tools/check-scripts.sh

echo "== every function where its header's name says"
tools/check-headers.sh

echo "== build and test"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

echo "== the platform's files in layers, and a backend seeing only its door"
tools/check-layers.py build-ci

echo "== every name as HACKING.md says"
tools/check-names.sh build-ci

echo "== build and test under ASan and UBSan"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== the site: built to WebAssembly, tested and measured in headless Chromium"
KWADRYNA_NATIVE_BUILD=build-ci KWADRYNA_JOBS=$jobs tools/build-web.sh --test
# The web backend is compiled only there.
tools/check-names.sh build-web platform/web
tools/check-layers.py build-web

# ---------------------------------------------------------------------------
# Fuzzing: every libFuzzer target, built with clang, for a minute each, three
# at a time, each on a temporary copy of its seed corpus (the repository is
# never written). A finding fails the build; tools/fuzz-all.sh names it.
echo "== fuzz targets, 60 s each"
KWADRYNA_FUZZ_BUILD=build-ci-fuzz tools/fuzz-all.sh 60 3
# The fuzz targets are built only there.
tools/check-names.sh build-ci-fuzz fuzz
