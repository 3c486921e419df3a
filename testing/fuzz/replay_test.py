#!/usr/bin/env python3
"""Runs the fuzz replay over small corpora with a probe target: clean inputs pass, and a corpus
holding one input that crashes, overflows or reads out of bounds fails the run and names that
input. A missing corpus and an empty one fail as well.
Usage: replay_test.py PROBE"""
import os
import subprocess
import sys
import tempfile

PROBE = sys.argv[1]
CLEAN = {'a': b'hello', 'b': b'', 'c': b'tra'}

CASES = [
    # (name, extra inputs, expected to pass)
    ('clean corpus', {}, True),
    ('a crashing input', {'crash-1': b'trap now'}, False),
    ('an undefined sum', {'crash-2': b'overflow'}, False),
    ('a read past the end', {'crash-3': b'overread'}, False),
]


def replay(paths):
    done = subprocess.run([PROBE, *paths], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def main():
    failures = []
    for name, extra, passes in CASES:
        with tempfile.TemporaryDirectory() as seeds, tempfile.TemporaryDirectory() as saved:
            for folder, inputs in ((seeds, CLEAN), (saved, extra)):
                for file, data in inputs.items():
                    with open(os.path.join(folder, file), 'wb') as out:
                        out.write(data)
            code, output = replay([seeds, saved])
            if (code == 0) != passes:
                failures.append(f'{name}: exit status {code}\n{output}')
            for file in extra:
                if os.path.join(saved, file) not in output:
                    failures.append(f'{name}: the output does not name {file}\n{output}')
    with tempfile.TemporaryDirectory() as empty:
        for name, paths in (('an empty corpus', [empty]), ('a missing corpus', [os.path.join(empty, 'gone')])):
            code, output = replay(paths)
            if code == 0:
                failures.append(f'{name} passed\n{output}')
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
