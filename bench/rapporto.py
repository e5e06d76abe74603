#!/usr/bin/env python3
"""Turns one run of bench_schedario's JSON output into the tables of
docs/benchmarks.md (printed as Markdown) and a plot of search time
against N (a PNG, drawn by gnuplot).

usage: rapporto.py RUN.json PLOT.png

The run is expected with repetitions; medians are used where present."""
import json
import re
import subprocess
import sys
from collections import defaultdict

TABELLA = "TabellaHash"
PARI = {"HashString2hash": "map, string2hash", "std::hash<std::string>": "map, std::hash"}


def misure(run):
    """{(benchmark, N): cpu nanoseconds per operation}, from medians if any."""
    scelte = {}
    for b in run["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        m = re.fullmatch(r"(\w+(?:<.*>)?)/(\d+)(?:_median)?", b["name"])
        if not m:
            continue
        assert b["time_unit"] == "ns", b["time_unit"]
        n = int(m.group(2))
        scelte[(m.group(1), n)] = b["cpu_time"] / n
    return scelte


def nome_contenitore(benchmark):
    m = re.search(r"<(.*)>", benchmark)
    return PARI[m.group(1)] if m else TABELLA


def tabella_hash(t):
    righe = ["| operation | N | TabellaHash ns/op | map, std::hash ns/op | ratio to map, std::hash "
             "| map, string2hash ns/op | ratio to map, string2hash |",
             "|---|---:|---:|---:|---:|---:|---:|"]
    for op, nome in (("ins", "ins (fresh container)"), ("cerca_presente", "cerca, present name"),
                     ("cerca_assente", "cerca, absent name")):
        for n in sorted({n for (b, n) in t if b == f"BM_Tabella_{op}"}):
            tab = t[(f"BM_Tabella_{op}", n)]
            m1 = t[(f"BM_Mappa_{op}<std::hash<std::string>>", n)]
            m2 = t[(f"BM_Mappa_{op}<HashString2hash>", n)]
            righe.append(f"| {nome} | {n:,} | {tab:.1f} | {m1:.1f} | {tab / m1:.2f} | {m2:.1f} | {tab / m2:.2f} |")
    return "\n".join(righe)


def tabella_pezzi(run):
    righe = ["| piece | ns |", "|---|---:|"]
    nomi = {"BM_string2hash": "string2hash of a 10-letter name",
            "BM_Tabella_vuota": "an empty TabellaHash of 100 cells, built and destroyed",
            "BM_Mappa_vuota": "an empty std::hash map of 100 buckets, built and destroyed"}
    for b in run["benchmarks"]:
        base = b["name"].removesuffix("_median")
        if base in nomi and (b.get("run_type") != "aggregate" or b.get("aggregate_name") == "median"):
            righe.append(f"| {nomi[base]} | {b['cpu_time']:.1f} |")
    return "\n".join(righe)


def tabella_liste(t, run):
    righe = ["| operation | N | Lista ns/op | std::forward_list ns/op | ratio |", "|---|---:|---:|---:|---:|"]
    for op, nome in (("addInCoda", "addInCoda / insert_after the tail"), ("percorri", "walk"),
                     ("distruggi", "destruction")):
        for n in sorted({n for (b, n) in t if b == f"BM_Lista_{op}"}):
            a, b = t[(f"BM_Lista_{op}", n)], t[(f"BM_ForwardList_{op}", n)]
            righe.append(f"| {nome} | {n:,} | {a:.2f} | {b:.2f} | {a / b:.2f} |")
    fit = ["", "| benchmark | fitted growth | coefficient (ns per element) | RMS of the fit |", "|---|---|---:|---:|"]
    bigo = {b["name"]: b for b in run["benchmarks"] if b["name"].endswith(("_BigO", "_RMS"))}
    for nome, b in sorted(bigo.items()):
        if nome.endswith("_BigO"):
            base = nome[:-len("_BigO")]
            rms = bigo.get(base + "_RMS", {}).get("rms", float("nan"))
            fit.append(f"| {base} | {b['big_o']} | {b['cpu_coefficient']:.2f} | {rms * 100:.0f}% |")
    return "\n".join(righe + fit)


def grafico(t, png):
    serie = defaultdict(list)
    for (b, n), ns in sorted(t.items(), key=lambda x: x[0][1]):
        m = re.fullmatch(r"BM_(Tabella|Mappa)_cerca_(presente|assente)(<.*>)?", b)
        if m:
            chi = nome_contenitore(b)
            serie[f"{chi}, {'present' if m.group(2) == 'presente' else 'absent'} name"].append((n, ns))
    comandi = [
        "set terminal pngcairo size 900,560 font 'sans,11'",
        f"set output '{png}'",
        "set title 'cerca: time per search against the number of stored records (100 cells)'",
        "set xlabel 'N, records stored'", "set ylabel 'ns per search'",
        "set logscale xy", "set grid", "set key top left", "set xrange [3:14000]",
    ]
    nomi = sorted(serie)
    stili = {TABELLA: 1, PARI["std::hash<std::string>"]: 2, PARI["HashString2hash"]: 3}
    piani = []
    for nome in nomi:
        colore = stili[nome.split(",")[0] if nome.startswith(TABELLA) else ", ".join(nome.split(", ")[:2])]
        tratto = 1 if "present" in nome else 2
        piani.append(f"'-' using 1:2 with linespoints lw 2 pt 7 lc {colore} dt {tratto} title '{nome}'")
    comandi.append("plot " + ", ".join(piani))
    for nome in nomi:
        comandi += [f"{n} {ns}" for n, ns in serie[nome]] + ["e"]
    try:
        subprocess.run(["gnuplot"], input="\n".join(comandi) + "\n", text=True, check=True)
    except FileNotFoundError:
        sys.exit("rapporto.py: gnuplot is not installed, so no plot was drawn (Debian package gnuplot-nox)")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        run = json.load(f)
    t = misure(run)
    ctx = run["context"]
    # Debian's libbenchmark is built as debug: that is the library, which
    # times and reports, and not the code measured.
    print(f"Run of {ctx['date']}: {ctx['num_cpus']} CPUs at {ctx['mhz_per_cpu']} MHz; Google Benchmark's "
          f"library built as {ctx['library_build_type']}, the code measured as Release.\n")
    print("### The table against std::unordered_map, nanoseconds per operation\n")
    print(tabella_hash(t))
    print()
    print("### Fixed costs\n")
    print(tabella_pezzi(run))
    print()
    print("### The list against std::forward_list, nanoseconds per element\n")
    print(tabella_liste(t, run))
    grafico(t, sys.argv[2])


if __name__ == "__main__":
    main()
