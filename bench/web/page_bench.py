"""The site's costs in headless Chromium from a local server: the bytes each
page loads, the time from loading the page to its first frame (also on a
slow phone: the CPU 4 times slower, 1.6 Mbit/s with 150 ms each way, with
the bytes that came before that frame), from a key
to the frame that answers it, and the CPU the browser's processes use while
the reader's menu waits and while the intro's tab is hidden (against a blank
hidden tab, in alternating rounds). Prints the figures and their goals;
asserts none.

Settings (set by ctest): KWADRYNA_WEB_SITE (the site folder),
KWADRYNA_BENCH_REPORT (a file for the report too), KWADRYNA_IDLE_SECONDS
(how long the menu waits, 20 unless told), KWADRYNA_HIDDEN_ROUNDS and
KWADRYNA_HIDDEN_SECONDS (the hidden tabs' rounds and each one's length, 5
and 10 unless told)."""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
import browser  # noqa: E402

SITE = os.environ.get('KWADRYNA_WEB_SITE', '')
LOADS = 5
KEYS = 10
IDLE_S = float(os.environ.get('KWADRYNA_IDLE_SECONDS', '20'))
HIDDEN_ROUNDS = int(os.environ.get('KWADRYNA_HIDDEN_ROUNDS', '5'))
HIDDEN_S = float(os.environ.get('KWADRYNA_HIDDEN_SECONDS', '10'))

BYTES_LOADED = ('return performance.getEntriesByType("navigation").concat('
                'performance.getEntriesByType("resource")).reduce((n, e) => n + e.transferSize, 0)')


def forget_site(driver, url):
    """Drops what the browser keeps of the site: its cache, and the service
    worker with its files, which would serve every load after the first."""
    driver.get('about:blank')
    driver.execute_cdp_cmd('Network.clearBrowserCache', {})
    driver.execute_cdp_cmd('Storage.clearDataForOrigin',
                           {'origin': url, 'storageTypes': 'service_workers,cache_storage'})


def bytes_loaded(driver, url, page):
    forget_site(driver, url)
    browser.open_page(driver, f'{url}/{page}')
    return driver.execute_script(BYTES_LOADED)


def first_frame_ms(driver, url, page):
    """Milliseconds from the start of loading (a fresh load, nothing cached
    but the browser's own) to the first frame shown."""
    times = []
    for _ in range(LOADS):
        forget_site(driver, url)
        browser.open_page(driver, f'{url}/{page}')
        times.append(driver.execute_script('return Module.page.firstFrameMs'))
    return statistics.median(times)


SLOW_PHONE_LOADS = 3
# Bytes that arrived before the first frame was shown.
BYTES_BEFORE_FRAME = ('const at = Module.page.firstFrameMs; return performance.getEntriesByType("navigation")'
                      '.concat(performance.getEntriesByType("resource")).filter((e) => e.responseEnd <= at)'
                      '.reduce((n, e) => n + e.transferSize, 0)')


def slow_phone(driver, url, page):
    """The median load to first frame in milliseconds on a slow phone, and
    the bytes that arrived before it, with nothing kept from an earlier
    visit."""
    times = []
    sizes = []
    driver.execute_cdp_cmd('Network.enable', {})
    try:
        for _ in range(SLOW_PHONE_LOADS):
            forget_site(driver, url)
            driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
                'offline': False, 'latency': 150, 'downloadThroughput': 1.6e6 / 8,
                'uploadThroughput': 0.75e6 / 8})
            driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 4})
            browser.open_page(driver, f'{url}/{page}')
            times.append(driver.execute_script('return Module.page.firstFrameMs'))
            sizes.append(driver.execute_script(BYTES_BEFORE_FRAME))
    finally:
        driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 1})
        driver.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': False, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
    return statistics.median(times), statistics.median(sizes)


def key_to_frame_ms(driver, url, opening=()):
    """Milliseconds from a key's press to the frame that shows its answer:
    Left and Right in the reader's menu, each moving the highlight, or,
    after the opening keys, on the screen they lead to."""
    browser.open_page(driver, f'{url}/reader.html')
    # The browser's start-up work (compiling the program's code) done first.
    time.sleep(1)
    for key in opening:
        frames = driver.execute_script('return Module.page.frames')
        browser.type_keys(driver, key)
        browser.wait_for(driver, f'return Module.page.frames > {frames}', what=key)
        browser.wait_for(driver, browser.SETTLED, what=key)
    driver.execute_script('window.addEventListener("keydown", (e) => { window.kwKeyAt = e.timeStamp; }, true)')
    times = []
    for n in range(KEYS):
        frames = driver.execute_script('return Module.page.frames')
        # An article opens on its first page: Right leads on from it.
        browser.type_keys(driver, ('Left' if n % 2 == 0 else 'Right') if not opening else
                          ('Right' if n % 2 == 0 else 'Left'))
        browser.wait_for(driver, f'return Module.page.frames > {frames}', what='the answer to a key')
        times.append(driver.execute_script('return Module.page.lastFrameMs - window.kwKeyAt'))
    return statistics.median(times), max(times)


