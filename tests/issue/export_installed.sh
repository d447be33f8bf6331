#!/bin/sh
# kwadryna-export installed into a fresh prefix, run from there on the built
# disk from another folder: it writes the HTML edition.
#   export_installed.sh CMAKE BUILD_DIR DISK_DIR
set -eu
cmake=$1 build=$2 disk=$3
prefix=$(mktemp -d "${TMPDIR:-/tmp}/kw-export-installed-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
cd /
"$prefix/bin/kwadryna-export" "$disk" "$prefix/out"
grep -q '<html lang="pl">' "$prefix/out/html/index.html"
