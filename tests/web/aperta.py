"""The rules of an open table, as the page's tests hold the page to them:
the one model of the probes, the tombstones and the rebuilds,
tests/support/ModelloAperta.h, worked by the aperta tool
(tests/aperta.cpp), with each name's hash from modelli.py.

SCHEDARIO_APERTA names the tool, or else build/tests/aperta; ctest sets
it. Without the tool, a test that needs it fails: the rules it holds the
page to are not left unchecked."""
import subprocess

from tests.dialogo_comune import eseguibile
from tests.web.modelli import hash_di

def chiedi(richieste):
    """The tool's answer to each request, in order."""
    r = subprocess.run([eseguibile("SCHEDARIO_APERTA", "build", "tests", "aperta")], input="".join(x + "\n" for x in richieste), capture_output=True, text=True)
    assert r.returncode == 0, r.stderr
    return r.stdout.splitlines()


def sonde(metodo, h, m):
    """The slots of probes k = 0 .. m-1 of hash h among m slots, 1-based."""
    return [int(x) for x in chiedi([f"sonde {metodo} {m} {h}"])[0].split()]


def dopo(metodo, chiave, m, operazioni):
    """What each operation, (op, name) with op ins, cerca or canc, gives in
    an empty table of m slots by metodo, each name hashed under chiave:
    for ins the slot that took the name, "rifiutato" or "senzaPosto"; for
    cerca and canc the slot where the name was, or 0. Then how many slots
    hold a name, and how many tombstones."""
    nomi = list(dict.fromkeys(nome for _, nome in operazioni))
    richieste = [f"tabella {metodo} {m} " + " ".join(str(hash_di(chiave, n)) for n in nomi)]
    richieste += [f"{op} {nomi.index(nome)}" for op, nome in operazioni] + ["n"]
    risposte = chiedi(richieste)
    assert risposte[0] == "pronta", risposte
    esiti = [r if r in ("rifiutato", "senzaPosto") else int(r) for r in risposte[1:-1]]
    pieni, lapidi = (int(x) for x in risposte[-1].split())
    return esiti, pieni, lapidi
