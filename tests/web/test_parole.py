"""The words of the page's steps, as testi.js words the module's steps, in
node: every step of every dialogue case, in Italian and in English.

usage: SCHEDARIO_PAGINA=PAGE_DIR python3 -m pytest tests/web/test_parole.py   (from the project's root)
The node that words them is conftest.py's parole."""
import base64
import html.parser
import os
import re

import pytest

from tests.dialogo_comune import DIALOGHI
from tests.web.modelli import ANAGRAMMI


def detto(parole, ingresso, aperto=False):
    """Each step of the run on ingresso, worded: {"it": [...], "en": [...], "passi": [...]}."""
    return parole({"esegui": base64.b64encode(ingresso).decode(), "aperto": aperto})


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
def test_l_italiano_unisce_preposizione_e_articolo(parole, caso):
    for testo in detto(parole, ingresso(caso))["it"]:
        assert not STACCATE.search(testo), testo


@pytest.mark.parametrize("caso", casi())
def test_ogni_passo_e_detto_in_ogni_lingua(parole, caso):
    r = detto(parole, ingresso(caso))
    for lingua in ("it", "en"):
        for testo in r[lingua]:
            assert testo and not re.search(r"undefined|NaN|\[object", testo), testo


@pytest.mark.parametrize("lingua, attese", [("it", ["«-1» è negativo", "senza segno", "gira a 2⁶⁴"]),
                                            ("en", ["«-1» is negative", "with no sign", "wraps round 2⁶⁴"])])
def test_un_codice_negativo_e_detto_come_giro(parole, lingua, attese):
    primo = detto(parole, b"-1 Rossi 41 950\n", aperto=True)[lingua][0]
    assert all(p in primo for p in attese + ["−1 + 2⁶⁴ = 18446744073709551615"]), primo


@pytest.mark.parametrize("lingua", ["it", "en"])
def test_una_lettura_fuori_intervallo_non_incontra_il_resto(parole, lingua):
    primo = detto(parole, b"18446744073709551616 Rossi 41 950\n", aperto=True)[lingua][0]
    assert "Rossi" not in primo, primo


# The length is written as the language's own number format has it: Italian
# groups the thousands of a four-digit number in some versions of ICU's data
# and not in others.
@pytest.mark.parametrize("lingua, lunghezza", [("it", r"5\.?000 byte"), ("en", r"5,000 bytes")])
def test_un_nome_lungo_e_citato_tagliato_con_la_sua_lunghezza(parole, lingua, lunghezza):
    r = detto(parole, b"7 " + b"N" * 5000 + b" 41 950\n", aperto=True)
    citato = re.compile("«" + "N" * 300 + "…» \\(" + lunghezza + "\\)")
    for p, testo in zip(r["passi"], r[lingua]):
        assert len(testo) < 1000, (p["tipo"], len(testo))
    nominano = [testo for p, testo in zip(r["passi"], r[lingua]) if p["tipo"] in ("offerta", "hash") or p.get("campo") == "nome"]
    assert len(nominano) == 4 and all(citato.search(testo) for testo in nominano), nominano


def test_l_italiano_del_laboratorio_unisce_preposizione_e_articolo(parole):
    for testo in parole({"laboratorio": 1, "operazioni": OPERAZIONI})["it"]:
        assert not STACCATE.search(testo), testo


# Open addressing in one slot, each of its outcomes at least once: stored,
# no room, a tombstone left, a tombstone taken, refused, found, not
# found, not there, emptied.
OPERAZIONI_APERTE = [["ins", "Rossi"], ["ins", "Verdi"], ["canc", "Rossi"], ["ins", "Verdi"], ["ins", "Verdi"],
                     ["cerca", "Verdi"], ["cerca", "Rossi"], ["canc", "Bianchi"], ["svuota", ""]]


def test_l_italiano_dell_indirizzamento_aperto_unisce_preposizione_e_articolo(parole):
    for testo in parole({"laboratorio": 1, "metodo": "lineare", "operazioni": OPERAZIONI_APERTE})["it"]:
        assert not STACCATE.search(testo), testo


@pytest.mark.parametrize("metodo", ["lineare", "quadratica", "doppia"])
def test_ogni_passo_dell_indirizzamento_aperto_e_detto_in_ogni_lingua(parole, metodo):
    r = parole({"laboratorio": 1, "metodo": metodo, "operazioni": OPERAZIONI_APERTE})
    assert {p["tipo"] for p in r["passi"]} >= {"sonda", "senzaPosto", "inserita", "rifiutata", "ricerca", "cancellata", "svuotata"}
    for lingua in ("it", "en"):
        for testo in r[lingua]:
            assert testo and not re.search(r"undefined|NaN|\[object", testo), testo


