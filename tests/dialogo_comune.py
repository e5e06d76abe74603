"""What every run of the program must satisfy, whatever its input, and the
pieces of its dialogue from which expected outputs are written."""
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

# The source tree, and the dialogue cases in it.
RADICE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DIALOGHI = os.path.join(RADICE, "tests", "dialoghi")


def eseguibile(variabile, *predefinito):
    """A program that the tests run: the one that the environment's
    variabile names, or else predefinito's path in the source tree, where
    the README's commands build it. A test that needs it fails without it."""
    import pytest
    percorso = os.environ.get(variabile) or os.path.join(RADICE, *predefinito)
    if not os.access(percorso, os.X_OK):
        pytest.fail(f"no {percorso}: build it, or name it in {variabile}", pytrace=False)
    return percorso


def _leggi(nome):
    with open(os.path.join(DIALOGHI, nome), "rb") as f:
        return f.read()


# The worked example of the README, as its dialogue case holds it.
ESEMPIO = _leggi("esempio.in")
ESEMPIO_OUT = _leggi("esempio.out")

# A name of 10 MB, and an input that stores it as the first of four records
# and then searches for cercato.
NOME_GRANDE = b"N" * 10_000_000


def con_nome_grande(cercato):
    return (b"1\n" + NOME_GRANDE + b"\n30\n100\n2\nBianchi\n35\n870\n3\nVerdi\n28\n600\n4\nNeri\n25\n400\n"
            + cercato + b"\n")


# The prompts of one record, and what a code of 0 gets instead.
CODICE, NOME, ETA, SALARIO = b"\ncodice? ", b"nome? ", b"eta? ", b"salario? "
NON_VALIDO = b"codice non valido"
RECORD_PROMPTS = CODICE + NOME + ETA + SALARIO
RIFIUTO = CODICE + NON_VALIDO
RICERCA = b"\nNome del dipendente da cercare:\n"
NON_TROVATO = b"Non trovato!!!\n"


def scheda(codice, nome, eta, salario):
    """The output after a hit: the heading, then the record in four lines."""
    return (b"Scheda del dipendente cercato:\n\ncodice: %d\nnome: " % codice + nome
            + b"\neta: %d\nsalario: %d\n" % (eta, salario))


def esegui(comando, ingresso, timeout=600):
    return subprocess.run(comando, input=ingresso, capture_output=True, timeout=timeout)


_FINE_TROVATO = re.compile(
    rb"Scheda del dipendente cercato:\n\ncodice: \d+\nnome: [^\n]*\neta: -?\d+\nsalario: -?\d+\n", re.S)


def violazioni(r):
    """The ways in which a finished run breaks the dialogue's rules."""
    v = []
    if r.returncode != 0:
        v.append(f"exit status {r.returncode}")
    if r.stderr:
        v.append("standard error: " + r.stderr[:2000].decode(errors="replace"))
    out = r.stdout
    i = out.find(RICERCA)
    if i < 0:
        v.append("no search prompt")
        return v
    prompts = out[:i].count(b"\ncodice? ")
    if prompts != 4:
        v.append(f"{prompts} code prompts before the search, not 4")
    fine = out[i + len(RICERCA):]
    if fine != NON_TROVATO and not _FINE_TROVATO.fullmatch(fine):
        v.append(f"unexpected ending {fine[:200]!r}")
    return v


def differenza(atteso, effettivo):
    """Describes where two outputs part, with a little context around it."""
    i = next((k for k, (a, b) in enumerate(zip(atteso, effettivo)) if a != b),
             min(len(atteso), len(effettivo)))
    da = max(0, i - 80)
    return (f"standard output differs at byte {i} "
            f"(expected {len(atteso)} bytes, got {len(effettivo)})\n"
            f"expected: {atteso[da:i + 80]!r}\n"
            f"actual:   {effettivo[da:i + 80]!r}")


def esegui_tutti(comando, ingressi, timeout=600):
    """The runs of comando on each input, several at a time, in order."""
    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        return list(pool.map(lambda ingresso: esegui(comando, ingresso, timeout), ingressi))


def problemi(r, atteso):
    """The ways in which a finished run breaks the dialogue's rules, and
    where its output parts from atteso: none for a run as expected."""
    v = violazioni(r)
    if r.stdout != atteso:
        v.append(differenza(atteso, r.stdout))
    return v


def verifica(comando, casi):
    """Runs every (description, input, expected output) case, several at a
    time, and exits with a report of each case whose run breaks the
    dialogue's rules or whose output differs from the expected one."""
    esiti = esegui_tutti(comando, [ingresso for _, ingresso, _ in casi])
    errori = []
    for (descrizione, _, atteso), r in zip(casi, esiti):
        p = problemi(r, atteso)
        if p:
            errori.append(f"{descrizione}: " + "; ".join(p))
    if errori:
        sys.exit("\n".join(errori))
    print(f"{len(casi)} case{'' if len(casi) == 1 else 's'} checked")
