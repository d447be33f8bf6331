#!/bin/bash
# What waiting window runs cost under Xvfb: the reader's main menu, a section
# index, an article page, Kartolist's page and the intro, each watched for a
# while. Reports CPU of all threads, wake-ups a second summed over all threads
# (voluntary and involuntary context switches) and peak memory (the menu also
# with the speaker on, and with speech on before and after F11); for the menu
# also the time from start to the first shown frame and the delay from a key
# to the frame that answers it (the backend stamps both with
# KWADRYNA_DEBUG_TIMING=1); for the intro the frames shown a second and the
# main thread's wake-ups.
#   bench/window/measure.sh [build folder, default build] [seconds, default 20]
# KWADRYNA_MEASURE_SCREEN=1366x768 measures on a laptop's screen instead of
# the default 1280x1024. Needs xvfb-run and xdotool.
set -euo pipefail

build=$(realpath "${1:-build}")
watch_s=${2:-20}
if [[ -z "${KWADRYNA_MEASURE_DISPLAY:-}" ]]; then
  screen=${KWADRYNA_MEASURE_SCREEN:-1280x1024}
  KWADRYNA_MEASURE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" "$0" "$build" "$watch_s"
fi
[[ -x "$build/disk/reader" ]] || { echo "no reader in $build/disk: build the disk first" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is needed to type keys" >&2; exit 1; }

keys=40
log=$(mktemp)
typed=$(mktemp)
trap 'rm -f "$log" "$typed"' EXIT
hz=$(getconf CLK_TCK)
cd "$build/disk"

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Context switches of every thread, or of the main one.
switches() { cat /proc/"$pid"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
main_switches() { awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$pid/task/$pid/status"; }
peak_kb() { awk '/^VmHWM/ {print $2}' "/proc/$pid/status"; }

# Starts a program with KWADRYNA_DEBUG_TIMING=1 and its stamps in $log;
# muted unless KWADRYNA_SOUND says otherwise.
start() {
  KWADRYNA_DEBUG_TIMING=1 KWADRYNA_SOUND=${KWADRYNA_SOUND:-0} "$@" </dev/null 2>"$log" &
  pid=$!
  sleep 2
}

stop() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# Types keys into the program's window and lets it settle.
type_keys() {
  xdotool mousemove 640 500
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
  sleep 1
}

# Watches the program for $watch_s seconds and prints one line about it.
watch() {
  local name=$1 t0 w0 m0 from_us to_us
  t0=$(ticks) w0=$(switches) m0=$(main_switches)
  from_us=$(($(date +%s%N) / 1000))
  sleep "$watch_s"
  to_us=$(($(date +%s%N) / 1000))
  awk -v name="$name" -v ticks=$(($(ticks) - t0)) -v wakes=$(($(switches) - w0)) \
      -v main=$(($(main_switches) - m0)) -v peak_kb="$(peak_kb)" -v hz="$hz" \
      -v from_us="$from_us" -v to_us="$to_us" '
    $1 == "kwadryna-timing" && $3 >= from_us && $3 < to_us { frames++ }
    END {
      s = (to_us - from_us) / 1e6
      printf "%-14s CPU %5.2f %% of a core, %7.1f wake-ups/s (main thread %7.1f), peak %5.1f MB, %5.1f frames/s\n",
             name ":", ticks / hz / s * 100, wakes / s, main / s, peak_kb / 1024, frames / s
    }' "$log"
}

echo "each watched for $watch_s s (goals while waiting: < 0.2 % of a core, < 5 wake-ups/s)"

start_us=$(($(date +%s%N) / 1000))
start ./reader
watch "menu"
xdotool mousemove 640 500
for ((i = 0; i < keys; i++)); do
  echo "typed $(($(date +%s%N) / 1000))" >>"$typed"
  if ((i % 2 == 0)); then xdotool key Left; else xdotool key Right; fi
  sleep 0.2
done
sleep 0.5
stop
first_us=$(awk '$2 == "first-frame" {print $3; exit}' "$log")
awk -v start_us="$start_us" -v first_us="$first_us" '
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
    printf "start to first frame: %.1f ms (goal < 150 ms)\n", (first_us - start_us) / 1000
    if (n == 0) { print "key to frame:        no answering frames seen"; exit 1 }
    printf "key to frame:        median %.2f ms over %d keys (goal median < 16.7 ms)\n", median(delays, n), n
    printf "  typed to frame:    median %.2f ms, with the start of xdotool and the X server in it\n", median(ends, e)
  }' "$typed" "$log"

# With speech on: once the menu's announcement, and then F11's reading, has
# been said (by whatever speech-dispatcher the machine has, or none), the
# speech thread sleeps and the window costs nothing.
KWADRYNA_SPEECH=1 start ./reader
sleep 3  # the title's notice that speech is on ends 4 s after the start
watch "menu, speech on"
type_keys F11
watch "menu, F11 said"
stop

# With the speaker on, through SDL's disk audio into nowhere: a device that
# plays silence keeps a thread of its own awake.
KWADRYNA_SOUND=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null start ./reader
watch "menu, sound on"
stop

start ./reader
type_keys 1
watch "section index"
type_keys Return
watch "article page"
stop

start ./Kartolist
watch "Kartolist"
stop

# The intro draws one frame per 60 Hz refresh (goal 60 frames/s, < 3 % of a core).
[[ -x ./intro ]] || exit 0
start ./intro
watch "intro"
stop