def test_l_italiano_degli_altri_testi_unisce_preposizione_e_articolo(parole):
    for testo in parole({"testi": True})["it"]:
        assert not STACCATE.search(testo), testo


def test_le_due_lingue_hanno_le_stesse_chiavi(parole):
    chiavi = parole({"chiavi": True})
    assert sorted(set(chiavi["it"]) - set(chiavi["en"])) == [], "in Italian alone"
    assert sorted(set(chiavi["en"]) - set(chiavi["it"])) == [], "in English alone"


def test_nessun_oggetto_dei_testi_scrive_due_volte_una_chiave(parole):
    """A key written twice in one object literal leaves the first one's
    words unused and unseen, replaced by the last: every key of the page's
    scripts is written once in its object."""
    assert parole({"doppie": True})["doppie"] == []


@pytest.mark.parametrize("lingua, ins, cerca", [
    ("it", ": è vuoto, e il cammino si ferma.", ": è vuoto, e il cammino si ferma: il nome non c'è."),
    ("en", ": it is empty, and the walk stops.", ": it is empty, and the walk stops: the name is not there.")])
def test_una_sonda_che_trova_il_posto_vuoto_ferma_il_cammino(parole, lingua, ins, cerca):
    """By open addressing a probe that meets an empty slot says that the
    walk stops there: an insertion's, which then takes the slot, and a
    search's, which then has not found its name."""
    r = parole({"laboratorio": 7, "metodo": "lineare", "operazioni": [["ins", "Rossi"], ["cerca", "Verdi"]]})
    vuote = [t for p, t in zip(r["passi"], r[lingua]) if p["tipo"] == "sonda" and p["incontro"] == "vuoto"]
    assert len(vuote) == 2 and vuote[0].endswith(ins) and vuote[1].endswith(cerca), vuote


def test_ogni_frase_prende_gli_stessi_argomenti_nelle_due_lingue(parole):
    chiavi = parole({"chiavi": True})
    diverse = {k: (v, chiavi["en"][k]) for k, v in chiavi["it"].items() if k in chiavi["en"] and v != chiavi["en"][k]}
    assert diverse == {}


class Leggibili(html.parser.HTMLParser):
    """The texts of an HTML page: its text nodes, and the attributes that a
    person reads or hears."""
    LETTI = {"aria-label", "title", "alt", "placeholder", "content"}

    def __init__(self):
        super().__init__()
        self.testi = []

    def handle_data(self, data):
        self.testi.append(data.strip())

    def handle_starttag(self, tag, attrs):
        self.testi += [v.strip() for k, v in attrs if k in self.LETTI and v]


def test_la_pagina_non_ripete_i_testi_di_testi_js(parole, cartella):
    """index.html leaves every text of testi.js to pagina.js, which writes it in."""
    pagina = Leggibili()
    with open(os.path.join(cartella, "index.html"), encoding="utf-8") as f:
        pagina.feed(f.read())
    testi = parole({"testi": True})
    assert sorted(set(pagina.testi) & set(testi["it"] + testi["en"]) - {""}) == []




@pytest.mark.parametrize("lingua, metodo, chiave, nomi, attese", [
    # By quadratica the anagrams reach 6 of 10 slots: the seventh finds
    # none with 4 empty.
    ("it", "quadratica", "somma", ANAGRAMMI[:7], ["guardano solo 6 dei 10 posti", "k² mod m prende al più (m + 1)/2 valori"]),
    ("en", "quadratica", "somma", ANAGRAMMI[:7], ["look at only 6 of the 10 slots", "k² mod m takes at most (m + 1)/2 values"]),
    # Under FNV-1a, Ossir's double-hashing step in 10 slots is 6.
    ("it", "doppia", "fnv1a", ANAGRAMMI[:6], ["guardano solo 5 dei 10 posti", "1 + h mod (m − 1) = 6", "il fattore 2", "10 / 2 = 5 posti"]),
    ("en", "doppia", "fnv1a", ANAGRAMMI[:6], ["look at only 5 of the 10 slots", "1 + h mod (m − 1) = 6", "the factor 2", "10 / 2 = 5 slots"]),
])
def test_una_sequenza_che_non_raggiunge_ogni_posto_dice_perche(parole, lingua, metodo, chiave, nomi, attese):
    """A walk that finds no room while slots are empty says how many it
    reached, and why its probes reach no more."""
    r = parole({"laboratorio": 10, "metodo": metodo, "chiave": chiave, "operazioni": [["ins", n] for n in nomi]})
    assert r["passi"][-1]["tipo"] == "senzaPosto"
    assert all(a in r[lingua][-1] for a in attese), r[lingua][-1]


