"""The reader's access code in headless Chromium: a code with a NUL in it
unlocks nothing (the page shows what a headless run with a wrong code
shows), and the page's field unlocks the hidden section, by keyboard or by
touch, with the code in no address, history entry, storage, console line or
link."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import site_test  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

ACCESS_CODE = '6971400'
UNLOCKED_TONES = [('tone', 3000), ('silence',)]
NUL_REFUSED = 'an access code with a NUL character is not used'
NOT_OPENED = 'Ten kod nie otworzył ukrytego działu.'
SAID = 'return document.getElementById("announce").textContent'
# Every address the page is given from now on, even for a moment.
ADDRESSES_RECORDED = '''
window.kwAddresses = [];
window.addEventListener('hashchange', (event) => kwAddresses.push(event.newURL));
for (const name of ['pushState', 'replaceState']) {
  const change = history[name].bind(history);
  history[name] = (state, title, url) => { kwAddresses.push(String(url)); change(state, title, url); };
}
'''


class PageCodeTest(site_test.SiteTest):
    def assertShowsStart(self, args, what):
        """The first screen and sounds of a headless run with args."""
        run = self.assertShowsHeadless('', args, what)
        self.assertEqual(browser.speaker_tones(self.driver), run.tones(), what)

    def console(self):
        return [entry['message'] for entry in self.driver.get_log('browser')]

    def test_a_code_with_a_nul_unlocks_nothing(self):
        given = ACCESS_CODE + '%00xyz'
        for what, start in (('at the start', f'reader.html#code={given}'),
                            ('on the open page', 'reader.html')):
            with self.subTest(what):
                browser.open_page(self.driver, f'{self.url}/{start}')
                if start == 'reader.html':
                    self.driver.execute_script(f'location.hash = "#code={given}"')
                    browser.wait_for(self.driver, browser.settled_in_run(2))
                self.assertShowsStart((ACCESS_CODE + 'xyz',), what)
                self.assertTrue(any(NUL_REFUSED in line for line in self.console()), what)
                self.assertEqual(self.driver.execute_script(SAID), NOT_OPENED, what)

    def test_a_wrong_code_is_said_not_to_open_the_hidden_section(self):
        browser.open_page(self.driver, f'{self.url}/reader.html#code=1234')
        self.assertEqual(self.driver.execute_script(SAID), NOT_OPENED)
        self.driver.execute_script(f'location.hash = "#code={ACCESS_CODE}"')
        browser.wait_for(self.driver, browser.settled_in_run(2))
        self.assertEqual(browser.speaker_tones(self.driver), UNLOCKED_TONES)
        self.assertNotEqual(self.driver.execute_script(SAID), NOT_OPENED)

    def test_the_field_unlocks_and_no_address_holds_the_code(self):
        for what, touch in (('keyboard', False), ('touch', True)):
            with self.subTest(what):
                if touch:
                    browser.emulate(self.driver, 390, 844, 3, touch=True)
                    self.addCleanup(browser.stop_emulating, self.driver)
                browser.open_page(self.driver, f'{self.url}/reader.html')
                self.driver.get_log('browser')
                self.driver.execute_script(ADDRESSES_RECORDED)
                toggle = self.driver.find_element('id', 'code-toggle')
                if touch:
                    browser.touch_element(self.driver, toggle)
                else:
                    toggle.send_keys(Keys.ENTER)
                field = self.driver.switch_to.active_element
                self.assertEqual(self.driver.execute_script(
                    'return [arguments[0].type, arguments[0].labels[0].textContent.trim(),'
                    ' arguments[1].getAttribute("aria-expanded")]', field, toggle), ['password', 'access code', 'true'])
                if touch:
                    field.send_keys(ACCESS_CODE)
                    browser.touch_element(self.driver, self.driver.find_element('css selector', '#code button'))
                else:
                    field.send_keys(ACCESS_CODE + Keys.ENTER)
                browser.wait_for(self.driver, browser.settled_in_run(2), what=what)
                self.assertShowsStart((ACCESS_CODE,), what)
                self.assertEqual(browser.speaker_tones(self.driver), UNLOCKED_TONES)
                self.assertEqual(self.driver.execute_script('return [document.getElementById("code").hidden,'
                                                            ' document.activeElement.id]'), [True, 'screen'])
                history = self.driver.execute_cdp_cmd('Page.getNavigationHistory', {})['entries']
                kept = self.driver.execute_script(
                    'return [location.href, document.documentElement.outerHTML, JSON.stringify(localStorage),'
                    ' JSON.stringify(sessionStorage), ...kwAddresses]')
                places = [entry['url'] for entry in history] + kept + self.console()
                places.append(browser.link_copied(self.driver))
                self.assertEqual([place for place in places if ACCESS_CODE in place], [], what)


if __name__ == '__main__':
    unittest.main()
