"""The site in headless Chromium: each page, driven with the keys of a
headless key script (or with taps, swipes, clicks and the key bar's keys),
shows in its canvas exactly the headless backend's picture and sounds the
same tones; text screens, the end of a program and its restart, the keys
the page keeps, the access code, Kartolist on a file of the reader's, and
the picture filling desktops and phones, sharp.

Settings (set by ctest): KWADRYNA_WEB_SITE (the site folder),
KWADRYNA_NATIVE_DISK (the native disk, whose programs run headless) and
KWADRYNA_BIOS_FONT (the generated 8×16 font source)."""

import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import reference  # noqa: E402
import site_test  # noqa: E402
import text_picture  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SITE = site_test.SITE
DISK = site_test.DISK
FONT = os.environ.get('KWADRYNA_BIOS_FONT', '')
ACCESS_CODE = '6971400'

# name, program, what follows the page's name, keys, the headless command line
SCREENS = [
    ('menu', 'reader', '', '', ()),
    ('section index', 'reader', '', '1', ()),
    ('article page', 'reader', '', '1 Enter Right', ()),
    ('greetings', 'reader', '', '5', ()),
    ('hidden section', 'reader', '#code=' + ACCESS_CODE, '', (ACCESS_CODE,)),
    ('Kartolist page 2', 'Kartolist', '', 'Right', ()),
    ('Kartolist last page', 'Kartolist', '', 'End Left', ()),
]


def differing_pixels(expected, actual):
    return [i for i in range(len(expected)) if expected[i] != actual[i]]


def differences(expected, actual):
    """How many pixels differ, and where the first one is."""
    diff = differing_pixels(expected, actual)
    first = f' first at x={diff[0] % 640}, y={diff[0] // 640}' if diff else ''
    return len(diff), first


