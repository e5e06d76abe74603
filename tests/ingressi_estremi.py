#!/usr/bin/env python3
"""Inputs too large to keep as dialogue files: a 10 MB name, a megabyte of
white space, numbers of 100,000 digits. Each run must keep to the dialogue
and give exactly the output worked out for it.

usage: ingressi_estremi.py PROGRAM [WRAPPER...]"""
import sys

from dialogo_comune import (ESEMPIO, ESEMPIO_OUT, NOME_GRANDE, NON_TROVATO, RECORD_PROMPTS, RICERCA, RIFIUTO,
                            con_nome_grande, scheda, verifica)

# A failed read leaves the stream failed: every iteration still asks for a
# whole record, and no search word can be read.
TUTTO_FALLITO = RECORD_PROMPTS * 4 + RICERCA + NON_TROVATO

SPAZI = b" \t\n\r\v\f" * (1_000_000 // 6)
CENTOMILA = 100_000

CASI = [
    ("a 10 MB name, stored and then searched",
     con_nome_grande(NOME_GRANDE), RECORD_PROMPTS * 4 + RICERCA + scheda(1, NOME_GRANDE, 30, 100)),
    ("a 10 MB search word, one byte longer than a stored name",
     con_nome_grande(NOME_GRANDE + b"N"),
     RECORD_PROMPTS * 4 + RICERCA + NON_TROVATO),
    ("a megabyte of white space before the input", SPAZI + ESEMPIO, ESEMPIO_OUT),
    ("white space between every item",
     SPAZI.join(ESEMPIO.split(b"\n")), ESEMPIO_OUT),
    ("a megabyte of white space and nothing else", SPAZI, RIFIUTO * 4 + RICERCA + NON_TROVATO),
    ("a code of 100,000 digits, all leading zeros but the last",
     b"0" * (CENTOMILA - 1) + ESEMPIO, ESEMPIO_OUT),
    ("a code of 100,000 digits", b"9" * CENTOMILA + b"\n" + ESEMPIO[2:], TUTTO_FALLITO),
    ("an age of 100,000 digits", b"7\nRossi\n" + b"9" * CENTOMILA + ESEMPIO[10:], TUTTO_FALLITO),
    ("a salary of 100,000 digits", b"7\nRossi\n41\n" + b"9" * CENTOMILA + ESEMPIO[14:], TUTTO_FALLITO),
    ("a negative salary of 100,000 digits",
     b"7\nRossi\n41\n-" + b"9" * CENTOMILA + ESEMPIO[14:], TUTTO_FALLITO),
]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    verifica(sys.argv[2:] + [sys.argv[1]], CASI)


if __name__ == "__main__":
    main()
