#!/usr/bin/env bash
# Builds everything and starts the magazine on its disk.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWADRYNA_BENCH=OFF >/dev/null
cmake --build build
cd build/disk
if [ ! -x ./reader ]; then
  echo "reader: not built yet" >&2
  exit 1
fi
exec ./reader "$@"
