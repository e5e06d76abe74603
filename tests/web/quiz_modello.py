"""The quiz's answers by the tests' own models: a question's kind and what
it gives to work from, as window.schedario.quiz() gives them, make its
answer as a learner would type it, in the page's language. Hashes and
cells come from modelli.py; a chained table is modelli.py's ModelloCatene;
an open table's probes, tombstones and rebuilds are ModelloAperta.h's,
through aperta.py."""
from tests.web import aperta
from tests.web.modelli import ModelloCatene, hash_di

SI_NO = {"it": ("sì", "no"), "en": ("yes", "no")}


def decimale(x, lingua):
    """x as the page writes it: at most four decimals, no trailing zero, a
    decimal comma in Italian."""
    s = f"{x:.4f}".rstrip("0").rstrip(".")
    return s.replace(".", ",") if lingua == "it" else s


def dopo(dati, ultima=None):
    """What each operation of the question's table gives, then ultima, (op,
    name), by the model of its method; and how many records it then holds.
    A chained table answers ins with its cell, or "rifiutato", and cerca
    and canc with whether the name was there."""
    ops = [tuple(o) for o in dati["operazioni"]] + ([ultima] if ultima else [])
    if dati["metodo"] != "catene":
        esiti, pieni, _ = aperta.dopo(dati["metodo"], dati["chiave"], dati["m"], ops)
        return esiti, pieni
    m = ModelloCatene(dati["chiave"], dati["m"])
    esiti = [m.ins(nome) if op == "ins" else m.trova(nome) if op == "cerca" else m.canc(nome) for op, nome in ops]
    return esiti, sum(len(v) for v in m.nomi().values())


def risposta(tipo, dati, lingua):
    """The answer to a question of kind tipo that gives dati."""
    if tipo == "cella":
        return str(hash_di(dati["chiave"], dati["nome"]) % dati["m"] + 1)
    if tipo in ("sonda", "raggiunti"):
        h = hash_di(dati["chiave"], dati["nome"])
        assert dati["hash"] == str(h), (dati, h)
        posti = aperta.sonde(dati["metodo"], h, dati["m"])
        return str(posti[dati["k"]]) if tipo == "sonda" else " ".join(str(i) for i in sorted(set(posti)))
    if tipo == "ricerca":
        esiti, _ = dopo(dati, ("cerca", dati["nome"]))
        return SI_NO[lingua][0 if esiti[-1] else 1]
    if tipo == "carico":
        _, n = dopo(dati)
        return decimale(n / dati["m"], lingua)
    if tipo == "lapide":
        esiti, _ = dopo(dati, ("ins", dati["nome"]))
        return str(esiti[-1])
    raise AssertionError(f"a kind of question with no model: {tipo}")
