#!/usr/bin/env bash
# The pages' scripts, ES modules, linted by Debian's eslint with the rules of
# platform/web/site/.eslintrc.json: prints each finding and fails, prints
# nothing when there are none. (Their format is clang-format's:
# tools/check-format.sh.)
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v eslint >/dev/null; then
  echo "check-scripts.sh: needs eslint (apt-get install eslint)" >&2
  exit 2
fi
# Debian's eslint finds its modules there; its default formatter needs one
# it lacks.
export NODE_PATH=/usr/share/nodejs
mapfile -t scripts < <(git ls-files 'platform/web/site/*.js')
eslint --format unix "${scripts[@]}"
