#!/bin/sh
# The Debian package: made by cpack from the same install, lintian finds no
# error or warning, its version is the changelog's, the metainfo's and the
# one the programs answer. With `install`, it is
# also installed, run from / and removed again (as root or through sudo,
# and only on a machine where it is not installed already).
#   debian_package.sh BUILD [install]
set -eu
# shellcheck source=tests/dist/dist_test_lib.sh
. "$(dirname "$0")/dist_test_lib.sh"
mode=${2:-check}
need cpack dpkg-deb dpkg-shlibdeps file

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/kwadryna_*.deb)
version=$(dpkg-deb -f "$deb" Version)
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/kwadryna/changelog.gz | gzip -dc | head -n 1)
case $changelog in
  "kwadryna ($version) "*) ;;
  *) fail "the package is $version, the changelog begins: $changelog" ;;
esac
# The one version: the metainfo's newest release and the programs' answer.
dpkg-deb -x "$deb" "$work/root"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$work/root/usr/share/metainfo/org.example.kwadryna.metainfo.xml" | head -n 1)
[ "$release" = "$version" ] || fail "the package is $version, the metainfo's newest release $release"
answer=$("$work/root/usr/bin/kwadryna" --version) || fail "kwadryna --version: exit $?"
[ "$answer" = "kwadryna $version" ] || fail "the package is $version, kwadryna --version says: $answer"

if [ "$mode" = check ]; then
  need lintian
  lintian --pedantic "$deb" 2>&1 | grep -v '^running with root privileges' >"$work/lintian" || true
  if grep -q '^[EW]:' "$work/lintian"; then fail "lintian: $(cat "$work/lintian")"; fi
  cat "$work/lintian"
  exit 0
fi

as_root=
if [ "$(id -u)" != 0 ]; then
  sudo -n true 2>/dev/null || skip "installing needs root or sudo without a password"
  as_root=sudo
fi
if dpkg-query -W -f='${Status}' kwadryna 2>/dev/null | grep -q 'ok installed'; then
  skip "kwadryna is installed on this machine; the test leaves it alone"
fi
if ! $as_root dpkg -i "$deb" >"$work/dpkg.log" 2>&1; then
  if grep -q 'lock' "$work/dpkg.log"; then skip "dpkg is busy: $(cat "$work/dpkg.log")"; fi
  $as_root dpkg -r kwadryna >/dev/null 2>&1 || true
  fail "dpkg -i: $(cat "$work/dpkg.log")"
fi
trap '$as_root dpkg -r kwadryna >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
(cd / && KWADRYNA_VIDEO=headless KWADRYNA_KEYS='' KWADRYNA_SNAPSHOT="$work/menu.png" /usr/bin/kwadryna) ||
  fail "the installed kwadryna: exit $?"
cmp -s "$work/menu.png" "$menu_screen" || fail "the installed kwadryna does not show the menu"
$as_root dpkg -r kwadryna >"$work/dpkg.log" 2>&1 || fail "dpkg -r: $(cat "$work/dpkg.log")"
trap 'rm -rf "$work"' EXIT
for path in /usr/bin/kwadryna /usr/share/kwadryna /usr/libexec/kwadryna /usr/share/doc/kwadryna; do
  [ ! -e "$path" ] || fail "$path is left after dpkg -r"
done
