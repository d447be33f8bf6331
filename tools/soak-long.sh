#!/usr/bin/env bash
# The long soak: 100,000 random keys a program (the intro: 10,000 runs), with
# each program's peak memory at the start and the end. Built without
# sanitizers by default, so that the memory figures are the programs' own
# (AddressSanitizer keeps freed memory aside and grows on its own);
# --sanitize builds with ASan and UBSan instead.
#
#   tools/soak-long.sh [--sanitize] [KEYS]
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=OFF
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=ON
  shift
fi
keys=${1:-100000}
build=build-fuzz-soak-long
[ "$sanitize" = ON ] && build=build-fuzz-soak-long-asan

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWADRYNA_WERROR=ON -DKWADRYNA_TESTS=ON \
  -DKWADRYNA_SANITIZE="$sanitize" -DKWADRYNA_BENCH=OFF >/dev/null
cmake --build "$build" --target soak_reader_test soak_kartolist_test soak_intro_test

failed=0
for program in reader kartolist intro; do
  echo "== $program, $keys keys"
  KWADRYNA_SOAK_KEYS=$keys "$build/tests/soak/soak_${program}_test" | grep -v '^\[ *\(RUN\|OK\) ' || failed=1
done
exit "$failed"
