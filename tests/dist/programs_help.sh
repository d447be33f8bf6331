#!/bin/sh
# The disk's programs answer --help and --version before anything else, with
# no display to be had; an answer that cannot be written is an error.
#   programs_help.sh BUILD VERSION
set -eu
# shellcheck source=tests/dist/dist_test_lib.sh
. "$(dirname "$0")/dist_test_lib.sh"
version=$2
disk=$build/disk

check_program() {
  program=$1 usage=$2 key=$3 manual=$4
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$disk/$program" --version) || fail "$program --version: exit $?"
  [ "$out" = "$program $version" ] || fail "$program --version printed: $out"
  env -u DISPLAY -u WAYLAND_DISPLAY "$disk/$program" --help >"$work/help" || fail "$program --help: exit $?"
  [ "$(head -n 1 "$work/help")" = "Usage: $usage" ] || fail "$program --help begins: $(head -n 1 "$work/help")"
  for part in "$key" "KWADRYNA_VIDEO=headless" "KWADRYNA_SCALE=" "F12" "F11" "KWADRYNA_SPEECH=" "$manual"; do
    grep -qF -- "$part" "$work/help" || fail "$program --help does not mention $part"
  done
  code=0
  "$disk/$program" --help >/dev/full 2>"$work/error" || code=$?
  [ "$code" = 101 ] || fail "$program --help >/dev/full: exit $code, not 101"
  grep -q "cannot write" "$work/error" || fail "$program --help >/dev/full said: $(cat "$work/error")"
}

check_program reader "reader [ACCESS-CODE]" "the main menu" "kwadryna(6)"
check_program Kartolist "Kartolist [FILE]" "Home, End" "kwadryna-kartolist(6)"
check_program intro "intro" "any key" "kwadryna-intro(6)"
