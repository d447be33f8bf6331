#!/usr/bin/env bash
# Builds everything a reader needs (the three programs and their disk, the
# export tool, the icons, menu entries and manual pages; no tests), says the
# keys, and starts the magazine on the disk. Parameters go to the reader.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWADRYNA_TESTS=OFF >/dev/null
cmake --build build
cd build/disk
if [ ! -x ./reader ]; then
  echo "reader: not built yet" >&2
  exit 1
fi
# The README's three lines of keys, the same words.
cat <<'KEYS'

  Magazine:  arrows and Enter (or a digit) open, Esc goes back
  Pages:     Left, Right; Kartolist also + - Home End; the intro: any key
  Window:    Alt+Enter full screen, F12 a screenshot, Ctrl+C copies words, Ctrl+F finds

KEYS
exec ./reader "$@"
