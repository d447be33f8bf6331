#!/usr/bin/env bash
# Installs from Debian's archive whatever the build and the tests need and the
# machine lacks. Safe to run again: it installs nothing that is already there.
#   tools/setup.sh          the native build
#   tools/setup.sh --web    and the web build: the compiler to WebAssembly and
#                           the browser its tests drive
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config git
  libsdl2-dev libfreetype-dev libpng-dev
  fonts-pc hershey-fonts-data
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev libfuzzer-14-dev clang-format
  xvfb xauth tidy
)
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten chromium chromium-driver python3-selenium)
fi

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
