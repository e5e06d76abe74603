#!/usr/bin/env python3
"""Runs the program on every input file of a directory, or on an evenly
spaced sample of them, and checks that each run keeps to the dialogue's
rules: exit status 0, nothing on standard error, four code prompts before
the search, and a not-found message or a whole record at the end.

usage: riesegui.py PROGRAM DIR [HOW_MANY]"""
import os
import sys

from dialogo_comune import esegui_tutti, violazioni


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    programma, cartella = sys.argv[1:3]
    file = sorted(os.path.join(cartella, f) for f in os.listdir(cartella)
                  if os.path.isfile(os.path.join(cartella, f)))
    if len(sys.argv) > 3 and len(file) > int(sys.argv[3]):
        passo = len(file) / int(sys.argv[3])
        file = [file[int(k * passo)] for k in range(int(sys.argv[3]))]

    ingressi = []
    for percorso in file:
        with open(percorso, "rb") as f:
            ingressi.append(f.read())
    esiti = esegui_tutti([programma], ingressi, timeout=60)
    errori = []
    for percorso, r in zip(file, esiti):
        problemi = violazioni(r)
        if problemi:
            errori.append(f"{percorso}: " + "; ".join(problemi))
    if errori:
        sys.exit("\n".join(errori))
    print(f"{len(file)} inputs replayed, each keeping to the dialogue")


if __name__ == "__main__":
    main()
