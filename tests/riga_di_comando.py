#!/usr/bin/env python3
"""The tests of the command line, riga_di_comando_test.py, against PROGRAM,
whose --version must print VERSION: the form in which the Debian package's
tests run them on the installed program.

usage: riga_di_comando.py PROGRAM VERSION"""
import os
import sys

DEBIAN = "/usr/bin/python3"

try:
    import pytest
except ImportError:
    # A Python of one's own, first on PATH, may lack pytest: Debian's has
    # it from python3-pytest.
    if sys.executable == DEBIAN or not os.path.exists(DEBIAN):
        raise
    os.execv(DEBIAN, [DEBIAN] + sys.argv)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    os.environ.update(SCHEDARIO_PROGRAMMA=sys.argv[1], SCHEDARIO_VERSIONE=sys.argv[2])
    prove = os.path.join(os.path.dirname(os.path.abspath(__file__)), "riga_di_comando_test.py")
    sys.exit(pytest.main(["-q", "-p", "no:cacheprovider", prove]))


if __name__ == "__main__":
    main()
