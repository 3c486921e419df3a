#!/usr/bin/env python3
"""Runs check-ports.py on small trees: a hook struct and a cross-wing singleton call fail, a call to
a shared floor's singleton and a test file pass, and the pending list allows only what it names."""
import os
import sys

from checker_test_support import report, run_checker

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check-ports.py')
HOOKS = 'struct Hooks {\n  std::function<void()> done;\n  static Hooks& Current();\n};\n'
SLOT = 'class Game {\n public:\n  static inline std::function<void()> onWin;\n};\n'
STORE = 'class Shop {\n public:\n  static Shop& Instance();\n};\n'
SESSION = 'class Data {\n public:\n  static Data& Instance();\n};\n'

CASES = [
    # (name, files, expected exit code, expected line in the output)
    ('a global hook struct fails', {'ui/Hooks.h': HOOKS}, 1, 'hooks ui/Hooks.h Hooks: goes around the ports'),
    ('a static slot fails', {'ui/Game.h': SLOT}, 1, 'hooks ui/Game.h Game: goes around the ports'),
    ('a cross-wing singleton call fails', {'store/Shop.h': STORE, 'events/E.cpp': 'void f() { Shop::Instance(); }\n'},
     1, 'instance events/E.cpp Shop: goes around the ports'),
    ('own wing, shared floors, tests and app pass',
     {'store/Shop.h': STORE, 'store/S.cpp': 'void f() { Shop::Instance(); }\n', 'session/Data.h': SESSION,
      'events/E.cpp': 'void g() { Data::Instance(); }\n', 'events/E_test.cpp': 'void h() { Shop::Instance(); }\n',
      'app/Main.cpp': 'void m() { Shop::Instance(); }\n'}, 0, ''),
    ('a listed fault passes', {'ui/Hooks.h': HOOKS, 'scripts/ports-pending.txt': '# pending\nhooks ui/Hooks.h Hooks\n'},
     0, ''),
    ('a listed line that is gone fails', {'ui/A.h': '', 'scripts/ports-pending.txt': 'hooks ui/Hooks.h Hooks\n'},
     1, 'hooks ui/Hooks.h Hooks: no longer occurs; take it off scripts/ports-pending.txt'),
]


def run(files):
    return run_checker(CHECKER, files)


def main():
    results = []
    for name, files, code, line in CASES:
        got_code, out = run(files)
        results.append((name, got_code == code and (not line or any(l.startswith(line) for l in out.splitlines())), got_code, out))
    return report(results)


if __name__ == '__main__':
    sys.exit(main())
