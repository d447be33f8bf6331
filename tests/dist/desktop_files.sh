#!/bin/sh
# The installed desktop entries, metainfo and manual pages pass their
# validators, the entries and the metainfo speak Polish beside English, and
# every icon an entry names is there in each size.
#   desktop_files.sh BUILD
set -eu
# shellcheck source=tests/dist/dist_test_lib.sh
. "$(dirname "$0")/dist_test_lib.sh"
need desktop-file-validate appstreamcli man

# WIDTHxHEIGHT from a PNG file's header.
png_size() {
  # shellcheck disable=SC2046
  set -- $(od -An -tu1 -j16 -N8 "$1")
  echo "$(($1 << 24 | $2 << 16 | $3 << 8 | $4))x$(($5 << 24 | $6 << 16 | $7 << 8 | $8))"
}

install_tree "$work/usr"
share=$work/usr/share
for entry in "$share"/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[pl\]=." "$entry" || fail "$entry has no $key[pl]"
  done
  icon=$(sed -n 's/^Icon=//p' "$entry")
  for size in 16 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x$size/apps/$icon.png
    [ -f "$png" ] || fail "$entry: no icon $png"
    [ "$(png_size "$png")" = "${size}x$size" ] || fail "$png is $(png_size "$png"), not ${size}x$size"
  done
done
# No entry claims a type: a program that does may become its default
# (dist/desktop_database.sh says how Kartolist is offered for text files).
! grep -l '^MimeType=' "$share"/applications/*.desktop || fail "an entry names MIME types"
set -- "$share"/applications/*.desktop
[ $# = 3 ] || fail "$# desktop entries, not 3"
for metainfo in "$share"/metainfo/*.xml; do
  appstreamcli validate --no-net --pedantic "$metainfo" >"$work/validate" 2>&1 ||
    fail "appstreamcli validate $metainfo: $(cat "$work/validate")"
  for element in name summary p li; do
    grep -q "<$element xml:lang=\"pl\">" "$metainfo" || fail "$metainfo has no Polish <$element>"
  done
done
for page in "$share"/man/man*/*.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man --warnings $page: $warnings"
done
set -- "$share"/man/man6/*.6.gz
[ $# = 3 ] || fail "$# manual pages, not 3"
