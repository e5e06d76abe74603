#!/usr/bin/env python3
"""Runs one dialogue case: feeds CASE.in to the program on standard input and
requires its standard output to equal CASE.out byte for byte, its standard
error to be empty and its exit status to be 0.

usage: dialogo.py PROGRAM CASE.in CASE.out [WRAPPER...]

WRAPPER, when given, is a command that runs the program, such as valgrind
with its options."""
import subprocess
import sys


def differenza(atteso, effettivo):
    """Describes where two outputs part, with a little context around it."""
    i = next((k for k, (a, b) in enumerate(zip(atteso, effettivo)) if a != b),
             min(len(atteso), len(effettivo)))
    da = max(0, i - 80)
    return (f"standard output differs at byte {i} "
            f"(expected {len(atteso)} bytes, got {len(effettivo)})\n"
            f"expected: {atteso[da:i + 80]!r}\n"
            f"actual:   {effettivo[da:i + 80]!r}")


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    programma, ingresso, atteso = sys.argv[1:4]
    comando = sys.argv[4:] + [programma]
    with open(ingresso, "rb") as f:
        dati = f.read()
    with open(atteso, "rb") as f:
        uscita_attesa = f.read()
    r = subprocess.run(comando, input=dati, capture_output=True, timeout=600)
    errori = []
    if r.returncode != 0:
        errori.append(f"exit status {r.returncode}, expected 0")
    if r.stderr:
        errori.append("standard error is not empty:\n" + r.stderr.decode(errors="replace"))
    if r.stdout != uscita_attesa:
        errori.append(differenza(uscita_attesa, r.stdout))
    if errori:
        sys.exit("\n".join(errori))


if __name__ == "__main__":
    main()
