#!/usr/bin/env python3
"""The platform's files stand in layers: no files depend on each other in a
loop, by include or by call, no service folder includes one that includes
it, and a backend's sources include, of the platform, only its door
(platform/backend.h with the value headers it is made of), backends.h for
their factory, and their own folder. Prints each loop and each include out
of place and fails; prints nothing when all hold.

Includes come from the compiler's dependency files (ninja's record of them
in a configured build folder), calls from a cscope cross-reference of the
platform's sources. A header and the source named after it are one unit; a
face named after its folder (graph.h, dos.h) is a unit of that folder.

  tools/check-layers.py BUILD-FOLDER   (a built folder: native or web)"""

import collections
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PLATFORM = 'platform'
# What a backend may include of the platform beside its own folder.
DOOR = {'platform/backend.h', 'platform/dos_keys.h', 'platform/short_string.h', 'platform/picture.h',
        'platform/refresh_clock.h'}
FACTORIES = 'platform/backends.h'
BACKENDS = ('headless', 'web', 'window')


def platform_files():
    files = []
    for folder, dirs, names in os.walk(os.path.join(ROOT, PLATFORM)):
        dirs[:] = [d for d in dirs if d != 'site']
        for name in names:
            if name.endswith(('.h', '.cpp')):
                files.append(os.path.relpath(os.path.join(folder, name), ROOT))
    return sorted(files)


def stem(path):
    return os.path.splitext(os.path.basename(path))[0]


def service_folder(path):
    """platform/<service>/x.cpp: the service; platform/x.h: none."""
    parts = path.split('/')
    return parts[1] if len(parts) > 2 else None


class Units:
    """Each file's unit: a source with its header, a face with the folder it
    is named after."""

    def __init__(self, files):
        self.sources = {}
        for path in files:
            if path.endswith('.cpp'):
                self.sources.setdefault(stem(path), []).append(path)
        self.folders = {f.split('/')[1] for f in files if service_folder(f)}

    def unit(self, path):
        folder = service_folder(path)
        if folder is not None:
            return os.path.splitext(path)[0]
        # A face: the unit of the source named after it, or of its folder.
        name = stem(path)
        same = self.sources.get(name, [])
        if len(same) == 1:
            return os.path.splitext(same[0])[0]
        if name in self.folders:
            return f'{PLATFORM}/{name}/'
        return os.path.splitext(path)[0]

    @staticmethod
    def folder(unit):
        """The service folder a unit lies in; None for the faces without a source."""
        parts = unit.split('/')
        return parts[1] if len(parts) > 2 else None


def compiled_deps(build):
    """Each compiled platform source with the project's headers it includes,
    directly or not, as the compiler recorded them."""
    out = subprocess.run(['ninja', '-C', build, '-t', 'deps'], check=True, capture_output=True,
                         text=True).stdout
    deps = collections.defaultdict(set)
    source = None
    for line in out.splitlines():
        if not line.startswith(' '):
            source = None
            continue
        path = os.path.relpath(os.path.realpath(line.strip()), ROOT)
        if path.startswith('..'):
            continue
        if source is None:
            source = path
            if not source.startswith(PLATFORM + '/'):
                source = ''
            continue
        if source and path.startswith(PLATFORM + '/'):
            deps[source].add(path)
    deps.pop('', None)
    return deps


def ctags(files):
    """Every function, prototype, class and struct: (name, file, kind, scope, first line, last line)."""
    out = subprocess.run(['ctags', '-f', '-', '--language-force=c++', '--kinds-c++=cspf', '--fields=+KsZne',
                          '--extras=-F'] + files, check=True, capture_output=True, text=True, cwd=ROOT).stdout
    for line in out.splitlines():
        fields = line.split('\t')
        extra = dict(f.split(':', 1) for f in fields[3:] if ':' in f)
        kind = next((f for f in fields[3:] if ':' not in f), '')
        scope = next((f[len('scope:'):] for f in fields[3:] if f.startswith('scope:')), '')
        first = int(extra.get('line', 0))
        yield fields[0], fields[1], kind, scope, first, int(extra.get('end', first))


