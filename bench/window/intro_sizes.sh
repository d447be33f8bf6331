#!/bin/bash
# What the intro's animation costs the program and the X server, windowed and
# full screen on screens of 1280x960, 1366x768 and 1920x1080 (an Xvfb of its
# own for each, under openbox): CPU of the program and of Xvfb in % of a
# core, the pixels the program sends the server a second, and frames a
# second (the backend stamps each frame with its pixels when
# KWADRYNA_DEBUG_TIMING=1).
#   bench/window/intro_sizes.sh [build folder, default build] [seconds, default 10] [runs, default 3]
# Each figure is the median of the runs. Needs Xvfb and openbox.
set -euo pipefail

build=$(realpath "${1:-build}")
watch_s=${2:-10}
runs=${3:-3}
[[ -x "$build/disk/intro" ]] || { echo "no intro in $build/disk: build the disk first" >&2; exit 1; }
command -v openbox >/dev/null || { echo "openbox is needed" >&2; exit 1; }
hz=$(getconf CLK_TCK)
log=$(mktemp)
number=$(mktemp)
xvfb=
wm=
trap 'rm -f "$log" "$number"; [[ -n "$wm" ]] && kill "$wm" 2>/dev/null; [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null; true' EXIT

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
median() { sort -g | awk '{a[n++] = $1} END {print a[int(n / 2)]}'; }

# One run: "program% server% pixels/s frames/s".
measure() {
  local fullscreen=$1 pid p0 s0 from_us to_us
  (cd "$build/disk" && DISPLAY=$display KWADRYNA_DEBUG_TIMING=1 KWADRYNA_SOUND=0 KWADRYNA_FULLSCREEN=$fullscreen \
    exec ./intro </dev/null 2>"$log") &
  pid=$!
  sleep 2
  p0=$(ticks "$pid") s0=$(ticks "$xvfb")
  from_us=$(($(date +%s%N) / 1000))
  sleep "$watch_s"
  to_us=$(($(date +%s%N) / 1000))
  local program=$(($(ticks "$pid") - p0)) server=$(($(ticks "$xvfb") - s0))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v program="$program" -v server="$server" -v hz="$hz" -v from_us="$from_us" -v to_us="$to_us" '
    $1 == "kwadryna-timing" && $2 == "frame" && $3 >= from_us && $3 < to_us { frames++; pixels += $4 }
    END {
      s = (to_us - from_us) / 1e6
      printf "%.2f %.2f %.0f %.1f\n", program / hz / s * 100, server / hz / s * 100, pixels / s, frames / s
    }' "$log"
}

echo "the intro, each watched for $watch_s s, medians of $runs runs"
echo "(goals: X server < 0.3 % of a core, program < 0.6 %, < 5 M pixels put a second)"
printf "%-22s %10s %10s %14s %9s\n" "screen" "program %" "server %" "pixels/s" "frames/s"
for screen in 1280x960 1366x768 1920x1080; do
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -noreset -nolisten tcp 3>"$number" 2>/dev/null &
  xvfb=$!
  while [[ ! -s "$number" ]]; do sleep 0.1; done
  display=:$(cat "$number")
  : >"$number"
  DISPLAY=$display openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  for fullscreen in 0 1; do
    results=()
    for ((run = 0; run < runs; run++)); do results+=("$(measure "$fullscreen")"); done
    line=""
    for field in 1 2 3 4; do
      line+=" $(printf "%s\n" "${results[@]}" | awk -v f="$field" '{print $f}' | median)"
    done
    read -r program server pixels frames <<<"$line"
    name="$screen $([[ $fullscreen == 1 ]] && echo "full screen" || echo "window")"
    printf "%-22s %10s %10s %14s %9s\n" "$name" "$program" "$server" "$pixels" "$frames"
  done
  kill "$wm" "$xvfb"
  wait "$wm" "$xvfb" 2>/dev/null || true
  wm= xvfb=
done
