// The search's answer on the page: the count, said politely by its status
// line, and the list of lines found, each a link that opens the magazine at
// its page (or, for a page that has no magazine, the text edition) and,
// beside it, a link to its paragraph in the text edition.
function textOf(className, text, lang) {
  const span = document.createElement('span');
  span.className = className;
  span.textContent = text;
  if (lang) span.lang = lang;
  return span;
}

// The line with the words the search matched in <mark>.
function markedLine(text, marks) {
  const line = document.createElement('span');
  line.className = 'search-line';
  line.lang = 'pl';  // the issue's own words, on the site's English index too
  let at = 0;
  for (const [begin, end] of marks) {
    line.append(text.slice(at, begin));
    const mark = document.createElement('mark');
    mark.textContent = text.slice(begin, end);
    line.append(mark);
    at = end;
  }
  line.append(text.slice(at));
  return line;
}

function resultItem(result, places, words) {
  const paragraph = `${places.edition}${result.file}#p${result.paragraph}`;
  const open = document.createElement('a');
  open.className = 'search-open';
  open.href = result.keys && places.reader ? `${places.reader}#${result.keys}` : paragraph;
  open.append(
      textOf('search-title', result.title, 'pl'), ' ',
      textOf('search-where', `${result.section} · ${result.author} · ${words.page(result.page)}`),
      markedLine(result.text, result.marks));
  const text = document.createElement('a');
  text.className = 'search-text';
  text.href = paragraph;
  text.textContent = words.asText;
  text.setAttribute('aria-label', words.asTextOf(result.title, result.paragraph));
  const item = document.createElement('li');
  item.append(open, text);
  return item;
}

// Results laid out in the frame that answers a key; the rest follow once it
// is shown, so that typing stays quick on a slow phone.
const AT_ONCE = 5;
let shownAnswer = 0;

// Shows `found` (an answer of the engine) for `typed`; `suggest` is called
// with the shorter query a reader may pick when nothing is found.
export function showAnswer(form, found, typed, words, suggest) {
  const places = {reader: form.dataset.reader, edition: form.dataset.edition};
  const count = form.querySelector('.search-count');
  const list = form.querySelector('.search-results');
  const answer = ++shownAnswer;
  const items = (results) => results.map((result) => resultItem(result, places, words));
  list.replaceChildren(...items(found.results.slice(0, AT_ONCE)));
  if (found.results.length > AT_ONCE) {
    requestAnimationFrame(() => setTimeout(() => {
                            if (answer === shownAnswer) list.append(...items(found.results.slice(AT_ONCE)));
                          }, 0));
  }
  list.hidden = found.results.length === 0;
  if (found.lines > 0) {
    count.textContent = words.found(found.lines, found.articles, found.results.length);
    return;
  }
  count.textContent = words.none(typed);
  if (found.suggestion) {
    const shorter = document.createElement('a');
    shorter.href = `?q=${encodeURIComponent(found.suggestion)}`;
    shorter.textContent = found.suggestion;
    shorter.addEventListener('click', (event) => {
      event.preventDefault();
      suggest(found.suggestion);
    });
    count.append(' ', words.suggest, shorter);
  }
}

export function clearAnswer(form) {
  ++shownAnswer;
  form.querySelector('.search-count').textContent = '';
  const list = form.querySelector('.search-results');
  list.replaceChildren();
  list.hidden = true;
}
