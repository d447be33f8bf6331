"""The picture of an 80×25 text screen as the platform draws it for a page
(platform/machine/text_picture.h): the VGA 8×16 font, light grey on black,
rows 40 to 439, read here from the font source the native build made."""

import re

LIGHT_GREY = 7
TOP = 40
WIDTH = 640

# Mazovia is code page 437 with these eighteen positions given to Polish letters.
POLISH = {'Ą': 0x8F, 'Ć': 0x95, 'Ę': 0x90, 'Ł': 0x9C, 'Ń': 0xA5, 'Ó': 0xA3, 'Ś': 0x98, 'Ż': 0xA1, 'Ź': 0xA0,
          'ą': 0x86, 'ć': 0x8D, 'ę': 0x91, 'ł': 0x92, 'ń': 0xA4, 'ó': 0xA2, 'ś': 0x9E, 'ż': 0xA7, 'ź': 0xA6}


def read_font(source_path):
    with open(source_path, encoding='utf-8') as f:
        rows = re.findall(r'\{((?:\s*0x[0-9A-Fa-f]{2},?){16})\s*\}', f.read())
    font = [[int(v, 16) for v in re.findall(r'0x[0-9A-Fa-f]{2}', row)] for row in rows]
    assert len(font) == 256, f'{source_path}: {len(font)} glyphs'
    return font


def mazovia_byte(character):
    if character in POLISH:
        return POLISH[character]
    return character.encode('cp437')[0] if character != ' ' else 0x20


def draw_text_screen(text, font):
    """The picture of a text snapshot (25 lines, trailing blanks trimmed),
    without the cursor."""
    picture = bytearray(WIDTH * 480)
    for row, line in enumerate(text.split('\n')[:25]):
        for column, character in enumerate(line[:80]):
            glyph = font[mazovia_byte(character)]
            for scan in range(16):
                bits = glyph[scan]
                base = (TOP + row * 16 + scan) * WIDTH + column * 8
                for k in range(8):
                    if bits & (0x80 >> k):
                        picture[base + k] = LIGHT_GREY
    return bytes(picture)
