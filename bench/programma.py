#!/usr/bin/env python3
"""Whole-program figures: the time and peak memory of the program against
cat of the same bytes, each writing into a pipe that this script reads.

- the worked example, against cat of the example's output;
- a 10 MB name, stored and then searched (20 MB of input), against cat of
  that input.

Every command runs in turn, RUNS times over (interleaved, so that a change
in the machine's load falls on all of them alike), and the medians are
printed with their ratios to cat. With several programs, say two builds to
compare, each is measured in the same interleaved run. Peak resident
memory comes from GNU time (Debian package time): the peak of a process
forked straight from this script would count this script's memory too.

usage: programma.py [--runs RUNS] PROGRAM [PROGRAM...]     (default 15 runs)"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(QUI, "..", "tests"))
from dialogo_comune import ESEMPIO, ESEMPIO_OUT, NOME_GRANDE, con_nome_grande  # noqa: E402

GRANDE = con_nome_grande(NOME_GRANDE)


def misura(comando, ingresso):
    """Seconds and peak resident kilobytes of one run of comando, whose
    standard input is the file ingresso and whose output this script reads
    through a pipe."""
    with open(ingresso, "rb") as f, tempfile.NamedTemporaryFile("r") as rapporto:
        inizio = time.perf_counter()
        p = subprocess.Popen(["/usr/bin/time", "-o", rapporto.name, "-f", "%M"] + comando,
                             stdin=f, stdout=subprocess.PIPE)
        letti = 0
        while True:
            blocco = p.stdout.read(1 << 16)
            if not blocco:
                break
            letti += len(blocco)
        stato = p.wait()
        secondi = time.perf_counter() - inizio
        if stato != 0:
            sys.exit(f"{comando} exited with status {stato}")
        return secondi, int(rapporto.read().split()[-1]), letti


def main():
    argomenti = sys.argv[1:]
    giri = 15
    if argomenti[:1] == ["--runs"] and len(argomenti) > 1:
        giri = int(argomenti[1])
        argomenti = argomenti[2:]
    if not argomenti:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory() as cartella:
        file = {}
        for nome, dati in (("esempio.in", ESEMPIO), ("esempio.out", ESEMPIO_OUT), ("grande.in", GRANDE)):
            file[nome] = os.path.join(cartella, nome)
            with open(file[nome], "wb") as f:
                f.write(dati)
        # name: (command, its standard input, the bytes it reads, its peer)
        prove = {}
        for programma in argomenti:
            prove[f"worked example, {programma}"] = ([programma], file["esempio.in"], len(ESEMPIO),
                                                     "cat of its output")
            prove[f"10 MB name, {programma}"] = ([programma], file["grande.in"], len(GRANDE), "cat of its input")
        prove["cat of its output"] = (["cat", file["esempio.out"]], file["esempio.in"], len(ESEMPIO_OUT), None)
        prove["cat of its input"] = (["cat"], file["grande.in"], len(GRANDE), None)
        esiti = {nome: [] for nome in prove}
        for giro in range(1, giri + 1):
            for nome, (comando, ingresso, _, _) in prove.items():
                esiti[nome].append(misura(comando, ingresso))
            # A line a round, so that a long run shows that it goes on.
            print(f"   round {giro} of {giri} done", file=sys.stderr)

    tempo = {nome: statistics.median(t for t, _, _ in e) for nome, e in esiti.items()}
    picco = {nome: max(kb for _, kb, _ in e) for nome, e in esiti.items()}
    print("### The whole program against cat\n")
    print(f"Medians of {giri} interleaved runs, the output read through a pipe.\n")
    print("| run | bytes read | bytes written | time, ms | against cat | peak memory, MiB |")
    print("|---|---:|---:|---:|---:|---:|")
    for nome, (_, _, letti, pari) in prove.items():
        rapporto = f"{tempo[nome] / tempo[pari]:.1f}x" if pari else ""
        print(f"| {nome} | {letti:,} | {esiti[nome][0][2]:,} | {tempo[nome] * 1000:.1f} | {rapporto} "
              f"| {picco[nome] / 1024:.1f} |")
    print()
    for programma in argomenti:
        sopra = picco[f"10 MB name, {programma}"] - picco[f"worked example, {programma}"]
        print(f"{programma}: peak memory of the 10 MB run above the worked example's, "
              f"{sopra / (len(GRANDE) / 1024):.2f} times its input.")


if __name__ == "__main__":
    main()
