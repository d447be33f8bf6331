#!/bin/sh
# The README as a newcomer reads it: before "Develop it", under 900 words,
# the picture of the menu and the keys first (the keys the first command
# prints), exactly two commands to set up a fresh machine, and every file it
# links to there.
#   readme.sh BUILD SOURCE
set -eu
# shellcheck source=tests/dist/dist_test_lib.sh
. "$(dirname "$0")/dist_test_lib.sh"
source=$2
readme=$source/README.md

sed -n '/^## Develop it/q; p' "$readme" >"$work/newcomer"
words=$(wc -w <"$work/newcomer")
[ "$words" -lt 900 ] || fail "the README's part before \"Develop it\" has $words words"

# Its first lines after the title: the picture, then the keys.
grep -v '^$' "$work/newcomer" | sed -n '2,5p' >"$work/start"
sed -n '1p' "$work/start" | grep -q '^!\[.*\](docs/menu\.png)$' || fail "the README does not start with docs/menu.png"
sed -n "/<<'KEYS'\$/,/^KEYS\$/p" "$source/tools/build-and-run.sh" | grep -v -e '^$' -e 'KEYS' >"$work/keys"
[ "$(wc -l <"$work/keys")" = 3 ] || fail "tools/build-and-run.sh does not print three lines of keys"
sed -n '2,4p' "$work/start" | sed 's/^    /  /' | cmp -s - "$work/keys" ||
  fail "the README's keys after the picture are not the ones tools/build-and-run.sh prints"

# The commands of a fresh machine: the reader's and the tests'.
grep '^    tools/' "$work/newcomer" >"$work/commands" || true
printf '    tools/build-and-run.sh\n    tools/build-and-test.sh\n' | cmp -s - "$work/commands" ||
  fail "the README's set-up commands are not exactly the two: $(cat "$work/commands")"

for link in $(grep -o '](\([^)#:]*\))' "$work/newcomer" | sed 's/^](//; s/)$//'); do
  [ -e "$source/$link" ] || fail "the README links to $link, which is not there"
done
