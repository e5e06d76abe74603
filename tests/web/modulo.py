"""The web page's module, schedario.js, run in node with no browser:

- every dialogue case, typeable or not, gives its .out bytes, and its steps
  are the native story's, field by field, as the passi tool prints them;
- every row of every hash of every case is a model's, worked out here;
- each case cut after every line gives what the console program has
  written while it waits at the same point, and the native story's steps;
- a 10 MB name gives the program's output, and its steps keep the name's
  beginning with its length;
- the laboratory agrees with a model of the table after random operations.

usage: python3 -m tests.web.modulo SCHEDARIO.js PROGRAM PASSI    (from the project's root)

Needs node."""
import base64
import json
import os
import random
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from tests.dialogo_comune import DIALOGHI, NOME_GRANDE, con_nome_grande, differenza, scheda
from tests.web.in_attesa import uscita_in_attesa

QUI = os.path.dirname(os.path.abspath(__file__))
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
        if not riga:
            sys.exit(f"node stopped on {str(richiesta)[:200]}")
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


def prova_i_casi(m, strumento, errori):
    n = 0
    for nome, ingresso, uscita, _ in casi():
        n += 1
        r = m.esegui(ingresso)
        if r["uscita"] != uscita:
            errori.append(f"{nome}: " + differenza(uscita, r["uscita"]))
        if not r["terminata"]:
            errori.append(f"{nome}: the run did not end")
        d = confronta(passi_nativi(strumento, ingresso), r)
        if d:
            errori.append(f"{nome}: {d}")
        # The bytes that each read took, decoded here as a browser does,
        # each byte that is not UTF-8 as U+FFFD.
        for k, p in enumerate(r["passi"]):
            if p["tipo"] == "lettura" and p["preso"] != ingresso[p["da"]:p["a"]][:4096].decode(errors="replace"):
                errori.append(f"{nome}: step {k} took {p['preso'][:40]!r}")
    return f"{n} dialogue cases: their .out bytes, and every field of their steps as the native story's"


def prova_l_aritmetica(m, errori):
    """Every row of every hash of every case, as the model works it out:
    the byte, its value, the 64-bit sum and its wrap, the remainder; then
    the hash and the cell. A name reaches JavaScript decoded, so the model
    takes its bytes from the case's input, through the read that took it."""
    righe = 0
    for nome, ingresso, _, _ in casi():
        r = m.esegui(ingresso)
        nomi = {}
        for p in r["passi"]:
            if p["tipo"] == "lettura" and p["campo"] in ("nome", "cercato") and p["esito"] == "letto":
                nomi[p["valore"]] = ingresso[p["da"]:p["a"]].strip(b" \t\n\v\f\r")
        for p in r["passi"]:
            if p["tipo"] != "hash":
                continue
            byte = nomi.get(p["nome"]["nome"], p["nome"]["nome"].encode())
            attese = righe_del_hash(byte[:64])
            if p["addendi"] != attese:
                errori.append(f"{nome}: the hash of {p['nome']['nome'][:40]!r} is told {p['addendi'][:3]}..., "
                              f"the model's {attese[:3]}...")
                break
            intero = righe_del_hash(byte)
            hash_ = int(intero[-1]["somma"]) if intero else 0
            if p["hash"] != str(hash_) or p["cella"] != hash_ % p["nCelle"] + 1:
                errori.append(f"{nome}: the hash of {p['nome']['nome'][:40]!r} is {p['hash']}, cell {p['cella']}; "
                              f"the model's {hash_}, cell {hash_ % p['nCelle'] + 1}")
            righe += len(attese)
    return f"every hash of every case: {righe} rows, each the model's"


def tagli(ingresso):
    """The input cut after each of its lines, the whole of it excluded."""
    k = ingresso.find(b"\n")
    while k >= 0 and k + 1 < len(ingresso):
        yield ingresso[:k + 1]
        k = ingresso.find(b"\n", k + 1)


