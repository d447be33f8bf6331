#!/bin/sh
# Installing never makes Kartolist the default for text files, and offers it
# for them where it can: in a clean XDG environment with an editor that is
# the default only because the desktop chose it, and in one with no program
# for text files at all. The ~/.local install (and its removal) also brings
# the desktop's database and an icon cache there up to date; the package's
# files, put beside the editor's as dpkg and its triggers do, change nothing.
#   desktop_database.sh BUILD
set -eu
# shellcheck source=tests/dist/dist_test_lib.sh
. "$(dirname "$0")/dist_test_lib.sh"
need xdg-mime gio update-desktop-database
kartolist=org.example.kwadryna.kartolist.desktop

# A fresh home and system for each case: SYSTEM holds an editor for text/plain
# (its id sorting after Kartolist's) unless the case is "bare".
fresh() {
  root=$work/$1
  home=$root/home
  system=$root/system
  mkdir -p "$home" "$system/share/applications" "$system/bin"
  if [ "$2" = editor ]; then
    printf '#!/bin/sh\n' >"$system/bin/notepad"
    chmod +x "$system/bin/notepad"
    printf '[Desktop Entry]\nType=Application\nName=Notepad\nExec=notepad %%f\nMimeType=text/plain;\n' \
      >"$system/share/applications/org.example.notepad.desktop"
  fi
  update-desktop-database -q "$system/share/applications"
}
# COMMAND...: run as the user of the fresh home would, with its desktop.
as_user() {
  env -u XDG_DATA_HOME -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_DIRS="$system/share" XDG_CONFIG_DIRS="$system/etc" \
    PATH="$home/.local/bin:$system/bin:$PATH" "$@"
}
default_now() { as_user xdg-mime query default text/plain; }
gio_default() { as_user gio mime text/plain 2>/dev/null | sed -n '1s/^[^:]*: //p'; }
offered() { as_user gio mime text/plain 2>/dev/null | grep -qx "	$kartolist"; }

for setting in editor bare; do
  fresh "$setting" "$setting"
  before=$(default_now)
  gio_before=$(gio_default)
  if [ "$setting" = editor ]; then
    # An icon cache the user's theme has already: the install must make it again.
    mkdir -p "$home/.local/share/icons/hicolor/16x16/apps"
    cp "$build/dist/icons/16x16/apps/org.example.kwadryna.png" "$home/.local/share/icons/hicolor/16x16/apps/old.png"
    if command -v gtk-update-icon-cache >/dev/null; then
      gtk-update-icon-cache -q -t -f "$home/.local/share/icons/hicolor"
    fi
  fi
  as_user cmake --install "$build" --prefix "$home/.local" >"$work/install.log" 2>&1 ||
    fail "cmake --install --prefix ~/.local: $(cat "$work/install.log")"
  [ "$(default_now)" = "$before" ] || fail "$setting: xdg-mime's default became $(default_now), was $before"
  offered || fail "$setting: gio mime text/plain does not offer Kartolist: $(as_user gio mime text/plain 2>&1)"
  if [ "$setting" = editor ]; then
    [ "$(gio_default)" = "$gio_before" ] || fail "gio's default became $(gio_default), was $gio_before"
    [ -f "$home/.local/share/applications/mimeinfo.cache" ] || fail "the ~/.local install made no desktop database"
    cache=$home/.local/share/icons/hicolor/icon-theme.cache
    if [ -f "$cache" ] && ! grep -q org.example.kwadryna.intro "$cache"; then
      fail "the ~/.local install did not make the icon cache again"
    fi
  fi
  as_user cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 ||
    fail "the uninstall target: $(cat "$work/uninstall.log")"
  [ "$(default_now)" = "$before" ] || fail "$setting: after the removal xdg-mime's default is $(default_now)"
  if offered; then fail "$setting: gio still offers Kartolist after its removal"; fi
  [ ! -e "$home/.local/share/applications/$kartolist" ] || fail "$setting: Kartolist's entry is left"
done

# The package's files beside the editor's, as in /usr, then dpkg's trigger.
fresh package editor
before=$(default_now)
gio_before=$(gio_default)
install_tree "$system"
update-desktop-database -q "$system/share/applications"
[ "$(default_now)" = "$before" ] || fail "the package made $(default_now) the default, was $before"
[ "$(gio_default)" = "$gio_before" ] || fail "the package made $(gio_default) gio's default, was $gio_before"
[ ! -e "$home/.config/mimeapps.list" ] || fail "a system install wrote the user's mimeapps.list"
