#!/bin/sh
# Ctrl+C in the window puts the screen's words on the clipboard, Polish
# letters as they are: the text a headless run's text:NAME writes for the
# same screen. Run under xvfb-run; needs xdotool and xclip.
#   window_copy.sh BUILD
set -eu
disk=$1/disk
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work"
cd "$disk"

KWADRYNA_VIDEO=headless KWADRYNA_SNAPDIR="$work" KWADRYNA_KEYS="1 Enter text:page" ./reader
grep -q "ę" "$work/page.txt" || { echo "the page has no Polish letter to copy" >&2; exit 1; }

KWADRYNA_SOUND=0 ./reader </dev/null &
pid=$!
window=$(xdotool search --sync --pid "$pid" | head -n 1)
xdotool windowfocus --sync "$window"
for key in 1 Return; do
  xdotool key --window "$window" "$key"
  sleep 0.5
done
xdotool key --window "$window" ctrl+c
sleep 0.5
xclip -selection clipboard -o >"$work/copied"
if ! cmp -s "$work/page.txt" "$work/copied"; then
  echo "copied from the window:" >&2
  cat "$work/copied" >&2
  exit 1
fi
