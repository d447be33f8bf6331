"""The site in a real browser, for the web tests and the web benchmark: a
local static server on 127.0.0.1, headless Chromium through chromedriver,
and what a page shows (its canvas as palette indices) and records (the
speaker's changes, kept by page_program.js in `Module.page`)."""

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


class _HostedHandler(_QuietHandler):
    """Sends the precompressed copy beside a file where the browser accepts
    it, as docs/hosting.md asks of a host."""

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = self.headers.get('Accept-Encoding', '')
        for encoding, ext in (('br', '.br'), ('gzip', '.gz')):
            if encoding in accepted and os.path.isfile(path + ext):
                f = open(path + ext, 'rb')  # closed by the handler once copied
                self.send_response(200)
                self.send_header('Content-Type', self.guess_type(path))
                self.send_header('Content-Encoding', encoding)
                self.send_header('Vary', 'Accept-Encoding')
                self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
                self.end_headers()
                return f
        return super().send_head()


@contextlib.contextmanager
def site_server(site_dir, policy=STRICT_POLICY, compressed=False):
    """Serves site_dir on a free port of 127.0.0.1 (what `python3 -m
    http.server --bind 127.0.0.1` does) with the Content-Security-Policy
    policy, for the length of the block; with `compressed`, the files'
    precompressed copies as a host is asked to."""
    base = _HostedHandler if compressed else _QuietHandler
    handler = functools.partial(type('Handler', (base,), {'policy': policy}), directory=site_dir)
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


def errors_logged(driver):
    """The console's errors since the browser's log was last read."""
    return [entry['message'] for entry in driver.get_log('browser') if entry['level'] == 'SEVERE']


_SETTLED = 'typeof Module === "object" && "page" in Module && Module.page.settled && !Module.page.framePending && Module.page.frames > 0'
SETTLED = 'return ' + _SETTLED


def settled_in_run(run):
    """The page's program settled in its `run`th run: started again on the
    open page (a new code, a file opened) as often as that."""
    return f'return Module.page.runs === {run} && ' + _SETTLED


def open_page(driver, url):
    # From the same page, an address that differs only after "#" would not load it again.
    driver.get('about:blank')
    driver.get(url)
    wait_for(driver, SETTLED, what=url)


def keep_site(driver):
    """Asks the site's service worker to keep the whole site, and waits until
    it has: what a page asks for once it is idle."""
    driver.execute_async_script(
        'const done = arguments[0];'
        'navigator.serviceWorker.ready.then((registration) => {'
        ' navigator.serviceWorker.addEventListener("message", (e) => { if (e.data.kept) done(); });'
        ' registration.active.postMessage({used: [], rest: true}); })')


def link_copied(driver):
    """What the page's "link to this screen" button copies."""
    driver.execute_script(
        'window.linked = null;'
        'navigator.clipboard.writeText = (text) => { window.linked = text; return Promise.resolve(); };'
        'document.getElementById("link").click();')
    return wait_for(driver, 'return window.linked', timeout_s=5, what='the link')


def type_keys(driver, script):
    """Types a key script's keys (names or single characters), one at a time,
    each once the program has taken the one before and come to rest."""
    for token in script.split():
        name, _, count = token.partition('*')
        for _ in range(int(count) if count else 1):
            taken = driver.execute_script('return Module.page.keysTaken')
            ActionChains(driver).send_keys(SCRIPT_KEYS.get(name, name)).perform()
            wait_for(driver, f'return Module.page.keysTaken > {taken} || Module.page.ended', what=token)
            wait_for(driver, SETTLED + ' || Module.page.ended', what=token)


def canvas_indices(driver):
    """The picture's 640×480 pixels, as the page holds them to show, as
    palette indices (255 for a pixel that is no palette colour)."""
    rgba = driver.execute_script(
        'const c = Module.page.view.picture;'
        'const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;'
        'let s = ""; for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i+1], d[i+2]);'
        'return btoa(s);')
    import base64
    raw = base64.b64decode(rgba)
    return bytes(INDEX_OF_RGB.get((raw[i], raw[i + 1], raw[i + 2]), 255) for i in range(0, len(raw), 3))


def speaker_tones(driver):
    """The speaker's changes the page recorded, as the trace writes them."""
    changes = driver.execute_script('return Module.page.speakerChanges')
    return [('tone', c['hz']) if c['hz'] else ('silence',) for c in changes]


def emulate(driver, width, height, ratio=1, touch=False):
    """The page as a device of width × height CSS pixels shows it, at a device
    pixel ratio, with a touch screen as its primary pointer or not."""
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': touch})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': touch, 'maxTouchPoints': 5})


def stop_emulating(driver):
    driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})


