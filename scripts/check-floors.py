#!/usr/bin/env python3
"""Fails when an include goes up a floor: a folder includes only from its own floor or lower ones.

Usage: check-floors.py [ROOT]   (ROOT defaults to the repository holding this script)
Prints each upward include as `file -> included` and exits 1 when there is any, 0 otherwise.
Tests (*_test.cpp), fuzz targets, bench/ and testing/ stand outside the floors and are not read.
"""
import os
import re
import sys

# Folder prefix -> floor; the longest matching prefix wins. A file may include its own floor or
# lower ones. Includes of paths that match no prefix (system headers, build outputs) are not checked.
FLOORS = [
    ('platform/', 1),
    ('foundation/', 2),
    ('matchthree/board/cells/', 3),
    ('matchthree/gameevents/', 3),
    ('tuning/', 4),
    # The small player records of later subsystems, held by the session's player data.
    ('events/records/', 4),
    ('store/records/', 4),
    ('collectibles/records/', 4),
    ('social/records/', 4),
    ('session/', 5),
    ('matchthree/board/', 6),
    ('matchthree/mechanics/', 6),
    ('matchthree/play/', 7),
    ('backend/', 7),
    # The sticker-book view models that the loading screen, the start-up and the live events read.
    ('collectibles/viewmodels/', 7),
    # The habitat manager and the habitat messages that the menu, the action nodes and the events use.
    ('habitats/manager/', 7),
    ('ui/framework/', 8),
    ('ui/level/', 9),
    ('ui/legacy/', 9),
    ('ui/mainmenu/', 10),
    ('events/', 11),
    ('store/', 12),
    ('rewards/', 13),
    ('habitats/', 13),
    ('collectibles/', 14),
    ('tutorial/', 15),
    ('social/', 15),
    ('services/', 15),
    ('tools/', 16),
    ('app/', 20),
]
# Folders outside the floors: they may include anything below them.
EXEMPT = ('bench/', 'testing/', 'build/', 'data/', 'scripts/', '.git/')
SOURCES = ('.h', '.hpp', '.cpp')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def floor(path):
    best = None
    for prefix, number in FLOORS:
        if path.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, number)
    return best[1] if best else None


def upward_includes(root):
    found = []
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        rel = '' if rel == '.' else rel.replace(os.sep, '/') + '/'
        if rel.startswith(EXEMPT):
            dirs[:] = []
            continue
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCES) or name.endswith(('_test.cpp', '_fuzz.cpp')):
                continue
            path = rel + name
            mine = floor(path)
            if mine is None:
                continue
            with open(os.path.join(folder, name), errors='replace') as source:
                for line in source:
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    theirs = floor(match.group(1))
                    if theirs is not None and theirs > mine:
                        found.append(f'{path} -> {match.group(1)}')
    return found


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = upward_includes(root)
    for entry in found:
        print(entry)
    if found:
        print(f'floors: {len(found)} upward include(s); see the floor list in ARCHITECTURE.md', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
