"""The words of the page's steps, as testi.js words the module's steps, in
node: every step of every dialogue case, in Italian and in English.

usage: SCHEDARIO_PAGINA=PAGE_DIR python3 -m pytest tests/web/test_parole.py   (from the project's root)"""
import base64
import functools
import json
import os
import re
import subprocess

import pytest

from tests.dialogo_comune import DIALOGHI

QUI = os.path.dirname(os.path.abspath(__file__))


@functools.lru_cache(maxsize=None)
def nodo():
    cartella = os.environ.get("SCHEDARIO_PAGINA")
    if not cartella:
        pytest.skip("SCHEDARIO_PAGINA names no built page")
    return subprocess.Popen(["node", os.path.join(QUI, "parole.js"), cartella],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)


def chiedi(richiesta):
    p = nodo()
    p.stdin.write(json.dumps(richiesta) + "\n")
    p.stdin.flush()
    return json.loads(p.stdout.readline())


def detto(ingresso, aperto=False):
    """Each step of the run on ingresso, worded: {"it": [...], "en": [...], "passi": [...]}."""
    return chiedi({"esegui": base64.b64encode(ingresso).decode(), "aperto": aperto})


# The laboratory's operations, each of its outcomes at least once: stored,
# a collision, refused, found, not found, removed, not there, emptied.
OPERAZIONI = [["ins", "Rossi"], ["ins", "Sorsi"], ["ins", "Rossi"], ["cerca", "Sorsi"], ["cerca", "Verdi"],
              ["canc", "Rossi"], ["canc", "Rossi"], ["svuota", ""]]


def casi():
    return sorted(f[:-3] for f in os.listdir(DIALOGHI) if f.endswith(".in"))


def ingresso(caso):
    with open(os.path.join(DIALOGHI, caso + ".in"), "rb") as f:
        return f.read()


# A preposition and an article that Italian joins: "di il" is "del".
STACCATE = re.compile(r"\b(?:di|a|da|in|su)\s+(?:il|lo|la|i|gli|le|l')(?=\s|$|[«\"(])", re.IGNORECASE)


@pytest.mark.parametrize("caso", casi())
def test_l_italiano_unisce_preposizione_e_articolo(caso):
    for testo in detto(ingresso(caso))["it"]:
        assert not STACCATE.search(testo), testo


@pytest.mark.parametrize("caso", casi())
def test_ogni_passo_e_detto_in_ogni_lingua(caso):
    r = detto(ingresso(caso))
    for lingua in ("it", "en"):
        for testo in r[lingua]:
            assert testo and not re.search(r"undefined|NaN|\[object", testo), testo


@pytest.mark.parametrize("lingua, parole", [("it", ["«-1» è negativo", "senza segno", "gira a 2⁶⁴"]),
                                            ("en", ["«-1» is negative", "with no sign", "wraps round 2⁶⁴"])])
def test_un_codice_negativo_e_detto_come_giro(lingua, parole):
    primo = detto(b"-1 Rossi 41 950\n", aperto=True)[lingua][0]
    assert all(p in primo for p in parole + ["−1 + 2⁶⁴ = 18446744073709551615"]), primo


@pytest.mark.parametrize("lingua", ["it", "en"])
def test_una_lettura_fuori_intervallo_non_incontra_il_resto(lingua):
    primo = detto(b"18446744073709551616 Rossi 41 950\n", aperto=True)[lingua][0]
    assert "Rossi" not in primo, primo


# The length is written as the language's own number format has it: Italian
# groups the thousands of a four-digit number in some versions of ICU's data
# and not in others.
@pytest.mark.parametrize("lingua, lunghezza", [("it", r"5\.?000 byte"), ("en", r"5,000 bytes")])
def test_un_nome_lungo_e_citato_tagliato_con_la_sua_lunghezza(lingua, lunghezza):
    r = detto(b"7 " + b"N" * 5000 + b" 41 950\n", aperto=True)
    citato = re.compile("«" + "N" * 300 + "…» \\(" + lunghezza + "\\)")
    for p, testo in zip(r["passi"], r[lingua]):
        assert len(testo) < 1000, (p["tipo"], len(testo))
    nominano = [testo for p, testo in zip(r["passi"], r[lingua]) if p["tipo"] in ("offerta", "hash") or p.get("campo") == "nome"]
    assert len(nominano) == 4 and all(citato.search(testo) for testo in nominano), nominano


def test_l_italiano_del_laboratorio_unisce_preposizione_e_articolo():
    for testo in chiedi({"laboratorio": 1, "operazioni": OPERAZIONI})["it"]:
        assert not STACCATE.search(testo), testo


def test_l_italiano_degli_altri_testi_unisce_preposizione_e_articolo():
    for testo in chiedi({"testi": True})["it"]:
        assert not STACCATE.search(testo), testo
