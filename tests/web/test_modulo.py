"""The web page's module, schedario.js, run in node with no browser:

- every dialogue case, typeable or not, gives its .out bytes, and its steps
  are the native story's, field by field, as the passi tool prints them;
- every row of every hash of every case is a model's, worked out here;
- each case cut after every line gives what the console program has
  written while it waits at the same point, and the native story's steps;
- a 10 MB name gives the program's output, and its steps keep the name's
  beginning with its length.

The laboratory's module is test_laboratorio_modulo.py's.

The module is the one in SCHEDARIO_PAGINA (see conftest.py); the program
is SCHEDARIO_PROGRAMMA, or else build/schedario, and the passi tool
SCHEDARIO_PASSI, or else build/tests/passi. ctest sets all three. Needs
node."""
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

import pytest

from tests.dialogo_comune import DIALOGHI, NOME_GRANDE, con_nome_grande, differenza, eseguibile, scheda
from tests.web.in_attesa import uscita_in_attesa
from tests.web.modelli import righe_del_hash


# --- the steps, against the native story's ---

def passi_nativi(strumento, ingresso, aperto=False):
    """The steps of a run as the passi tool prints them, from the same
    fields as the module."""
    r = subprocess.run([strumento] + (["--aperto"] if aperto else []), input=ingresso,
                       capture_output=True, check=True)
    return json.loads(r.stdout)


def dove_differiscono(attesi, dati, via=""):
    """Where two steps differ: the path of the first field that differs,
    with both values, or None."""
    if isinstance(attesi, dict) and isinstance(dati, dict):
        for campo in list(attesi) + [c for c in dati if c not in attesi]:
            if campo not in attesi or campo not in dati:
                return f"{via}.{campo}: only in the {'native' if campo in attesi else 'module'} steps"
            d = dove_differiscono(attesi[campo], dati[campo], f"{via}.{campo}")
            if d:
                return d
        return None
    if isinstance(attesi, list) and isinstance(dati, list):
        for k, (a, b) in enumerate(zip(attesi, dati)):
            d = dove_differiscono(a, b, f"{via}[{k}]")
            if d:
                return d
        if len(attesi) != len(dati):
            return f"{via}: {len(attesi)} native, {len(dati)} in the module"
        return None
    if attesi != dati or type(attesi) is not type(dati):
        return f"{via}: native {str(attesi)[:80]!r}, module {str(dati)[:80]!r}"
    return None


def confronta(nativi, r):
    """The module's run r against the native one: a fault, or None."""
    if r["terminata"] != nativi["terminata"]:
        return f"terminata is {r['terminata']}, natively {nativi['terminata']}"
    for k, (a, b) in enumerate(zip(nativi["passi"], r["passi"])):
        d = dove_differiscono(a, b)
        if d:
            return f"step {k} ({a.get('tipo')}){d}"
    if len(nativi["passi"]) != len(r["passi"]):
        return f"{len(nativi['passi'])} steps natively, {len(r['passi'])} in the module"
    return None


def casi():
    for nome in sorted(f[:-3] for f in os.listdir(DIALOGHI) if f.endswith(".in")):
        with open(os.path.join(DIALOGHI, nome + ".in"), "rb") as f:
            ingresso = f.read()
        with open(os.path.join(DIALOGHI, nome + ".out"), "rb") as f:
            uscita = f.read()
        with open(os.path.join(DIALOGHI, nome + ".passi")) as f:
            yield nome, ingresso, uscita, f.read()


@pytest.fixture(scope="session")
def programma():
    return eseguibile("SCHEDARIO_PROGRAMMA", "build", "schedario")


@pytest.fixture(scope="session")
def strumento():
    return eseguibile("SCHEDARIO_PASSI", "build", "tests", "passi")


CASI = {nome: (ingresso, uscita) for nome, ingresso, uscita, _ in casi()}


