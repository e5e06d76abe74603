"""The program driven through pipes, each prompt answered only after it has
appeared on the program's standard output.

A prompt left in the program's output buffer while it waits for input never
arrives, and the test fails on a timeout instead of hanging."""
import os
import select
import subprocess
import time

import pytest

from dialogo_comune import CODICE, ESEMPIO, ESEMPIO_OUT, ETA, NOME, NON_VALIDO, RICERCA, SALARIO

ATTESA = 20.0  # seconds to wait for a prompt

# The worked example: what the program writes before each read, and the
# line of the input that then answers it.
RICHIESTE = [CODICE, NOME, ETA, SALARIO, CODICE, NON_VALIDO + CODICE, NOME, ETA, SALARIO,
             CODICE, NOME, ETA, SALARIO, RICERCA]
RISPOSTE = ESEMPIO.splitlines(keepends=True)
assert len(RISPOSTE) == len(RICHIESTE) and ESEMPIO_OUT.startswith(b"".join(RICHIESTE))
DIALOGO = list(zip(RICHIESTE, RISPOSTE))
# What follows the last answer: the record found.
FINE = ESEMPIO_OUT[len(b"".join(RICHIESTE)):]


def leggi_esattamente(fd, atteso):
    """Reads len(atteso) bytes from fd within ATTESA seconds; they must be atteso."""
    letto = b""
    scadenza = time.monotonic() + ATTESA
    while len(letto) < len(atteso):
        resta = scadenza - time.monotonic()
        pronti, _, _ = select.select([fd], [], [], max(resta, 0))
        if not pronti:
            pytest.fail(f"waited {ATTESA:.0f} s for {atteso!r}, got only {letto!r}: "
                        "the program is waiting for input without having flushed its prompt")
        blocco = os.read(fd, len(atteso) - len(letto))
        if not blocco:
            pytest.fail(f"output ended before {atteso!r}; got {letto!r}")
        letto += blocco
    assert letto == atteso


def test_ogni_prompt_arriva_prima_della_sua_lettura(comando):
    with subprocess.Popen(comando, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE) as p:
        try:
            fd = p.stdout.fileno()
            for richiesta, risposta in DIALOGO:
                leggi_esattamente(fd, richiesta)
                p.stdin.write(risposta)
                p.stdin.flush()
            p.stdin.close()
            leggi_esattamente(fd, FINE)
            assert (p.stdout.read(), p.stderr.read(), p.wait(timeout=ATTESA)) == (b"", b"", 0), \
                "after the record: the rest of the output, the error output, the exit status"
        finally:
            p.kill()
