#!/usr/bin/env python3
"""Runs one dialogue case: feeds CASE.in to the program on standard input and
requires its standard output to equal CASE.out byte for byte, its standard
error to be empty and its exit status to be 0. The rules that every dialogue
keeps (see dialogo_comune.py) are checked too. It is the check of
dialoghi_test.py, for one case of one's own choosing, with no pytest.

usage: dialogo.py PROGRAM CASE.in CASE.out [WRAPPER...]

WRAPPER, when given, is a command that runs the program, such as valgrind
with its options."""
import sys

from dialogo_comune import verifica


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    programma, ingresso, atteso = sys.argv[1:4]
    with open(ingresso, "rb") as f:
        dati = f.read()
    with open(atteso, "rb") as f:
        uscita = f.read()
    verifica(sys.argv[4:] + [programma], [(ingresso, dati, uscita)])


if __name__ == "__main__":
    main()
