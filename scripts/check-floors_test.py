#!/usr/bin/env python3
"""Runs check-floors.py on small trees: an upward include fails the check, a downward one, a test
file and a bench file pass, and the longest prefix decides the floor."""
import os
import subprocess
import sys
import tempfile

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check-floors.py')


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as out:
                out.write(text)
        done = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        return done.returncode, done.stdout


CASES = [
    # (name, files, expected exit code, expected line in the output)
    ('upward include fails',
     {'matchthree/board/cells/Cell.h': '#include "matchthree/board/MatchThreeBoard.h"\n'},
     1, 'matchthree/board/cells/Cell.h -> matchthree/board/MatchThreeBoard.h'),
    ('board includes play', {'matchthree/mechanics/x/A.cpp': '#include "matchthree/play/MatchThreeGame.h"\n'},
     1, 'matchthree/mechanics/x/A.cpp -> matchthree/play/MatchThreeGame.h'),
    ('game events stay below tuning', {'matchthree/gameevents/Bus.h': '#include "tuning/Table.h"\n'},
     1, 'matchthree/gameevents/Bus.h -> tuning/Table.h'),
    ('downward and same floor pass',
     {'matchthree/board/A.h': '#include "matchthree/mechanics/B.h"\n#include "tuning/T.h"\n#include <vector>\n',
      'matchthree/mechanics/B.h': '#include "matchthree/board/A.h"\n#include "platform/engine/Ref.h"\n'},
     0, ''),
    ('tests, bench and testing are outside the floors',
     {'platform/engine/Ref_test.cpp': '#include "app/Main.h"\n',
      'bench/x_bench.cpp': '#include "app/Main.h"\n',
      'testing/board/Rig.h': '#include "matchthree/play/MatchThreeGame.h"\n'},
     0, ''),
]


def main():
    failed = 0
    for name, files, code, line in CASES:
        got_code, out = run(files)
        if got_code != code or (line and line not in out.splitlines()):
            print(f'FAIL {name}: exit {got_code}, output:\n{out}')
            failed += 1
        else:
            print(f'ok   {name}')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
