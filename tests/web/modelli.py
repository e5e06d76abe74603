"""The models that the page's tests hold the module and the page to, each
written once here: the four keys' hashes, row by row as the page's
arithmetic shows them, and chaining's cells, for the quiz, worked out from
their rules, not from the module.

The open table's rules (its probes, its rebuild) have one model, the C++
one of tests/support/ModelloAperta.h, which the native laboratory is held
to; the page's laboratory is held to the native one (conftest.Nativo)."""

NMAX = 2**63 - 1
# The eight anagrams of Rossi that the laboratory fills a table with, in
# its order: one byte sum, so one cell under string2hash.
ANAGRAMMI = ["Rossi", "Sorsi", "Rosis", "Risso", "Sirso", "Ossir", "Siros", "Orsis"]
FNV_INIZIO = 14695981039346656037
FNV_PRIMO = 1099511628211


def righe_del_hash(byte):
    """string2hash, row by row: for each byte, its signed value, the sum in
    integers that never wrap, that sum taken to unsigned 64 bits (it
    wrapped when it went below 0), and its remainder modulo nMax."""
    c, righe = 0, []
    for b in byte:
        v = b - 256 if b >= 128 else b
        piena = (c + v) % 2**64
        righe.append({"byte": b, "valore": v, "piena": str(piena), "giro": c + v < 0,
                      "somma": str(piena % NMAX), "ridotto": piena % NMAX != piena})
        c = piena % NMAX
    return righe


def righe_del_polinomio(byte):
    """h <- h*31 + b, row by row: each byte unsigned, h*31 + b in integers
    that never wrap, which wrapped when it reached 2^64, taken to 64 bits;
    no remainder."""
    h, righe = 0, []
    for b in byte:
        intera = h * 31 + b
        h = intera % 2**64
        righe.append({"byte": b, "valore": b, "piena": str(h), "giro": intera >= 2**64, "somma": str(h), "ridotto": False})
    return righe


def righe_di_fnv1a(byte):
    """64-bit FNV-1a, row by row: h xor b, then its product by the FNV
    prime in integers that never wrap, which wrapped when it reached 2^64,
    taken to 64 bits; no remainder."""
    h, righe = FNV_INIZIO, []
    for b in byte:
        x = h ^ b
        intero = x * FNV_PRIMO
        h = intero % 2**64
        righe.append({"byte": b, "valore": b, "piena": str(x), "giro": intero >= 2**64, "somma": str(h), "ridotto": False})
    return righe


def righe_dell_intero(byte):
    """A name read as a whole number in decimal, row by row: each digit's
    value, and the number read so far, h*10 + the digit; no wrap, no
    remainder."""
    h, righe = 0, []
    for b in byte:
        h = h * 10 + b - ord("0")
        righe.append({"byte": b, "valore": b - ord("0"), "piena": str(h), "giro": False, "somma": str(h), "ridotto": False})
    return righe


def e_un_intero(nome):
    """Whether the integer key takes nome: a whole number from 0 to
    2^64 - 1 in decimal digits, with no sign and no leading zero."""
    return nome.isascii() and nome.isdigit() and (nome == "0" or nome[0] != "0") and int(nome) < 2**64


RIGHE = {"somma": righe_del_hash, "polinomio": righe_del_polinomio, "fnv1a": righe_di_fnv1a, "intero": righe_dell_intero}
INIZIO = {"somma": 0, "polinomio": 0, "fnv1a": FNV_INIZIO, "intero": 0}
METODI_APERTI = ["lineare", "quadratica", "doppia"]


def hash_di(chiave, nome):
    """The hash of the name nome, a str or its bytes, under chiave."""
    byte = nome.encode() if isinstance(nome, str) else nome
    righe = RIGHE[chiave](byte)
    return int(righe[-1]["somma"]) if righe else INIZIO[chiave]


def string2hash(nome):
    return hash_di("somma", nome)


class ModelloCatene:
    """Chaining by its rules, for the quiz's questions on a chained table:
    each cell the list of its names, in the order they went in."""

    def __init__(self, chiave, m):
        self.chiave, self.m, self.celle = chiave, m, {}

    def cella(self, nome):
        return hash_di(self.chiave, nome) % self.m + 1

    def ins(self, nome):
        """"rifiutato", or the cell that took the name."""
        catena = self.celle.setdefault(self.cella(nome), [])
        if nome in catena:
            return "rifiutato"
        catena.append(nome)
        return self.cella(nome)

    def trova(self, nome):
        return nome in self.celle.get(self.cella(nome), [])

    def canc(self, nome):
        catena = self.celle.get(self.cella(nome), [])
        if nome in catena:
            catena.remove(nome)
            return True
        return False

    def nomi(self):
        """Each non-empty cell's names."""
        return {c: list(v) for c, v in self.celle.items() if v}
