#!/bin/sh
# The uninstall target takes away everything `cmake --install` put in place,
# into a prefix and into a prefix staged under DESTDIR: no file or link is
# left, nor a folder of the program's own; a file the user put among them
# stays.
#   uninstall.sh BUILD
set -eu
# shellcheck source=tests/dist/dist_test_lib.sh
. "$(dirname "$0")/dist_test_lib.sh"

uninstall() {  # [DESTDIR]
  DESTDIR=${1:-} cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 ||
    fail "the uninstall target: $(cat "$work/uninstall.log")"
}

left_behind() {  # FOLDER
  find "$1" ! -type d -o -type d -name kwadryna
}

install_tree "$work/prefix"
[ -x "$work/prefix/bin/kwadryna" ] || fail "cmake --install put no kwadryna in $work/prefix/bin"
uninstall
[ -z "$(left_behind "$work/prefix")" ] || fail "left after uninstall: $(left_behind "$work/prefix")"

install_tree "/opt/kw adryna" "$work/stage"
echo "mine" >"$work/stage/opt/kw adryna/share/kwadryna/notes.txt"
uninstall "$work/stage"
[ "$(left_behind "$work/stage")" = "$work/stage/opt/kw adryna/share/kwadryna
$work/stage/opt/kw adryna/share/kwadryna/notes.txt" ] ||
  fail "under DESTDIR, left after uninstall: $(left_behind "$work/stage")"
