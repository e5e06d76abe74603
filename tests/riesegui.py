#!/usr/bin/env python3
"""Runs the program on every input file of a directory, or on an evenly
spaced sample of them, and checks that each run keeps to the dialogue's
rules: exit status 0, nothing on standard error, four code prompts before
the search, and a not-found message or a whole record at the end.

usage: riesegui.py [--campione N] [--trovati FOUND] PROGRAM DIR [WRAPPER...]

--campione N     only N inputs, evenly spaced
--trovati FOUND  a copy of each input whose run breaks the rules goes there
WRAPPER          a command that runs the program, such as an emulator"""
import argparse
import os
import shutil
import sys

from dialogo_comune import esegui_tutti, violazioni


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("--campione", type=int)
    a.add_argument("--trovati")
    a.add_argument("programma")
    a.add_argument("cartella")
    a.add_argument("involucro", nargs=argparse.REMAINDER)
    opzioni = a.parse_args()
    cartella = opzioni.cartella
    file = sorted(os.path.join(cartella, f) for f in os.listdir(cartella)
                  if os.path.isfile(os.path.join(cartella, f)))
    if opzioni.campione and len(file) > opzioni.campione:
        passo = len(file) / opzioni.campione
        file = [file[int(k * passo)] for k in range(opzioni.campione)]
    if not file:
        sys.exit(f"{cartella}: no input to replay")

    ingressi = []
    for percorso in file:
        with open(percorso, "rb") as f:
            ingressi.append(f.read())
    esiti = esegui_tutti(opzioni.involucro + [opzioni.programma], ingressi, timeout=60)
    errori = []
    for percorso, r in zip(file, esiti):
        problemi = violazioni(r)
        if problemi:
            errori.append(f"{percorso}: " + "; ".join(problemi))
            if opzioni.trovati:
                os.makedirs(opzioni.trovati, exist_ok=True)
                shutil.copy(percorso, opzioni.trovati)
    if errori:
        sys.exit("\n".join(errori))
    print(f"{len(file)} inputs replayed, each keeping to the dialogue")


if __name__ == "__main__":
    main()
