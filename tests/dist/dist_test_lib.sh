# shellcheck shell=sh
# Shared by the shell tests of this folder: sourced, with the build folder
# as the first parameter.
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kw-dist-XXXXXX")
trap 'rm -rf "$work"' EXIT

# The settings of whoever runs the tests do not reach the programs,
# nor a settings file of theirs.
XDG_CONFIG_HOME=$work/no-settings
export XDG_CONFIG_HOME
unset KWADRYNA_VIDEO KWADRYNA_KEYS KWADRYNA_SNAPDIR KWADRYNA_SNAPSHOT KWADRYNA_TRACE KWADRYNA_SCALE \
  KWADRYNA_FULLSCREEN KWADRYNA_SCREENSHOTS KWADRYNA_SOUND KWADRYNA_VOLUME KWADRYNA_ICON KWADRYNA_ACCESS_CODE

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# ctest counts exit code 77 as skipped.
skip() {
  echo "SKIP: $*"
  exit 77
}

need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (tools/setup.sh --tests installs it)"
  done
}

# install_tree PREFIX [DESTDIR]: what `cmake --install` puts there.
install_tree() {
  DESTDIR=${2:-} cmake --install "$build" --prefix "$1" >"$work/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$work/install.log")"
}

# The screens the build took of the programs on the disk, for comparison.
# shellcheck disable=SC2034
{
  menu_screen=$build/dist/screens/org.example.kwadryna.png
  list_screen=$build/dist/screens/org.example.kwadryna.kartolist.png
}
