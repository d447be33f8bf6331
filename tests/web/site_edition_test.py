"""The site's text edition and what links to it, in headless Chromium: every
page of the site loads all its files (its favicon among them) under the
strict policy; the edition's pages fit a phone's width, with the other
articles at the top and the bottom and a link to the section; an article's
"open in the magazine" link opens the reader there; the index and the
program pages link to the edition and carry a preview for shared links,
the main menu's picture; after one visit the edition opens offline too.

Settings (set by ctest): KWADRYNA_WEB_SITE and KWADRYNA_NATIVE_DISK."""

import glob
import os
import sys
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import reference  # noqa: E402
import site_test  # noqa: E402
from site_test import DISK, SITE  # noqa: E402
from web_app_test import network  # noqa: E402

PROGRAM_PAGES = ('reader.html', 'Kartolist.html', 'intro.html')
EDITION = 'text'
PHONE = (390, 844)


def edition_pages():
    return sorted(os.path.relpath(p, SITE) for p in glob.glob(os.path.join(SITE, EDITION, '*.html')))


def article_pages():
    return [p for p in edition_pages() if os.path.basename(p)[0].isdigit()]


class SiteEditionTest(site_test.SiteTest):
    def setUp(self):
        self.driver.get_log('browser')  # what earlier tests left

    def open(self, page):
        self.driver.get('about:blank')
        self.driver.get(f'{self.url}/{page}')
        if page in PROGRAM_PAGES:
            browser.wait_for(self.driver, browser.SETTLED, what=page)
        else:
            browser.wait_for(self.driver, 'return document.readyState === "complete"', what=page)

    def test_every_page_loads_all_its_files_under_the_strict_policy(self):
        pages = ['index.html', *PROGRAM_PAGES, *edition_pages()]
        self.assertIn(f'{EDITION}/index.html', pages)
        for page in pages:
            with self.subTest(page):
                self.open(page)
                found = self.driver.execute_script(
                    'return {icon: !!document.querySelector("link[rel=icon]"),'
                    ' inline: document.querySelectorAll("style, script:not([src])").length}')
                self.assertEqual(found, {'icon': True, 'inline': 0})
                with open(os.path.join(SITE, page), encoding='utf-8') as f:
                    self.assertNotIn(' style=', f.read())
                # A favicon's 404 or a refused style would be said here.
                self.assertEqual(browser.errors_logged(self.driver), [])

    def test_the_editions_pages_fit_a_phone(self):
        browser.emulate(self.driver, *PHONE, ratio=3, touch=True)
        try:
            for page in edition_pages():
                with self.subTest(page):
                    self.open(page)
                    # A phone's browser widens innerWidth to what overflows: the
                    # device's width is the measure.
                    width = self.driver.execute_script('return document.scrollingElement.scrollWidth')
                    self.assertLessEqual(width, PHONE[0])
        finally:
            browser.stop_emulating(self.driver)

    def test_an_article_leads_to_its_section_and_the_others_at_top_and_bottom(self):
        for page in article_pages():
            with self.subTest(page):
                self.open(page)
                found = self.driver.execute_script(
                    'const main = document.querySelector("main");'
                    'const navs = [...document.querySelectorAll("nav")];'
                    'const section = document.querySelector("header a[href*=\'#dzial-\']");'
                    'return {before: navs.some(n => n.compareDocumentPosition(main) & 4),'
                    ' after: navs.some(n => main.compareDocumentPosition(n) & 4),'
                    ' index: navs.every(n => !!n.querySelector("a[href=\'index.html\']")),'
                    ' section: section && section.textContent.startsWith("Dział ") && section.hash}')
                self.assertTrue(found['before'] and found['after'] and found['index'], found)
                self.assertTrue(found['section'], found)
                self.open(f'{EDITION}/index.html' + found['section'])
                self.assertEqual(self.driver.execute_script(
                    'return document.querySelector(location.hash).tagName'), 'H2')

    def test_open_in_the_magazine_opens_the_reader_at_the_article(self):
        page = article_pages()[-1]
        self.open(page)
        link = self.driver.find_element('css selector', 'a.magazine')
        self.assertEqual(link.text, 'Otwórz w magazynie')
        keys = urllib.parse.unquote(urllib.parse.urlsplit(link.get_attribute('href')).fragment[len('keys='):])
        link.click()
        browser.wait_for(self.driver, browser.SETTLED, what='the reader')
        self.assertShowsHeadless(keys, (), f'{page}: {keys}')

    def test_the_index_and_program_pages_link_to_the_edition_and_show_the_menu_when_shared(self):
        menu = reference.run_headless(DISK, 'reader', 'snap:menu', (), self.scratch).picture('menu')
        for page in ('index.html', *PROGRAM_PAGES):
            with self.subTest(page):
                self.open(page)
                found = self.driver.execute_script(
                    'const og = (p) => (document.querySelector(`meta[property="og:${p}"]`) || {}).content;'
                    'const text = [...document.querySelectorAll("a")].find('
                    ' a => a.getAttribute("href") === "text/index.html");'
                    'return {title: og("title") === document.title, description: !!og("description"),'
                    ' image: og("image"), text: text && text.textContent}')
                self.assertTrue(found['title'] and found['description'], found)
                self.assertEqual(found['text'], 'Read as text: for phones, search and screen readers'
                                 if page == 'index.html' else 'read as text')
                self.assertEqual(reference.read_png_indices(os.path.join(SITE, found['image'])), menu)

    def test_the_edition_opens_offline_after_one_visit(self):
        self.open('index.html')
        browser.keep_site(self.driver)
        network(self.driver, offline=True)
        try:
            for page in (f'{EDITION}/index.html', article_pages()[0]):
                with self.subTest(page):
                    self.open(page)
                    with open(os.path.join(SITE, page), encoding='utf-8') as f:
                        heading = f.read().split('<h1>', 1)[1].split('</h1>', 1)[0]
                    self.assertEqual(self.driver.find_element('tag name', 'h1').get_attribute('innerHTML'), heading)
                    self.assertTrue(self.driver.execute_script(
                        'return getComputedStyle(document.body).fontFamily.includes("monospace")'))
        finally:
            network(self.driver)


if __name__ == '__main__':
    unittest.main(verbosity=2)
