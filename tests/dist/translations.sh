#!/bin/sh
# The programs' words in Polish: every word marked in the sources has its
# translation in po/pl.po, and the installed programs answer --help and say
# their messages in Polish where the locale is Polish, in English otherwise.
# The Polish locale is made for the test (localedef, LOCPATH), as the
# machine may have none.
#   translations.sh BUILD SOURCE
set -eu
# shellcheck source=tests/dist/dist_test_lib.sh
. "$(dirname "$0")/dist_test_lib.sh"
source=$2
need xgettext msgcmp git

(cd "$source" && git ls-files --error-unmatch po/pl.po >/dev/null 2>&1) || skip "$source is no git checkout"
"$source/tools/update-translations.sh" "$work/kwadryna.pot" || fail "the sources' words cannot be gathered"
msgcmp "$source/po/pl.po" "$work/kwadryna.pot" 2>"$work/msgcmp" ||
  fail "words without their Polish translation (tools/update-translations.sh, then po/pl.po): $(cat "$work/msgcmp")"

need localedef
mkdir "$work/locales"
# localedef also fails for warnings of its sources; what counts is the locale made.
localedef -i pl_PL -f UTF-8 "$work/locales/pl_PL.UTF-8" >/dev/null 2>&1 || true
[ -d "$work/locales/pl_PL.UTF-8" ] || skip "no Polish locale can be made (the locales package has its sources)"
install_tree "$work/usr"
bin=$work/usr/bin
# LANG=LANGUAGE PROGRAM ARGUMENTS: the program's standard output and error.
said() {
  language=$1
  shift
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LOCPATH="$work/locales" LANG="$language" "$@" 2>&1 || true
}
case $(said pl_PL.UTF-8 "$bin/kwadryna" --help) in
  "Użycie: kwadryna [KOD-DOSTĘPU]"*"Klawisze:"*"menu główne"*) ;;
  *) fail "kwadryna --help with LANG=pl_PL.UTF-8: $(said pl_PL.UTF-8 "$bin/kwadryna" --help)" ;;
esac
case $(said pl_PL.UTF-8 "$bin/kwadryna-export" --help) in
  "użycie: kwadryna-export"*"Zapisuje numer"*) ;;
  *) fail "kwadryna-export --help with LANG=pl_PL.UTF-8 is not Polish" ;;
esac
for language in C.UTF-8 de_DE.UTF-8; do
  case $(said "$language" "$bin/kwadryna-kartolist" --help) in
    "Usage: kwadryna-kartolist [FILE]"*) ;;
    *) fail "kwadryna-kartolist --help with LANG=$language is not English" ;;
  esac
done
# A message, as a user meets it; the magazine's screen stays as it was.
(cd "$work" && said pl_PL.UTF-8 env KWADRYNA_SCALE=abc KWADRYNA_VIDEO=headless KWADRYNA_KEYS='' \
  KWADRYNA_SNAPSHOT="$work/menu.png" "$bin/kwadryna" >"$work/said")
grep -q 'kwadryna: KWADRYNA_SCALE="abc" jest niepoprawne (powinno być: liczba całkowita od 1 do 8); użyto wartości domyślnej' \
  "$work/said" || fail "the wrong setting is not said in Polish: $(cat "$work/said")"
cmp -s "$work/menu.png" "$menu_screen" || fail "the menu is not the same in Polish"
