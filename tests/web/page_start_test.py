"""A link with #keys= in headless Chromium: the page opens where the same
keys lead a headless run, pixel for pixel and silent, and goes on as usual;
a link with anything but keys opens the main menu."""

import os
import sys
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import site_test  # noqa: E402


class PageStartTest(site_test.SiteTest):
    def assertShows(self, keys, what):
        self.assertShowsHeadless(keys, (), what)

    def open_with_keys(self, keys):
        browser.open_page(self.driver, f'{self.url}/reader.html#keys=' + urllib.parse.quote(keys))

    def test_keys_open_the_article_silently_then_the_run_goes_on(self):
        keys = '2 Down Down Enter'
        self.open_with_keys(keys)
        self.assertShows(keys, 'after the start keys')
        self.assertEqual(browser.speaker_tones(self.driver), [])
        self.assertEqual(self.driver.execute_script('return location.hash'), '')
        browser.type_keys(self.driver, 'Right')
        self.assertShows(keys + ' Right', 'after a key of the user')
        self.assertEqual(browser.speaker_tones(self.driver), [('tone', 450), ('silence',)])

    def test_a_link_to_this_screen_replays_the_runs_keys(self):
        browser.open_page(self.driver, f'{self.url}/reader.html#keys=2')
        browser.type_keys(self.driver, 'Down Down Enter Right')
        link = browser.link_copied(self.driver)
        self.assertEqual(link, f'{self.url}/reader.html#keys=' + urllib.parse.quote('2 Down Down Enter Right'))
        browser.wait_for(self.driver, 'return document.getElementById("announce").textContent === '
                         '"Link do tego ekranu skopiowany."', timeout_s=5, what='the link said copied')
        browser.open_page(self.driver, link)
        self.assertShows('2 Down Down Enter Right', 'the linked screen')

    def test_a_link_on_the_open_page_starts_the_program_again_there(self):
        browser.open_page(self.driver, f'{self.url}/reader.html')
        browser.type_keys(self.driver, 'Left')
        self.driver.execute_script('location.hash = "#keys=" + encodeURIComponent("2 Down")')
        browser.wait_for(self.driver, browser.settled_in_run(2))
        self.assertShows('2 Down', 'the screen of the new link')
        self.assertEqual(self.driver.execute_script('return location.hash'), '')

    def test_a_link_after_many_keys_holds_only_the_way_to_its_screen(self):
        # Over 64 keys, with loops, that end two keys from the menu.
        self.open_with_keys('1 Enter Right*30 Left*30')
        browser.type_keys(self.driver, 'Esc Esc 3 Down')
        link = browser.link_copied(self.driver)
        self.assertEqual(link, f'{self.url}/reader.html#keys=' + urllib.parse.quote('1 Esc 3 Down'))
        browser.open_page(self.driver, link)
        self.assertShows('1 Esc 3 Down', 'the linked screen')

    def test_a_link_never_holds_the_access_code_and_says_it_is_needed(self):
        browser.open_page(self.driver, f'{self.url}/reader.html#code=6971400')
        browser.type_keys(self.driver, '6')
        link = browser.link_copied(self.driver)
        self.assertEqual(link, f'{self.url}/reader.html#keys=6&code-needed')
        # Opened, it says that the code is needed, with the code's field open;
        # the code given there opens the linked screen.
        browser.open_page(self.driver, link)
        self.assertEqual(self.driver.execute_script(
            'return [document.getElementById("announce").textContent, document.getElementById("code").hidden, '
            'document.activeElement.type, location.hash]'),
            ['Ten link jest z magazynu otwartego kodem dostępu: podaj kod, by zobaczyć ten ekran.', False,
             'password', ''])
        self.driver.switch_to.active_element.send_keys('6971400\n')
        browser.wait_for(self.driver, browser.settled_in_run(2))
        self.assertShowsHeadless('6', ('6971400',), 'the linked screen of the hidden section')

    def test_keys_a_link_cannot_hold_open_the_menu_with_a_console_line(self):
        for keys in ('Down ' * 300, 'Down\x00Enter'):
            with self.subTest(keys[:12]):
                self.driver.get_log('browser')
                self.open_with_keys(keys)
                self.assertShows('', 'the menu')
                said = [entry['message'] for entry in self.driver.get_log('browser')]
                self.assertTrue(any("kwadryna: the link's keys" in line for line in said), said)

    def test_anything_but_keys_opens_the_menu(self):
        for keys in ('2 snap:x', 'wait:100 2', 'Down*65', 'Nonsense'):
            with self.subTest(keys):
                self.open_with_keys(keys)
                self.assertShows('', keys)


if __name__ == '__main__':
    unittest.main()
