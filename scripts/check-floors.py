#!/usr/bin/env python3
"""Fails when an include goes up a floor: a folder includes only from its own floor or lower ones.

Usage: check-floors.py [ROOT] [--tree]   (ROOT defaults to the repository holding this script)
The floors are the table in ROOT/docs/ARCHITECTURE.md (else the repository's). With --tree it also
fails when a folder holding sources has no floor there, or a row names a folder that is not there.
Prints each upward include as `file -> included` and exits 1 when there is any, 0 otherwise.
Tests (*_test.cpp), fuzz targets, bench/ and testing/ stand outside the floors and are not read.
"""
import os
import re
import sys

# The floor table lives in docs/ARCHITECTURE.md: a row `| `folder/` | N | ... |` gives a folder's
# floor, and the line "Outside the floors" names, in backticks, the folders that may include anything.
DOC = os.path.join('docs', 'ARCHITECTURE.md')
ROW = re.compile(r'^\|\s*`([^`]+/)`\s*\|\s*(\d+)\s*\|')
OUTSIDE = re.compile(r'`([^`*]+/)`')


def read_table(doc_path):
    floors, exempt = [], []
    with open(doc_path, encoding='utf-8') as doc:
        lines = doc.read().splitlines()
    for i, line in enumerate(lines):
        match = ROW.match(line)
        if match:
            floors.append((match.group(1), int(match.group(2))))
        elif line.startswith('Outside the floors'):
            # The paragraph may run over a few lines, up to the blank one.
            paragraph = []
            for rest in lines[i:]:
                if not rest.strip():
                    break
                paragraph.append(rest)
            exempt = OUTSIDE.findall(' '.join(paragraph))
    if not floors:
        raise SystemExit(f'floors: no floor table in {doc_path}')
    return floors, tuple(exempt) + ('.git/',)


FLOORS, EXEMPT = [], ()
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


def folders_without_floor(root):
    """Folders that hold sources and sit under no row of the table, and rows that name no folder."""
    faults = []
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        rel = '' if rel == '.' else rel.replace(os.sep, '/') + '/'
        if rel.startswith(EXEMPT) or rel.startswith('.'):
            dirs[:] = []
            continue
        dirs.sort()
        if rel and any(n.endswith(SOURCES) and not n.endswith(('_test.cpp', '_fuzz.cpp')) for n in files):
            if floor(rel) is None:
                faults.append(f'{rel} holds sources but has no floor in {DOC}')
    for prefix, _ in FLOORS:
        if not os.path.isdir(os.path.join(root, prefix)):
            faults.append(f'{DOC} gives a floor to {prefix}, which is not there')
    return faults


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--')]
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    root = args[0] if args else repo
    doc_path = os.path.join(root, DOC)
    if not os.path.exists(doc_path):
        doc_path = os.path.join(repo, DOC)
    global FLOORS, EXEMPT
    FLOORS, EXEMPT = read_table(doc_path)
    found = upward_includes(root)
    if '--tree' in argv:
        found += folders_without_floor(root)
    for entry in found:
        print(entry)
    if found:
        print(f'floors: {len(found)} fault(s); see the floor table in {DOC}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
