// The search field's own words, in the language of its page: Polish on the
// text edition's pages, English on the site's index.
function polishForm(n, one, few, many) {
  if (n === 1) return one;
  const tens = n % 100;
  return n % 10 >= 2 && n % 10 <= 4 && (tens < 12 || tens > 14) ? few : many;
}

const WORDS = {
  pl: {
    found: (lines, articles, shown) =>
        `${lines} ${polishForm(lines, 'wiersz', 'wiersze', 'wierszy')} w ${articles} ` +
        `${polishForm(articles, 'artykule', 'artykułach', 'artykułach')}` +
        (shown < lines ? `; pierwsze ${shown} poniżej, dopisz słowo, by zawęzić` : ''),
    none: (typed) => `Nic nie znaleziono dla „${typed}”.`,
    suggest: 'Spróbuj: ',
    page: (n) => `strona ${n}`,
    asText: 'tekst',
    asTextOf: (title, paragraph) => `tekst: ${title}, akapit ${paragraph}`,
    failed: 'Szukanie nie działa na tej stronie: nie wczytało się.',
  },
  en: {
    found: (lines, articles, shown) => `${lines} ${lines === 1 ? 'line' : 'lines'} in ${articles} ${
                                           articles === 1 ? 'article' : 'articles'}` +
        (shown < lines ? `; the first ${shown} below, add a word to narrow them` : ''),
    none: (typed) => `Nothing found for “${typed}”.`,
    suggest: 'Try: ',
    page: (n) => `page ${n}`,
    asText: 'text',
    asTextOf: (title, paragraph) => `text: ${title}, paragraph ${paragraph}`,
    failed: 'The search does not work on this page: it did not load.',
  },
};

export function searchWords(lang) { return WORDS[lang] || WORDS.en; }
