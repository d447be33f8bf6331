#!/bin/sh
# KWADRYNA_START: a window run that begins with keys shows, pixel for pixel,
# what a headless run shows after the same keys, then goes on as usual; and
# Ctrl+C puts the screen's words on the clipboard, Polish letters as they
# are: what the headless run's text:NAME wrote; they stay there after the
# program ends, kept by the desktop's clipboard manager. Run under xvfb-run;
# needs xdotool and xclip.
#   window_words.sh BUILD CLIPBOARD_MANAGER
set -eu
disk=$1/disk
work=$(mktemp -d)
pid=
manager=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; [ -z "$manager" ] || kill "$manager"; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work"
cd "$disk"

fail() {
  echo "$*" >&2
  exit 1
}

# Ctrl+C until the clipboard holds the words in file $1, for up to 10 s.
copies() {
  for _ in $(seq 50); do
    xdotool key --window "$window" ctrl+c
    xclip -selection clipboard -o >"$work/copied" 2>/dev/null || true
    cmp -s "$1" "$work/copied" && return 0
    sleep 0.2
  done
  return 1
}

"$2" >"$work/manager" &
manager=$!
for _ in $(seq 50); do
  grep -q ready "$work/manager" && break
  sleep 0.1
done

mkdir "$work/shots"
keys="2 Down Down Enter Right"
KWADRYNA_VIDEO=headless KWADRYNA_SNAPDIR="$work" KWADRYNA_KEYS="$keys snap:page text:page Left text:back" ./reader
grep -q "ą" "$work/back.txt" || fail "the page has no Polish letter to copy"

KWADRYNA_START="$keys" KWADRYNA_SOUND=0 KWADRYNA_SCREENSHOTS="$work/shots" ./reader </dev/null &
pid=$!
window=$(xdotool search --sync --pid "$pid" | head -n 1)
xdotool windowfocus --sync "$window"
copies "$work/page.txt" || fail "after the start keys the window shows: $(cat "$work/copied")"
xdotool key --window "$window" F12
for _ in $(seq 50); do
  shot=$(ls "$work"/shots/*.png 2>/dev/null | head -n 1)
  [ -z "$shot" ] || break
  sleep 0.2
done
[ -n "$shot" ] || fail "no screenshot"
cmp -s "$work/page.png" "$shot" || fail "the window after the start keys differs from the headless run"

# Then the keys are the user's again.
xdotool key --window "$window" Left
copies "$work/back.txt" || fail "after Left the window shows: $(cat "$work/copied")"

# Ended, the program leaves the words with the clipboard manager. One Esc
# at a time: a key typed ahead of a screen is dropped as the screen begins.
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  xdotool key --window "$window" Escape 2>/dev/null || true
  sleep 0.2
done
wait "$pid"
pid=
xclip -selection clipboard -o >"$work/kept"
cmp -s "$work/back.txt" "$work/kept" || fail "after the end the clipboard holds: $(cat "$work/kept")"
