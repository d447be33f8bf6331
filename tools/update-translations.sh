#!/usr/bin/env bash
# Gathers the programs' translatable words from the sources (each marked
# Translated("...") or TRANSLATABLE("..."), in a backend
# TranslatedForUser("...")) into the template, and merges it
# into each language's catalogue in po/: new words come in untranslated,
# changed ones marked fuzzy, for the translator. The test command checks
# that every word has its translation (tests/dist/translations.sh).
#   tools/update-translations.sh [TEMPLATE]   (the template: a file of your choice, default a temporary one)
set -euo pipefail
cd "$(dirname "$0")/.."
template=${1:-$(mktemp "${TMPDIR:-/tmp}/kwadryna-XXXXXX.pot")}
# shellcheck disable=SC2046
xgettext --language=C++ --from-code=UTF-8 --keyword=Translated --keyword=TranslatedForUser --keyword=TRANSLATABLE \
  --add-comments=TRANSLATORS --no-location --sort-output --package-name=kwadryna \
  --msgid-bugs-address=team@kwadryna.example.org -o "$template" \
  $(git ls-files '*.cpp' '*.h' | xargs grep -l -E 'Translated(ForUser)?\(|TRANSLATABLE\(' | grep -v '^platform/translation.h$')
if [ $# -eq 0 ]; then
  for catalogue in po/*.po; do
    msgmerge --quiet --update --no-location --sort-output --backup=none "$catalogue" "$template"
  done
  rm -f "$template"
fi
