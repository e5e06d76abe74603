#!/usr/bin/env python3
"""Checks two tables against what they describe:
- the table of CI legs in docs/sviluppo.md is what `bash .ci/run --list`
  says, row for row;
- the README's Platforms table names every CMake configure preset, and
  every leg or preset that it names in backticks exists.

usage: tabelle.py [--scrivi]

With --scrivi, the table of legs is written into docs/sviluppo.md from the
legs."""
import difflib
import os
import re
import subprocess
import sys

RADICE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
README = os.path.join(RADICE, "README.md")
SVILUPPO = os.path.join(RADICE, "docs", "sviluppo.md")
INTESTAZIONE_LEGS = "| leg | what it does |"


def comando(*argomenti):
    return subprocess.run(argomenti, cwd=RADICE, check=True, capture_output=True, text=True).stdout


def legs():
    """Each leg's name and what it does, as .ci/run lists them."""
    return [tuple(riga.split(None, 1)) for riga in comando("bash", ".ci/run", "--list").splitlines()]


def presets():
    return re.findall(r'^\s*"([^"]+)"', comando("cmake", "--list-presets"), re.M)


def tabella(righe, intestazione):
    """The first and the last line of the table under intestazione."""
    inizio = righe.index(intestazione)
    fine = inizio
    while fine + 1 < len(righe) and righe[fine + 1].startswith("|"):
        fine += 1
    return inizio, fine


def tabella_delle_legs(elenco):
    return [INTESTAZIONE_LEGS, "|---|---|"] + [f"| `{nome}` | {cosa} |" for nome, cosa in elenco]


def main():
    with open(SVILUPPO) as f:
        righe = f.read().split("\n")
    elenco = legs()
    inizio, fine = tabella(righe, INTESTAZIONE_LEGS)
    attesa = tabella_delle_legs(elenco)
    if "--scrivi" in sys.argv[1:]:
        righe[inizio:fine + 1] = attesa
        with open(SVILUPPO, "w") as f:
            f.write("\n".join(righe))
        print(f"docs/sviluppo.md: the table of legs written, {len(elenco)} legs")
        return
    errori = []
    if righe[inizio:fine + 1] != attesa:
        errori.append("the table of legs in docs/sviluppo.md is not what .ci/run --list says "
                      "(python3 docs/tabelle.py --scrivi writes it):\n"
                      + "\n".join(difflib.unified_diff(righe[inizio:fine + 1], attesa, "docs/sviluppo.md",
                                                       ".ci/run --list", lineterm="")))

    with open(README) as f:
        righe = f.read().split("\n")

    sezione = righe.index("## Platforms")
    inizio = next(k for k in range(sezione, len(righe)) if righe[k].startswith("|"))
    inizio, fine = tabella(righe, righe[inizio])
    piattaforme = righe[inizio + 2:fine + 1]
    nominati = set(re.findall(r"`([^`]+)`", "\n".join(piattaforme)))
    noti = {nome for nome, _ in elenco} | set(presets())
    for p in presets():
        if p not in nominati:
            errori.append(f"the README's Platforms table does not name the preset `{p}`")
    for riga in piattaforme:
        for nome in re.findall(r"`([^`]+)`", riga.split("|")[3]):
            if nome not in noti:
                errori.append(f"the README's Platforms table names `{nome}`, which is no leg and no preset")
    if errori:
        sys.exit("\n".join(errori))
    print(f"docs/sviluppo.md: the table of legs is .ci/run's {len(elenco)} legs; "
          f"README.md: the Platforms table names all {len(presets())} presets")


if __name__ == "__main__":
    main()
