"""What the headless backend shows and sounds for a key script: the native
program run with KWADRYNA_VIDEO=headless on the native build's disk, its
PNG snapshots read back as palette indices, its trace's tones."""

import os
import struct
import subprocess
import tempfile
import zlib


def read_png_indices(path):
    """The pixels of an 8-bit palette PNG as bytes of palette indices."""
    with open(path, 'rb') as f:
        data = f.read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path
    pos, idat = 8, b''
    width = height = 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert (depth, colour) == (8, 3), f'{path}: not an 8-bit palette PNG'
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(width)
    for y in range(height):
        line = raw[y * (width + 1):(y + 1) * (width + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(width):
            left = row[x - 1] if x else 0
            up = previous[x]
            corner = previous[x - 1] if x else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                row[x] = (row[x] + predictor) & 0xFF
        rows.append(bytes(row))
        previous = row
    return b''.join(rows)


class HeadlessRun:
    def __init__(self, folder, exit_code, trace):
        self.folder = folder
        self.exit_code = exit_code
        self.trace = trace  # "<ms> <event> <args>" lines

    def picture(self, name):
        return read_png_indices(os.path.join(self.folder, name + '.png'))

    def text(self, name):
        with open(os.path.join(self.folder, name + '.txt'), encoding='utf-8') as f:
            return f.read()

    def final_text(self):
        """The last screen, a text screen."""
        return self.text('final')

    def tones(self):
        """The speaker's changes, as the page records them."""
        out = []
        for line in self.trace:
            parts = line.split()
            if parts[1] == 'tone':
                out.append(('tone', int(parts[2])))
            elif parts[1] == 'silence':
                out.append(('silence',))
        return out


def run_headless(disk, program, keys, args=(), scratch=None):
    """Runs a native program of the disk headless with the key script `keys`;
    the last screen is kept too (final_text)."""
    folder = tempfile.mkdtemp(prefix=f'kwadryna-{program}-', dir=scratch)
    trace = os.path.join(folder, 'trace')
    env = dict(os.environ, KWADRYNA_VIDEO='headless', KWADRYNA_KEYS=keys, KWADRYNA_SNAPDIR=folder,
               KWADRYNA_TRACE=trace, KWADRYNA_SNAPSHOT=os.path.join(folder, 'final.txt'))
    env.pop('KWADRYNA_ACCESS_CODE', None)
    done = subprocess.run([os.path.join(disk, program), *args], cwd=disk, env=env,
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    with open(trace, encoding='utf-8') as f:
        lines = f.read().splitlines()
    return HeadlessRun(folder, done.returncode, lines)
