"""The screen's words on the page in headless Chromium: the hidden region
holds what a headless run's text:NAME writes, the live region says what the
platform announces as the screen changes, and Ctrl+C copies the words."""

import os
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import reference  # noqa: E402
import site_test  # noqa: E402
from site_test import DISK  # noqa: E402


ANNOUNCED = 'return document.getElementById("announce").textContent'
AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'node_modules', 'axe-core', 'axe.min.js')


class PageWordsTest(site_test.SiteTest):
    def headless_words(self, keys):
        run = reference.run_headless(DISK, 'reader', f'{keys} text:words', (), self.scratch)
        with open(os.path.join(run.folder, 'words.txt'), encoding='utf-8') as f:
            return f.read()

    def hidden_lines(self):
        return self.driver.execute_script(
            'return [...document.querySelectorAll("#words p")].map((p) => p.textContent)')

    def announced(self, words):
        browser.wait_for(self.driver, f'{ANNOUNCED} === {words!r}', timeout_s=5, what=f'the live region saying {words}')

    def test_hidden_region_holds_the_article_page(self):
        browser.open_page(self.driver, f'{self.url}/reader.html')
        browser.type_keys(self.driver, '1 Enter')
        self.assertEqual(self.hidden_lines(), [line for line in self.headless_words('1 Enter').splitlines() if line])
        # The article's lines first; the masthead, key help and page number after them, in a region of their own.
        order = self.driver.execute_script(
            'const w = document.getElementById("words"); const fixed = w.querySelector("section[aria-label]");'
            'return [fixed.getAttribute("aria-label"), fixed === w.lastElementChild,'
            ' [...w.children].filter((e) => e.tagName === "P").map((p) => p.textContent),'
            ' [...fixed.querySelectorAll("p")].map((p) => p.textContent)]')
        label, last, main, fixed = order
        self.assertEqual(label, "the screen's fixed parts")
        self.assertTrue(last)
        self.assertEqual(main + fixed, self.hidden_lines())
        self.assertIn('KWADRYNA', fixed)
        self.assertTrue(any(line.startswith('strona 1 z ') for line in fixed), fixed)
        self.assertFalse(any('KWADRYNA' == line or line.startswith('strona ') for line in main), main)

    def selected(self, keys):
        selected = [line[2:] for line in self.headless_words(keys).splitlines() if line.startswith('> ')]
        self.assertEqual(len(selected), 1)
        return selected[0]

    def test_live_region_says_the_platforms_announcements(self):
        browser.open_page(self.driver, f'{self.url}/reader.html')
        # The menu: its title and the tile selected.
        self.announced('KWADRYNA. ' + self.selected(''))
        browser.type_keys(self.driver, 'Left')
        self.announced(self.selected('Left'))
        self.assertIn([self.selected('Left'), 'true'], self.controls())
        browser.type_keys(self.driver, '1 Enter')
        opened = browser.wait_for(self.driver, f'const s = {ANNOUNCED[7:]}; return s.includes(". strona 1 z ") && s',
                                  timeout_s=5, what='the live region naming the article and its first page')
        browser.type_keys(self.driver, 'Right')
        self.announced('strona 2 z ' + opened.rsplit(' ', 1)[1])

    def test_the_live_region_says_each_step_once_and_briefly(self):
        browser.open_page(self.driver, f'{self.url}/reader.html')
        self.driver.execute_script(
            'const live = document.getElementById("announce"); window.said = [live.textContent];'
            'new MutationObserver(() => said.push(live.textContent))'
            '.observe(live, {childList: true, characterData: true, subtree: true});')
        browser.type_keys(self.driver, '1 Enter Right Down Esc Esc')
        # menu, index, article, page turn, next article, back to the index, back to the menu
        self.assertEqual(self.driver.execute_script('return said'), [
            'KWADRYNA. POMOC, Rex', 'SOFTWARE. DOS 6.2, Wędrowiec', 'DOS 6.2, Wędrowiec. strona 1 z 4', 'strona 2 z 4',
            'SHAREWARE - drugie spojrzenie, Rex. strona 1 z 3', 'SOFTWARE. SHAREWARE - drugie spojrzenie, Rex',
            'KWADRYNA. SOFTWARE, T.Wrona'])

    def test_ctrl_c_copies_the_words(self):
        browser.open_page(self.driver, f'{self.url}/reader.html')
        browser.type_keys(self.driver, '2')
        self.driver.execute_script(
            'window.copied = null;'
            'window.addEventListener("copy", (e) => { window.copied = '
            '[e.clipboardData.getData("text/plain"), e.clipboardData.getData("text/html")]; });')
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys('c').key_up(Keys.CONTROL).perform()
        plain, html = browser.wait_for(self.driver, 'return window.copied', timeout_s=5, what='the copy')
        self.assertEqual(plain, self.headless_words('2'))
        # The same words as HTML that says they are Polish.
        self.assertEqual(self.driver.execute_script(
            'const d = new DOMParser().parseFromString(arguments[0], "text/html").body.firstElementChild;'
            'return [d.lang, d.textContent]', html), ['pl', plain])

    def controls(self):
        return self.driver.execute_script(
            'return [...document.querySelectorAll("#words button")].map((b) => [b.textContent, '
            'b.getAttribute("aria-current")])')

    def screen_reader_buttons(self):
        """The names of the page's buttons as the browser gives them to a screen reader."""
        tree = self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        return [n['name']['value'] for n in tree if n.get('role', {}).get('value') == 'button' and 'name' in n]

    def test_the_screens_items_are_buttons_that_type_their_keys(self):
        browser.open_page(self.driver, f'{self.url}/reader.html')
        tiles = self.headless_words('').splitlines()[:6]
        self.assertEqual(self.controls(), [[t[2:], 'true'] if t.startswith('> ') else [t, None] for t in tiles])
        buttons = self.screen_reader_buttons()
        self.assertEqual([buttons.count(t.removeprefix('> ')) for t in tiles], [1] * 6)
        # Activated from the keyboard, the first tile opens its section; the
        # focus stays with the screen's controls, on the entry selected.
        self.driver.execute_script('document.querySelector("#words button").focus()')
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        entries = [line for line in self.headless_words('1').splitlines() if ', ' in line]
        browser.wait_for(self.driver, f'{browser.SETTLED} && document.activeElement.textContent === {entries[0][2:]!r}',
                         what='the focus on the entry selected')
        # The third entry's button types the keys a tap on it does, and opens its article.
        self.assertEqual(self.controls()[2], [entries[2], None])
        self.driver.execute_script('document.querySelectorAll("#words button")[2].click()')
        browser.wait_for(self.driver, browser.SETTLED)
        self.assertShowsHeadless('1 3 Enter', (), 'the third entry opened by its button')

    def test_the_words_are_polish_and_the_pages_own_controls_in_its_language(self):
        browser.open_page(self.driver, f'{self.url}/reader.html')
        language = 'return [...arguments].map((id) => document.getElementById(id).closest("[lang]").lang)'
        self.assertEqual(self.driver.execute_script(language, 'words', 'announce', 'link', 'status'),
                         ['pl', 'pl', 'en', 'en'])

    def test_the_text_view_shows_the_words_as_text_that_reflows_and_is_remembered(self):
        self.addCleanup(browser.stop_emulating, self.driver)
        browser.open_page(self.driver, f'{self.url}/reader.html#keys=1%20Enter')
        self.addCleanup(self.driver.execute_script, 'localStorage.clear()')
        self.driver.find_element('id', 'text-view').click()
        seen = ('const w = document.getElementById("words"); const lines = [...w.querySelectorAll("p")];'
                'return [getComputedStyle(document.getElementById("screen")).visibility,'
                ' Math.min(...lines.map((p) => parseFloat(getComputedStyle(p).fontSize))) >= 16,'
                ' w.getBoundingClientRect().height > 100, w.scrollWidth <= w.clientWidth,'
                ' document.documentElement.scrollWidth <= innerWidth,'
                ' document.getElementById("text-view").getAttribute("aria-pressed")]')
        for width in (1366, 320):
            with self.subTest(width):
                browser.emulate(self.driver, width, 700)
                self.assertEqual(self.driver.execute_script(seen), ['hidden', True, True, True, True, 'true'])
        # Opened again, the page is in the text view; switched off, the picture is back.
        browser.stop_emulating(self.driver)
        browser.open_page(self.driver, f'{self.url}/reader.html')
        self.assertEqual(self.driver.execute_script(seen)[0], 'hidden')
        self.driver.find_element('id', 'text-view').click()
        self.assertEqual(self.driver.execute_script(seen)[0], 'visible')

    # axe-core is not in Debian's archive: `npm ci --prefix tests/web` adds it (HACKING.md).
    @unittest.skipUnless(os.path.exists(AXE), 'axe-core is not in tests/web/node_modules')
    def test_axe_finds_no_violation_on_the_screens(self):
        with open(AXE, encoding='utf-8') as f:
            axe = f.read()
        # The menu, an index with its controls seen (one has the focus), an article.
        for keys, focused in (('', False), ('1', True), ('1 Enter', False)):
            with self.subTest(keys):
                browser.open_page(self.driver, f'{self.url}/reader.html#keys={keys.replace(" ", "%20")}')
                if focused:
                    self.driver.execute_script('document.querySelector("#words button").focus()')
                self.driver.execute_script(axe)
                violations = self.driver.execute_async_script(
                    'axe.run(document).then((r) => arguments[0](r.violations.map('
                    '(v) => v.id + ": " + v.nodes.map((n) => n.target.join(" ")).join(", "))))')
                self.assertEqual(violations, [])


if __name__ == '__main__':
    unittest.main()
