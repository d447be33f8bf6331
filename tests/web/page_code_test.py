"""The reader's access code in headless Chromium: a code with a NUL in it
unlocks nothing (the page shows what a headless run with a wrong code
shows)."""

import sys
import os
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import reference  # noqa: E402
import site_test  # noqa: E402
from site_test import DISK  # noqa: E402

ACCESS_CODE = '6971400'
NUL_REFUSED = 'an access code with a NUL character is not used'


class PageCodeTest(site_test.SiteTest):
    def assertShowsHeadless(self, args, what):
        run = reference.run_headless(DISK, 'reader', 'snap:shot', args, self.scratch)
        expected = run.picture('shot')
        actual = browser.canvas_indices(self.driver)
        differing = sum(1 for a, b in zip(expected, actual) if a != b)
        self.assertEqual(differing, 0, f'{what}: {differing} pixels differ from the headless picture')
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
                    browser.wait_for(self.driver, 'return kwadryna.runs === 2 && ' + browser.SETTLED[7:])
                self.assertShowsHeadless((ACCESS_CODE + 'xyz',), what)
                self.assertTrue(any(NUL_REFUSED in line for line in self.console()), what)


if __name__ == '__main__':
    unittest.main()
