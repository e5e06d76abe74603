#!/usr/bin/env python3
"""Ends the worked example's input at every byte offset, and checks each run
against the output worked out for that offset.

usage: troncamenti.py PROGRAM [WRAPPER...]"""
import sys

from dialogo_comune import ESEMPIO, NON_TROVATO, RECORD_PROMPTS, RICERCA, RIFIUTO, scheda, verifica

PRIMO_RECORD = len(b"7\nRossi\n41\n950\n")  # 15: the first record, whole

P, Z = RECORD_PROMPTS, RIFIUTO


def atteso(k):
    """The output when the input ends after k bytes.

    - Nothing typed: every code reads as 0 and is refused.
    - A first record begun: once a read fails, every later read fails and
      the code keeps its value, so every iteration asks for a full record.
    - The 0 of the second iteration read: it is refused, and the later
      iterations, with reads failing, still ask for full records.
    - A search word shorter than Rossi finds nobody; Rossi finds the first
      Rossi, with or without its line break.
    """
    if k == 0:
        return Z * 4 + RICERCA + NON_TROVATO
    if k <= PRIMO_RECORD:
        return P * 4 + RICERCA + NON_TROVATO
    if k < len(ESEMPIO) - 1:
        return P + Z + P + P + RICERCA + NON_TROVATO
    return P + Z + P + P + RICERCA + scheda(7, b"Rossi", 41, 950)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    verifica(sys.argv[2:] + [sys.argv[1]],
             [(f"input ending after {k} bytes {ESEMPIO[:k]!r}", ESEMPIO[:k], atteso(k))
              for k in range(len(ESEMPIO) + 1)])


if __name__ == "__main__":
    main()