# In the page: how the canvas, as the screen shows it (a PNG of the screen's
# device pixels at the canvas's place), departs from its picture. A device
# pixel more than one device pixel from every edge between picture pixels of
# two colours must show its picture pixel's colour as it is.
_BLURRED_PIXELS = '''
const [png, done] = arguments;
const canvas = document.getElementById('screen');
const picture = Module.page.view.picture.getContext('2d').getImageData(0, 0, 640, 480).data;
// Decoded from its bytes, not from a data: address, which the site's policy forbids.
const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'})).then((image) => {
  const w = image.width, h = image.height;
  const c = document.createElement('canvas');
  c.width = w; c.height = h;
  const g = c.getContext('2d');
  g.drawImage(image, 0, 0);
  const shown = g.getImageData(0, 0, w, h).data;
  const source = (x, y) => Math.min(479, Math.floor((y + 0.5) * 480 / h)) * 640 +
                           Math.min(639, Math.floor((x + 0.5) * 640 / w));
  const same = (a, b) => picture[4 * a] === picture[4 * b] && picture[4 * a + 1] === picture[4 * b + 1] &&
                         picture[4 * a + 2] === picture[4 * b + 2];
  let blurred = 0, first = null;
  for (let y = 1; y < h - 1; y++) {
    for (let x = 1; x < w - 1; x++) {
      const s = source(x, y);
      let edge = false;
      for (let dy = -1; dy <= 1; dy++) for (let dx = -1; dx <= 1; dx++) edge = edge || !same(s, source(x + dx, y + dy));
      if (edge) continue;
      const i = 4 * (y * w + x);
      if (Math.abs(shown[i] - picture[4 * s]) > 2 || Math.abs(shown[i + 1] - picture[4 * s + 1]) > 2 ||
          Math.abs(shown[i + 2] - picture[4 * s + 2]) > 2) {
        if (blurred++ === 0) first = {x, y};
      }
    }
  }
  done({blurred, first, width: w, height: h});
});
'''


def blurred_pixels(driver):
    """The canvas's device pixels that show a blend where the picture has none
    (farther than one device pixel from an edge), with the size shown."""
    box = driver.execute_script('const r = document.getElementById("screen").getBoundingClientRect();'
                                'return {x: r.left, y: r.top, width: r.width, height: r.height, scale: 1}')
    png = driver.execute_cdp_cmd('Page.captureScreenshot', {'format': 'png', 'clip': box})['data']
    return driver.execute_async_script(_BLURRED_PIXELS, png)


def _client_point(driver, x, y):
    """The page's CSS point over picture pixel (x, y)'s centre."""
    return driver.execute_script(
        'const r = document.getElementById("screen").getBoundingClientRect();'
        f'return {{x: r.left + ({x} + 0.5) * r.width / 640, y: r.top + ({y} + 0.5) * r.height / 480}}')


def touch_stroke(driver, points, hold_s=0.05):
    """A finger on the touch screen, along picture pixels `points` (down at
    the first, up at the last), held hold_s; then waits until the program has
    taken the stroke and come to rest."""
    taken = driver.execute_script('return Module.page.pointersTaken')
    place = [_client_point(driver, x, y) for x, y in points]
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [place[0]]})
    time.sleep(hold_s)
    for point in place[1:]:
        driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchMove', 'touchPoints': [point]})
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
    wait_for(driver, f'return Module.page.pointersTaken >= {taken + 2} || Module.page.ended', what='a stroke')
    wait_for(driver, SETTLED + ' || Module.page.ended', what='a stroke')


def mouse(driver, x, y, button='left', wheel=0):
    """A click of the mouse's button at picture pixel (x, y), or a turn of its
    wheel there (wheel pixels, positive towards the user); then waits until
    the program has taken it and come to rest."""
    taken = driver.execute_script('return Module.page.pointersTaken')
    point = _client_point(driver, x, y)
    if wheel:
        driver.execute_cdp_cmd('Input.dispatchMouseEvent', {'type': 'mouseWheel', **point, 'deltaX': 0, 'deltaY': wheel})
    else:
        for kind in ('mousePressed', 'mouseReleased'):
            driver.execute_cdp_cmd('Input.dispatchMouseEvent',
                                   {'type': kind, **point, 'button': button, 'clickCount': 1})
    wait_for(driver, f'return Module.page.pointersTaken > {taken} || Module.page.ended', what='the mouse')
    wait_for(driver, SETTLED + ' || Module.page.ended', what='the mouse')


def touch_element(driver, element):
    """A finger's tap on a page element's centre."""
    box = driver.execute_script('const r = arguments[0].getBoundingClientRect();'
                                'return {x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2}', element)
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [box]})
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
