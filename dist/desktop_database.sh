#!/bin/sh
# What the desktop needs after the programs are installed into, or removed
# from, the user's own data folder (cmake --install --prefix ~/.local): the
# menu's database and the icon cache brought up to date where the desktop
# has them, and Kartolist offered for text files without becoming their
# default. Any other folder (a system prefix, a package, DESTDIR) is left to
# its owner: a package's triggers do this for the system's folders.
#   desktop_database.sh install|uninstall DATA_FOLDER DESKTOP_ID
#
# The default for a type is what [Default Applications] of a mimeapps.list
# says; where none does, the desktop takes the most preferred program that
# opens the type, and a program newly installed in the user's folder comes
# first. So Kartolist's entry names no type of its own: the install adds it
# to the user's [Added Associations] for text/plain (listed, in "Open with",
# never the default by itself), and first writes down the default the user
# had, when the desktop chose it and the user did not.
set -eu
action=$1
data=$2
id=$3
type=text/plain

data_home=${XDG_DATA_HOME:-${HOME:-/nonexistent}/.local/share}
case $data_home in /*) ;; *) exit 0 ;; esac
[ -d "$data" ] && [ -d "$data_home" ] || exit 0
[ "$(cd "$data" && pwd -P)" = "$(cd "$data_home" && pwd -P)" ] || exit 0

config=${XDG_CONFIG_HOME:-$HOME/.config}
case $config in /*) ;; *) config=$HOME/.config ;; esac
list=$config/mimeapps.list

have() { command -v "$1" >/dev/null 2>&1; }

# The ids GROUP of the mimeapps.list gives for the type, one a line.
ids_in() {
  [ -f "$list" ] || return 0
  awk -v group="[$1]" -v key="$type=" '
    /^\[/ { in_group = $0 == group; next }
    in_group && index($0, key) == 1 {
      n = split(substr($0, length(key) + 1), ids, ";")
      for (i = 1; i <= n; ++i) if (ids[i] != "") print ids[i]
    }' "$list"
}

# Rewrites the type's line in GROUP as IDS (a;b;), the group made when it is
# not there, the line dropped when IDS is empty; the rest of the file as it was.
set_ids() {
  mkdir -p "$config"
  [ -f "$list" ] || : >"$list"
  awk -v group="[$1]" -v key="$type=" -v ids="$2" '
    function put() { if (ids != "") print key ids; done = 1 }
    /^\[/ {
      if (in_group && !done) put()
      in_group = $0 == group
      seen = seen || in_group
      print
      next
    }
    in_group && index($0, key) == 1 { if (!done) put(); next }
    { print }
    END {
      if (in_group && !done) put()
      else if (!seen && ids != "") {
        if (NR > 0) print ""
        print group
        print key ids
      }
    }' "$list" >"$list.kwadryna-new"
  mv "$list.kwadryna-new" "$list"
}

# The ids of GROUP with ID added at the end (or taken out), as IDS.
with_id() { ids_in "$1" | grep -vxF "$id" | awk -v id="$2" '{ printf "%s;", $0 } END { if (id != "") printf "%s;", id }'; }

if [ "$action" = install ]; then
  if [ -z "$(ids_in "Default Applications")" ] && have xdg-mime; then
    chosen=$(xdg-mime query default "$type" 2>/dev/null || true)
    if [ -n "$chosen" ] && [ "$chosen" != "$id" ]; then set_ids "Default Applications" "$chosen;"; fi
  fi
  set_ids "Added Associations" "$(with_id "Added Associations" "$id")"
else
  [ -z "$(ids_in "Added Associations" | grep -xF "$id")" ] ||
    set_ids "Added Associations" "$(with_id "Added Associations" "")"
fi

if have update-desktop-database && [ -d "$data/applications" ]; then
  update-desktop-database -q "$data/applications" || true
fi
# A cache the icon theme has is made again, or it would hide the new icons.
if have gtk-update-icon-cache && [ -f "$data/icons/hicolor/icon-theme.cache" ]; then
  gtk-update-icon-cache -q -t -f "$data/icons/hicolor" || true
fi
