#!/usr/bin/env python3
"""Measures the time and the peak resident memory of one run of the program
with a 10 MB name, stored and then searched, against a run of the worked
example as the program's base size.

usage: nome_grande.py [PROGRAM] [RUNS]     (default build/schedario, 5 runs)

Needs GNU time (Debian package time) at /usr/bin/time."""
import statistics
import subprocess
import sys
import tempfile

NOME = b"N" * 10_000_000
GRANDE = (b"1\n" + NOME + b"\n30\n100\n2\nBianchi\n35\n870\n3\nVerdi\n28\n600\n4\nNeri\n25\n400\n"
          + NOME + b"\n")
ESEMPIO = b"7\nRossi\n41\n950\n0\n12\nBianchi\n35\n870\n15\nRossi\n50\n990\nRossi\n"


def misura(programma, ingresso):
    """Seconds and peak resident kilobytes of one run reading ingresso.

    GNU time measures the run: the resident peak of a process forked straight
    from this script would also count this script's own memory."""
    with tempfile.NamedTemporaryFile() as f, tempfile.NamedTemporaryFile("r") as rapporto:
        f.write(ingresso)
        f.flush()
        f.seek(0)
        subprocess.run(["/usr/bin/time", "-o", rapporto.name, "-f", "%e %M", programma],
                       stdin=f, stdout=subprocess.DEVNULL, check=True)
        secondi, kb = rapporto.read().split()
    return float(secondi), int(kb)


def main():
    programma = sys.argv[1] if len(sys.argv) > 1 else "build/schedario"
    giri = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    base = [misura(programma, ESEMPIO) for _ in range(giri)]
    grande = [misura(programma, GRANDE) for _ in range(giri)]
    base_kb = max(kb for _, kb in base)
    picco_kb = max(kb for _, kb in grande)
    ingresso_kb = len(GRANDE) / 1024
    print(f"input: {len(GRANDE):,} bytes (a 10 MB name, stored and then searched)")
    print(f"time:  median {statistics.median(t for t, _ in grande):.3f} s over {giri} runs "
          f"(worked example: {statistics.median(t for t, _ in base):.2f} s)")
    print(f"peak resident memory: {picco_kb / 1024:.1f} MiB; base size {base_kb / 1024:.1f} MiB")
    print(f"above the base: {(picco_kb - base_kb) / ingresso_kb:.2f} times the input "
          f"(budget: below 10 times)")


if __name__ == "__main__":
    main()
