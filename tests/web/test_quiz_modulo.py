"""The quiz of the page's module, schedario.js, in node: the round that a
seed draws is the same at every draw, and each of its answers is the one
that the tests' own models work out (quiz_modello.py), for many seeds."""
import pytest

from tests.web.quiz_modello import SI_NO, decimale, risposta

SEMI = [str(s) for s in range(80)]
TIPI = ["cella", "sonda", "ricerca", "carico", "lapide", "raggiunti"]


def dati(d):
    """What a question gives to work from, as the page's hook gives it."""
    operazioni = [[o["op"], o["nome"]] for o in d["prima"]]
    nome = d["chiesta"]["nome"]
    comuni = {"metodo": d["metodo"], "chiave": d["chiave"], "m": d["m"]}
    return {"cella": {"nome": nome, "chiave": d["chiave"], "m": d["m"]},
            "sonda": {**comuni, "nome": nome, "hash": d["chiesta"]["hash"], "k": d["k"]},
            "raggiunti": {**comuni, "nome": nome, "hash": d["chiesta"]["hash"]},
            "carico": {**comuni, "operazioni": operazioni}}.get(d["tipo"], {**comuni, "operazioni": operazioni, "nome": nome})


def detta(d):
    """The module's answer to d, written as the English page writes it."""
    if d["tipo"] == "ricerca":
        return SI_NO["en"][0 if d["trovato"] else 1]
    if d["tipo"] == "carico":
        return decimale(d["n"] / d["m"], "en")
    if d["tipo"] == "raggiunti":
        return " ".join(str(i) for i in d["raggiunti"])
    return str(d["posto"])


@pytest.fixture(scope="module")
def giri(modulo):
    return {s: modulo.chiedi({"quiz": s}) for s in SEMI}


def riassunto(giro):
    return [(d["tipo"], d["metodo"], d["chiave"], d["m"], d["k"], d["chiesta"]["nome"], [o["nome"] for o in d["prima"]]) for d in giro]


def test_un_seme_da_lo_stesso_giro_a_ogni_richiesta_e_due_semi_due_giri(modulo, giri):
    assert riassunto(modulo.chiedi({"quiz": "7"})) == riassunto(giri["7"])
    assert riassunto(giri["7"]) != riassunto(giri["8"])
    assert riassunto(modulo.chiedi({"quiz": "la classe 3B"})) == riassunto(modulo.chiedi({"quiz": "la classe 3B"}))


def test_ogni_giro_ha_dieci_domande_di_ogni_tipo(giri):
    for s, giro in giri.items():
        assert len(giro) == 10 and {d["tipo"] for d in giro} == set(TIPI), s


@pytest.mark.parametrize("tipo", TIPI)
def test_ogni_risposta_e_quella_dei_modelli(giri, tipo):
    domande = [d for giro in giri.values() for d in giro if d["tipo"] == tipo]
    assert len(domande) >= len(SEMI)
    for d in domande:
        assert detta(d) == risposta(tipo, dati(d), "en"), (dati(d), detta(d))
