#!/usr/bin/env bash
# Builds the static site: the three programs compiled to WebAssembly, a page
# for each, and the disk's files, in build-web/site/, each file but the pages
# and the service worker named after its content, with compressed copies,
# and the issue's HTML edition in build-web/site/text/.
# The disk and the icons are made by a native build beside it
# (build-web/native, or the build folder named by KWADRYNA_NATIVE_BUILD),
# with the same disk builder.
#   tools/build-web.sh          build the site
#   tools/build-web.sh --test   and run its tests and benchmark in headless Chromium
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --web
jobs=${KWADRYNA_JOBS:-$(nproc)}
# Debian's emscripten finds its JavaScript tools here.
export NODE_PATH=/usr/share/nodejs
# The compiler keeps the libraries it builds in a cache; one the user cannot
# write goes into the build folder instead. Debian's cache is frozen: built
# already, only read, and the compiler refuses any other.
emscripten_cache=$(em-config CACHE 2>/dev/null || true)
if [ "$(em-config FROZEN_CACHE 2>/dev/null || true)" != True ] &&
  { [ -z "$emscripten_cache" ] || [ ! -w "$emscripten_cache" ]; }; then
  export EM_CACHE=$PWD/build-web/emscripten-cache
fi

echo "== the disk, the icons and the export tool (native build)"
native=$(realpath -m "${KWADRYNA_NATIVE_BUILD:-build-web/native}")
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWADRYNA_WERROR=ON -DKWADRYNA_BENCH=OFF >/dev/null
fi
# The site's icons are the reader's, cut from its first screen; its text
# edition is the export tool's.
cmake --build "$native" -j "$jobs" --target disk kw_icon_org.example.kwadryna kw_export

echo "== the site (WebAssembly)"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWADRYNA_WERROR=ON \
  -DKWADRYNA_NATIVE_BUILD="$native" >/dev/null
cmake --build build-web -j "$jobs"

if [ "${1:-}" = "--test" ]; then
  echo "== the site in headless Chromium"
  ctest --test-dir build-web --output-on-failure
  cat build-web/web_page_bench.txt build-web/web_search_bench.txt
fi

cat <<TEXT

The site is in build-web/site/ (any static web server can host it). To read:
  python3 -m http.server --bind 127.0.0.1 --directory build-web/site 8000
and open http://127.0.0.1:8000/ in a browser.
TEXT
