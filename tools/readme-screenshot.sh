#!/usr/bin/env bash
# The README's picture of the magazine, docs/menu.png: the reader's main menu
# as a headless run on a built disk snapshots it. The tests compare it with
# the menu the current build shows (tests/dist/readme_screenshot_test.cpp).
#   tools/readme-screenshot.sh [BUILD]   (a build folder, default build-dev)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-dev}
picture=$PWD/docs/menu.png
[ -x "$build/disk/reader" ] || { echo "readme-screenshot: no reader built in $build/disk" >&2; exit 1; }
# The run's own settings only: none of the user's, from the environment or the file.
cd "$build/disk"
env -u KWADRYNA_TRACE -u KWADRYNA_ACCESS_CODE -u KWADRYNA_SNAPDIR XDG_CONFIG_HOME=/nonexistent \
  KWADRYNA_VIDEO=headless KWADRYNA_KEYS= KWADRYNA_SNAPSHOT="$picture" ./reader
echo "readme-screenshot: $picture"
