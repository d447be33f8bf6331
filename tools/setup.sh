#!/usr/bin/env bash
# Installs from Debian's archive what the machine lacks to build the
# programs; with --tests also what the tests, benchmarks, fuzzing and the
# checks of the installed files need; with --web the compiler to WebAssembly
# and the browser the web build's tests drive. Safe to run again: it installs
# nothing that is already there.
#   tools/setup.sh [--tests] [--web]
set -euo pipefail

# The disk: a compiler, CMake, SDL2 with X11's shared-memory images, FreeType,
# libpng and the two fonts; gettext's msgfmt for the programs' Polish words;
# for the window's speech libspeechd's header (the library is loaded when a
# run speaks) and the session bus's library.
packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libx11-dev libxext-dev libfreetype-dev libpng-dev
  libspeechd-dev libdbus-1-dev
  fonts-pc hershey-fonts-data gettext
)
for option in "$@"; do
  case $option in
    --tests)
      packages+=(
        git clang-format clang-tidy universal-ctags cscope eslint
        googletest libgtest-dev libgmock-dev libbenchmark-dev
        clang-14 libclang-rt-14-dev libfuzzer-14-dev
        xvfb xauth xdotool xclip tidy openbox
        # The Debian package (cpack's dependency list), and the checks of the
        # package, the desktop entries, the metainfo, the manual pages, the
        # Polish words (a Polish locale made from the locales' sources) and
        # what the desktop makes of an install (xdg-mime, gio, the icon cache).
        dpkg-dev file lintian desktop-file-utils appstream man-db locales
        xdg-utils libglib2.0-bin gtk-update-icon-cache
        # The speech tests' desktop: a session bus of their own, with its
        # accessibility bus and GNOME's settings on it.
        dbus-daemon dbus-bin at-spi2-core gsettings-desktop-schemas
        dconf-gsettings-backend dconf-service
      )
      ;;
    --web) packages+=(emscripten esbuild brotli chromium chromium-driver python3-selenium) ;;
    *)
      echo "usage: tools/setup.sh [--tests] [--web]" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing from Debian: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
