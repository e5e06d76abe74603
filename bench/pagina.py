#!/usr/bin/env python3
"""The web page's speed, in each browser engine here, as figures, never as
checks: the time from asking for the page to its first prompt; each step
of the worked example drawn and laid out; a 10 MB name loaded from a file;
and the laboratory's goals (traguardi.js): 1,000 names into 1,000 cells
and the three keys side by side redrawn after an insertion, each timed
from the click to the next frame; a step in a chain of about 1,000 and a
step of a long walk by linear probing, each by its own work and layout;
and the cost of a search measured for the laboratory's figure.

usage: python3 bench/pagina.py PAGE_DIR [ENGINE...]   (from the project's root)

The engines are chromium, webkit (under xvfb-run) and firefox, those that
the page's tests find here (tests/web/cromo.py); all of them by default.
Each figure is the median of its runs, with the worst beside it."""
import os
import statistics
import sys
import tempfile
import time

RADICE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, RADICE)

from tests.dialogo_comune import ESEMPIO, NOME_GRANDE, con_nome_grande  # noqa: E402
from tests.web.aiuti import base64url  # noqa: E402
from tests.web.cromo import Pagina, indirizzo, motori  # noqa: E402

TRAGUARDI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "traguardi.js")


def ms(valori):
    return f"median {statistics.median(valori):.1f} ms, worst {max(valori):.1f} ms"


def misura(nome, d, cartella):
    prompt = []
    for _ in range(5):
        inizio = time.monotonic()
        Pagina(d, indirizzo(cartella, "lingua=it"), 1200)
        prompt.append(1000 * (time.monotonic() - inizio))
    print(f"{nome}: the first prompt, from asking for the page: {ms(prompt)}")

    p = Pagina(d, indirizzo(cartella, f"in={base64url(ESEMPIO)}&lingua=it"), 1200)
    passi = p.js("document.getElementById('primo').click(); const t = [];"
                 "const n = window.schedario.passo().totale;"
                 "for (let i = 1; i < n; i++) { const a = performance.now();"
                 "  document.getElementById('avanti').click(); document.body.offsetHeight;"
                 "  t.push(performance.now() - a); } return t;")
    print(f"{nome}: each step of the worked example drawn and laid out at 1200 px: {ms(passi)}")

    # A file is given to the page through its input box, which only
    # Chromium's driver fills.
    if nome == "chromium":
        with tempfile.NamedTemporaryFile(suffix=".in") as f:
            f.write(con_nome_grande(NOME_GRANDE))
            f.flush()
            inizio = time.monotonic()
            p.carica(f.name)
            print(f"{nome}: a 10 MB name loaded from a file, to its output: {time.monotonic() - inizio:.1f} s")

    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    with open(TRAGUARDI) as f:
        d.set_script_timeout(120)
        t = d.execute_async_script("const fatto = arguments[arguments.length - 1]; (" + f.read() + ").then(fatto);")
    print(f"{nome}: 1,000 names into 1,000 cells, to the next frame: {ms(t['riempi'])} (goal: 100 ms)")
    print(f"{nome}: a step in a chain of {t['nomi']} names, drawn and laid out: {ms(t['passi'])} (goal: 16 ms, 50 at worst)")
    print(f"{nome}: the three keys side by side redrawn after an insertion, to the next frame: {ms(t['confronto'])} (goal: 100 ms)")
    print(f"{nome}: a step of a walk of {t['nSonde']} steps by linear probing, drawn and laid out: {ms(t['sonde'])} (goal: 16 ms)")

    # The cost of a search, measured by a module of its own, as the page
    # measures it once after its first prompt.
    costo = d.execute_async_script("const fatto = arguments[arguments.length - 1];"
                                   "creaSchedario().then((m) => { const t = [];"
                                   "  for (let k = 0; k < 5; k++) { const a = performance.now(); m.costo(); t.push(performance.now() - a); }"
                                   "  fatto(t); });")
    print(f"{nome}: the cost of a search measured on the tables, for the laboratory's figure: {ms(costo)} (goal: 200 ms)")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    cartella = sys.argv[1]
    scelti = set(sys.argv[2:])
    for nome, crea in motori():
        nome = nome.lower()
        if scelti and nome not in scelti:
            continue
        d = crea()
        try:
            misura(nome, d, cartella)
        finally:
            d.quit()


if __name__ == "__main__":
    main()
