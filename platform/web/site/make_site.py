"""Makes the site to host from its parts: every file but the pages and the
service worker named after its content (so a host may cache it for good),
the names in the files that refer to it changed to match, the bytes each
page loads written into it, the service worker given the list of files and
a cache named after the build, and a .gz (and, where the brotli tool is
installed, a .br) beside every file that compresses; and the issue's HTML
edition, as the export tool wrote it, in text/, each page given the site's
favicon.
  make_site.py <parts folder> <site folder> <edition folder>"""

import gzip
import hashlib
import os
import re
import shutil
import subprocess
import sys

# Files named after their content, in an order where each comes after the
# files it names: the code and data, the pictures, then what refers to them.
HASHED_ORDER = ('.wasm', '.data', '.png', '.txt', '.css', '.js', '.webmanifest')
TEXT = ('.css', '.js', '.webmanifest', '.html')
COMPRESSED = ('.wasm', '.data', '.txt', '.css', '.js', '.webmanifest', '.html')
WORKER = 'sw.js'
EDITION = 'text'
FAVICON = 'icon-32.png'


def content_name(name, content):
    stem, ext = os.path.splitext(name)
    return f'{stem}.{hashlib.sha256(content).hexdigest()[:10]}{ext}'


def rename_references(text, renamed):
    for old, new in renamed.items():
        text = text.replace(f'"{old}"', f'"{new}"').replace(f"'{old}'", f"'{new}'")
    return text


def page_bytes(page, sizes):
    """What a program's page loads while it says so: its code and, when the
    program reads the disk, the disk's package."""
    code = re.search(r'data-wasm="([^"]+)"', page)
    if code is None:
        return page
    disk = sizes['disk.data'] if 'data-disk="yes"' in page else 0
    return page.replace('data-wasm-bytes="0"', f'data-wasm-bytes="{sizes[code.group(1)]}"').replace(
        'data-disk-bytes="0"', f'data-disk-bytes="{disk}"')


def compress(path):
    with open(path, 'rb') as f:
        content = f.read()
    with open(path + '.gz', 'wb') as f:
        f.write(gzip.compress(content, compresslevel=9, mtime=0))
    if shutil.which('brotli'):
        subprocess.run(['brotli', '--force', '--best', '--keep', path], check=True)


def edition_files(edition, renamed):
    """The edition's files for the site: each page with the site's favicon,
    and the site's files it names (its search module) by their content
    names, as the pages one folder down name them from there."""
    icon = f'<link rel="icon" href="../{renamed[FAVICON]}" sizes="32x32" type="image/png">\n</head>'
    up = {f'../{old}': f'../{new}' for old, new in renamed.items()}
    files = {}
    for name in sorted(os.listdir(edition)):
        with open(os.path.join(edition, name), 'rb') as f:
            content = f.read()
        if name.endswith('.html'):
            content = rename_references(content.decode().replace('</head>', icon, 1), up).encode()
        files[os.path.join(EDITION, name)] = content
    return files


def main(parts, site, edition):
    files = {}
    for name in sorted(os.listdir(parts)):
        with open(os.path.join(parts, name), 'rb') as f:
            files[name] = f.read()
    sizes = {name: len(content) for name, content in files.items()}
    worker = files.pop(WORKER + '.in').decode()

    renamed, out = {}, {}
    for ext in HASHED_ORDER:
        for name in [n for n in files if n.endswith(ext)]:
            content = files.pop(name)
            if ext in TEXT:
                content = rename_references(content.decode(), renamed).encode()
            renamed[name] = content_name(name, content)
            out[renamed[name]] = content
    for name, content in files.items():
        if not name.endswith('.html'):
            sys.exit(f'make_site.py: {name} is no file the site knows')
        out[name] = rename_references(page_bytes(content.decode(), sizes), renamed).encode()

    out.update(edition_files(edition, renamed))

    build = hashlib.sha256()
    for name in sorted(out):
        build.update(name.encode() + b'\0' + out[name])
    listed = ',\n  '.join(f"'{name}'" for name in sorted(out))
    out[WORKER] = worker.replace('@kw_build@', build.hexdigest()[:10]).replace('@kw_files@', listed).encode()

    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(os.path.join(site, EDITION))
    for name, content in out.items():
        path = os.path.join(site, name)
        with open(path, 'wb') as f:
            f.write(content)
        if name.endswith(COMPRESSED):
            compress(path)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
