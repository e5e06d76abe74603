#!/usr/bin/env python3
"""Turns one run of bench_idiomi's JSON output into the tables of
docs/benchmarks.md and docs/contenitori.md (printed as Markdown): the cost
of ins and cerca against the load factor, how weak hashes spread keys over
powers of two and primes, and the word counters.

usage: rapporto_idiomi.py RUN.json

The run is expected with repetitions; medians are used where present."""
import json
import re
import sys


def scelte(run):
    """The medians of the run, or its only runs when it has no repetitions."""
    for b in run["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        yield b["name"].removesuffix("_median"), b


def tabella_celle(run):
    t = {}
    for nome, b in scelte(run):
        m = re.fullmatch(r"BM_Celle_(ins|cerca)/N:(\d+)/carico4:(\d+)", nome)
        if m:
            t[(m.group(1), int(m.group(2)), int(m.group(3)))] = (1e9 / b["items_per_second"], b["celle"])
    righe = ["| keys N | load factor N/p | cells p | ins, ns a key | cerca, ns a key |", "|---:|---:|---:|---:|---:|"]
    for n in sorted({k[1] for k in t}):
        for c in sorted({k[2] for k in t if k[1] == n}, reverse=True):
            ins, p = t[("ins", n, c)]
            cerca, _ = t[("cerca", n, c)]
            carico = f"{c / 4:g}" if c >= 4 else f"1/{4 // c}"
            righe.append(f"| {n:,} | {carico} | {int(p):,} | {ins:.0f} | {cerca:.0f} |")
    return "\n".join(righe)


def tabella_spargimento(run):
    famiglie = {"0": "10,000 names", "1": "8 keys of one letter 64 times"}
    hash_ = {"HashString2hash": "string2hash", "Hash31": "h*31+c", "HashStd": "std::hash"}
    righe = ["| keys | hash | cells p | cells used | longest chain | cerca, ns a key |", "|---|---|---:|---:|---:|---:|"]
    for nome, b in scelte(run):
        m = re.fullmatch(r"BM_Spargimento<(\w+)>/chiavi:(\d)/celle:(\d+)", nome)
        if m:
            righe.append(f"| {famiglie[m.group(2)]} | {hash_[m.group(1)]} | {int(m.group(3)):,} "
                         f"| {int(b['usate']):,} | {int(b['catena'])} | {1e9 / b['items_per_second']:.0f} |")
    return "\n".join(righe)


def tabella_contatori(run):
    nomi = {"BM_Conta_tabella_indice": "TabellaHash, word to an index into a vector of counts",
            "BM_Conta_tabella_canc_ins": "TabellaHash, count in the value: cerca, canc, then ins",
            "BM_Conta_mappa": "std::unordered_map<std::string, long long>, m[word]++"}
    t = {nome: b for nome, b in scelte(run) if nome in nomi}
    mappa = t["BM_Conta_mappa"]["cpu_time"]
    righe = ["| word counter | ms for the text | ns a word | against the map |", "|---|---:|---:|---:|"]
    for nome, descrizione in nomi.items():
        b = t[nome]
        assert b["time_unit"] == "ms", b["time_unit"]
        righe.append(f"| {descrizione} | {b['cpu_time']:.1f} | {1e9 / b['items_per_second']:.1f} "
                     f"| {b['cpu_time'] / mappa:.2f}x |")
    return "\n".join(righe)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        run = json.load(f)
    print("### ins and cerca against the load factor (std::hash)\n")
    print(tabella_celle(run))
    print("\n### Weak hashes over powers of two and primes\n")
    print(tabella_spargimento(run))
    print("\n### The word counters, on the same 500,000 words\n")
    print(tabella_contatori(run))


if __name__ == "__main__":
    main()
