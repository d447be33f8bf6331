#!/bin/sh
# `cmake --install` into a prefix (with a blank in it, staged under DESTDIR):
# nothing built for the machine under share, and the launchers run each
# program on the installed disk from any folder, with the user's paths
# meaning the user's folder.
#   installed_programs.sh BUILD
set -eu
# shellcheck source=tests/dist/dist_test_lib.sh
. "$(dirname "$0")/dist_test_lib.sh"

install_tree "/opt/kw adryna" "$work/stage"
prefix="$work/stage/opt/kw adryna"
for file in bin/kwadryna bin/kwadryna-kartolist bin/kwadryna-intro share/kwadryna/egavga.bgi \
  share/kwadryna/trip.chr share/kwadryna/litt.chr share/kwadryna/list.txt share/kwadryna/10.txt \
  share/kwadryna/README; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -z "$(find "$prefix/share" -type f -perm /111)" ] || fail "executables under share: $(find "$prefix/share" -type f -perm /111)"
disk_files=$(ls "$prefix/share/kwadryna")

# The reader, started from the root folder, shows its menu.
(cd / && KWADRYNA_VIDEO=headless KWADRYNA_KEYS='' KWADRYNA_SNAPSHOT="$work/menu.png" "$prefix/bin/kwadryna") ||
  fail "kwadryna from /: exit $?"
cmp -s "$work/menu.png" "$menu_screen" || fail "kwadryna from / does not show the menu: see $work/menu.png"

# Kartolist shows the user's file, named relative to the user's folder, even
# when the disk has a file of that name; without a file, the disk's list.txt.
mkdir "$work/user" "$work/user/snapshots"
printf 'Moja lista\r\nnie ta z dyskietki\r\n' >"$work/user/list.txt"
(cd "$build/disk" && KWADRYNA_VIDEO=headless KWADRYNA_KEYS='' KWADRYNA_SNAPSHOT="$work/expected.png" \
  ./Kartolist "$work/user/list.txt") || fail "Kartolist on the build's disk: exit $?"
(cd "$work/user" && KWADRYNA_VIDEO=headless KWADRYNA_KEYS='snap:first' KWADRYNA_SNAPSHOT=shown.png \
  KWADRYNA_TRACE=trace.txt "$prefix/bin/kwadryna-kartolist" list.txt) || fail "kwadryna-kartolist list.txt: exit $?"
cmp -s "$work/user/shown.png" "$work/expected.png" || fail "kwadryna-kartolist list.txt does not show the user's file"
[ -f "$work/user/snapshots/first.png" ] || fail "the script's snapshot is not under the user's folder"
grep -q '^[0-9]* exit 0$' "$work/user/trace.txt" || fail "the trace is not in the user's folder"
(cd "$work/user" && KWADRYNA_VIDEO=headless KWADRYNA_KEYS='' KWADRYNA_SNAPSHOT=disk.png \
  "$prefix/bin/kwadryna-kartolist") || fail "kwadryna-kartolist: exit $?"
cmp -s "$work/user/disk.png" "$list_screen" || fail "kwadryna-kartolist without a file does not show the disk's list.txt"
# The settings file's folder for snapshots stands, as the environment's would.
mkdir -p "$work/config/kwadryna"
echo "KWADRYNA_SNAPDIR=$work/from-file" >"$work/config/kwadryna/settings"
(cd "$work/user" && XDG_CONFIG_HOME="$work/config" KWADRYNA_VIDEO=headless KWADRYNA_KEYS='snap:filed' \
  "$prefix/bin/kwadryna-kartolist") || fail "kwadryna-kartolist with a settings file: exit $?"
[ -f "$work/from-file/filed.png" ] || fail "the settings file's KWADRYNA_SNAPDIR was not used"

# A file that is not there is named on standard error as the user's, with exit code 2.
code=0
(cd "$work/user" && KWADRYNA_VIDEO=headless KWADRYNA_KEYS='Esc Space' "$prefix/bin/kwadryna-kartolist" \
  nosuch.txt 2>"$work/user/said.txt") || code=$?
[ "$code" = 2 ] || fail "kwadryna-kartolist nosuch.txt: exit $code, not 2"
[ "$(cat "$work/user/said.txt")" = "kwadryna-kartolist: missing $work/user/nosuch.txt" ] ||
  fail "kwadryna-kartolist nosuch.txt said: $(cat "$work/user/said.txt")"
[ "$(ls "$prefix/share/kwadryna")" = "$disk_files" ] || fail "the runs wrote into the installed disk"

# The intro runs; --help and --version reach each program and name it by the
# launcher it was started by, also through a linked bin.
(cd "$work/user" && KWADRYNA_VIDEO=headless KWADRYNA_KEYS='wait:100' KWADRYNA_TRACE=intro.txt \
  "$prefix/bin/kwadryna-intro") || fail "kwadryna-intro: exit $?"
grep -q 'graphics on' "$work/user/intro.txt" || fail "kwadryna-intro did not show its screen"
ln -s "$prefix/bin" "$work/linked-bin"
version=$("$build/disk/reader" --version)
version=${version#reader }
for launcher in kwadryna kwadryna-kartolist kwadryna-intro; do
  said=$("$work/linked-bin/$launcher" --version) || fail "$launcher --version: exit $?"
  [ "$said" = "$launcher $version" ] || fail "$launcher --version printed: $said"
  said=$("$prefix/bin/$launcher" --help | head -n 1)
  case $said in
    "Usage: $launcher"*) ;;
    *) fail "$launcher --help begins: $said" ;;
  esac
done
