"""The web page's module, schedario.js, run in node with no browser:

- every dialogue case, typeable or not, gives its .out bytes, and its steps
  are the native story's, field by field, as the passi tool prints them;
- every row of every hash of every case is a model's, worked out here;
- each case cut after every line gives what the console program has
  written while it waits at the same point, and the native story's steps;
- a 10 MB name gives the program's output, and its steps keep the name's
  beginning with its length;
- the laboratory agrees with a model of the table after random operations,
  and its walk's cursor stands on the node of each comparison.

The module is the one in SCHEDARIO_PAGINA (see conftest.py); the program
is SCHEDARIO_PROGRAMMA, or else build/schedario, and the passi tool
SCHEDARIO_PASSI, or else build/tests/passi. ctest sets all three. Needs
node."""
import base64
import json
import os
import random
import subprocess
from concurrent.futures import ThreadPoolExecutor

import pytest

from tests.dialogo_comune import DIALOGHI, NOME_GRANDE, con_nome_grande, differenza, scheda
from tests.web.in_attesa import uscita_in_attesa

QUI = os.path.dirname(os.path.abspath(__file__))
RADICE = os.path.dirname(os.path.dirname(QUI))
NMAX = 2**63 - 1


class Modulo:
    """The module in a node process, one request at a time."""

    def __init__(self, js):
        self.p = subprocess.Popen(["node", os.path.join(QUI, "modulo.js"), os.path.abspath(js)],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def chiedi(self, richiesta):
        self.p.stdin.write(json.dumps(richiesta) + "\n")
        self.p.stdin.flush()
        riga = self.p.stdout.readline()
        assert riga, f"node stopped on {str(richiesta)[:200]}"
        return json.loads(riga)

    def esegui(self, ingresso, aperto=False):
        r = self.chiedi({"esegui": base64.b64encode(ingresso).decode(), "aperto": aperto})
        r["uscita"] = base64.b64decode(r["uscita"])
        return r

    def chiudi(self):
        self.p.stdin.close()
        self.p.wait()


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


def _eseguibile(variabile, *predefinito):
    percorso = os.environ.get(variabile) or os.path.join(RADICE, *predefinito)
    if not os.access(percorso, os.X_OK):
        pytest.fail(f"no {percorso}: build it, or name it in {variabile}", pytrace=False)
    return percorso


@pytest.fixture(scope="session")
def modulo(cartella):
    m = Modulo(os.path.join(cartella, "schedario.js"))
    yield m
    m.chiudi()


@pytest.fixture(scope="session")
def programma():
    return _eseguibile("SCHEDARIO_PROGRAMMA", "build", "schedario")


@pytest.fixture(scope="session")
def strumento():
    return _eseguibile("SCHEDARIO_PASSI", "build", "tests", "passi")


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


def righe_del_hash(byte):
    """The model's hash, row by row: for each byte, its signed value, the
    sum in integers that never wrap, that sum taken to unsigned 64 bits
    (it wrapped when it went below 0), and its remainder modulo nMax."""
    c, righe = 0, []
    for b in byte:
        v = b - 256 if b >= 128 else b
        piena = (c + v) % 2**64
        righe.append({"byte": b, "valore": v, "piena": str(piena), "giro": c + v < 0,
                      "somma": str(piena % NMAX), "ridotto": piena % NMAX != piena})
        c = piena % NMAX
    return righe


def string2hash(nome):
    """The model's hash: each byte signed, summed with 64-bit wrap-around,
    the remainder modulo nMax taken at every step."""
    righe = righe_del_hash(nome.encode())
    return int(righe[-1]["somma"]) if righe else 0


@pytest.mark.parametrize("celle", [1, 7, 100, 1000])
def test_il_laboratorio_e_il_modello_della_tabella(modulo, celle):
    caso = random.Random(20261224 + celle)
    nomi = ["Rossi", "Sorsi", "Rosis", "Bianchi", "Verdi", "Neri", "Müller", "Muller", "A", "Ad", "Bc", "Zoë"]
    modulo.chiedi({"laboratorio": celle})
    modello = {}
    for passo in range(1000 if celle == 7 else 200):
        op = caso.choices(["ins", "cerca", "canc", "svuota"], [5, 3, 3, 0.2])[0]
        nome = caso.choice(nomi) + caso.choice(["", "", "x", "yy"])
        cella = string2hash(nome) % celle + 1
        r = modulo.chiedi({"op": op, "nome": nome})
        esito = r["passi"][-1]
        catena = modello.setdefault(cella, [])
        dove = f"step {passo}: {op} {nome!r}"
        if op == "ins":
            assert (esito["tipo"] == "inserita") == (nome not in catena), f"{dove} gave {esito['tipo']}"
            if nome not in catena:
                catena.append(nome)
        elif op == "cerca":
            assert (esito["trovato"], esito["cella"]) == (nome in catena, cella), f"{dove} gave {esito}"
        elif op == "canc":
            assert esito["tolta"] == (nome in catena), f"{dove} gave {esito}"
            if nome in catena:
                catena.remove(nome)
        else:
            modello = {}
        tabella = {c["n"]: [n["nome"] for n in c["nodi"]] for c in r["tabella"]["piene"]}
        assert tabella == {c: v for c, v in modello.items() if v}, dove


def riempi_a_caso(modulo, celle, seme):
    """A laboratory of celle cells after random ins, cerca and canc, a name
    deleted sometimes inserted again: the names it holds, as (code, name)
    in the order they went in. Every operation takes a code, as its
    record's."""
    caso = random.Random(seme)
    modulo.chiedi({"laboratorio": celle})
    tenuti, codice = [], 0
    for _ in range(120):
        op = caso.choices(["ins", "cerca", "canc"], [6, 1, 2])[0]
        nome = caso.choice(["Rossi", "Sorsi", "Bianchi", "Verdi", "Neri", "Müller", "A", "Zoë"]) + caso.choice(["", "x", "yy", "q"])
        codice += 1
        modulo.chiedi({"op": op, "nome": nome})
        presente = [c for c, n in tenuti if n == nome]
        if op == "ins" and not presente:
            tenuti.append((codice, nome))
        elif op == "canc" and presente:
            tenuti.remove((presente[0], nome))
    return tenuti


@pytest.mark.parametrize("da,a", [(10, 20), (20, 1), (1, 7), (7, 8), (8, 7), (1000, 3)])
def test_un_altro_numero_di_celle_tiene_ogni_nome_nella_sua_cella(modulo, da, a):
    """Each name held, with its code, goes to its cell for the new number
    of cells, and each chain holds its names in the order they first went
    in: 20 cells to 1 puts them all in one chain, in that order, which is
    not the order of their cells before."""
    tenuti = riempi_a_caso(modulo, da, 31 * da + a)
    r = modulo.chiedi({"ridimensiona": a})
    assert (r["nCelle"], r["tabella"]["nCelle"], r["tabella"]["nEl"]) == (a, a, len(tenuti))
    attesa = {}
    for codice, nome in tenuti:
        attesa.setdefault(string2hash(nome) % a + 1, []).append((codice, nome))
    avuta = {c["n"]: [(int(n["codice"]), n["nome"]) for n in c["nodi"]] for c in r["tabella"]["piene"]}
    assert avuta == attesa


def test_dopo_un_altro_numero_di_celle_ins_cerca_nella_tabella_nuova(modulo):
    """The steps after the change speak of the new table: the hash's cell
    is the one for 20 cells, and a name held is refused there."""
    modulo.chiedi({"laboratorio": 10})
    modulo.chiedi({"op": "ins", "nome": "Rossi"})
    modulo.chiedi({"ridimensiona": 20})
    r = modulo.chiedi({"op": "ins", "nome": "Rossi"})
    hash_ = next(p for p in r["passi"] if p["tipo"] == "hash")
    cella = string2hash("Rossi") % 20 + 1
    assert (hash_["nCelle"], hash_["cella"]) == (20, cella)
    assert (r["passi"][-1]["tipo"], r["passi"][-1]["cella"]) == ("rifiutata", cella)


@pytest.mark.parametrize("chieste,avute", [(0, 1), (-3, 1), (1, 1), (1000, 1000), (1001, 1000)])
def test_un_altro_numero_di_celle_sta_tra_1_e_mille(modulo, chieste, avute):
    modulo.chiedi({"laboratorio": 5})
    modulo.chiedi({"op": "ins", "nome": "Rossi"})
    r = modulo.chiedi({"ridimensiona": chieste})
    assert (r["nCelle"], [n["nome"] for c in r["tabella"]["piene"] for n in c["nodi"]]) == (avute, ["Rossi"])


# --- the laboratory's three keys ---

def righe_del_polinomio(byte):
    """The model's h <- h*31 + b, row by row: each byte unsigned, h*31 + b
    in integers that never wrap, which wrapped when it reached 2^64, taken
    to 64 bits; no remainder."""
    h, righe = 0, []
    for b in byte:
        intera = h * 31 + b
        h = intera % 2**64
        righe.append({"byte": b, "valore": b, "piena": str(h), "giro": intera >= 2**64, "somma": str(h), "ridotto": False})
    return righe


def righe_di_fnv1a(byte):
    """The model's 64-bit FNV-1a, row by row: h xor b, then its product by
    the FNV prime in integers that never wrap, which wrapped when it
    reached 2^64, taken to 64 bits; no remainder."""
    h, righe = 14695981039346656037, []
    for b in byte:
        x = h ^ b
        intero = x * 1099511628211
        h = intero % 2**64
        righe.append({"byte": b, "valore": b, "piena": str(x), "giro": intero >= 2**64, "somma": str(h), "ridotto": False})
    return righe


RIGHE = {"somma": righe_del_hash, "polinomio": righe_del_polinomio, "fnv1a": righe_di_fnv1a}
INIZIO = {"somma": 0, "polinomio": 0, "fnv1a": 14695981039346656037}


def hash_di(chiave, nome):
    righe = RIGHE[chiave](nome.encode())
    return int(righe[-1]["somma"]) if righe else INIZIO[chiave]


# Bytes from 0x80, a name past the 64 bytes shown one by one, and a name
# that wraps the polynomial round 2^64.
@pytest.mark.parametrize("nome", ["a", "Rossi", "Müller", "N" * 70, "ÿ" * 20])
@pytest.mark.parametrize("chiave", sorted(RIGHE))
def test_ogni_riga_del_hash_di_ogni_chiave_e_quella_del_modello(modulo, chiave, nome):
    modulo.chiedi({"laboratorio": 7})
    assert modulo.chiedi({"chiave": chiave})["scelta"]
    p = modulo.chiedi({"op": "ins", "nome": nome})["passi"][0]
    byte = nome.encode()
    assert p["tipo"] == "hash"
    assert p["addendi"] == RIGHE[chiave](byte[:64])
    assert (p["altri"], p["hash"], p["cella"]) == (max(0, len(byte) - 64), str(hash_di(chiave, nome)), hash_di(chiave, nome) % 7 + 1)


@pytest.mark.parametrize("celle", [7, 8])
@pytest.mark.parametrize("chiave", sorted(RIGHE))
def test_il_laboratorio_e_il_modello_sotto_ogni_chiave(modulo, chiave, celle):
    """300 random ins, cerca and canc: each answer and the table after it
    are the model's, each name in the cell that the key's hash gives."""
    caso = random.Random(f"{chiave}{celle}")
    nomi = ["Rossi", "Sorsi", "Rosis", "Bianchi", "Verdi", "Neri", "Müller", "A", "Ad", "Bc", "Zoë"]
    modulo.chiedi({"laboratorio": celle})
    modulo.chiedi({"chiave": chiave})
    modello = {}
    for passo in range(300):
        op = caso.choice(["ins", "ins", "cerca", "canc"])
        nome = caso.choice(nomi) + caso.choice(["", "x"])
        cella = hash_di(chiave, nome) % celle + 1
        r = modulo.chiedi({"op": op, "nome": nome})
        esito, catena = r["passi"][-1], modello.setdefault(cella, [])
        dove = f"step {passo}: {op} {nome!r}"
        if op == "ins":
            assert (esito["tipo"], esito["cella"]) == ("inserita" if nome not in catena else "rifiutata", cella), dove
            if nome not in catena:
                catena.append(nome)
        elif op == "cerca":
            assert (esito["trovato"], esito["cella"]) == (nome in catena, cella), dove
        else:
            assert (esito["tolta"], esito["cella"]) == (nome in catena, cella), dove
            if nome in catena:
                catena.remove(nome)
        assert {c["n"]: [n["nome"] for n in c["nodi"]] for c in r["tabella"]["piene"]} == {c: v for c, v in modello.items() if v}, dove


@pytest.mark.parametrize("prima,dopo", [("somma", "polinomio"), ("polinomio", "fnv1a"), ("fnv1a", "somma"), ("somma", "somma")])
def test_un_altra_chiave_tiene_ogni_nome_nella_sua_cella(modulo, prima, dopo):
    """Each name held, with its code, goes to its cell under the new key,
    in the order the names went in."""
    tenuti = riempi_a_caso(modulo, 7, prima + dopo)
    modulo.chiedi({"chiave": prima})
    r = modulo.chiedi({"chiave": dopo})
    assert (r["scelta"], r["chiave"], r["tabella"]["nCelle"]) == (True, dopo, 7)
    attesa = {}
    for codice, nome in tenuti:
        attesa.setdefault(hash_di(dopo, nome) % 7 + 1, []).append((codice, nome))
    assert {c["n"]: [(int(n["codice"]), n["nome"]) for n in c["nodi"]] for c in r["tabella"]["piene"]} == attesa


@pytest.mark.parametrize("nome", ["", "Somma", "fnv", "polinomio31"])
def test_una_chiave_che_non_c_e_non_cambia_nulla(modulo, nome):
    modulo.chiedi({"laboratorio": 7})
    modulo.chiedi({"chiave": "polinomio"})
    modulo.chiedi({"op": "ins", "nome": "Rossi"})
    r = modulo.chiedi({"chiave": nome})
    assert (r["scelta"], r["chiave"]) == (False, "polinomio")
    assert {c["n"]: [n["nome"] for n in c["nodi"]] for c in r["tabella"]["piene"]} == {hash_di("polinomio", "Rossi") % 7 + 1: ["Rossi"]}


# Operations on a laboratory of one cell, where every name shares the
# chain, each with the nodes its walk's cursor stands on, in order.
PERCORSI_IN_UNA_CELLA = [("ins", "Rossi", []), ("ins", "Sorsi", [1]), ("ins", "Verdi", [1, 2]), ("ins", "Sorsi", [1, 2]),
                     ("cerca", "Verdi", [1, 2, 3]), ("canc", "Sorsi", [1, 2]), ("cerca", "Zeta", [1, 2])]


def test_il_cursore_del_laboratorio_sta_sul_nodo_di_ogni_confronto(modulo):
    """The laboratory's steps have none of main's records, and the walk's
    cursor at each comparison alone, on the node compared."""
    modulo.chiedi({"laboratorio": 1})
    for op, nome, posizioni in PERCORSI_IN_UNA_CELLA:
        passi = modulo.chiedi({"op": op, "nome": nome})["passi"]
        assert all(not p["variabili"]["conD1"] and not p["variabili"]["conDaCercare"] for p in passi), (op, nome)
        cursori = [(p["variabili"]["cursore"]["cella"], p["variabili"]["cursore"]["posizione"]) for p in passi
                   if p["variabili"]["cursore"]["cella"] != 0]
        assert cursori == [(1, k) for k in posizioni], (op, nome)
        assert all((p["tipo"] == "confronto") == (p["variabili"]["cursore"]["cella"] != 0) for p in passi), (op, nome)


# --- the laboratory's open addressing ---

def sonde(metodo, h, m):
    """The slots of probes k = 0 .. m-1 for hash h in m slots, 1-based:
    ((h mod m) + p(k)) mod m + 1, p(k) being k, k*k, or k*(1 + h mod (m-1))
    (k when m is 1)."""
    passo = {"lineare": lambda k: k, "quadratica": lambda k: k * k,
             "doppia": lambda k: k * (1 + h % (m - 1)) if m > 1 else k}[metodo]
    return [(h % m + passo(k)) % m + 1 for k in range(m)]


class ModelloAperto:
    """Open addressing by its rules: a slot is None (empty), LAPIDE, or a
    name."""
    LAPIDE = object()

    def __init__(self, metodo, chiave, m):
        self.metodo, self.chiave, self.posti = metodo, chiave, [None] * (m + 1)

    def giro(self, nome):
        return sonde(self.metodo, hash_di(self.chiave, nome), len(self.posti) - 1)

    def trova(self, nome):
        for i in self.giro(nome):
            if self.posti[i] is None:
                return 0
            if self.posti[i] == nome:
                return i
        return 0

    def ins(self, nome):
        """"rifiutata", "senzaPosto", or the slot that took the name."""
        lapide = 0
        for i in self.giro(nome):
            if self.posti[i] == nome:
                return "rifiutata"
            if self.posti[i] is self.LAPIDE:
                lapide = lapide or i
            elif self.posti[i] is None:
                break
        else:
            i = 0
        dove = lapide or i
        if not dove:
            return "senzaPosto"
        m = len(self.posti) - 1
        lapidi = sum(v is self.LAPIDE for v in self.posti)
        usati = sum(v is not None for v in self.posti) + 1
        if not lapide and lapidi and usati * 4 > m * 3 and lapidi * 8 >= m:
            ricostruiti = self.ricostruiti(m, nome)
            if ricostruiti:
                self.posti = ricostruiti
                return self.posti.index(nome)
        self.posti[dove] = nome
        return dove

    def ricostruiti(self, m, nuovo=None):
        """The slots after the names, in the order of their slots, then
        nuovo, went into m slots, each into the first empty slot of its
        probes; None when one finds no room."""
        posti = [None] * (m + 1)
        for nome in [v for v in self.posti if v is not None and v is not self.LAPIDE] + ([nuovo] if nuovo else []):
            liberi = [i for i in sonde(self.metodo, hash_di(self.chiave, nome), m) if posti[i] is None]
            if not liberi:
                return None
            posti[liberi[0]] = nome
        return posti

    def canc(self, nome):
        i = self.trova(nome)
        if i:
            self.posti[i] = self.LAPIDE
        return i

    def celle(self):
        """The non-empty slots as laboratorio() gives them: a name, or a
        tombstone as None."""
        return {i: None if v is self.LAPIDE else v for i, v in enumerate(self.posti) if i and v is not None}


def celle_aperte(tabella):
    celle = {c["n"]: c["nodi"][0]["nome"] for c in tabella["piene"]}
    celle.update({i: None for i in tabella["lapidi"]})
    return celle


@pytest.mark.parametrize("celle", [7, 8])
@pytest.mark.parametrize("chiave", sorted(RIGHE))
@pytest.mark.parametrize("metodo", ["lineare", "quadratica", "doppia"])
def test_il_laboratorio_aperto_e_il_modello(modulo, metodo, chiave, celle):
    """300 random ins, cerca and canc in a table small enough to fill:
    each answer, each probe's slot, and the slots after it, tombstones
    too, are the model's."""
    caso = random.Random(f"{metodo}{chiave}{celle}")
    nomi = ["Rossi", "Sorsi", "Rosis", "Bianchi", "Verdi", "Neri", "Müller", "A", "Ad", "Bc", "Zoë"]
    modulo.chiedi({"laboratorio": celle})
    modulo.chiedi({"chiave": chiave})
    assert modulo.chiedi({"metodo": metodo})["scelta"]
    modello = ModelloAperto(metodo, chiave, celle)
    for passo in range(300):
        op = caso.choice(["ins", "ins", "cerca", "canc"])
        nome = caso.choice(nomi) + caso.choice(["", "x"])
        dove = f"step {passo}: {op} {nome!r}"
        r = modulo.chiedi({"op": op, "nome": nome})
        esito = r["passi"][-1]
        giro = modello.giro(nome)
        if op == "ins":
            atteso = modello.ins(nome)
            assert esito["tipo"] == (atteso if isinstance(atteso, str) else "inserita"), dove
            if esito["tipo"] == "inserita":
                assert esito["cella"] == atteso, dove
        elif op == "cerca":
            i = modello.trova(nome)
            assert (esito["trovato"], esito["cella"]) == (i != 0, i), dove
        else:
            i = modello.canc(nome)
            assert (esito["tolta"], esito["cella"]) == (i != 0, i), dove
        probe = [p["posto"] for p in r["passi"] if p["tipo"] == "sonda"]
        assert [p["sonda"] for p in r["passi"] if p["tipo"] == "sonda"] == list(range(1, len(probe) + 1)), dove
        assert probe == giro[:len(probe)], dove
        assert celle_aperte(r["tabella"]) == modello.celle(), dove


@pytest.mark.parametrize("metodo", ["lineare", "quadratica", "doppia"])
def test_una_tabella_piena_senza_lapidi_non_ha_posto(modulo, metodo):
    """One slot, taken: a second name walks its one probe and finds no
    room; once the first is deleted, its tombstone takes the second."""
    modulo.chiedi({"laboratorio": 1})
    modulo.chiedi({"metodo": metodo})
    modulo.chiedi({"op": "ins", "nome": "Rossi"})
    r = modulo.chiedi({"op": "ins", "nome": "Verdi"})
    assert [p["tipo"] for p in r["passi"]] == ["hash", "sonda", "senzaPosto"]
    modulo.chiedi({"op": "canc", "nome": "Rossi"})
    r = modulo.chiedi({"op": "ins", "nome": "Verdi"})
    assert ([p["incontro"] for p in r["passi"] if p["tipo"] == "sonda"], r["passi"][-1]["tipo"]) == (["lapide"], "inserita")
    assert celle_aperte(r["tabella"]) == {1: "Verdi"}


@pytest.mark.parametrize("prima,dopo", [("catene", "lineare"), ("lineare", "doppia"), ("quadratica", "catene")])
def test_un_altro_metodo_tiene_ogni_nome(modulo, prima, dopo):
    """Each name held, with its code, goes into the table of the new
    method, in the order the names went in, as the model puts them: 40
    slots hold the 32 names that can be drawn."""
    tenuti = riempi_a_caso(modulo, 40, prima + dopo)
    modulo.chiedi({"metodo": prima})
    r = modulo.chiedi({"metodo": dopo})
    assert (r["scelta"], r["metodo"], r["tabella"]["nCelle"]) == (True, dopo, 40)
    if dopo == "catene":
        attesa = {}
        for codice, nome in tenuti:
            attesa.setdefault(string2hash(nome) % 40 + 1, []).append((codice, nome))
        assert {c["n"]: [(int(n["codice"]), n["nome"]) for n in c["nodi"]] for c in r["tabella"]["piene"]} == attesa
    else:
        modello = ModelloAperto(dopo, "somma", 40)
        for _, nome in tenuti:
            modello.ins(nome)
        assert celle_aperte(r["tabella"]) == modello.celle()
        assert sorted(int(c["nodi"][0]["codice"]) for c in r["tabella"]["piene"]) == sorted(c for c, _ in tenuti)


@pytest.mark.parametrize("metodo", ["lineare", "quadratica", "doppia"])
def test_un_altro_numero_di_posti_tiene_ogni_nome_dove_il_modello_lo_mette(modulo, metodo):
    """10 slots to 20 by open addressing: the names held, tombstones left
    behind, go into the new slots in the order they went in."""
    caso = random.Random(metodo)
    modulo.chiedi({"laboratorio": 10})
    modulo.chiedi({"metodo": metodo})
    modello = ModelloAperto(metodo, "somma", 10)
    tenuti = []
    for _ in range(60):
        op = caso.choice(["ins", "ins", "canc"])
        nome = caso.choice(["Rossi", "Sorsi", "Bianchi", "Verdi", "Neri", "Müller", "A", "Zoë"]) + caso.choice(["", "x"])
        modulo.chiedi({"op": op, "nome": nome})
        if op == "ins" and isinstance(modello.ins(nome), int):
            tenuti.append(nome)
        elif op == "canc" and modello.canc(nome):
            tenuti.remove(nome)
    r = modulo.chiedi({"ridimensiona": 20})
    nuovo = ModelloAperto(metodo, "somma", 20)
    for nome in tenuti:
        nuovo.ins(nome)
    assert (r["nCelle"], r["tabella"]["nEl"]) == (20, len(tenuti))
    assert celle_aperte(r["tabella"]) == nuovo.celle()


@pytest.mark.parametrize("nome", ["", "Catene", "aperta", "lineare2"])
def test_un_metodo_che_non_c_e_non_cambia_nulla(modulo, nome):
    modulo.chiedi({"laboratorio": 7})
    modulo.chiedi({"metodo": "doppia"})
    r = modulo.chiedi({"metodo": nome})
    assert (r["scelta"], r["metodo"]) == (False, "doppia")
