#!/usr/bin/env bash
# Every name follows the naming rules of HACKING.md, as .clang-tidy writes
# them for clang-tidy's readability-identifier-naming. Checks the sources a
# configured build folder compiles (its compile_commands.json), the headers
# they include with them; prints each name that differs and fails, prints
# nothing when all agree. Needs Debian's clang-tidy.
#   tools/check-names.sh BUILD-FOLDER [FOLDER...]   (default: every folder of ours)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ] || [ ! -f "$1/compile_commands.json" ]; then
  echo "usage: tools/check-names.sh BUILD-FOLDER [FOLDER...] (a configured build folder)" >&2
  exit 2
fi
build=$1
shift
folders=("$@")
if [ ${#folders[@]} -eq 0 ]; then
  folders=(platform kit reader pager intro issue tools tests bench fuzz)
fi
if ! command -v run-clang-tidy >/dev/null; then
  echo "check-names.sh: needs clang-tidy (apt-get install clang-tidy)" >&2
  exit 2
fi
pattern="$PWD/($(IFS='|'; echo "${folders[*]}"))/"
# A web build's sources are read as its compiler reads them: its target, its
# system root and its definitions.
extra=()
if grep -q '"command": "[^ ]*em++' "$build/compile_commands.json"; then
  extra=(-extra-arg=--target=wasm32-unknown-emscripten)
  for flag in $(em++ --cflags 2>/dev/null); do
    case $flag in -D* | --sysroot=* | -isystem*) extra+=("-extra-arg=$flag") ;; esac
  done
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! run-clang-tidy -p "$build" -quiet -j "$(nproc)" "${extra[@]}" "$pattern" >"$log" 2>&1; then
  # Each finding once (a header's comes from every source that includes it).
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep 'readability-identifier-naming' | sort -u || cat "$log"
  exit 1
fi