class Classes:
    """Where each class's body and member definitions lie, and its members'
    names: an unqualified call of a member's name there is the member's."""

    def __init__(self, tags):
        self.members = collections.defaultdict(set)
        self.ranges = collections.defaultdict(list)  # file -> (first, last, class)
        for name, path, kind, scope, first, last in tags:
            if kind in ('class', 'struct'):
                self.ranges[path].append((first, last, name))
            owner = re.match(r'(?:class|struct):(?:.*::)?(\w+)$', scope)
            if owner and kind in ('function', 'prototype'):
                self.members[owner.group(1)].add(name)
                if kind == 'function':
                    self.ranges[path].append((first, last, owner.group(1)))

    def member_call(self, path, number, name, text):
        if re.search(r'(\.|->)\s*' + re.escape(name) + r'\s*\(', text):
            return True
        if re.search(r'(?<![\w>])::\s*' + re.escape(name) + r'\s*\(', text):
            return False  # the free function, named past the members
        return any(first <= number <= last and name in self.members[owner]
                   for first, last, owner in self.ranges.get(path, ()))


def call_edges(files):
    """(caller file, defining file, line, name) for every call of a free
    function a platform header declares, from a cscope cross-reference."""
    tags = list(ctags(files))
    classes = Classes(tags)
    free = [(name, path, kind) for name, path, kind, scope, _, _ in tags
            if kind in ('function', 'prototype') and not re.match(r'(class|struct|union|enum):', scope)
            and '__anon' not in scope]
    declared = {name for name, path, kind in free if kind == 'prototype' and path.endswith('.h')}
    defined = collections.defaultdict(set)
    for name, path, kind in free:
        if kind == 'function' and (name in declared or path.endswith('.h')):
            defined[name].add(path)
    with tempfile.TemporaryDirectory() as scratch:
        listing = os.path.join(scratch, 'files')
        with open(listing, 'w') as out:
            out.write('\n'.join(files) + '\n')
        db = os.path.join(scratch, 'cscope.out')
        subprocess.run(['cscope', '-b', '-k', '-i', listing, '-f', db], check=True, cwd=ROOT)
        for name, places in sorted(defined.items()):
            out = subprocess.run(['cscope', '-d', '-L', '-3', name, '-f', db], check=True, capture_output=True,
                                 text=True, cwd=ROOT).stdout
            for line in out.splitlines():
                caller, _function, number, text = line.split(' ', 3)
                if caller in places or classes.member_call(caller, int(number), name, text):
                    continue
                # A name defined in several files (one per backend) is each
                # build's own: the caller's folder's, if any.
                for place in places:
                    if len(places) == 1 or service_folder(place) == service_folder(caller):
                        yield caller, place, int(number), name


def loops(graph):
    """The strongly connected parts of more than one node (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in graph.get(node, ()):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            part = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                part.append(top)
                if top == node:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def report_loops(what, edges):
    graph = collections.defaultdict(set)
    for (a, b) in edges:
        graph[a].add(b)
    failed = False
    for part in loops(graph):
        failed = True
        members = set(part)
        print(f'{what} in a loop: {", ".join(part)}')
        for (a, b), why in sorted(edges.items()):
            if a in members and b in members:
                print(f'  {a} -> {b}: {why}')
    return failed


def main():
    if len(sys.argv) != 2 or not os.path.isfile(os.path.join(sys.argv[1], 'build.ninja')):
        print('usage: tools/check-layers.py BUILD-FOLDER (a built folder)', file=sys.stderr)
        return 2
    files = platform_files()
    units = Units(files)
    deps = compiled_deps(os.path.abspath(sys.argv[1]))

    unit_edges, folder_edges = {}, {}
    for source, headers in deps.items():
        for header in sorted(headers):
            a, b = units.unit(source), units.unit(header)
            if a != b:
                unit_edges.setdefault((a, b), f'{source} includes {header}')
            fa, fb = units.folder(a), units.folder(b)
            if fa and fb and fa != fb:
                folder_edges.setdefault((fa, fb), f'{source} includes {header}')
    for caller, place, number, name in call_edges(files):
        a, b = units.unit(caller), units.unit(place)
        if a != b:
            unit_edges.setdefault((a, b), f'{caller}:{number} calls {name}')

    failed = report_loops('files', unit_edges)
    failed = report_loops('folders', folder_edges) or failed

    for source, headers in sorted(deps.items()):
        folder = service_folder(source)
        if folder not in BACKENDS:
            continue
        for header in sorted(headers):
            if header in DOOR or header == FACTORIES or service_folder(header) == folder:
                continue
            print(f'{source} includes {header}: a backend includes of the platform only its door')
            failed = True
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
