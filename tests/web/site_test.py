"""A base for tests of the site's pages: the site served and headless
Chromium, for the whole class, and a scratch folder for headless runs.
Settings (set by ctest): KWADRYNA_WEB_SITE and KWADRYNA_NATIVE_DISK, as
for web_pages_test.py."""

import os
import tempfile
import unittest

import browser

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
