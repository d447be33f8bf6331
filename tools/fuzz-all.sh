#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default
# 60), a few at a time. Each works on a copy of its seed corpus in a temporary
# folder, so the repository is never written; findings are kept there and
# named at the end (a clean run removes the folder). Exits non-zero when any
# target found something. The resource file readers' target gets the disk's
# own resource files as seeds too.
#
#   tools/fuzz-all.sh [SECONDS] [PARALLEL]
#   KWADRYNA_FUZZ_BUILD=dir   build folder (default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
parallel=${2:-3}
build=${KWADRYNA_FUZZ_BUILD:-build-fuzz}

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKWADRYNA_TESTS=ON -DKWADRYNA_FUZZ=ON -DKWADRYNA_BENCH=OFF -DKWADRYNA_SANITIZE=ON -DKWADRYNA_WERROR=ON >/dev/null
cmake --build "$build" --target fuzz_targets

work=$(mktemp -d "${TMPDIR:-/tmp}/kw-fuzz-XXXXXX")
echo "fuzzing for ${seconds}s a target in $work"

run_target() {
  local target=$1 dir="$work/$1"
  mkdir -p "$dir/findings"
  local binary="$PWD/$build/fuzz/$target"
  cp -r "fuzz/corpus/$target" "$dir/corpus"
  if [ "$target" = graph_resource_reader_fuzz ]; then
    cp "$build"/disk/{egavga.bgi,trip.chr,litt.chr} "$dir/corpus"
  fi
  # The targets' own scratch folders go under the target's folder too.
  (cd "$dir" && TMPDIR="$dir" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$dir/findings/" "$dir/corpus" >"$dir/log" 2>&1)
}

targets="$(ls fuzz/corpus)"
pids=()
for target in $targets; do
  run_target "$target" &
  pids+=("$!")
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do sleep 1; done
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

for target in $targets; do
  log="$work/$target/log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if [ -n "$(ls -A "$work/$target/findings")" ] || ! grep -q '^Done' "$log"; then
    echo "FOUND  $target: see $log and $work/$target/findings"
    failed=1
  else
    echo "clean  $target: ${runs:-?} runs"
  fi
done
[ "$failed" = 0 ] && rm -rf "$work"
exit "$failed"