def prova_i_tagli(m, programma, strumento, errori):
    prove = [(nome, t) for nome, ingresso, _, _ in casi() for t in [b""] + list(tagli(ingresso))]
    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        attese = list(pool.map(lambda p: uscita_in_attesa(programma, p[1]), prove))
        nativi = list(pool.map(lambda p: passi_nativi(strumento, p[1], aperto=True), prove))
    for (nome, t), attesa, nativo in zip(prove, attese, nativi):
        r = m.esegui(t, aperto=True)
        if r["uscita"] != attesa:
            errori.append(f"{nome}, cut after {t[-40:]!r}: " + differenza(attesa, r["uscita"]))
        for p in r["passi"]:
            if p["uscita"] > len(r["uscita"]) or p["letto"] > len(t):
                errori.append(f"{nome}, cut after {t[-40:]!r}: a step stands past the cut")
                break
        d = confronta(nativo, r)
        if d:
            errori.append(f"{nome}, cut after {t[-40:]!r}: {d}")
    return f"{len(prove)} cuts, each as the console program waits there, with the native story's steps"


def prova_il_nome_grande(m, errori):
    r = m.esegui(con_nome_grande(NOME_GRANDE))
    attesa = scheda(1, NOME_GRANDE, 30, 100)
    if not r["uscita"].endswith(attesa):
        errori.append("10 MB name: the output does not end with the record")
    # The step before the last, where the table still holds its records.
    nodi = [n for c in r["passi"][-2]["tabella"]["piene"] for n in c["nodi"] if n["byteDelNome"] == len(NOME_GRANDE)]
    if len(nodi) != 1 or len(nodi[0]["nome"]) != 4096:
        errori.append(f"10 MB name: the table shows {[(len(n['nome']), n['byteDelNome']) for n in nodi]}")
    return f"a 10 MB name: {len(r['uscita']):,} bytes of output, the name shown by its first 4096 bytes"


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


def prova_il_laboratorio(m, errori):
    caso = random.Random(20261224)
    nomi = ["Rossi", "Sorsi", "Rosis", "Bianchi", "Verdi", "Neri", "Müller", "Muller", "A", "Ad", "Bc", "Zoë"]
    fatte = 0
    for celle in (1, 7, 100, 1000):
        m.chiedi({"laboratorio": celle})
        modello = {}
        for passo in range(1000 if celle == 7 else 200):
            op = caso.choices(["ins", "cerca", "canc", "svuota"], [5, 3, 3, 0.2])[0]
            nome = caso.choice(nomi) + caso.choice(["", "", "x", "yy"])
            cella = string2hash(nome) % celle + 1
            r = m.chiedi({"op": op, "nome": nome})
            esito = r["passi"][-1]
            catena = modello.setdefault(cella, [])
            if op == "ins":
                atteso = nome not in catena
                if (esito["tipo"] == "inserita") != atteso:
                    errori.append(f"laboratory, {celle} cells, step {passo}: ins {nome!r} gave {esito['tipo']}")
                if atteso:
                    catena.append(nome)
            elif op == "cerca":
                if esito["trovato"] != (nome in catena) or esito["cella"] != cella:
                    errori.append(f"laboratory, {celle} cells, step {passo}: cerca {nome!r} gave {esito}")
            elif op == "canc":
                if esito["tolta"] != (nome in catena):
                    errori.append(f"laboratory, {celle} cells, step {passo}: canc {nome!r} gave {esito}")
                if nome in catena:
                    catena.remove(nome)
            else:
                modello = {}
            tabella = {c["n"]: [n["nome"] for n in c["nodi"]] for c in r["tabella"]["piene"]}
            if tabella != {c: v for c, v in modello.items() if v}:
                errori.append(f"laboratory, {celle} cells, step {passo} ({op} {nome!r}): the table holds {tabella}")
                break
            fatte += 1
    return f"the laboratory: {fatte} random operations, each table as the model's"


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    js, programma, strumento = sys.argv[1:4]
    m = Modulo(js)
    errori = []
    try:
        for prova in (lambda: prova_i_casi(m, strumento, errori), lambda: prova_l_aritmetica(m, errori),
                      lambda: prova_i_tagli(m, programma, strumento, errori),
                      lambda: prova_il_nome_grande(m, errori), lambda: prova_il_laboratorio(m, errori)):
            prima = len(errori)
            detto = prova()
            print(detto if len(errori) == prima else f"{len(errori) - prima} fault(s) found")
    finally:
        m.chiudi()
    if errori:
        sys.exit("\n".join(errori[:30]))


if __name__ == "__main__":
    main()
