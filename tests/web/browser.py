"""The site in a real browser, for the web tests and the web benchmark: a
local static server on 127.0.0.1, headless Chromium through chromedriver,
and what a page shows (its canvas as palette indices) and records (the
speaker's changes, kept by page.js in its `kwadryna` object)."""

import contextlib
import functools
import http.server
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

WIDTH, HEIGHT = 640, 480
PALETTE = [
    (0x00, 0x00, 0x00), (0x00, 0x00, 0xAA), (0x00, 0xAA, 0x00), (0x00, 0xAA, 0xAA),
    (0xAA, 0x00, 0x00), (0xAA, 0x00, 0xAA), (0xAA, 0x55, 0x00), (0xAA, 0xAA, 0xAA),
    (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF), (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF),
    (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF),
]
INDEX_OF_RGB = {rgb: i for i, rgb in enumerate(PALETTE)}

# Key script names (as design.md gives them) as Selenium keys.
SCRIPT_KEYS = {
    'Enter': Keys.ENTER, 'Esc': Keys.ESCAPE, 'Space': ' ', 'Tab': Keys.TAB, 'Bksp': Keys.BACKSPACE,
    'Up': Keys.ARROW_UP, 'Down': Keys.ARROW_DOWN, 'Left': Keys.ARROW_LEFT, 'Right': Keys.ARROW_RIGHT,
    'Home': Keys.HOME, 'End': Keys.END, 'Ins': Keys.INSERT, 'Del': Keys.DELETE,
    'PgUp': Keys.PAGE_UP, 'PgDn': Keys.PAGE_DOWN,
    **{f'F{n}': getattr(Keys, f'F{n}') for n in range(1, 11)},
}


# The policy the site is made to work under: no inline script or style.
STRICT_POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm',
                      '.webmanifest': 'application/manifest+json'}
    policy = STRICT_POLICY

    def end_headers(self):
        self.send_header('Content-Security-Policy', self.policy)
        super().end_headers()

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def site_server(site_dir, policy=STRICT_POLICY):
    """Serves site_dir on a free port of 127.0.0.1 (what `python3 -m
    http.server --bind 127.0.0.1` does) with the Content-Security-Policy
    policy, for the length of the block."""
    handler = functools.partial(type('Handler', (_QuietHandler,), {'policy': policy}), directory=site_dir)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f'http://127.0.0.1:{server.server_address[1]}'
    finally:
        server.shutdown()
        server.server_close()
        thread.join()


def find_chromium():
    for name in (os.environ.get('KWADRYNA_CHROMIUM'), 'chromium', 'chromium-browser', 'google-chrome'):
        if name and shutil.which(name):
            return shutil.which(name)
    raise RuntimeError('no Chromium found: install Debian\'s chromium or set KWADRYNA_CHROMIUM')


@contextlib.contextmanager
def chromium(window=(1400, 1200)):
    """A fresh headless Chromium; yields the driver and the browser's pid."""
    profile = tempfile.mkdtemp(prefix='kwadryna-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = find_chromium()
    for flag in ('--headless=new', '--disable-gpu', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--no-first-run',
                 '--no-default-browser-check', '--autoplay-policy=no-user-gesture-required',
                 f'--user-data-dir={profile}', f'--window-size={window[0]},{window[1]}'):
        options.add_argument(flag)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    driver_path = os.environ.get('KWADRYNA_CHROMEDRIVER') or shutil.which('chromedriver')
    if driver_path is None:
        raise RuntimeError('no chromedriver found: install Debian\'s chromium-driver')
    service = Service(executable_path=driver_path)
    driver = webdriver.Chrome(service=service, options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def wait_for(driver, script, timeout_s=20, what='the page'):
    end = time.monotonic() + timeout_s
    while time.monotonic() < end:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.01)
    raise TimeoutError(f'{what}: still not true after {timeout_s} s: {script}')


SETTLED = 'return typeof kwadryna === "object" && kwadryna.settled && !kwadryna.framePending && kwadryna.frames > 0'


def open_page(driver, url):
    # From the same page, an address that differs only after "#" would not load it again.
    driver.get('about:blank')
    driver.get(url)
    wait_for(driver, SETTLED, what=url)


def type_keys(driver, script):
    """Types a key script's keys (names or single characters), one at a time,
    each once the program has taken the one before and come to rest."""
    for token in script.split():
        name, _, count = token.partition('*')
        for _ in range(int(count) if count else 1):
            taken = driver.execute_script('return kwadryna.keysTaken')
            ActionChains(driver).send_keys(SCRIPT_KEYS.get(name, name)).perform()
            wait_for(driver, f'return kwadryna.keysTaken > {taken} || kwadryna.ended', what=token)
            wait_for(driver, SETTLED + ' || kwadryna.ended', what=token)


def canvas_indices(driver):
    """The canvas's 640×480 pixels as palette indices (None for a pixel that
    is no palette colour)."""
    rgba = driver.execute_script(
        'const c = document.getElementById("screen");'
        'const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;'
        'let s = ""; for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i+1], d[i+2]);'
        'return btoa(s);')
    import base64
    raw = base64.b64decode(rgba)
    return bytes(INDEX_OF_RGB.get((raw[i], raw[i + 1], raw[i + 2]), 255) for i in range(0, len(raw), 3))


def speaker_tones(driver):
    """The speaker's changes the page recorded, as the trace writes them."""
    changes = driver.execute_script('return kwadryna.speakerChanges')
    return [('tone', c['hz']) if c['hz'] else ('silence',) for c in changes]