@pytest.mark.parametrize("nome", sorted(CASI))
def test_un_caso_da_le_sue_uscite_e_i_passi_nativi(modulo, strumento, nome):
    ingresso, uscita = CASI[nome]
    r = modulo.esegui(ingresso)
    assert r["uscita"] == uscita, differenza(uscita, r["uscita"])
    assert r["terminata"], "the run did not end"
    assert confronta(passi_nativi(strumento, ingresso), r) is None
    # The bytes that each read took, decoded here as a browser does, each
    # byte that is not UTF-8 as U+FFFD.
    for k, p in enumerate(r["passi"]):
        if p["tipo"] == "lettura":
            assert p["preso"] == ingresso[p["da"]:p["a"]][:4096].decode(errors="replace"), f"step {k}"


@pytest.mark.parametrize("nome", sorted(CASI))
def test_ogni_riga_del_hash_e_quella_del_modello(modulo, nome):
    """Every row of every hash of the case, as the model works it out: the
    byte, its value, the 64-bit sum and its wrap, the remainder; then the
    hash and the cell. A name reaches JavaScript decoded, so the model
    takes its bytes from the case's input, through the read that took it."""
    ingresso = CASI[nome][0]
    r = modulo.esegui(ingresso)
    nomi = {}
    for p in r["passi"]:
        if p["tipo"] == "lettura" and p["campo"] in ("nome", "cercato") and p["esito"] == "letto":
            nomi[p["valore"]] = ingresso[p["da"]:p["a"]].strip(b" \t\n\v\f\r")
    for p in r["passi"]:
        if p["tipo"] != "hash":
            continue
        byte = nomi.get(p["nome"]["nome"], p["nome"]["nome"].encode())
        assert p["addendi"] == righe_del_hash(byte[:64]), f"the hash of {p['nome']['nome'][:40]!r}"
        intero = righe_del_hash(byte)
        hash_ = int(intero[-1]["somma"]) if intero else 0
        assert (p["hash"], p["cella"]) == (str(hash_), hash_ % p["nCelle"] + 1), p["nome"]["nome"][:40]


def tagli(ingresso):
    """The input cut after each of its lines, the whole of it excluded."""
    k = ingresso.find(b"\n")
    while k >= 0 and k + 1 < len(ingresso):
        yield ingresso[:k + 1]
        k = ingresso.find(b"\n", k + 1)


@pytest.mark.parametrize("nome", sorted(CASI))
def test_ogni_taglio_attende_come_il_programma(modulo, programma, strumento, nome):
    """The case's input cut before its first line and after each of its
    lines: the module waits where the console program waits, having
    written what it has written, with the native story's steps."""
    prove = [b""] + list(tagli(CASI[nome][0]))
    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        attese = list(pool.map(lambda t: uscita_in_attesa(programma, t), prove))
        nativi = list(pool.map(lambda t: passi_nativi(strumento, t, aperto=True), prove))
    for t, attesa, nativo in zip(prove, attese, nativi):
        r = modulo.esegui(t, aperto=True)
        assert r["uscita"] == attesa, f"cut after {t[-40:]!r}: " + differenza(attesa, r["uscita"])
        assert all(p["uscita"] <= len(r["uscita"]) and p["letto"] <= len(t) for p in r["passi"]), \
            f"cut after {t[-40:]!r}: a step stands past the cut"
        d = confronta(nativo, r)
        assert d is None, f"cut after {t[-40:]!r}: {d}"


def test_un_nome_di_10_MB(modulo):
    r = modulo.esegui(con_nome_grande(NOME_GRANDE))
    assert r["uscita"].endswith(scheda(1, NOME_GRANDE, 30, 100)), "the output does not end with the record"
    # The step before the last, where the table still holds its records.
    nodi = [n for c in r["passi"][-2]["tabella"]["piene"] for n in c["nodi"] if n["byteDelNome"] == len(NOME_GRANDE)]
    assert [len(n["nome"]) for n in nodi] == [4096]
