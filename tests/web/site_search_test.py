"""The site's search in headless Chromium: typing on the index page lists
the lines of the articles that mention a word, with the words marked; Enter
opens the reader at the first one's page, as the headless run after its keys
shows it, and a later result's page likewise; the text link opens its
paragraph; `?q=` opens with the results; the search works offline after one
visit; axe finds nothing to fault with results shown. And the text edition's
paragraphs (the pages the results lead to): at a phone's width no line of a
flowing paragraph breaks before the width, titles stand whole, and on a
desktop the article is as wide as the header.

Settings (set by ctest): KWADRYNA_WEB_SITE and KWADRYNA_NATIVE_DISK."""

import glob
import os
import re
import sys
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import site_test  # noqa: E402
from site_test import SITE  # noqa: E402
from web_app_test import network  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'node_modules', 'axe-core', 'axe.min.js')
PHONE = (390, 844)
DESKTOP = (1366, 768)
SHOWN = 30  # lines the field shows in full (search_field.js)

# What the page's list shows: each result's two links, title, place and line with its marks.
RESULTS = '''
return [...document.querySelectorAll('.search-results li')].map((li) => ({
  open: li.querySelector('.search-open').getAttribute('href'),
  text: li.querySelector('.search-text').getAttribute('href'),
  title: li.querySelector('.search-title').textContent,
  line: li.querySelector('.search-line').textContent,
  marks: [...li.querySelectorAll('mark')].map((m) => m.textContent),
}));'''
COUNT = 'return document.querySelector(".search-count").textContent'


def index_lines():
    """The search index's lines, as the site holds it."""
    path = glob.glob(os.path.join(SITE, 'search-index.*.txt'))[0]
    with open(path, encoding='utf-8') as f:
        return [line.split('\t', 1)[1] for line in f.read().splitlines()[1:] if not line.startswith('article\t')]


def article_pages():
    return sorted(p for p in glob.glob(os.path.join(SITE, 'text', '[0-9]*.html')))


class SiteSearchTest(site_test.SiteTest):
    def setUp(self):
        self.driver.get_log('browser')

    def open(self, page):
        self.driver.get('about:blank')
        self.driver.get(f'{self.url}/{page}')
        browser.wait_for(self.driver, 'return document.readyState === "complete"', what=page)

    def type_search(self, words):
        field = self.driver.find_element('css selector', 'form.search input')
        field.send_keys(words)
        browser.wait_for(self.driver, f'return document.querySelector("form.search input").value === '
                         f'{words!r} && document.querySelector(".search-count").textContent !== ""',
                         what=f'the answer to {words}')
        # The first results come with the answer, the others (up to SHOWN) in the frames after it.
        browser.wait_for(self.driver, 'const n = parseInt(document.querySelector(".search-count").textContent) || 0;'
                         f'return document.querySelectorAll(".search-results li").length === Math.min(n, {SHOWN})',
                         what=f'every result shown for {words}')
        return field

    def test_typing_lists_the_lines_that_mention_the_word_with_it_marked(self):
        self.open('index.html')
        self.type_search('amig')
        results = self.driver.execute_script(RESULTS)
        mentioning = [line for line in index_lines() if re.search(r'(?<!\w)amig', line, re.IGNORECASE)]
        self.assertEqual(len(results), len(mentioning))
        self.assertEqual([r['line'] for r in results], mentioning)
        self.assertIn('Hymn o Amigowcu', {r['title'] for r in results})
        for result in results:
            self.assertTrue(result['marks'] and all(m.lower().startswith('amig') for m in result['marks']), result)
            self.assertTrue(result['open'].startswith('reader.html#keys='), result)
            self.assertRegex(result['text'], r'^text/[0-9]+\.html#p[0-9]+$')
        self.assertTrue(self.driver.execute_script(COUNT).startswith(f'{len(results)} lines in '))
        browser.wait_for(self.driver, 'return new URLSearchParams(location.search).get("q") === "amig"',
                         what='the query in the address')
        self.assertEqual(browser.errors_logged(self.driver), [])

    def test_enter_opens_the_reader_at_the_first_results_page(self):
        self.open('index.html')
        field = self.type_search('amig')
        keys = self.driver.execute_script(RESULTS)[0]['open'].split('#keys=', 1)[1]
        field.send_keys(Keys.ENTER)
        browser.wait_for(self.driver, 'return location.pathname.endsWith("reader.html")', what='the reader')
        browser.wait_for(self.driver, browser.SETTLED, what='the reader')
        self.assertShowsHeadless(urllib.parse.unquote(keys), (), keys)

    def test_down_and_enter_open_a_later_results_page_and_the_text_its_paragraph(self):
        self.open('index.html')
        field = self.type_search('"amiga forever"')
        result = self.driver.execute_script(RESULTS)[0]
        keys = urllib.parse.unquote(result['open'].split('#keys=', 1)[1])
        self.assertTrue(keys.endswith(' 2'), keys)
        field.send_keys(Keys.ARROW_DOWN)
        self.assertEqual(self.driver.execute_script('return document.activeElement.getAttribute("href")'),
                         result['open'])
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        browser.wait_for(self.driver, 'return location.pathname.endsWith("reader.html")', what='the reader')
        browser.wait_for(self.driver, browser.SETTLED, what='the reader')
        self.assertShowsHeadless(keys, (), keys)
        self.open(result['text'])
        paragraph = self.driver.execute_script('return document.querySelector(location.hash).textContent')
        self.assertIn(' '.join(result['line'].split()), ' '.join(paragraph.split()))

    def test_the_address_opens_with_the_results_and_nothing_found_suggests_a_shorter_query(self):
        self.open('index.html?q=amiga')
        browser.wait_for(self.driver, 'return document.querySelectorAll(".search-results li").length > 0',
                         what='the results of ?q=amiga')
        self.assertEqual(self.driver.find_element('css selector', 'form.search input').get_attribute('value'), 'amiga')
        self.open('text/index.html?q=amigax')
        browser.wait_for(self.driver, 'return document.querySelector(".search-count a") !== null', what='a suggestion')
        self.assertEqual(self.driver.execute_script(COUNT), 'Nic nie znaleziono dla „amigax”. Spróbuj: amiga')
        self.driver.find_element('css selector', '.search-count a').click()
        browser.wait_for(self.driver, 'return document.querySelectorAll(".search-results li").length > 0',
                         what='the suggestion searched')
        self.assertEqual(self.driver.execute_script(RESULTS)[0]['open'][:len('../reader.html#keys=')],
                         '../reader.html#keys=')

    def test_the_search_works_offline_after_one_visit(self):
        self.open('index.html')
        self.type_search('amig')
        online = self.driver.execute_script(RESULTS)
        browser.keep_site(self.driver)
        network(self.driver, offline=True)
        try:
            self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
            self.open('index.html')
            self.type_search('amig')
            self.assertEqual(self.driver.execute_script(RESULTS), online)
        finally:
            network(self.driver)

    # axe-core is not in Debian's archive, so the set-up commands never fetch
    # it: a developer adds it with `npm ci --prefix tests/web` (HACKING.md).
    @unittest.skipUnless(os.path.exists(AXE), 'axe-core is not in tests/web/node_modules')
    def test_axe_finds_no_violation_with_results_shown(self):
        with open(AXE, encoding='utf-8') as f:
            axe = f.read()
        for page, words in (('index.html', 'amig'), ('text/20.html', 'zolw')):
            with self.subTest(page):
                self.open(page)
                self.type_search(words)
                self.driver.execute_script(axe)
                violations = self.driver.execute_async_script(
                    'axe.run(document).then((r) => arguments[0](r.violations.map('
                    '(v) => v.id + ": " + v.nodes.map((n) => n.target.join(" ")).join(", "))))')
                self.assertEqual(violations, [])


