#!/bin/sh
# Every manual page renders with no warning and with no words run together.
# The requests that alternate two fonts (.BR, .IR, .BI and the rest) join
# their arguments without a blank, so a word after a word, or after the end
# of a sentence, in the next argument runs into it on the page.
#   manual_pages.sh BUILD
set -eu
# shellcheck source=tests/dist/dist_test_lib.sh
. "$(dirname "$0")/dist_test_lib.sh"
need man groff

# Prints each pair of neighbouring arguments of an alternating request that
# run together, with the page's line number.
run_together() {
  awk '
    function word_start(text) { return text ~ /^[[:alnum:]]/ }
    function word_end(text) { return text ~ /[[:alnum:].,;?!]$/ }
    /^\.(BR|RB|BI|IB|IR|RI)( |$)/ {
      rest = substr($0, 4)
      n = 0
      while (rest != "") {
        sub(/^ +/, "", rest)
        if (rest == "") break
        if (substr(rest, 1, 1) == "\"") {
          match(substr(rest, 2), /"/)
          argument[++n] = substr(rest, 2, RSTART - 1)
          rest = substr(rest, RSTART + 2)
        } else {
          match(rest, /[^ ]+/)
          argument[++n] = substr(rest, 1, RLENGTH)
          rest = substr(rest, RLENGTH + 1)
        }
      }
      for (i = 1; i < n; ++i)
        if (word_end(argument[i]) && word_start(argument[i + 1])) {
          printf "line %d: %s\n", NR, $0
          break
        }
    }' "$1"
}

for name in kwadryna.6 kwadryna-kartolist.6 kwadryna-intro.6 kwadryna-export.1; do
  [ -f "$build/dist/man/$name" ] || fail "$name is not made in $build/dist/man"
done
for page in "$build"/dist/man/*.[1-9]; do
  [ -f "$page" ] || continue
  name=${page##*/}
  groff -man -Tutf8 -ww -z "$page" 2>"$work/$name.groff" || fail "groff $name: exit $?"
  [ ! -s "$work/$name.groff" ] || fail "$name: groff warns: $(cat "$work/$name.groff")"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/$name.txt" 2>"$work/$name.man" ||
    fail "man $name: exit $?"
  [ ! -s "$work/$name.man" ] || fail "$name: man warns: $(cat "$work/$name.man")"
  grep -q '^NAME' "$work/$name.txt" || fail "$name renders no NAME section"
  run_together "$page" >"$work/$name.joined"
  [ ! -s "$work/$name.joined" ] || fail "$name: words run together: $(cat "$work/$name.joined")"
done
echo "every manual page renders cleanly"
