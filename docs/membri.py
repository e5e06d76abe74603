#!/usr/bin/env python3
"""Checks that docs/contenitori.md names every public member of the
container headers: each member declared at class level (four spaces in)
after a public: label must appear in the reference inside backticks; and
that the numbers of TabellaAperta's rule that it gives are the header's.

usage: membri.py"""
import os
import re
import sys

QUI = os.path.dirname(os.path.abspath(__file__))
INCLUDE = os.path.join(QUI, "..", "src", "include")
# The container headers: those that contenitori.h includes by their plain
# names, which it lists once for the build and the install too.
with open(os.path.join(INCLUDE, "contenitori.h")) as f:
    INTESTAZIONI = re.findall(r'^#include "([^"]+)"', f.read(), re.M)
# A member's declaration, after an attribute such as [[nodiscard]].
DICHIARAZIONE = re.compile(r"^    (?! )(?!return\b)(?:\[\[\w+\]\] )?(?:[\w<>:,*& ]*[\s*&])?(~?\w+|operator\W+)\s*\(")


def membri(percorso):
    trovati = []
    pubblico = False
    with open(percorso) as f:
        for riga in f:
            # A class opens private: what comes before its first label is
            # not a member of its interface.
            if re.match(r"^(protected|private):", riga) or re.match(r"^class \w+", riga):
                pubblico = False
            elif re.match(r"^public:", riga):
                pubblico = True
            elif pubblico:
                m = DICHIARAZIONE.match(riga)
                if m:
                    trovati.append(m.group(1).strip())
    return trovati


def main():
    with open(os.path.join(QUI, "contenitori.md")) as f:
        testo = f.read()
    citati = " ".join(re.findall(r"`([^`]*)`", testo))
    mancanti = []
    contati = 0
    for h in INTESTAZIONI:
        for m in membri(os.path.join(INCLUDE, h)):
            contati += 1
            if not re.search(r"(^|[^\w~])" + re.escape(m) + r"\s*\(", citati):
                mancanti.append(f"{h}: {m}")
    if mancanti:
        sys.exit("docs/contenitori.md does not give these members:\n" + "\n".join(mancanti))
    print(f"docs/contenitori.md gives all {contati} public members of the container headers")
    regola(testo)


def regola(testo):
    """The rule's numbers as the reference gives them, each beside its
    member's name, against the header's static members, wherever the
    reference's lines break."""
    with open(os.path.join(INCLUDE, "TabellaAperta.h")) as f:
        n = {k: int(v) for k, v in re.findall(r"static constexpr card (\w+) = (\d+);", f.read())}
    attese = [f"`decimiLineare` ({n['decimiLineare']})", f"`decimiAltre` ({n['decimiAltre']})",
              f"`lapidiSu` / `lapidiDi`, {n['lapidiSu']}/{n['lapidiDi']}",
              f"{n['decimiLineare']} and {n['decimiAltre']} tenths, {n['lapidiSu']} and {n['lapidiDi']}"]
    piano = " ".join(testo.split())
    mancanti = [a for a in attese if a not in piano]
    if mancanti:
        sys.exit("docs/contenitori.md gives the rule's numbers otherwise than TabellaAperta.h:\n" + "\n".join(mancanti))
    print("docs/contenitori.md gives the rule's numbers as TabellaAperta.h has them")


if __name__ == "__main__":
    main()
