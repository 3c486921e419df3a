#!/usr/bin/env python3
"""Runs check-ports.py on small trees: a hook struct and a cross-wing singleton call fail, a call to
a shared floor's singleton and a test file pass, a fault fails even where an old list names it; a
balance written outside the player record fails."""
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
    ('a manager\'s own private callback beside its Current() passes',
     {'ui/Manager.h': 'class Manager {\n public:\n  static Manager* Current();\n\n private:\n'
                      '  std::function<void(bool)> onDone;\n};\n'}, 0, ''),
    ('a public slot of a class reached through Current() fails',
     {'ui/Manager.h': 'class Manager {\n public:\n  static Manager* Current();\n  std::function<void()> onDone;\n};\n'},
     1, 'hooks ui/Manager.h Manager: goes around the ports'),
    ('a cross-wing singleton call fails', {'store/Shop.h': STORE, 'events/E.cpp': 'void f() { Shop::Instance(); }\n'},
     1, 'instance events/E.cpp Shop: goes around the ports'),
    ('own wing, shared floors, tests, app and tools pass',
     {'store/Shop.h': STORE, 'store/S.cpp': 'void f() { Shop::Instance(); }\n', 'session/Data.h': SESSION,
      'events/E.cpp': 'void g() { Data::Instance(); }\n', 'events/E_test.cpp': 'void h() { Shop::Instance(); }\n',
      'app/Main.cpp': 'void m() { Shop::Instance(); }\n', 'tools/Gallery.cpp': 'void d() { Shop::Instance(); }\n'},
     0, ''),
    ('a wing calling a tool\'s singleton fails', {'tools/Editor.h': 'class Editor {\n public:\n  static Editor& Instance();\n};\n',
                                                   'ui/Menu.cpp': 'void f() { Editor::Instance(); }\n'},
     1, 'instance ui/Menu.cpp Editor: goes around the ports'),
    ('a fault an old pending list names still fails',
     {'ui/Hooks.h': HOOKS, 'scripts/ports-pending.txt': '# pending\nhooks ui/Hooks.h Hooks\n'},
     1, 'hooks ui/Hooks.h Hooks: goes around the ports'),
    ('a wing writing a balance fails',
     {'store/Buy.cpp': 'void f(PlayerData* player) {\n  player->SubtractCurrency("CO", 5);\n}\n'},
     1, 'balance store/Buy.cpp:2: writes a balance outside session/player/'),
    ('a wing writing items or lives straight fails',
     {'rewards/L.cpp': 'void f() {\n  playerData->RefillLives();\n  player->UserInventory.Items.clear();\n}\n'},
     1, 'balance rewards/L.cpp:3: writes a balance outside session/player/'),
    ('a balance write is never excused by a list',
     {'backend/G.cpp': 'void f() { p->AddCurrency("CO", 1); }\n',
      'scripts/ports-pending.txt': 'balance backend/G.cpp:1\n'},
     1, 'balance backend/G.cpp:1: writes a balance outside session/player/'),
    ('the record, an account answer, the account\'s own refill, a comment and a test pass',
     {'session/player/P.cpp': 'void P::Apply() { AddCurrency("CO", 1); }\n',
      'store/Buy.cpp': 'void f() {\n  player->Apply(answer);\n  AccountService::Instance().RefillLives(5, "CO", cb);\n'
                       '  // player->AddCurrency is gone\n}\n',
      'store/Buy_test.cpp': 'void t() { player->AddCurrency("CO", 1); }\n'}, 0, ''),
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
