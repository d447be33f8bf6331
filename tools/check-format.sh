#!/usr/bin/env bash
# Fails when a C++ file or one of the pages' scripts is not as clang-format
# writes it.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h' '*.js')
[ -z "$files" ] && exit 0
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
