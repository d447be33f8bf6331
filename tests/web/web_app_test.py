"""The site as a web app in headless Chromium: what a page says while it
loads and when it cannot run, a program stopped by an error on the page's
side and started again by a key, every page opening offline after one visit,
the site's conventions under its strict policy, and the intro held at its
first picture for a visitor who asks for reduced motion.

Settings (set by ctest): KWADRYNA_WEB_SITE (the site folder)."""

import glob
import os
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

SITE = os.environ.get('KWADRYNA_WEB_SITE', '')
PAGES = ('index.html', 'reader.html', 'Kartolist.html', 'intro.html')
PROGRAM_PAGES = PAGES[1:]
STATUS = 'return document.getElementById("status").textContent'
DID_NOT_LOAD = 'A file of the page ({}) did not load: check the connection and reload the page.'


def site_copy(without=None):
    """A copy of the site, without the files that match the pattern without."""
    copy = tempfile.mkdtemp(prefix='kwadryna-site-')
    unittest.addModuleCleanup(shutil.rmtree, copy)
    shutil.copytree(SITE, copy, dirs_exist_ok=True)
    for path in glob.glob(os.path.join(copy, without)) if without else ():
        os.remove(path)
    return copy


def network(driver, offline=False, latency_ms=0, bytes_per_s=-1):
    """The browser's network as DevTools emulates it (-1: as fast as it is)."""
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
        'offline': offline, 'latency': latency_ms, 'downloadThroughput': bytes_per_s, 'uploadThroughput': bytes_per_s})


def file_named(pattern):
    return os.path.basename(glob.glob(os.path.join(SITE, pattern))[0])


class WebAppTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.isdir(SITE):
            raise unittest.SkipTest('KWADRYNA_WEB_SITE names no folder')
        cls.driver = cls.enterClassContext(browser.chromium())

    def setUp(self):
        self.driver.get_log('browser')  # what earlier tests left

    def assertSays(self, sentence, what):
        said = browser.wait_for(self.driver, 'const s = document.getElementById("status");'
                                'return s.classList.contains("failed") && s.textContent', what=what)
        self.assertEqual(said, sentence, what)
        self.assertTrue(any(sentence in message for message in browser.errors_logged(self.driver)),
                        f'{what}: not in the console')

    def test_each_failure_says_what_happened_and_what_to_do(self):
        wasm, data, code = file_named('reader.*.wasm'), file_named('disk.*.data'), file_named('reader.*.js')
        cases = [
            ('opened from a file', SITE, None, 'Opened from a file, the page cannot load its program: serve the '
             "site's folder with a web server (see the README) and open it from there."),
            ('a policy without WebAssembly', SITE, "default-src 'self'", "The site's Content-Security-Policy "
             "forbids WebAssembly: its host must allow it with script-src 'wasm-unsafe-eval'."),
            ('a missing .wasm', site_copy('*.wasm'), browser.STRICT_POLICY, DID_NOT_LOAD.format(wasm)),
            ('a missing disk', site_copy('*.data'), browser.STRICT_POLICY, DID_NOT_LOAD.format(data)),
            ("a missing program's script", site_copy('reader.*.js'), browser.STRICT_POLICY, DID_NOT_LOAD.format(code)),
        ]
        self.addCleanup(browser.stop_emulating, self.driver)
        for what, folder, policy, sentence in cases:
            with self.subTest(what):
                if policy is None:
                    # On a wide page too, the sentence stays inside the picture's frame.
                    for width, height in ((1400, 1200), (1366, 500)):
                        browser.emulate(self.driver, width, height)
                        self.driver.get('file://' + os.path.abspath(folder) + '/reader.html')
                        self.assertSays(sentence, what)
                        self.assertTrue(self.driver.execute_script(
                            'const s = document.getElementById("status").getBoundingClientRect();'
                            'const c = document.getElementById("screen").getBoundingClientRect();'
                            'return s.left >= c.left && s.right <= c.right && s.top >= c.top && s.bottom <= c.bottom'),
                            f'{what} at {width}×{height}: the sentence runs outside the picture')
                    browser.stop_emulating(self.driver)
                    continue
                with browser.site_server(folder, policy) as url:
                    self.driver.get(f'{url}/reader.html')
                    self.assertSays(sentence, what)

    def test_without_javascript_the_page_says_it_needs_it(self):
        self.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': True})
        try:
            with browser.site_server(SITE) as url:
                self.driver.get(f'{url}/reader.html')
                self.assertEqual(self.driver.find_element('css selector', 'noscript p').text,
                                 'This page runs its program with JavaScript: allow JavaScript for this site '
                                 'and reload the page.')
                # The loading line the page says from its first paint stays unseen: nothing loads.
                self.assertFalse(self.driver.find_element('id', 'status').is_displayed())
        finally:
            self.driver.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': False})

    def test_an_error_on_the_page_stops_the_program_and_a_key_starts_it_again(self):
        with browser.site_server(SITE) as url:
            thrown = '() => { throw new Error("provoked"); }'
            failing_later = '() => new Promise((_, no) => setTimeout(() => no(new Error("provoked")), 50))'
            for what, name, replacement in (('in a wait', 'Module.page.wait', thrown),
                                            ('in a wait, later', 'Module.page.wait', failing_later),
                                            ('showing a picture', 'Module.page.view.show', thrown)):
                with self.subTest(what):
                    browser.open_page(self.driver, f'{url}/reader.html')
                    self.driver.execute_script(f'window.kwKept = {name}; {name} = {replacement}')
                    browser.type_keys(self.driver, 'Left')
                    line = 'program stopped (Error: provoked) — press a key to start it again'
                    said = browser.wait_for(self.driver, 'return Module.page.ended && '
                                            'document.getElementById("ended").textContent', what=what)
                    self.assertEqual(said, line)
                    self.assertTrue(any(line in message for message in browser.errors_logged(self.driver)), what)
                    self.driver.execute_script(f'{name} = window.kwKept')
                    self.driver.find_element('css selector', 'body').send_keys('x')
                    browser.wait_for(self.driver, browser.settled_in_run(2), what=what)

    def test_a_slow_load_says_how_much_is_still_to_come(self):
        network(self.driver, latency_ms=50, bytes_per_s=200_000)
        try:
            with browser.site_server(SITE) as url:
                self.driver.get(f'{url}/reader.html')
                said = browser.wait_for(self.driver, 'const t = document.getElementById("status").textContent;'
                                        'return /: [1-9][0-9]* of/.test(t) && t', what='the loading line')
                self.assertRegex(said, r'^Loading the program: \d+ of \d+ KiB…$')
                browser.wait_for(self.driver, browser.SETTLED, what='the loaded program')
                self.assertTrue(self.driver.execute_script('return document.getElementById("status").hidden'))
        finally:
            network(self.driver)

    def test_every_page_opens_offline_after_one_visit(self):
        with browser.site_server(SITE) as url:
            self.driver.get(f'{url}/index.html')
            browser.keep_site(self.driver)
        network(self.driver, offline=True)
        try:
            for page in PAGES:
                with self.subTest(page):
                    self.driver.get('about:blank')
                    self.driver.get(f'{url}/{page}')
                    self.assertEqual(self.driver.find_element('tag name', 'h1').get_attribute('textContent'),
                                     'KWADRYNA' + ('' if page == 'index.html' else ' ' + page[:-5]))
                    if page in PROGRAM_PAGES:
                        browser.wait_for(self.driver, browser.SETTLED, what=page)
        finally:
            network(self.driver)

    def test_a_new_build_replaces_the_kept_files(self):
        folder = site_copy()
        with browser.site_server(folder) as url:
            self.driver.get(f'{url}/index.html')
            kept = self.driver.execute_async_script(
                'navigator.serviceWorker.ready.then(() => caches.keys()).then(arguments[0])')
            with open(os.path.join(folder, 'sw.js'), encoding='utf-8') as f:
                worker = f.read()
            self.assertEqual(kept, re.findall(r"'(kwadryna-[0-9a-f]+)'", worker))
            with open(os.path.join(folder, 'sw.js'), 'w', encoding='utf-8') as f:
                f.write(worker.replace(kept[0], 'kwadryna-0123456789'))
            self.driver.get(f'{url}/index.html')
            browser.wait_for(self.driver, 'caches.keys().then(k => { window.kwKept = k; });'
                             'return window.kwKept && kwKept.join() === "kwadryna-0123456789"', what='the new cache')

    def test_pages_keep_the_conventions_under_the_strict_policy(self):
        with browser.site_server(SITE) as url:
            for page in PAGES:
                with self.subTest(page):
                    self.driver.get('about:blank')
                    self.driver.get(f'{url}/{page}')
                    if page in PROGRAM_PAGES:
                        browser.wait_for(self.driver, browser.SETTLED, what=page)
                    else:
                        self.driver.execute_script('return new Promise(r => setTimeout(r, 300))')
                    found = self.driver.execute_script(
                        'const meta = (n) => document.querySelector(`meta[name="${n}"]`);'
                        'return {main: document.querySelectorAll("main").length,'
                        ' h1: document.querySelectorAll("h1").length,'
                        ' description: !!(meta("description") && meta("description").content),'
                        ' scheme: meta("color-scheme") && meta("color-scheme").content,'
                        ' icon: !!document.querySelector("link[rel=icon]"),'
                        ' manifest: !!document.querySelector("link[rel=manifest]"),'
                         ' inline: document.querySelectorAll("style, script:not([src])").length}')
                    self.assertEqual(found, {'main': 1, 'h1': 1, 'description': True, 'scheme': 'dark', 'icon': True,
                                             'manifest': True, 'inline': 0})
                    with open(os.path.join(SITE, page), encoding='utf-8') as f:
                        self.assertNotIn(' style=', f.read())
                    self.assertEqual(self.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {}),
                                     {'installabilityErrors': []})
                    # No refused script or style, no missing file (a favicon's 404 among them).
                    self.assertEqual(browser.errors_logged(self.driver), [])

    def test_a_phone_shows_every_page_under_the_strict_policy(self):
        # The touch screen's own scripts (the key bar, the pointer) under the policy too.
        browser.emulate(self.driver, 390, 844, 3, touch=True)
        try:
            with browser.site_server(SITE) as url:
                for page in PAGES:
                    with self.subTest(page):
                        if page in PROGRAM_PAGES:
                            browser.open_page(self.driver, f'{url}/{page}')
                            key = self.driver.find_element('css selector', '#keybar button')
                            browser.touch_element(self.driver, key)
                            browser.wait_for(self.driver, 'return Module.page.keysTaken > 0 || Module.page.ended', what=page)
                            self.assertTrue(self.driver.execute_script('return document.getElementById("status").hidden'))
                        else:
                            self.driver.get(f'{url}/{page}')
                        # No sideways scrolling.
                        self.assertEqual(self.driver.execute_script('return document.documentElement.scrollWidth'), 390)
                        self.assertEqual(browser.errors_logged(self.driver), [])
        finally:
            browser.stop_emulating(self.driver)

    def test_a_hidden_intro_computes_no_picture_until_it_is_seen_again(self):
        with browser.site_server(SITE) as url:
            browser.open_page(self.driver, f'{url}/intro.html')
            self.driver.execute_script(
                'window.kwSeen = []; const show = Module.page.showPicture;'
                'Module.page.showPicture = (...handed) => {'
                ' kwSeen.push(["picture", performance.now()]); show(...handed); };'
                'document.addEventListener("visibilitychange",'
                ' () => kwSeen.push([document.hidden ? "hidden" : "shown", performance.now()]))')
            intro = self.driver.current_window_handle
            self.driver.switch_to.new_window('tab')
            self.driver.execute_script('return new Promise(r => setTimeout(r, 1000))')
            self.driver.close()
            self.driver.switch_to.window(intro)
            browser.wait_for(self.driver, 'return kwSeen.filter(e => e[0] === "picture").length > 10')
            seen = [what for what, _ in self.driver.execute_script('return kwSeen')]
            self.assertEqual((seen.count('hidden'), seen.count('shown')), (1, 1))
            # Counted between the page's own events, in the order they came,
            # not by the clock (a loaded machine may take long over one
            # picture): the one being made when the page was hidden may still
            # be handed over, no other.
            while_hidden = seen[seen.index('hidden') + 1:seen.index('shown')]
            self.assertLessEqual(while_hidden.count('picture'), 1, seen)

    def test_reduced_motion_holds_the_intro_at_its_first_picture_until_play(self):
        self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {
            'features': [{'name': 'prefers-reduced-motion', 'value': 'reduce'}]})
        try:
            with browser.site_server(SITE) as url:
                self.driver.get(f'{url}/intro.html')
                browser.wait_for(self.driver, 'return document.getElementById("play") && Module.page.frames > 0')
                self.driver.execute_script('return new Promise(r => setTimeout(r, 300))')
                self.assertEqual(self.driver.execute_script('return Module.page.frames'), 1)
                self.driver.find_element('id', 'play').click()
                browser.wait_for(self.driver, 'return Module.page.frames > 3 && !document.getElementById("play")')
        finally:
            self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': []})


if __name__ == '__main__':
    unittest.main(verbosity=2)
