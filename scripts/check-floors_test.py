#!/usr/bin/env python3
"""Runs check-floors.py on small trees: an upward include fails the check, a downward one, a test
file and a bench file pass, and the longest prefix decides the floor."""
import os
import sys

from checker_test_support import report, run_checker

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check-floors.py')


def run(files, args=()):
    return run_checker(CHECKER, files, args)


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

# A tree with its own floor table: the table is what the check reads, and with --tree a folder the
# table misses or a row naming no folder fails.
DOC = ('| folder | floor | what |\n| --- | --- | --- |\n| `low/` | 1 | x |\n| `high/` | 2 | y |\n\n'
       'Outside the floors: `tools/`.\n')
TREE_CASES = [
    ('the tree\'s own table decides', {'docs/ARCHITECTURE.md': DOC, 'low/A.h': '#include "high/B.h"\n', 'high/B.h': ''},
     (), 1, 'low/A.h -> high/B.h'),
    ('a folder outside the table passes without --tree',
     {'docs/ARCHITECTURE.md': DOC, 'low/A.h': '', 'high/B.h': '', 'extra/C.h': ''}, (), 0, ''),
    ('a folder with sources and no floor fails with --tree',
     {'docs/ARCHITECTURE.md': DOC, 'low/A.h': '', 'high/B.h': '', 'extra/C.h': ''}, ('--tree',),
     1, 'extra/ holds sources but has no floor in docs/ARCHITECTURE.md'),
    ('a row naming no folder fails with --tree', {'docs/ARCHITECTURE.md': DOC, 'low/A.h': ''}, ('--tree',),
     1, 'docs/ARCHITECTURE.md gives a floor to high/, which is not there'),
    ('exempt folders and tests are not asked for a floor',
     {'docs/ARCHITECTURE.md': DOC, 'low/A.h': '', 'high/B.h': '', 'tools/T.h': '#include "high/B.h"\n',
      'other/X_test.cpp': ''}, ('--tree',), 0, ''),
]


def main():
    results = []
    for name, files, args, code, line in [(n, f, (), c, l) for n, f, c, l in CASES] + TREE_CASES:
        got_code, out = run(files, args)
        results.append((name, got_code == code and (not line or line in out.splitlines()), got_code, out))
    return report(results)


if __name__ == '__main__':
    sys.exit(main())
