"""A base for tests of the site's pages: the site served and headless
Chromium, for the whole class, and a scratch folder for headless runs.
Settings (set by ctest): KWADRYNA_WEB_SITE and KWADRYNA_NATIVE_DISK, as
for web_pages_test.py."""

import os
import tempfile
import unittest

import browser
import reference

SITE = os.environ.get('KWADRYNA_WEB_SITE', '')
DISK = os.environ.get('KWADRYNA_NATIVE_DISK', '')


class SiteTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        for what, value in (('KWADRYNA_WEB_SITE', SITE), ('KWADRYNA_NATIVE_DISK', DISK)):
            if not os.path.isdir(value):
                raise unittest.SkipTest(f'{what} names no folder')
        cls.scratch = tempfile.mkdtemp(prefix='kwadryna-web-')
        cls.url = cls.enterClassContext(browser.site_server(SITE))
        cls.driver = cls.enterClassContext(browser.chromium())

    def assertShowsHeadless(self, keys, args, what):
        """The canvas shows what a headless run of the reader with the
        command line args shows after keys."""
        run = reference.run_headless(DISK, 'reader', f'{keys} snap:shot', args, self.scratch)
        expected = run.picture('shot')
        actual = browser.canvas_indices(self.driver)
        differing = sum(1 for a, b in zip(expected, actual) if a != b)
        self.assertEqual(differing, 0, f'{what}: {differing} pixels differ from the headless picture')
        return run
