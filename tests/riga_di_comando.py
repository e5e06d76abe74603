#!/usr/bin/env python3
"""The command line and the exit status: --help and --version, refused
arguments, and a standard output that cannot be written.

usage: riga_di_comando.py PROGRAM VERSION [WRAPPER...]"""
import os
import signal
import subprocess
import sys

from dialogo_comune import ESEMPIO, ESEMPIO_OUT, esegui

ERRORE_DI_SCRITTURA = b"schedario: impossibile scrivere sullo standard output\n"

# Arguments that are refused, and the one that the message names.
RIFIUTATI = [
    (["-x"], b"-x"),
    (["--aiuto"], b"--aiuto"),
    ([""], b""),
    (["-"], b"-"),
    (["--help", "x"], b"x"),
    (["--version", "--help"], b"--help"),
    (["x", "--help"], b"x"),
]


def controlla(errori, descrizione, r, stato, uscita=None, errore=b""):
    """Adds to errori what the run r did otherwise than expected."""
    if r.returncode != stato:
        errori.append(f"{descrizione}: exit status {r.returncode}, not {stato}")
    if uscita is not None and r.stdout != uscita:
        errori.append(f"{descrizione}: standard output {r.stdout[:300]!r}")
    if r.stderr != errore:
        errori.append(f"{descrizione}: standard error {r.stderr[:300]!r}, not {errore!r}")


def su(destinazione, comando, ingresso):
    """A run whose standard output is the file destinazione."""
    with open(destinazione, "wb") as f:
        return subprocess.run(comando, input=ingresso, stdout=f, stderr=subprocess.PIPE, timeout=600)


def a_uscita_chiusa(comando, ingresso):
    """A run with its standard output descriptor closed."""
    return esegui(["sh", "-c", 'exec "$@" >&-', "sh"] + comando, ingresso)


def a_pipe_chiusa(comando, ingresso):
    """A run writing into a pipe whose reading end is already closed."""
    lettura, scrittura = os.pipe()
    os.close(lettura)
    try:
        return subprocess.run(comando, input=ingresso, stdout=scrittura, stderr=subprocess.PIPE, timeout=600)
    finally:
        os.close(scrittura)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    programma, versione = sys.argv[1], sys.argv[2].encode()
    comando = sys.argv[3:] + [programma]
    errori = []

    r = esegui(comando + ["--help"], ESEMPIO)
    controlla(errori, "--help", r, 0)
    if not r.stdout.startswith(b"Uso: schedario [--help | --version]\n") or b"codice?" in r.stdout:
        errori.append(f"--help: {r.stdout[:300]!r} is not the usage")
    controlla(errori, "--version", esegui(comando + ["--version"], ESEMPIO), 0, b"schedario " + versione + b"\n")
    for argomenti, nominato in RIFIUTATI:
        controlla(errori, f"arguments {argomenti}", esegui(comando + argomenti, ESEMPIO), 2, b"",
                  b"schedario: argomento non riconosciuto: '" + nominato + b"' (schedario --help ne mostra l'uso)\n")

    controlla(errori, "the dialogue into /dev/full", su("/dev/full", comando, ESEMPIO), 1,
              errore=ERRORE_DI_SCRITTURA)
    controlla(errori, "--help into /dev/full", su("/dev/full", comando + ["--help"], b""), 1,
              errore=ERRORE_DI_SCRITTURA)
    controlla(errori, "the dialogue with standard output closed", a_uscita_chiusa(comando, ESEMPIO), 1,
              errore=ERRORE_DI_SCRITTURA)
    controlla(errori, "the dialogue into /dev/null", su("/dev/null", comando, ESEMPIO), 0)
    controlla(errori, "the dialogue into a pipe", esegui(comando, ESEMPIO), 0, ESEMPIO_OUT)
    r = a_pipe_chiusa(comando, ESEMPIO)
    if r.returncode != -signal.SIGPIPE:
        errori.append(f"a pipe closed by its reader: exit status {r.returncode}, not death by SIGPIPE")

    if errori:
        sys.exit("\n".join(errori))
    print(f"{len(RIFIUTATI) + 8} runs checked")


if __name__ == "__main__":
    main()
