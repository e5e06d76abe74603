#!/usr/bin/env python3
"""Turns runs of bench_aperta's JSON output into its figures, printed as
Markdown: TabellaAperta's time and peak heap against absl::flat_hash_map
and std::unordered_map, each ratio beside its goal; the probes of the walks
under churn; what an Ascolto costs; and the cost of a search against the
load, for each probing and for chaining, which docs/contenitori.md gives as
the rule of the slot count.

usage: rapporto_aperta.py [--unisci ALL.json] RUN.json [RUN.json ...]

Medians are used where a run has repetitions; the runs may hold different
benchmarks, as bench/misura.sh makes them, one group to a run. With
--unisci, the runs' benchmarks are also written into one file, under the
first run's context, as docs/aperta.json keeps them."""
import json
import re
import sys

# (what, the table's benchmark, absl's, std's)
CONFRONTI = [
    ("1,000,000 random 64-bit keys at a load of 0.5 by lineare: inserted, each found, 1,000,000 absent",
     "BM_Milione_aperta<Scansione::lineare>", "BM_Milione_absl", "BM_Milione_std"),
    ("the same by doppia",
     "BM_Milione_aperta<Scansione::doppia>", "BM_Milione_absl", "BM_Milione_std"),
    ("a phone book of 1,000,000 names, in the rule's slots by lineare, keyed by std::hash: inserted, each found, 1,000,000 absent",
     "BM_Rubrica_aperta<Scansione::lineare, HashStd>", "BM_Rubrica_absl", "BM_Rubrica_std"),
    ("the same keyed by absl::Hash, absl's own",
     "BM_Rubrica_aperta<Scansione::lineare, HashAbsl>", "BM_Rubrica_absl", "BM_Rubrica_std"),
    ("100,000 records in 111,109 slots by doppia, 300,000 steps that insert a key and remove the oldest",
     "BM_Ricambio_aperta<Scansione::doppia>", "BM_Ricambio_absl", "BM_Ricambio_std"),
    ("the same by lineare",
     "BM_Ricambio_aperta<Scansione::lineare>", "BM_Ricambio_absl", "BM_Ricambio_std"),
    ("500,000 words counted, each by an update in place, keyed by std::hash",
     "BM_Parole_aperta<HashStd>", "BM_Parole_absl", "BM_Parole_std"),
    ("the same keyed by absl::Hash",
     "BM_Parole_aperta<HashAbsl>", "BM_Parole_absl", "BM_Parole_std"),
]
# The goals: time at most 1.2 times absl's (1.5 the most accepted), never
# above std's, and a peak heap at most absl's.
META_ABSL = 1.2
META_STD = 1.0
META_HEAP = 1.0
RICAMBI = [("doppia", "BM_Ricambio_aperta<Scansione::doppia>"), ("lineare", "BM_Ricambio_aperta<Scansione::lineare>")]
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


def ms(b):
    """A benchmark's time, in milliseconds, whatever unit it reports."""
    return b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[b["time_unit"]]


def segna(r, meta):
    return f"{r:.2f}" if r <= meta else f"{r:.2f} (missed)"


def confronti(m):
    righe = [f"| work | TabellaAperta, ms | absl, ms | std, ms | against absl (goal {META_ABSL}) | against std (goal {META_STD}) "
             f"| peak heap, bytes a record: TabellaAperta, absl | heap against absl (goal {META_HEAP}) |",
             "|---|---:|---:|---:|---:|---:|---:|---:|"]
    for cosa, a, absl, std in CONFRONTI:
        if a in m and absl in m and std in m:
            ta, tb, tc = ms(m[a]), ms(m[absl]), ms(m[std])
            pa, pb = m[a]["picco"], m[absl]["picco"]
            righe.append(f"| {cosa} | {ta:.1f} | {tb:.1f} | {tc:.1f} | {segna(ta / tb, META_ABSL)} | {segna(ta / tc, META_STD)} "
                         f"| {pa:.1f}, {pb:.1f} | {segna(pa / pb, META_HEAP)} |")
    return "\n".join(righe)


def ricambi(m):
    righe = ["| method | probes an operation, last 30,000 steps | an insertion (a miss) | a miss, the same records with no lapide |",
             "|---|---:|---:|---:|"]
    for nome, b in RICAMBI:
        if b in m:
            righe.append(f"| {nome} | {m[b]['sonde']:.2f} | {m[b]['inserimento']:.2f} | {m[b]['senzaLapidi']:.2f} |")
    return "\n".join(righe)


def ascolto(m):
    a, b = "BM_Rubrica_ascoltata", "BM_Rubrica_aperta<Scansione::lineare, HashStd>"
    if a not in m or b not in m:
        return ""
    return (f"The phone book heard by an Ascolto that counts its probes, walked probe by probe: "
            f"{ms(m[a]):.1f} ms, {ms(m[a]) / ms(m[b]):.2f} times the table that nobody hears ({ms(m[b]):.1f} ms).")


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


def unisci(percorso, percorsi):
    """The runs' benchmarks, into one file under the first run's context."""
    tutte = []
    contesto = None
    for p in percorsi:
        with open(p) as f:
            run = json.load(f)
        contesto = contesto or run["context"]
        tutte += run["benchmarks"]
    with open(percorso, "w") as f:
        json.dump({"context": contesto, "benchmarks": tutte}, f, indent=2)


def main():
    argomenti = sys.argv[1:]
    if argomenti[:1] == ["--unisci"] and len(argomenti) > 2:
        unisci(argomenti[1], argomenti[2:])
        argomenti = argomenti[2:]
    if not argomenti:
        sys.exit(__doc__)
    m = misure(argomenti)
    print("## TabellaAperta against absl::flat_hash_map and std::unordered_map\n")
    print(confronti(m))
    print("\n## The walks under churn\n")
    print(ricambi(m))
    print("\n## An Ascolto\n")
    print(ascolto(m))
    print("\n## A search against the load\n")
    print(carichi(m))


if __name__ == "__main__":
    main()
