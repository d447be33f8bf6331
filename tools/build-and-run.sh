#!/usr/bin/env bash
# Builds the disk (the three programs and their files; no tests) and starts
# the magazine on it. Parameters go to the reader.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWADRYNA_TESTS=OFF >/dev/null
cmake --build build --target disk
cd build/disk
if [ ! -x ./reader ]; then
  echo "reader: not built yet" >&2
  exit 1
fi
exec ./reader "$@"
