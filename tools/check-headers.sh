#!/usr/bin/env bash
# Every function a header declares is defined in the source of the same name:
# X.h beside X.cpp; a face of the platform, platform/X.h, in
# platform/<service>/X.cpp, or, when platform/X/ is a service folder of its
# own (graph.h, dos.h), in any source of that folder. Prints each function
# defined elsewhere and fails; prints nothing when all are where their
# header's name says. Needs Universal Ctags (Debian's universal-ctags).
#   tools/check-headers.sh [folder...]   (default: the programs and what they stand on)
set -euo pipefail
cd "$(dirname "$0")/.."
folders=("$@")
if [ ${#folders[@]} -eq 0 ]; then
  folders=(platform kit reader pager intro issue search)
fi
if ! ctags --version 2>/dev/null | grep -q 'Universal Ctags'; then
  echo "check-headers.sh: needs Universal Ctags (apt-get install universal-ctags)" >&2
  exit 2
fi

# Headers (or one function of a header) whose definitions lie elsewhere.
allowed=(
  # By design, one definition in each place it is needed:
  platform/backends.h             # each backend's factory in that backend's folder
  platform/outputs/png_file.h:WritePngInto  # png_file.cpp, or no_png_files.cpp without libpng
)

# Qualified name, file and kind of every function and prototype outside a
# class; those of an anonymous namespace are left out.
tags() {
  ctags -f - --language-force=c++ --kinds-c++=pf --fields=+KsZ --extras=-F "$@" |
    awk -F'\t' '{
      scope = ""; kind = ""
      for (i = 4; i <= NF; i++) {
        if ($i == "function" || $i == "prototype") kind = $i
        if ($i ~ /^scope:/) scope = $i
      }
      if (scope ~ /^scope:(class|struct|union|enum):/ || scope ~ /__anon/) next
      name = $1
      if (sub(/^scope:namespace:/, "", scope)) name = scope "::" name
      print name "\t" $2 "\t" kind
    }'
}

is_allowed() {
  local header=$1 name=$2 entry
  for entry in "${allowed[@]}"; do
    if [ "$entry" = "$header" ] || [ "$entry" = "$header:$name" ]; then return 0; fi
  done
  return 1
}

# Whether `source` is where a function of `header` belongs.
belongs() {
  local header=$1 source=$2 stem=${1%.h}
  [ "$source" = "$stem.cpp" ] && return 0
  if [[ "$header" == platform/*.h && "$header" != platform/*/* ]]; then
    [[ "$source" == platform/*/"$(basename "$stem").cpp" ]] && return 0
    [ -d "$stem" ] && [[ "$source" == "$stem"/* ]] && return 0
  fi
  return 1
}

mapfile -t headers < <(find "${folders[@]}" -name '*.h' | sort)
mapfile -t sources < <(find "${folders[@]}" -name '*.cpp' | sort)
[ ${#headers[@]} -gt 0 ] || exit 0

definitions=$(tags "${sources[@]}" | awk -F'\t' '$3 == "function" { print $1 "\t" $2 }')
inline=$(tags "${headers[@]}" | awk -F'\t' '$3 == "function" { print $1 "\t" $2 }')

status=0
while IFS=$'\t' read -r name header; do
  is_allowed "$header" "${name##*::}" && continue
  # Defined in the header itself (inline or a template).
  grep -qxF "$name"$'\t'"$header" <<<"$inline" && continue
  while read -r source; do
    [ -n "$source" ] || continue
    belongs "$header" "$source" && continue
    echo "$header declares $name, defined in $source"
    status=1
  done < <(awk -F'\t' -v n="$name" '$1 == n { print $2 }' <<<"$definitions" | sort -u)
done < <(tags "${headers[@]}" | awk -F'\t' '$3 == "prototype" { print $1 "\t" $2 }' | sort -u)
exit $status