@pytest.mark.parametrize("lingua, attesa", [("it", "della tabella ricostruita: ins ne legge solo il byte di controllo"),
                                            ("en", "of the rebuilt table: ins reads its control byte alone")])
def test_il_cammino_nella_tabella_ricostruita_non_confronta(parole, lingua, attesa):
    """A, B, C, D and E by linear probing in 7 slots, A removed: F's
    insertion rebuilds the table, and its walk there is told as reading
    bytes, comparing no names."""
    r = parole({"laboratorio": 7, "metodo": "lineare", "operazioni": [["ins", n] for n in "ABCDE"] + [["canc", "A"], ["ins", "F"]]})
    tipi = [p["tipo"] for p in r["passi"]]
    dopo = tipi.index("ricostruita", tipi.index("cancellata"))
    assert r["passi"][dopo + 1]["dopoLaRicostruzione"]
    assert attesa in r[lingua][dopo + 1], r[lingua][dopo + 1]


@pytest.mark.parametrize("lingua, primo, secondo", [("it", "«�» (byte EF)", "«�» (byte EF BB)"),
                                                   ("en", "«�» (byte EF)", "«�» (bytes EF BB)")])
def test_due_nomi_che_il_testo_non_distingue_dicono_i_loro_byte(parole, lingua, primo, secondo):
    """0xEF and 0xEF 0xBB are both one U+FFFD as text: the words tell the
    two names apart by their bytes, where the name is read and where it is
    hashed; a name of well-formed UTF-8 says none."""
    r = detto(parole, b"1 \xef 20 30\n2 \xef\xbb 20 30\n3 Rossi 20 30\n4 Verdi 20 30\nRossi\n")
    testi = r[lingua]
    letture = [t for t, p in zip(testi, r["passi"]) if p["tipo"] == "lettura" and p["campo"] == "nome"]
    assert primo in letture[0] and secondo in letture[1], letture
    assert "(byte" not in letture[2] and "Rossi" in letture[2], letture[2]
    hash_ = [t for t, p in zip(testi, r["passi"]) if p["tipo"] == "hash"]
    assert primo in hash_[0] and secondo in hash_[2], hash_


def test_ogni_genere_di_passo_ha_le_sue_parole(parole):
    """Every kind of step that docs/passi.md documents, which test_Passi
    holds to Schema.h, is worded in each language: by the dialogue's words
    or by open addressing's."""
    with open(os.path.join(os.path.dirname(DIALOGHI), "..", "docs", "passi.md"), encoding="utf-8") as f:
        generi = re.findall(r"^## `([a-zA-Z]+)`$", f.read(), re.MULTILINE)
    assert "lettura" in generi and "sonda" in generi
    chiavi = parole({"chiavi": True})
    for lingua in ("it", "en"):
        senza = [g for g in generi if f"passo.{g}" not in chiavi[lingua] and f"aperta.{g}" not in chiavi[lingua]]
        assert senza == [], (lingua, senza)


@pytest.mark.parametrize("lingua, attesa", [("it", "le schede lascerebbero liberi {liberi} dei 7 posti, e la lapide ne sarebbe almeno {su}/{di}"),
                                            ("en", "the records would leave {liberi} of the 7 slots free, and the tombstone would be {su}/{di} of them or more")])
def test_una_ricostruzione_dice_la_regola_della_tabella(parole, lingua, attesa):
    """A, B, C, D and E by linear probing in 7 slots, A removed: F's
    insertion rebuilds the table, and its step says the table's rule with
    the rule's numbers that the step carries, and the slots left free."""
    r = parole({"laboratorio": 7, "metodo": "lineare", "operazioni": [["ins", n] for n in "ABCDE"] + [["canc", "A"], ["ins", "F"]]})
    k = [p["tipo"] for p in r["passi"]].index("ricostruita", 1)
    p = r["passi"][k]
    assert (p["lapidiSu"], p["lapidiDi"], p["liberi"]) == (1, 2, 2)
    assert attesa.format(liberi=p["liberi"], su=p["lapidiSu"], di=p["lapidiDi"]) in r[lingua][k], r[lingua][k]
