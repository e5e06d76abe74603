#!/usr/bin/env python3
"""Turns runs of bench_aperta's JSON output into its figures, printed as
Markdown: TabellaAperta's four ratios to the standard library's
containers, each beside its goal, and the cost of a search against the
load, for each probing and for chaining, which docs/contenitori.md gives
as the rule of the slot count.

usage: rapporto_aperta.py RUN.json [RUN.json ...]

Medians are used where a run has repetitions; the runs may hold different
benchmarks, as bench/misura.sh makes them, one pair to a run."""
import json
import re
import sys

# (what, numerator, denominator, the counter compared or None for time, goal)
RAPPORTI = [
    ("1,000,000 keys at a load of 0.5, inserted then each looked up: lineare / unordered_map with reserve",
     "BM_Aperta_milione<Scansione::lineare>", "BM_Mappa_milione", None, 0.8),
    ("the phone book, 100,000 names at a load of 0.5, 1,000,000 lookups, half absent: lineare / unordered_map with reserve",
     "BM_Rubrica_aperta<Scansione::lineare>", "BM_Rubrica_mappa", None, 0.8),
    ("200,000 keys each inserted and removed in 10,007 slots: doppia / unordered_set",
     "BM_VaEVieni_aperta<Scansione::doppia>", "BM_VaEVieni_insieme", None, 2.0),
    ("the heap held at a load of 0.5, a million keys: lineare / unordered_map with reserve",
     "BM_Memoria_aperta/iterations:1", "BM_Memoria_mappa/iterations:1", "byte", 1.2),
]
METODI = [("catene", "BM_Carico_catene"), ("lineare", "BM_Carico_aperta<Scansione::lineare>"),
          ("quadratica", "BM_Carico_aperta<Scansione::quadratica>"), ("doppia", "BM_Carico_aperta<Scansione::doppia>")]


def misure(percorsi):
    """{benchmark name: its record}, the median's where there are repetitions."""
    scelte = {}
    for percorso in percorsi:
        with open(percorso) as f:
            run = json.load(f)
        for b in run["benchmarks"]:
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            if b.get("error_occurred"):
                sys.exit(f"{percorso}: {b['name']}: {b.get('error_message')}")
            scelte[b.get("run_name", b["name"].removesuffix("_median"))] = b
    return scelte


def valore(b, contatore):
    return b[contatore] if contatore else b["real_time"]


def rapporti(m):
    righe = ["| ratio | measured | goal |", "|---|---:|---:|"]
    for cosa, a, b, contatore, meta in RAPPORTI:
        if a in m and b in m:
            r = valore(m[a], contatore) / valore(m[b], contatore)
            righe.append(f"| {cosa} | {r:.2f} | {meta:g} or less{'' if r <= meta else ', missed'} |")
    return "\n".join(righe)


def carichi(m):
    """Per method and load: ns a search and slots or nodes looked at, a
    search that finds and one that does not."""
    righe = ["| method | load α | finds: ns | finds: slots or nodes | misses: ns | misses: slots or nodes |",
             "|---|---:|---:|---:|---:|---:|"]
    for nome, base in METODI:
        for percento in sorted({int(re.search(r"/(\d+)/\d$", n).group(1)) for n in m if n.startswith(base + "/")}):
            trova, manca = m.get(f"{base}/{percento}/1"), m.get(f"{base}/{percento}/0")
            if not trova or not manca:
                continue
            ns = [1e9 / b["items_per_second"] for b in (trova, manca)]
            righe.append(f"| {nome} | {trova['alfa']:.2f} | {ns[0]:.0f} | {trova['sonde']:.2f} | {ns[1]:.0f} | {manca['sonde']:.2f} |")
    return "\n".join(righe)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    m = misure(sys.argv[1:])
    print("## TabellaAperta against the standard library\n")
    print(rapporti(m))
    print("\n## A search against the load\n")
    print(carichi(m))


if __name__ == "__main__":
    main()
