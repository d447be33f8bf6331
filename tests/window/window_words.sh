#!/bin/sh
# KWADRYNA_START: a window run that begins with keys shows, pixel for pixel,
# what a headless run shows after the same keys, then goes on as usual; and
# Ctrl+C puts the screen's words on the clipboard, Polish letters as they
# are: what the headless run's text:NAME wrote. Run under xvfb-run; needs
# xdotool and xclip.
#   window_words.sh BUILD
set -eu
disk=$1/disk
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work"
cd "$disk"

fail() {
  echo "$*" >&2
  exit 1
}

mkdir "$work/shots"
keys="2 Down Down Enter Right"
KWADRYNA_VIDEO=headless KWADRYNA_SNAPDIR="$work" KWADRYNA_KEYS="$keys snap:page Left text:back" ./reader
grep -q "ą" "$work/back.txt" || fail "the page has no Polish letter to copy"

KWADRYNA_START="$keys" KWADRYNA_SOUND=0 KWADRYNA_SCREENSHOTS="$work/shots" ./reader </dev/null &
pid=$!
window=$(xdotool search --sync --pid "$pid" | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key --window "$window" F12
sleep 0.5
shot=$(ls "$work"/shots/*.png 2>/dev/null | head -n 1)
[ -n "$shot" ] || fail "no screenshot"
cmp -s "$work/page.png" "$shot" || fail "the window after the start keys differs from the headless run"

# Then the keys are the user's again.
xdotool key --window "$window" Left
sleep 0.5
xdotool key --window "$window" ctrl+c
sleep 0.5
xclip -selection clipboard -o >"$work/copied"
cmp -s "$work/back.txt" "$work/copied" || fail "after Left the window shows: $(cat "$work/copied")"
