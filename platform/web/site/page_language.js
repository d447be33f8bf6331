// The page's own words in the visitor's language: Polish when it comes before
// English among the browser's languages (navigator.languages), English
// otherwise. The screens' words, the live region and the copied text are
// Polish whatever it is (page_words.js).
const first = (navigator.languages || []).find((language) => /^(pl|en)\b/i.test(language));
export const polish = first !== undefined && /^pl/i.test(first);

// The page's words for `english`, `polishWords` when the page is in Polish.
export function inPageLanguage(english, polishWords) { return polish ? polishWords : english; }

// The page's template's own words in Polish: [selector, text, title].
const TEMPLATE = [
  ['#bar a[href="text/index.html"]', 'czytaj jako tekst'],
  ['#fullscreen', 'pełny ekran', 'pełny ekran (Alt+Enter)'],
  ['#screenshot', 'zrzut ekranu', 'zapisz obraz jako PNG'],
  ['#text-view', 'widok tekstu', 'słowa ekranu jako tekst, w rozmiarze strony'],
  ['#open-file', 'otwórz plik tekstowy'],
  ['#link', 'link do tego ekranu'],
  ['#code-toggle', 'kod', 'podaj kod dostępu (nie trafia do adresu)'],
];
// Names only a screen reader says: [selector, name].
const NAMES = [
  ['#words', 'słowa ekranu'],
  ['#keybar', 'klawisze programu'],
];

if (polish) {
  document.documentElement.lang = 'pl';
  for (const [selector, text, title] of TEMPLATE) {
    const element = document.querySelector(selector);
    if (element === null) continue;
    element.textContent = text;
    if (title !== undefined) element.title = title;
  }
  for (const [selector, name] of NAMES) document.querySelector(selector)?.setAttribute('aria-label', name);
  const screen = document.getElementById('screen');
  screen.setAttribute('aria-label', `${document.querySelector('h1').textContent}: ekran, jego słowa poniżej`);
}
