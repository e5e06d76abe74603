"""The models that the page's tests hold the module and the page to, each
written once here: the three keys' hashes, row by row as the page's
arithmetic shows them; the probe rules of open addressing; and the
laboratory's tables, by chaining and by open addressing, with their codes,
the order in which names were stored.

Every expected value in tests/web comes from these, worked out from the
rules of the program and the containers, not from the module."""

NMAX = 2**63 - 1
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


RIGHE = {"somma": righe_del_hash, "polinomio": righe_del_polinomio, "fnv1a": righe_di_fnv1a}
INIZIO = {"somma": 0, "polinomio": 0, "fnv1a": FNV_INIZIO}
METODI_APERTI = ["lineare", "quadratica", "doppia"]


def hash_di(chiave, nome):
    """The hash of the name nome, a str or its bytes, under chiave."""
    byte = nome.encode() if isinstance(nome, str) else nome
    righe = RIGHE[chiave](byte)
    return int(righe[-1]["somma"]) if righe else INIZIO[chiave]


def string2hash(nome):
    return hash_di("somma", nome)


def impronta(h):
    """A slot's impronta: 0x80 and 7 bits of the hash, bits 25 to 31 of the
    hash xor its upper half."""
    return 0x80 | (((h ^ (h >> 32)) >> 25) & 0x7F)


def sonde(metodo, h, m):
    """The slots of probes k = 0 .. m-1 for hash h in m slots, 1-based:
    ((h mod m) + p(k)) mod m + 1, p(k) being k, k*k, or k*(1 + h mod (m-1))
    (k when m is 1)."""
    passo = {"lineare": lambda k: k, "quadratica": lambda k: k * k,
             "doppia": lambda k: k * (1 + h % (m - 1)) if m > 1 else k}[metodo]
    return [(h % m + passo(k)) % m + 1 for k in range(m)]


class ModelloCatene:
    """Chaining by its rules: each cell a list of (code, name), in the
    order the names went in; a name stored takes the next code."""

    def __init__(self, chiave, m):
        self.chiave, self.m, self.celle, self.codici = chiave, m, {}, 0

    def cella(self, nome):
        return hash_di(self.chiave, nome) % self.m + 1

    def ins(self, nome, codice=None):
        """"rifiutata", or the cell that took the name, with the next code,
        or codice, a code it had before, as a change of the table keeps."""
        catena = self.celle.setdefault(self.cella(nome), [])
        if any(n == nome for _, n in catena):
            return "rifiutata"
        if codice is None:
            self.codici += 1
            codice = self.codici
        catena.append((codice, nome))
        return self.cella(nome)

    def trova(self, nome):
        return any(n == nome for _, n in self.celle.get(self.cella(nome), []))

    def canc(self, nome):
        catena = self.celle.get(self.cella(nome), [])
        for x in catena:
            if x[1] == nome:
                catena.remove(x)
                return True
        return False

    def svuota(self):
        self.celle, self.codici = {}, 0

    def nomi(self):
        """Each non-empty cell's names, as the module's table holds them."""
        return {c: [n for _, n in v] for c, v in self.celle.items() if v}

    def con_codici(self):
        return {c: list(v) for c, v in self.celle.items() if v}

    def schede(self):
        """Every (code, name) held, in the order of the codes."""
        return sorted(x for v in self.celle.values() for x in v)


class ModelloAperto:
    """Open addressing by its rules: a slot is None (empty), LAPIDE, or a
    (code, name). An insertion that would take an empty slot while lapidi
    stand, and would leave them half the slots that the records leave or
    more, first rebuilds the table, the records moved in the order of
    their slots, then the new one, each into the first empty slot of its
    probes; a rebuild with no room for them all is not made."""
    LAPIDE = object()

    def __init__(self, metodo, chiave, m):
        self.metodo, self.chiave, self.posti, self.codici = metodo, chiave, [None] * (m + 1), 0
        self.ricostruita = False

    @property
    def m(self):
        return len(self.posti) - 1

    def giro(self, nome):
        return sonde(self.metodo, hash_di(self.chiave, nome), self.m)

    def nome_in(self, i):
        v = self.posti[i]
        return None if v is None or v is self.LAPIDE else v[1]

    def trova(self, nome):
        for i in self.giro(nome):
            if self.posti[i] is None:
                return 0
            if self.nome_in(i) == nome:
                return i
        return 0

    def ricostruiti(self, m, nuovo=None):
        """The slots after the records, in the order of their slots, then
        nuovo, went into m slots; None when one finds no room."""
        posti = [None] * (m + 1)
        tenuti = [v for v in self.posti[1:] if v is not None and v is not self.LAPIDE]
        for v in tenuti + ([nuovo] if nuovo else []):
            liberi = [i for i in sonde(self.metodo, hash_di(self.chiave, v[1]), m) if posti[i] is None]
            if not liberi:
                return None
            posti[liberi[0]] = v
        return posti

    def ins(self, nome, codice=None):
        """"rifiutata", "senzaPosto", or the slot that took the name, with
        the next code, or codice, as ModelloCatene.ins."""
        self.ricostruita = False
        lapide = vuoto = 0
        for i in self.giro(nome):
            if self.nome_in(i) == nome:
                return "rifiutata"
            if self.posti[i] is self.LAPIDE:
                lapide = lapide or i
            elif self.posti[i] is None:
                vuoto = i
                break
        dove = lapide or vuoto
        if not dove:
            return "senzaPosto"
        lapidi = sum(v is self.LAPIDE for v in self.posti)
        record = sum(v is not None and v is not self.LAPIDE for v in self.posti[1:])
        nuovo = (self.codici + 1 if codice is None else codice, nome)
        if codice is None:
            self.codici += 1
        if not lapide and lapidi and 2 * lapidi >= self.m - record - 1:
            ricostruiti = self.ricostruiti(self.m, nuovo)
            if ricostruiti:
                self.posti, self.ricostruita = ricostruiti, True
                return self.posti.index(nuovo)
        self.posti[dove] = nuovo
        return dove

    def canc(self, nome):
        i = self.trova(nome)
        if i:
            self.posti[i] = self.LAPIDE
        return i

    def svuota(self):
        self.posti, self.codici = [None] * len(self.posti), 0

    def ridimensiona(self, m):
        """Whether m slots take every record; they do so when they can."""
        ricostruiti = self.ricostruiti(m)
        if ricostruiti:
            self.posti = ricostruiti
        return ricostruiti is not None

    def celle(self):
        """The non-empty slots as the page's laboratorio() gives them: a
        name, or a tombstone as None."""
        return {i: None if v is self.LAPIDE else v[1] for i, v in enumerate(self.posti) if i and v is not None}

    def con_codici(self):
        return {i: v for i, v in enumerate(self.posti) if i and v is not None and v is not self.LAPIDE}

    def schede(self):
        """Every (code, name) held, in the order of the codes."""
        return sorted(self.con_codici().values())


def modello(metodo, chiave, m):
    return ModelloCatene(chiave, m) if metodo == "catene" else ModelloAperto(metodo, chiave, m)


def celle_aperte(tabella):
    """A module's table of open addressing as ModelloAperto.celle gives it."""
    celle = {c["n"]: c["nodi"][0]["nome"] for c in tabella["piene"]}
    celle.update({i: None for i in tabella["lapidi"]})
    return celle


def nomi_della_tabella(tabella):
    """A module's chained table as ModelloCatene.nomi gives it."""
    return {c["n"]: [n["nome"] for n in c["nodi"]] for c in tabella["piene"]}
