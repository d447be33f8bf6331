#!/bin/bash
# What a waiting window run costs: the reader's main menu (it waits for a key)
# under Xvfb. Reports CPU use per second of waiting, peak memory, the time
# from start to the first shown frame and the delay from a key to the frame
# that answers it (the backend stamps both with KWADRYNA_DEBUG_TIMING=1);
# then the frames the intro shows a second.
#   bench/window/measure.sh [build folder, default build]
# Needs xvfb-run and xdotool.
set -euo pipefail

build=$(realpath "${1:-build}")
if [[ -z "${KWADRYNA_MEASURE_DISPLAY:-}" ]]; then
  KWADRYNA_MEASURE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$build"
fi
[[ -x "$build/disk/reader" ]] || { echo "no reader in $build/disk: build the disk first" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is needed to type keys" >&2; exit 1; }

wait_s=10
keys=40
log=$(mktemp)
typed=$(mktemp)
trap 'rm -f "$log" "$typed"' EXIT

cd "$build/disk"
start_us=$(($(date +%s%N) / 1000))
KWADRYNA_DEBUG_TIMING=1 KWADRYNA_SOUND=0 ./reader </dev/null 2>"$log" &
pid=$!
sleep 2

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep "$wait_s"
after=$(ticks)

xdotool mousemove 640 500
for ((i = 0; i < keys; i++)); do
  echo "typed $(($(date +%s%N) / 1000))" >>"$typed"
  if ((i % 2 == 0)); then xdotool key Left; else xdotool key Right; fi
  sleep 0.2
done
sleep 0.5
peak_kb=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true

hz=$(getconf CLK_TCK)
first_us=$(awk '$2 == "first-frame" {print $3; exit}' "$log")
awk -v hz="$hz" -v wait_s="$wait_s" -v ticks=$((after - before)) -v peak_kb="$peak_kb" \
    -v start_us="$start_us" -v first_us="$first_us" '
  function median(a, count,   i, j, t) {
    for (i = 0; i < count; i++) for (j = i + 1; j < count; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return a[int(count / 2)]
  }
  FNR == NR { typed_us[m++] = $2; next }
  $1 != "kwadryna-timing" { next }
  $2 == "key" && !pending { pending = 1; key_us = $3; next }
  ($2 == "frame" || $2 == "first-frame") && pending {
    delays[n++] = ($3 - key_us) / 1000
    pending = 0
    while (k < m - 1 && typed_us[k + 1] < $3) k++
    if (k < m && typed_us[k] < $3 && !answered[k]++) { ends[e++] = ($3 - typed_us[k]) / 1000 }
  }
  END {
    printf "CPU while waiting:   %.2f %% of one core (goal < 2 %%)\n", ticks / hz / wait_s * 100
    printf "peak memory:         %.1f MB (goal < 40 MB)\n", peak_kb / 1024
    printf "start to first frame: %.1f ms (goal < 150 ms)\n", (first_us - start_us) / 1000
    if (n == 0) { print "key to frame:        no answering frames seen"; exit 1 }
    printf "key to frame:        median %.2f ms over %d keys (goal median < 16.7 ms)\n", median(delays, n), n
    printf "  typed to frame:    median %.2f ms, with the start of xdotool and the X server in it\n", median(ends, e)
  }' "$typed" "$log"

# The intro draws one frame per 60 Hz refresh: count the frames shown.
[[ -x "$build/disk/intro" ]] || exit 0
KWADRYNA_DEBUG_TIMING=1 KWADRYNA_SOUND=0 ./intro </dev/null 2>"$log" &
pid=$!
sleep 1
before=$(ticks)
from_us=$(($(date +%s%N) / 1000))
sleep 3
to_us=$(($(date +%s%N) / 1000))
after=$(ticks)
kill "$pid"
wait "$pid" 2>/dev/null || true
awk -v from_us="$from_us" -v to_us="$to_us" -v ticks=$((after - before)) -v hz="$hz" '
  $1 == "kwadryna-timing" && $3 >= from_us && $3 < to_us { frames++ }
  END {
    seconds = (to_us - from_us) / 1e6
    printf "intro:               %.1f frames shown a second (goal 60), CPU %.1f %% of one core\n",
           frames / seconds, ticks / hz / seconds * 100
  }' "$log"
