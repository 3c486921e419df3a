"""Test support for the tree checkers' tests: a case is a small tree written to a scratch folder,
the checker run over it, and the exit code and output line it should give."""
import os
import subprocess
import sys
import tempfile


def run_checker(checker, files, args=()):
    """The checker's exit code and output over a tree of the given files (path -> text)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as out:
                out.write(text)
        done = subprocess.run([sys.executable, checker, root, *args], capture_output=True, text=True)
        return done.returncode, done.stdout


def report(results):
    """Prints each (name, passed, exit code, output); 1 when any failed."""
    failed = 0
    for name, passed, got_code, out in results:
        if not passed:
            print(f'FAIL {name}: exit {got_code}, output:\n{out}')
            failed += 1
        else:
            print(f'ok   {name}')
    return 1 if failed else 0