class WebPagesTest(site_test.SiteTest):
    def open(self, page):
        browser.open_page(self.driver, f'{self.url}/{page}')

    def assertPicture(self, expected, what):
        actual = browser.canvas_indices(self.driver)
        count, first = differences(expected, actual)
        self.assertEqual(count, 0, f'{what}: {count} pixels differ from the headless picture;{first}')

    def test_screens_equal_the_headless_ones(self):
        for name, program, suffix, keys, args in SCREENS:
            with self.subTest(name):
                run = reference.run_headless(DISK, program, f'{keys} snap:shot', args, self.scratch)
                self.open(f'{program}.html{suffix}')
                browser.type_keys(self.driver, keys)
                self.assertPicture(run.picture('shot'), name)
                self.assertEqual(browser.speaker_tones(self.driver), run.tones(), name)

    def test_access_code_unlocks_and_is_never_in_the_page(self):
        self.open(f'reader.html#code={ACCESS_CODE}')
        self.assertEqual(browser.speaker_tones(self.driver), [('tone', 3000), ('silence',)])
        page = self.driver.execute_script('return location.href + document.documentElement.outerHTML')
        self.assertNotIn(ACCESS_CODE, page)
        # A code in the query reaches the server and its logs: it is not used.
        self.open(f'reader.html?code={ACCESS_CODE}')
        self.assertEqual(browser.speaker_tones(self.driver), [])
        self.assertNotIn(ACCESS_CODE, self.driver.current_url)

    def test_intro_frames_are_headless_frames(self):
        turn = 240  # two turns of 120 frames
        keys = ' '.join(f'snap:f{n:03} wait:16' for n in range(turn))
        run = reference.run_headless(DISK, 'intro', keys, (), self.scratch)
        frames = {run.picture(f'f{n:03}') for n in range(turn)}
        self.open('intro.html')
        seen = set()
        for _ in range(3):
            self.driver.execute_script('return new Promise(r => setTimeout(r, 170))')
            picture = browser.canvas_indices(self.driver)
            self.assertIn(picture, frames, 'the canvas shows no frame of the headless intro')
            seen.add(picture)
        self.assertGreater(len(seen), 1, 'the intro does not turn')

    def assertTextPicture(self, text, what):
        expected = text_picture.draw_text_screen(text, text_picture.read_font(FONT))
        actual = browser.canvas_indices(self.driver)
        diff = differing_pixels(expected, actual)
        # Only the cursor, a steady underline in one cell, is not in the text.
        cells = {((i // 640 - 40) // 16, (i % 640) // 8) for i in diff}
        lines = {(i // 640 - 40) % 16 for i in diff}
        self.assertLessEqual(len(cells), 1, f'{what}: {len(diff)} pixels differ')
        self.assertLessEqual(lines, {13, 14}, what)

    def test_text_screen_end_and_restart(self):
        run = reference.run_headless(DISK, 'Kartolist', 'snap:first Esc snap:banner x', (), self.scratch)
        self.open('Kartolist.html')
        browser.type_keys(self.driver, 'Esc')
        self.assertTextPicture(run.text('banner'), 'the banner')

        browser.type_keys(self.driver, 'x')
        state = self.driver.execute_script('return {ended: Module.page.ended, code: Module.page.exitCode, '
                                           'line: document.getElementById("ended").textContent}')
        self.assertEqual(state, {'ended': True, 'code': run.exit_code,
                                 'line': 'program ended — press a key to start it again'})
        # The last screen stays, drawn from the program's memory before it was given back.
        browser.wait_for(self.driver, 'return !Module.page.framePending')
        self.assertTextPicture(run.final_text(), 'the screen left at the end')
        self.driver.find_element('css selector', 'body').send_keys('y')
        browser.wait_for(self.driver, browser.settled_in_run(2))
        self.assertPicture(run.picture('first'), 'Kartolist started again')

    def test_a_touch_screen_is_told_a_tap_starts_the_program_again(self):
        browser.emulate(self.driver, 390, 844, 3, touch=True)
        self.addCleanup(browser.stop_emulating, self.driver)
        self.open('Kartolist.html')
        browser.type_keys(self.driver, 'Esc x')
        self.assertEqual(self.driver.execute_script('return document.getElementById("ended").textContent'),
                         'program ended — tap or press a key to start it again')

    def test_a_waiting_menu_sleeps_and_draws_nothing(self):
        self.open('reader.html')
        frames = self.driver.execute_script('return Module.page.frames')
        self.driver.execute_script('return new Promise(r => setTimeout(r, 500))')
        state = self.driver.execute_script('return {frames: Module.page.frames, waiting: Module.page.waiting}')
        self.assertEqual(state, {'frames': frames, 'waiting': True})

    def test_index_shows_the_programs_and_the_credits(self):
        self.driver.get(f'{self.url}/index.html')
        links = self.driver.execute_script('return [...document.links].map(a => a.getAttribute("href"))')
        self.assertEqual(links, ['text/index.html', 'reader.html', 'Kartolist.html', 'intro.html'])
        with open(os.path.join(DISK, 'README'), encoding='utf-8', newline='') as f:
            readme = f.read().replace('\r\n', '\n')
        credits = readme[readme.index('Credits and licences'):].strip()
        self.assertIn(credits, self.driver.find_element('tag name', 'pre').text)

    def test_sound_setting_keeps_the_speaker_off(self):
        for query, audio in (('?sound=0', False), ('', True)):
            with self.subTest(query or 'default'):
                self.open(f'reader.html{query}')
                browser.type_keys(self.driver, 'Left')
                made = self.driver.execute_script('return Module.page.speaker.context !== null')
                self.assertEqual(made, audio)

    def test_keys_reach_the_program_as_dos_keys(self):
        # Kartolist reads every key but the function keys (its banner waits for any).
        self.open('Kartolist.html')
        # What the browser would have done with each key, seen after the page had it.
        self.driver.execute_script('window.kwDefaults = [];'
                                   'document.addEventListener("keydown", e => kwDefaults.push(e.defaultPrevented))')
        keys = 'Home End Ins Del PgUp PgDn Up Down Bksp Space a Z + = ą'
        browser.type_keys(self.driver, keys)
        dos = 0x1000000
        expected = [dos + 256 * ord(s) for s in 'GORSIQHP'] + [dos + 8] + [ord(c) for c in ' aZ+=ą']
        self.assertEqual(self.driver.execute_script('return Module.page.typed'), expected)
        self.assertEqual(self.driver.execute_script('return kwDefaults'), [True] * len(expected))

    def test_a_phone_reads_by_taps_and_swipes(self):
        # what the finger does on the picture, and the same in the key script
        tap = lambda x, y: ([(x, y)], 0.05, f'tap:{x},{y}')
        swipe_left = ([(500, 300), (420, 300), (300, 300)], 0.05, 'Right')
        long_press = ([(320, 300)], 0.7, 'Esc')
        walk = [('menu', tap(325, 186)), ('section 2', tap(300, 174)), ('third article', swipe_left),
                ('its page 2', swipe_left), ('its page 3', tap(300, 86)), ('back in the index', long_press)]
        names = [name for name, _ in walk[1:]] + ['back in the menu']
        script = ' '.join(f'{keys} snap:s{n}' for n, (_, (_, _, keys)) in enumerate(walk))
        run = reference.run_headless(DISK, 'reader', script, (), self.scratch)
        self.addCleanup(browser.stop_emulating, self.driver)
        browser.emulate(self.driver, 390, 844, 3, touch=True)
        self.assertEqual(len({run.picture(f's{n}') for n in range(len(walk))}), len(walk), 'a step stays')
        self.open('reader.html')
        for n, (name, (points, hold_s, _)) in enumerate(walk):
            browser.touch_stroke(self.driver, points, hold_s)
            self.assertPicture(run.picture(f's{n}'), names[n])
            # What the screen shows is that picture, all of it redrawn where it changed.
            self.assertEqual(browser.blurred_pixels(self.driver)['blurred'], 0, names[n])
        self.assertEqual(browser.speaker_tones(self.driver), run.tones())
        # Turned to landscape, the picture is drawn again to fill the height.
        browser.emulate(self.driver, 844, 390, 3, touch=True)
        browser.wait_for(self.driver, 'return document.getElementById("screen").getBoundingClientRect().height >= 351')
        self.assertEqual(browser.blurred_pixels(self.driver)['blurred'], 0, 'turned')

    def test_the_mouse_clicks_turns_its_wheel_and_goes_back(self):
        # (what the mouse does, as browser.mouse's arguments), the same in the key script
        steps = [((325, 186), 'tap:325,186'), ((300, 200, 'left', 200), 'Down Down'),
                 ((300, 200, 'left', -100), 'Up'), ((300, 200, 'right'), 'Esc'),
                 ((515, 342, 'left'), 'tap:515,342'), ((515, 342, 'back'), 'Esc')]
        script = ' '.join(f'{keys} snap:m{n}' for n, (_, keys) in enumerate(steps))
        run = reference.run_headless(DISK, 'reader', script, (), self.scratch)
        self.open('reader.html')
        self.driver.execute_script('window.kwMenus = 0; addEventListener("contextmenu", e => { if (!e.defaultPrevented) kwMenus++; })')
        for n, (action, keys) in enumerate(steps):
            browser.mouse(self.driver, *action)
            self.assertPicture(run.picture(f'm{n}'), keys)
        self.assertEqual(self.driver.execute_script('return [kwMenus, location.pathname]'), [0, '/reader.html'])

    def test_the_page_keeps_its_own_keys(self):
        self.open('reader.html')
        self.driver.execute_script('window.kwDefaults = [];'
                                   'document.addEventListener("keydown", e => kwDefaults.push(e.defaultPrevented))')
        active = 'return document.activeElement.id || document.activeElement.tagName'
        self.assertEqual(self.driver.execute_script(active), 'screen')
        outline = self.driver.execute_script('return getComputedStyle(document.activeElement).outlineStyle')
        self.assertEqual(outline, 'solid', 'the focused picture shows no focus ring')
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        # Tab is the page's: from the picture to the screen's first control.
        self.assertEqual(self.driver.execute_script('return document.activeElement.closest("#words") !== null && '
                                                    'document.activeElement.tagName'), 'BUTTON',
                         'Tab stays in the picture')
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.driver.execute_script(active), 'screen')
        # F5 and Alt+Left, seen by the page and left to the browser (which would reload and go back).
        self.driver.execute_script('document.addEventListener("keydown", e => e.preventDefault())')
        ActionChains(self.driver).send_keys(Keys.F5).key_down(Keys.ALT).send_keys(Keys.ARROW_LEFT).key_up(
            Keys.ALT).perform()
        browser.wait_for(self.driver, 'return kwDefaults.length >= 6')
        self.assertEqual(self.driver.execute_script('return Module.page.typed'), [])
        self.assertEqual(self.driver.execute_script('return kwDefaults'), [False] * 6)

    def test_the_page_takes_only_the_keys_the_program_reads(self):
        # Synthetic key presses on the picture: those the page leaves to the
        # browser (not cancelled, not typed), then those the program reads.
        function_keys = [{'key': f'F{n}'} for n in (1, 3, 6, 7, 10)]
        alt_keys = [{'key': key, 'altKey': True} for key in ('d', 'f', 'e', 'Home')]
        cases = [('reader', function_keys + alt_keys + [{'key': key} for key in ('x', 'h', 'Home')] +
                  [{'key': 'c', 'ctrlKey': True}],
                  [{'key': key} for key in ('ArrowDown', '0', 'PageDown', 'ArrowUp', 'K')]),
                 ('Kartolist', function_keys + alt_keys, [{'key': 'Home'}, {'key': 'x'}, {'key': 'ArrowRight'}])]
        for program, left, taken in cases:
            with self.subTest(program):
                self.open(f'{program}.html')
                prevented = self.driver.execute_script(
                    'const screen = document.getElementById("screen");'
                    'return arguments[0].map((init) => !screen.dispatchEvent('
                    'new KeyboardEvent("keydown", {...init, bubbles: true, cancelable: true})))', left + taken)
                self.assertEqual(prevented, [False] * len(left) + [True] * len(taken))
                self.assertEqual(len(self.driver.execute_script('return Module.page.typed')), len(taken))

    def test_a_touch_screen_has_the_programs_keys_beside_the_picture(self):
        # program, the key bar's keys tapped (by their names), the same keys in the script
        cases = [('reader', ['2', 'down arrow', 'down arrow', 'Enter', 'right arrow'], '2 Down Down Enter Right'),
                 ('reader', ['6', 'Esc'], '6 Esc'),
                 ('Kartolist', ['End', 'minus', 'minus', 'plus'], 'End - - +'),
                 ('Kartolist', ['Esc'], 'Esc')]
        self.addCleanup(browser.stop_emulating, self.driver)
        for device in ((390, 844), (844, 390)):
            browser.emulate(self.driver, *device, 3, touch=True)
            for program, names, keys in cases:
                with self.subTest(f'{program} {keys} at {device}'):
                    run = reference.run_headless(DISK, program, f'{keys} snap:shot', (), self.scratch)
                    self.open(f'{program}.html')
                    bar = self.driver.execute_script(
                        'const c = document.getElementById("screen").getBoundingClientRect();'
                        'return [...document.querySelectorAll("#keybar button")].map(b => {'
                        ' const r = b.getBoundingClientRect();'
                        ' return {name: b.getAttribute("aria-label"), w: r.width, h: r.height,'
                        '  apart: r.right <= c.left || r.left >= c.right || r.bottom <= c.top || r.top >= c.bottom,'
                        '  inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight}; })')
                    for key in bar:
                        self.assertGreaterEqual(min(key['w'], key['h']), 44, key)
                        self.assertTrue(key['apart'] and key['inside'], key)
                    for name in names:
                        self.assertIn(name, [key['name'] for key in bar])
                        taken = self.driver.execute_script('return Module.page.keysTaken')
                        button = self.driver.find_element('css selector', f'#keybar button[aria-label="{name}"]')
                        browser.touch_element(self.driver, button)
                        browser.wait_for(self.driver, f'return Module.page.keysTaken > {taken} || Module.page.ended')
                        browser.wait_for(self.driver, browser.SETTLED + ' || Module.page.ended')
                    if keys == 'Esc' and program == 'Kartolist':
                        self.assertTextPicture(run.final_text(), 'the banner')
                    else:
                        self.assertPicture(run.picture('shot'), keys)
                    self.assertEqual(self.driver.execute_script('return document.activeElement.id'), 'screen')
        # The intro: a key ends it.
        self.open('intro.html')
        button = self.driver.find_element('css selector', '#keybar button[aria-label="Esc"]')
        browser.touch_element(self.driver, button)
        browser.wait_for(self.driver, 'return Module.page.ended')

    def test_sound_switch_is_remembered(self):
        self.addCleanup(self.driver.execute_script, 'localStorage.clear()')
        switch = 'return document.getElementById("sound").textContent'
        self.open('reader.html')
        self.assertEqual(self.driver.execute_script(switch), 'sound on')
        self.driver.find_element('id', 'sound').click()
        self.assertEqual(self.driver.execute_script(switch), 'sound off')
        self.assertEqual(self.driver.execute_script('return document.activeElement.id'), 'screen')
        self.open('reader.html')
        browser.type_keys(self.driver, 'Left')
        self.assertEqual(self.driver.execute_script(switch + ' + (Module.page.speaker.context !== null)'),
                         'sound offfalse')
        self.driver.find_element('id', 'sound').click()
        browser.type_keys(self.driver, 'Right')
        self.assertEqual(self.driver.execute_script(switch + ' + (Module.page.speaker.context !== null)'),
                         'sound ontrue')

    def test_buttons_are_named_for_touch_and_keyboard(self):
        self.open('reader.html')
        buttons = self.driver.execute_script(
            'return [...document.querySelectorAll("#bar button")].filter(b => b.offsetParent !== null)'
            '.map(b => [b.textContent, b.title,'
            ' b.getAttribute("aria-keyshortcuts")])')
        self.assertEqual([b[0] for b in buttons],
                         ['full screen', 'screenshot', 'sound on', 'text view', 'link to this screen', 'code'])
        self.assertEqual(buttons[0][2], 'Alt+Enter')

    def test_a_polish_browser_has_the_pages_own_words_in_polish(self):
        agent = self.driver.execute_script('return navigator.userAgent')
        bar = ('return [document.documentElement.lang, ...[...document.querySelectorAll("#bar a, #bar button")]'
               '.filter((e) => e.offsetParent !== null).map((e) => e.textContent)]')
        cases = [('pl-PL,pl,en', ['pl', 'KWADRYNA', 'czytaj jako tekst', 'pełny ekran', 'zrzut ekranu', 'dźwięk włączony',
                                  'widok tekstu', 'link do tego ekranu', 'kod'],
                  'program zakończony — naciśnij klawisz, by uruchomić go ponownie',
                  'Strona napotkała błąd (zepsute): wczytaj stronę ponownie.'),
                 ('de-DE,en,pl', ['en', 'KWADRYNA', 'read as text', 'full screen', 'screenshot', 'sound on', 'text view',
                                  'link to this screen', 'code'], 'program ended — press a key to start it again',
                  'The page met an error (zepsute): reload the page.')]
        self.addCleanup(self.driver.execute_cdp_cmd, 'Emulation.setUserAgentOverride',
                        {'userAgent': agent, 'acceptLanguage': 'en-US,en'})
        for languages, words, ended, failed in cases:
            with self.subTest(languages):
                self.driver.execute_cdp_cmd('Emulation.setUserAgentOverride',
                                            {'userAgent': agent, 'acceptLanguage': languages})
                self.open('reader.html')
                self.assertEqual(self.driver.execute_script(bar), words)
                self.assertEqual(self.driver.execute_script('return document.getElementById("words").lang'), 'pl')
                browser.type_keys(self.driver, 'Esc')
                self.assertEqual(self.driver.execute_script('return document.getElementById("ended").textContent'),
                                 ended)
                # The page's own sentence where the picture is, when something fails.
                self.assertEqual(self.driver.execute_script(
                    'dispatchEvent(new ErrorEvent("error", {message: "zepsute"}));'
                    'return document.getElementById("status").textContent'), failed)

    def test_a_new_code_on_the_open_page_starts_the_reader_with_it(self):
        self.open('reader.html')
        self.driver.execute_script(f'location.hash = "#code={ACCESS_CODE}"')
        browser.wait_for(self.driver, browser.settled_in_run(2))
        self.assertEqual(browser.speaker_tones(self.driver), [('tone', 3000), ('silence',)])
        self.assertNotIn(ACCESS_CODE, self.driver.current_url)

    def test_a_click_starts_an_ended_program_again(self):
        self.open('Kartolist.html')
        browser.type_keys(self.driver, 'Esc x')
        self.assertTrue(self.driver.execute_script('return Module.page.ended'))
        point = browser._client_point(self.driver, 320, 240)
        for kind in ('mousePressed', 'mouseReleased'):
            self.driver.execute_cdp_cmd('Input.dispatchMouseEvent',
                                        {'type': kind, **point, 'button': 'left', 'clickCount': 1})
        browser.wait_for(self.driver, browser.settled_in_run(2))

    def test_kartolist_opens_the_readers_own_file(self):
        mine = os.path.join(self.scratch, 'mine')
        os.makedirs(mine, exist_ok=True)
        name = 'zażółć gęślą.txt'
        text = ''.join(f'{n}. Źdźbło łąki, gęś i jaźń — linia {n}\n' for n in range(1, 41))
        with open(os.path.join(mine, name), 'w', encoding='utf-8') as f:
            f.write(text)
        # The headless run on the same file beside the disk's.
        disk = os.path.join(self.scratch, 'disk-and-mine')
        if not os.path.isdir(disk):
            shutil.copytree(DISK, disk)
        shutil.copy(os.path.join(mine, name), disk)
        run = reference.run_headless(disk, 'Kartolist', 'snap:first Right snap:second', (name,), self.scratch)
        self.open('Kartolist.html')
        self.driver.execute_script('document.getElementById("file").hidden = false')
        self.driver.find_element('id', 'file').send_keys(os.path.join(mine, name))
        browser.wait_for(self.driver, browser.settled_in_run(2))
        self.assertPicture(run.picture('first'), 'the file opened')
        self.assertEqual(self.driver.title, f'{name} — KWADRYNA Kartolist')
        browser.type_keys(self.driver, 'Right')
        self.assertPicture(run.picture('second'), 'its next page')
        # Dropped on the picture, under its base name only, whatever path it names.
        self.driver.execute_script(
            'const file = new File([arguments[0]], "..\\\\up\\\\dropped.txt", {type: "text/plain"});'
            'const dropped = new DataTransfer(); dropped.items.add(file);'
            'document.getElementById("stage").dispatchEvent('
            ' new DragEvent("drop", {dataTransfer: dropped, bubbles: true, cancelable: true}));', text)
        browser.wait_for(self.driver, browser.settled_in_run(3))
        self.assertPicture(run.picture('first'), 'the file dropped')
        self.assertEqual(self.driver.title, 'dropped.txt — KWADRYNA Kartolist')
        # The file opened before is let go.
        self.assertEqual(self.driver.execute_script('return [FS.cwd(), FS.analyzePath("dropped.txt").exists,'
                                                    ' FS.analyzePath("/up").exists, FS.analyzePath(arguments[0]).exists]',
                                                    name), ['/disk', True, False, False])
        # A file named as one of the disk's is not put over it.
        with open(os.path.join(mine, 'list.txt'), 'w', encoding='utf-8') as f:
            f.write('not the disk\'s list\n')
        self.driver.find_element('id', 'file').send_keys(os.path.join(mine, 'list.txt'))
        browser.wait_for(self.driver, 'return !document.getElementById("ended").hidden')
        self.assertEqual(self.driver.execute_script('return Module.page.runs'), 3)
        self.assertIn('file of the disk', self.driver.find_element('id', 'ended').text)

    def test_picture_fills_the_page_sharp(self):
        # name, query, device (CSS width, height, pixel ratio, touch), least CSS size, fixed size
        cases = [
            ('desktop', '', (1400, 857, 1, False), (1100, 825), None),
            ('desktop, ratio 2', '', (1400, 857, 2, False), (1100, 825), None),
            ('phone, portrait', '', (390, 844, 3, True), (370, 0), None),
            ('phone, landscape', '', (844, 390, 3, True), (0, 390 * 0.9), None),
            ('zoomed desktop', '', (1280, 720, 1.25, False), (900, 675), None),
            ('whole scale', '?scale=1', (1400, 857, 1, False), None, (640, 480)),
            ('whole scale too large', '?scale=3', (1400, 857, 1, False), None, (640, 480)),
            ('whole scale, ratio 2', '?scale=1', (1400, 857, 2, False), None, (640, 480)),
        ]
        self.addCleanup(browser.stop_emulating, self.driver)
        for name, query, device, least, fixed in cases:
            with self.subTest(name):
                browser.emulate(self.driver, *device)
                self.open(f'reader.html{query}')
                box = self.driver.execute_script(
                    'const c = document.getElementById("screen").getBoundingClientRect();'
                    'const s = document.getElementById("stage").getBoundingClientRect();'
                    'return {w: c.width, h: c.height, dx: (c.left + c.right) - (s.left + s.right),'
                    ' dy: (c.top + c.bottom) - (s.top + s.bottom),'
                    ' inside: c.left >= 0 && c.top >= 0 && c.right <= innerWidth && c.bottom <= innerHeight,'
                    ' background: getComputedStyle(document.body).backgroundColor}')
                self.assertTrue(box['inside'], box)
                self.assertLessEqual(abs(box['w'] * 3 - box['h'] * 4), 4 / device[2], box)
                if fixed:
                    self.assertEqual((box['w'], box['h']), fixed)
                else:
                    self.assertGreaterEqual(box['w'], least[0], box)
                    self.assertGreaterEqual(box['h'], least[1], box)
                # Centred to a CSS pixel; at a ratio of 1.25, to the 4 CSS pixels that are whole device pixels.
                grid = 1 if device[2] % 1 == 0 else 4
                self.assertLessEqual(abs(box['dx']), 2 * grid)
                self.assertLessEqual(abs(box['dy']), 2 * grid)
                # The page's shifts since its first paint, which only an observer is told.
                shift = self.driver.execute_async_script(
                    'const done = arguments[0]; let shift = 0;'
                    'new PerformanceObserver((list) => { for (const e of list.getEntries()) shift += e.value; })'
                    '.observe({type: "layout-shift", buffered: true});'
                    'setTimeout(() => done(shift), 100);')
                self.assertEqual(shift, 0, 'the page moved after its first paint')
                self.assertEqual(box['background'], 'rgb(0, 0, 0)')
                shown = browser.blurred_pixels(self.driver)
                self.assertEqual((shown['width'], shown['height']),
                                 (round(box['w'] * device[2]), round(box['h'] * device[2])))
                self.assertEqual(shown['blurred'], 0, shown)


    def test_zooming_in_never_shrinks_the_picture(self):
        # Browser zoom halves the CSS viewport and doubles the pixel ratio.
        self.addCleanup(browser.stop_emulating, self.driver)
        for width, height in ((1366, 768), (1366, 766), (1024, 768), (800, 900)):
            with self.subTest(f'{width}x{height}'):
                sizes = []
                for zoom in (1, 2):
                    browser.emulate(self.driver, width // zoom, height // zoom, zoom)
                    self.open('reader.html')
                    picture = self.driver.execute_script(
                        'const c = document.getElementById("screen"), box = c.getBoundingClientRect();'
                        'return [c.width, c.height, box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight'
                        ' && box.right <= innerWidth]')
                    # Seen whole before the page is scrolled.
                    self.assertTrue(picture[2], picture)
                    sizes.append(picture[:2])
                    # The controls are still there, below the picture when they do not fit beside it.
                    link = self.driver.find_element('id', 'link')
                    self.driver.execute_script('arguments[0].scrollIntoView()', link)
                    self.assertTrue(link.is_displayed())
                self.assertGreaterEqual(sizes[1][0], sizes[0][0], sizes)
                self.assertGreaterEqual(sizes[1][1], sizes[0][1], sizes)


if __name__ == '__main__':
    unittest.main(verbosity=2)