def descendants(pid):
    """pid and every process below it."""
    children = {}
    for entry in os.listdir('/proc'):
        if entry.isdigit():
            try:
                with open(f'/proc/{entry}/stat') as f:
                    parent = int(f.read().rsplit(')', 1)[1].split()[1])
            except OSError:
                continue
            children.setdefault(parent, []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        found.append(p)
        todo.extend(children.get(p, []))
    return found


def cpu_seconds(pids):
    """Each live process's CPU seconds so far."""
    seconds = {}
    for pid in pids:
        try:
            with open(f'/proc/{pid}/stat') as f:
                fields = f.read().rsplit(')', 1)[1].split()
        except OSError:
            continue
        seconds[pid] = (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')  # utime, stime
    return seconds


def browser_cpu_percent(driver, seconds):
    """The CPU the browser's processes use over `seconds`, as a share of one
    core; a process that ends meanwhile is left out."""
    before = cpu_seconds(descendants(driver.service.process.pid))
    time.sleep(seconds)
    after = cpu_seconds(before)
    return 100 * sum(after[pid] - before[pid] for pid in after) / seconds


def open_kept(driver, url, page):
    """Opens a page and waits until the site's service worker has kept its
    files, which it does once, after the first visit."""
    browser.open_page(driver, f'{url}/{page}')
    driver.execute_async_script('navigator.serviceWorker.ready.then(() => arguments[0]())')
    time.sleep(1)


def idle_cpu_percent(driver, url):
    """The CPU of the browser's processes, as a share of one core, while the
    reader's menu waits for a key."""
    open_kept(driver, url, 'reader.html')
    return browser_cpu_percent(driver, IDLE_S)


def hidden_tab_percent(driver, url, what):
    """The CPU of the browser's processes, as a share of one core over
    HIDDEN_S, while a tab (the intro's, or a blank one) is hidden behind a
    blank one."""
    if what == 'intro':
        open_kept(driver, url, 'intro.html')
    else:
        driver.get('about:blank')
    shown = driver.current_window_handle
    driver.switch_to.new_window('tab')
    time.sleep(1)
    share = browser_cpu_percent(driver, HIDDEN_S)
    driver.close()
    driver.switch_to.window(shown)
    return share


def hidden_cpu_percent(driver, url):
    """What a hidden intro tab costs beyond a blank hidden tab, which is
    what a hidden page should cost: the two measured in HIDDEN_ROUNDS
    alternating rounds, so that the machine's other work falls on both
    alike. Each one's shares, and the difference in each round."""
    shares = {'intro': [], 'blank': []}
    for n in range(HIDDEN_ROUNDS):
        for what in ('intro', 'blank') if n % 2 == 0 else ('blank', 'intro'):
            shares[what].append(hidden_tab_percent(driver, url, what))
    differences = [intro - blank for intro, blank in zip(shares['intro'], shares['blank'])]
    return shares['intro'], shares['blank'], differences


def spread(values):
    """The median of values, with their lowest and highest."""
    return f'{statistics.median(values):.2f} % ({min(values):.2f} to {max(values):.2f})'


def main():
    if not os.path.isdir(SITE):
        sys.exit('KWADRYNA_WEB_SITE names no folder')
    lines = []
    with browser.site_server(SITE) as url, browser.chromium() as driver:
        for page in ('reader.html', 'Kartolist.html', 'intro.html'):
            size = bytes_loaded(driver, url, page)
            goal = ' (goal: under 2 MB)' if page == 'reader.html' else ''
            lines.append(f'{page:15} bytes loaded      {size / 1e6:8.3f} MB{goal}')
        for page in ('reader.html', 'Kartolist.html', 'intro.html'):
            ms = first_frame_ms(driver, url, page)
            lines.append(f'{page:15} load to 1st frame {ms:8.1f} ms (median of {LOADS}; goal: under 300 ms)')
        for page in ('reader.html', 'Kartolist.html'):
            ms, size = slow_phone(driver, url, page)
            lines.append(f'{page:15} slow phone, 1st frame {ms:6.1f} ms, {size / 1e3:6.1f} KB before it '
                         f'(median of {SLOW_PHONE_LOADS}; plain server)')
    with browser.site_server(SITE, compressed=True) as url, browser.chromium() as driver:
        for page in ('reader.html', 'Kartolist.html'):
            ms, size = slow_phone(driver, url, page)
            lines.append(f'{page:15} slow phone, 1st frame {ms:6.1f} ms, {size / 1e3:6.1f} KB before it '
                         f'(median of {SLOW_PHONE_LOADS}; compressed copies sent)')
    with browser.site_server(SITE) as url, browser.chromium() as driver:
        median, worst = key_to_frame_ms(driver, url)
        lines.append(f'{"reader.html":15} key to frame      {median:8.1f} ms (median of {KEYS}; worst {worst:.1f} ms)')
        median, worst = key_to_frame_ms(driver, url, ('1', 'Enter'))
        lines.append(f'{"reader.html":15} key to frame, an article\'s pages {median:6.1f} ms '
                     f'(median of {KEYS}; worst {worst:.1f} ms)')
        percent = idle_cpu_percent(driver, url)
        lines.append(f'{"reader.html":15} CPU, menu waiting {percent:8.2f} % of a core over {IDLE_S:.0f} s '
                     '(goal: under 1%)')
        intro, blank, differences = hidden_cpu_percent(driver, url)
        rounds = f'{HIDDEN_ROUNDS} rounds of {HIDDEN_S:.0f} s'
        lines.append(f'{"intro.html":15} CPU, tab hidden   {spread(intro)} of a core, median of {rounds}')
        lines.append(f'{"about:blank":15} CPU, tab hidden   {spread(blank)} of a core, alternating with it')
        lines.append(f'{"intro.html":15} CPU, hidden, beyond the blank tab {spread(differences)} of a core '
                     '(median of the rounds\' differences; goal: within 0.5)')
    write_report(lines)


def write_report(lines):
    """Prints the report's lines, and writes them to KWADRYNA_BENCH_REPORT's file too."""
    report = '\n'.join(lines) + '\n'
    print(report, end='')
    path = os.environ.get('KWADRYNA_BENCH_REPORT')
    if path:
        with open(path, 'w', encoding='utf-8') as f:
            f.write(report)


if __name__ == '__main__':
    main()
