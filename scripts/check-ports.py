#!/usr/bin/env python3
"""Fails when the wings reach each other around their ports.

Usage: check-ports.py [ROOT] [--list]
Two kinds of fault, over the non-test sources of ROOT (default: this repository):
- a hook struct: a struct or class whose public `std::function` data members are reached through a
  global (a static `Current()`, `Get()`, `Set(...)` or `Install(...)` of its own), or a static
  `std::function` data member;
- a cross-wing singleton: `X::Instance()` called from one top-level folder (a wing) on a class that
  another wing defines. The shared floors (platform/, foundation/, session/, tuning/) may be reached
  by all; app/ binds everything and is not read; tools/ (level editor, debug tools, gallery,
  auto-player) stands above every wing as app/ does and binds and drives the game as app/ does, so
  its calls are not read; tests, testing/ and bench/ are not read.
Every one of them fails; --list prints them one a line.

A third fault: a balance (coins, stars, lives, items, boosters) written outside the player record
(session/player/). Everywhere else hands the record the account's answer
(`ApplyAccountAnswer`), so a call of one of the record's balance writers, or a write straight into
its currencies or its items, fails.
"""
import os
import re
import sys

SHARED = ('platform', 'foundation', 'session', 'tuning')
# Above every wing on the floor table; drives the game as app/ does.
DRIVERS = ('tools',)
SKIP = ('app/', 'testing/', 'bench/', 'build/', 'data/', 'scripts/', 'docs/', 'cmake/', '.git/')

CLASS = re.compile(r'^\s*(?:class|struct)\s+(?:\[\[\w+\]\]\s+)?(\w+)\b[^;]*$')
FUNCTION_MEMBER = re.compile(r'^\s*(?:static\s+)?(?:inline\s+)?std::function<.*>\s+\w+\s*(?:=\s*[^;]*)?;')
GLOBAL_REACH = re.compile(r'\bstatic\b[^;(]*\b(?:Current|Get|Set|Install)\s*\(')
STATIC_MEMBER = re.compile(r'^\s*static\s+(?:inline\s+)?std::function<')
CALL = re.compile(r'\b(\w+)::Instance\s*\(\s*\)')

# The one place a balance changes, and what writing one looks like anywhere else.
BALANCE_HOME = 'session/player/'
_PLAYER = r'(?:\b[Pp]layer\w*|\bplayerData|\bowner|GetPlayerData\(\)|\bp)\s*(?:->|\.)\s*'
_ITEMS = r'(?:\bUserInventory|\binventory)\s*(?:->|\.)\s*'
BALANCE_WRITES = [re.compile(p) for p in (
    r'\b(?:AddCurrency|SubtractCurrency|AddStars|LoadBalance|LoadBalanceChanges|SetCurrencyData|SetLives|CreditALife|'
    r'DebitALife|UpdateLivesTimer|PurchasedItem|OfflinePurchaseItem|RemoveInventoryItemByInstanceId|UnlockItem|LockItem|'
    r'ClearInvalidItems)\s*\(',
    _PLAYER + r'RefillLives\s*\(\s*\)',
    _ITEMS + r'(?:AddItem|ConsumeItem)\s*\(',
    _ITEMS + r'(?:Items|ItemsUnlocked)\s*(?:=[^=]|\.\s*(?:push_back|emplace_back|erase|clear|insert|pop_back)\b)',
    r'\bCurrencies\s*(?:\[|\.\s*(?:emplace|try_emplace|insert|erase|clear|at)\b)',
    r'\b(?:CoinsProperty|StarsProperty)\s*\(\s*\)\s*->\s*SetValue\b',
    r'\bValueProperty\s*\.\s*SetValue\b',
    r'\*\s*\w+\s*->\s*RemainingUses\s*(?:[-+]?=[^=])',
)]


def balance_writes(path, text):
    """The lines of a file outside the player record that write a balance."""
    if path.startswith(BALANCE_HOME):
        return []
    code = re.sub(r'//[^\n]*', '', text)
    return [number for number, line in enumerate(code.splitlines(), 1)
            if any(pattern.search(line) for pattern in BALANCE_WRITES)]


def sources(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        rel = '' if rel == '.' else rel.replace(os.sep, '/') + '/'
        if rel.startswith(SKIP) or '/testing/' in '/' + rel:
            dirs[:] = []
            continue
        dirs.sort()
        for name in sorted(files):
            if name.endswith(('.h', '.cpp')) and not name.endswith(('_test.cpp', '_fuzz.cpp')):
                path = rel + name
                with open(os.path.join(folder, name), errors='replace') as text:
                    yield path, text.read()


def class_bodies(text):
    """(name, body) of each class or struct defined in the text, by brace matching."""
    lines = text.splitlines()
    for i, line in enumerate(lines):
        match = CLASS.match(line)
        if not match:
            continue
        rest = '\n'.join(lines[i:])
        start = rest.find('{')
        if start < 0:
            continue
        depth, end = 0, start
        for end in range(start, len(rest)):
            depth += {'{': 1, '}': -1}.get(rest[end], 0)
            if depth == 0:
                break
        yield match.group(1), match.group(0).lstrip().startswith('struct'), rest[start:end + 1]


ACCESS = re.compile(r'^\s*(public|protected|private)\s*:')


def public_lines(body, is_struct):
    """The lines of a class body, outside nested braces, that stand in a public section."""
    public, depth = is_struct, 0
    for line in body.splitlines():
        access = ACCESS.match(line)
        if depth == 1 and access:
            public = access.group(1) == 'public'
        elif depth == 1 and public:
            yield line
        depth += line.count('{') - line.count('}')


LOWER_HALVES = ('records', 'models')


def wing_of(path):
    """The wing a source belongs to: a records/ or models/ folder answers to the wing it is named for."""
    parts = path.split('/')
    return parts[1] if parts[0] in LOWER_HALVES and len(parts) > 2 else parts[0]


def faults(root):
    files = dict(sources(root))
    found, home = set(), {}
    for path, text in files.items():
        if not path.endswith('.h'):
            continue
        for name, is_struct, body in class_bodies(text):
            home.setdefault(name, path)
            members = [line for line in body.splitlines() if FUNCTION_MEMBER.match(line)]
            # A private callback is the object's own state; a public one reached through a global is a slot.
            reachable = [line for line in public_lines(body, is_struct) if FUNCTION_MEMBER.match(line)]
            if reachable and GLOBAL_REACH.search(body):
                found.add(f'hooks {path} {name}')
            elif any(STATIC_MEMBER.match(line) for line in members):
                found.add(f'hooks {path} {name}')
    for path, text in files.items():
        wing = wing_of(path)
        if wing in DRIVERS:
            continue
        for called in set(CALL.findall(text)):
            theirs = wing_of(home[called]) if called in home else ''
            if theirs and theirs != wing and theirs not in SHARED:
                found.add(f'instance {path} {called}')
    return found


def balance_faults(root):
    return sorted(f'balance {path}:{line}' for path, text in sources(root) for line in balance_writes(path, text))


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--')]
    root = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = faults(root)
    if '--list' in argv:
        print('\n'.join(sorted(found)))
        return 0
    balances = balance_faults(root)
    for entry in sorted(found):
        print(f'{entry}: goes around the ports (bind a port in session/ports/ instead)')
    for entry in balances:
        print(f'{entry}: writes a balance outside {BALANCE_HOME} (hand the record the account\'s answer: ApplyAccountAnswer)')
    if found or balances:
        print(f'ports: {len(found)} fault(s) around the ports, {len(balances)} balance write(s) outside {BALANCE_HOME}',
              file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
