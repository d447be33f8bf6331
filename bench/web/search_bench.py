"""The site's search in headless Chromium with the CPU slowed four times (as
DevTools slows it): for each key typed into the index page's search field,
the milliseconds from the key to the frame that shows its answer, the search
module and index loaded first; the bytes the search loads, and what its
index packs to. Prints the figures and their goal; asserts none.

Settings (set by ctest): KWADRYNA_WEB_SITE (the site folder),
KWADRYNA_BENCH_REPORT (a file for the report too)."""

import glob
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
import browser  # noqa: E402
from page_bench import write_report  # noqa: E402

SITE = os.environ.get('KWADRYNA_WEB_SITE', '')
SLOWDOWN = 4
# Queries typed a key at a time: a word found often, one found rarely, a
# phrase, a word found nowhere (its suggestion searched too), one letter (the
# most lines to show).
QUERIES = ('amiga', 'shareware', '"swieze bul', 'amigaxyz', 'a')

# In the page: the time from each key's press to the frame after its answer.
WATCH = '''
window.kwSearchTimes = [];
const count = document.querySelector('.search-count');
const field = document.querySelector('form.search input');
field.addEventListener('keydown', (e) => { window.kwKeyAt = e.timeStamp; }, true);
new MutationObserver(() => {
  const at = window.kwKeyAt;
  requestAnimationFrame(() => setTimeout(() => window.kwSearchTimes.push(performance.now() - at), 0));
}).observe(count, {childList: true, characterData: true, subtree: true});
'''


def keystroke_ms(driver, url):
    driver.get('about:blank')
    driver.get(f'{url}/index.html')
    browser.wait_for(driver, 'return document.readyState === "complete"', what='the index page')
    field = driver.find_element('css selector', 'form.search input')
    field.click()  # loads the search module and its index
    field.send_keys('x')
    browser.wait_for(driver, 'return document.querySelector(".search-count").textContent !== ""', what='loading')
    field.clear()
    driver.execute_script(WATCH)
    driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': SLOWDOWN})
    times = {}
    try:
        for query in QUERIES:
            field.clear()
            driver.execute_script('window.kwSearchTimes = []')
            for n, key in enumerate(query, 1):
                field.send_keys(key)
                browser.wait_for(driver, f'return window.kwSearchTimes.length >= {n}', what=query)
            times[query] = driver.execute_script('return window.kwSearchTimes')
    finally:
        driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 1})
    return times


def main():
    if not os.path.isdir(SITE):
        sys.exit('KWADRYNA_WEB_SITE names no folder')
    lines = []
    index = glob.glob(os.path.join(SITE, 'search-index.*.txt'))[0]
    with open(index, 'rb') as f:
        packed = len(gzip.compress(f.read(), compresslevel=9))
    brotli = index + '.br'
    packed_br = os.path.getsize(brotli) if os.path.exists(brotli) else None
    lines.append(f'{"search index":15} {os.path.getsize(index) / 1e3:8.1f} KB, gzip {packed / 1e3:.1f} KB' +
                 (f', brotli {packed_br / 1e3:.1f} KB' if packed_br else '') + ' (goal: well under 100 KB sent)')
    module = sum(os.path.getsize(p) for p in glob.glob(os.path.join(SITE, 'search_*.wasm.gz')) +
                 glob.glob(os.path.join(SITE, 'search_field.*.js.gz')))
    lines.append(f'{"search module":15} {module / 1e3:8.1f} KB gzip (its code and page script)')
    with browser.site_server(SITE) as url, browser.chromium() as driver:
        for query, times in keystroke_ms(driver, url).items():
            lines.append(f'{"index.html":15} key to answer {query!r:14} median {statistics.median(times):6.1f} ms, '
                         f'worst {max(times):6.1f} ms, CPU slowed {SLOWDOWN}x (goal: under 50 ms)')
    write_report(lines)


if __name__ == '__main__':
    main()