# In the page: every line break of a flowing paragraph that comes before the
# width (its next word would have fitted), and every title that fits the
# width but does not stand on one line.
_EARLY_BREAKS = '''
const found = [];
const lineTops = (node, from, to) => {
  const range = document.createRange();
  range.setStart(node, from);
  range.setEnd(node, to);
  return [...range.getClientRects()];
};
for (const p of document.querySelectorAll('.text p.flow')) {
  const node = p.firstChild;
  if (!node) continue;
  const style = getComputedStyle(p);
  const right = p.getBoundingClientRect().right - parseFloat(style.paddingRight);
  const words = [...node.textContent.matchAll(/\\S+/g)];
  let previous = null;
  for (const word of words) {
    const rects = lineTops(node, word.index, word.index + word[0].length);
    const rect = rects[0];
    if (previous && rect.top > previous.rect.top + 2 && rects.length === 1) {
      const column = rect.width / word[0].length;
      if (previous.rect.right + column + rect.width <= right + 0.5)
        found.push(p.id + ': ' + previous.word + ' / ' + word[0]);
    }
    previous = {rect: rects[rects.length - 1], word: word[0]};
  }
}
for (const p of document.querySelectorAll('.text p.centred')) {
  const node = p.firstChild;
  const rects = lineTops(node, 0, node.textContent.length);
  const width = p.clientWidth - parseFloat(getComputedStyle(p).paddingLeft) - parseFloat(getComputedStyle(p).paddingRight);
  const column = rects.reduce((sum, r) => sum + r.width, 0) / node.textContent.replace(/ /g, '').length;
  if (node.textContent.length * column <= width - 1 && new Set(rects.map((r) => Math.round(r.top))).size > 1)
    found.push(p.id + ': the title breaks: ' + node.textContent);
}
return found;'''


class EditionParagraphsTest(site_test.SiteTest):
    def check_width(self, width, height):
        browser.emulate(self.driver, width, height, ratio=1, touch=width < 600)
        try:
            for page in article_pages():
                name = os.path.relpath(page, SITE)
                with self.subTest(name, width=width):
                    self.driver.get('about:blank')
                    self.driver.get(f'{self.url}/{name}')
                    browser.wait_for(self.driver, 'return document.readyState === "complete"', what=name)
                    self.assertEqual(self.driver.execute_script(_EARLY_BREAKS), [])
                    widths = self.driver.execute_script(
                        'return [document.querySelector("header"), document.querySelector(".text")]'
                        '.map((e) => e.getBoundingClientRect().width)')
                    self.assertEqual(widths[0], widths[1])
        finally:
            browser.stop_emulating(self.driver)

    def test_at_a_phones_width_paragraphs_break_only_at_the_width_and_titles_stand_whole(self):
        self.check_width(*PHONE)

    def test_on_a_desktop_the_same_with_the_article_as_wide_as_the_header(self):
        self.check_width(*DESKTOP)


if __name__ == '__main__':
    unittest.main(verbosity=2)
