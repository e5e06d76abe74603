"""The laboratory in a browser engine: its table against the models after
many operations, its chains, its changes of cells, key and method, its
arithmetic under each key, the three keys side by side, and its figures
under open addressing. Its module is tested in node
(test_laboratorio_modulo.py)."""
import random
import re

import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from tests.web.cromo import finche, indirizzo
from tests.web.modelli import ANAGRAMMI, RIGHE, ModelloCatene, hash_di, string2hash
from tests.web.aiuti import (scegli_chiave, scegli_metodo, anagrammi_per_sondaggio_lineare, dopo_le_operazioni,
                             NOMI_DA_RIPORTARE)

solo_chromium = pytest.mark.solo_chromium


@pytest.mark.parametrize("lingua", ["it", "en"])
def test_a_360_px_il_laboratorio_non_e_piu_largo_della_finestra(finestra, cartella, lingua):
    """Under each method chosen, with its long name in #lab-metodo, and
    with the side-by-side figures open."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"), 360)
    p.js("document.getElementById('lab-confronto').open = true; document.getElementById('lab-anagrammi').click();")
    for metodo in ["catene", "lineare", "quadratica", "doppia"]:
        scegli_metodo(p, metodo)
        larghezze = p.js("return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
        assert larghezze[0] <= larghezze[1], (metodo, larghezze)


def test_il_laboratorio_dopo_mille_operazioni_e_il_modello(finestra, cartella):
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    caso = random.Random(24)
    nomi = ["Rossi", "Sorsi", "Rosis", "Bianchi", "Verdi", "Neri", "Müller", "Muller", "A", "Ad", "Bc"]
    ops = [(caso.choices(["ins", "cerca", "canc", "svuota"], [5, 2, 3, 0.1])[0], caso.choice(nomi) + caso.choice(["", "x"]))
           for _ in range(1000)]
    p.js("const c = document.getElementById('lab-celle'); c.value = '7'; c.dispatchEvent(new Event('change'));"
         "for (const [op, nome] of arguments[0]) {"
         "  document.getElementById('lab-nome').value = nome; document.getElementById('lab-' + op).click(); }", ops)
    modello = ModelloCatene("somma", 7)
    for op, nome in ops:
        if op == "ins":
            modello.ins(nome)
        elif op == "canc":
            modello.canc(nome)
        elif op == "svuota":
            modello = ModelloCatene("somma", 7)
    p.premi("lab-ultimo")
    assert p.celle("#laboratorio") == {str(c): v for c, v in modello.nomi().items()}



def test_una_catena_lunga_tiene_le_sue_estremita_e_il_nodo_del_cursore(finestra, cartella):
    """Random names in one cell, a name in the middle of its chain sought:
    the chain drawn at each comparison holds its first and last three
    nodes and the cursor's, the others folded with their count, which adds
    up to the chain's length."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("const c = document.getElementById('lab-celle'); c.value = '1'; c.dispatchEvent(new Event('change'));"
         "document.getElementById('lab-quanti').value = '1000'; document.getElementById('lab-riempi').click();")
    nomi = p.js("return window.schedario.laboratorio().celle['1']")
    cercato = nomi[len(nomi) // 2]
    esiti = p.js("document.getElementById('lab-nome').value = arguments[0]; document.getElementById('lab-cerca').click();"
                 "document.getElementById('lab-primo').click(); const esiti = [];"
                 "while (!document.getElementById('lab-avanti').disabled) {"
                 "  document.getElementById('lab-avanti').click();"
                 "  const cella = document.querySelector('#laboratorio [data-cella=\"1\"]');"
                 "  const segnato = cella.querySelector('.nodo.uguale, .nodo.diverso');"
                 "  esiti.push({nomi: [...cella.querySelectorAll('[data-nome]')].map((n) => n.dataset.nome),"
                 "    piegati: [...cella.querySelectorAll('[data-piegati]')].reduce((n, e) => n + Number(e.dataset.piegati), 0),"
                 "    segnato: segnato && segnato.dataset.nome}); }"
                 "return esiti;", cercato)
    assert len(nomi) > 500 and len(esiti) == len(nomi) // 2 + 2
    segnati = [nomi[k] for k in range(len(esiti) - 1)] + [cercato]
    for k, (e, segnato) in enumerate(zip(esiti, segnati)):
        assert len(e["nomi"]) <= 13 and len(e["nomi"]) + e["piegati"] == len(nomi), k
        assert (e["nomi"][:3], e["nomi"][-3:], e["segnato"]) == (nomi[:3], nomi[-3:], segnato), k


# A number typed, or stepped by the box's own arrow key, as a learner does.
@pytest.mark.parametrize("come,celle", [("scritte", 20), ("freccia", 11)])
def test_un_altro_numero_di_celle_tiene_ogni_nome_nella_sua_cella(finestra, cartella, come, celle):
    """10 cells changed to another number: every name is kept, each in its
    cell for the new number, the chains in the order the names went in;
    the page draws what laboratorio() says, and the histogram before and
    after."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("for (const n of arguments[0]) { document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }",
         NOMI_DA_RIPORTARE)
    if come == "freccia":
        p.d.find_element(By.ID, "lab-celle").send_keys(Keys.ARROW_UP)
    else:
        p.js("const c = document.getElementById('lab-celle'); c.value = arguments[0]; c.dispatchEvent(new Event('change'));", str(celle))
    attese = {}
    for nome in NOMI_DA_RIPORTARE:
        attese.setdefault(str(string2hash(nome) % celle + 1), []).append(nome)
    assert finche(lambda: p.celle("#laboratorio") == attese, 5), p.celle("#laboratorio")
    assert p.js("return window.schedario.laboratorio()") == {"metodo": "catene", "chiave": "somma", "nCelle": celle, "celle": attese}
    assert p.js("return [...document.querySelectorAll('#lab-istogramma h4')].map(h => h.textContent)") == \
        ["Prima: 10 celle, string2hash", f"Dopo: {celle} {'cella' if celle == 1 else 'celle'}, string2hash"]


def test_dopo_un_altro_numero_di_celle_l_operazione_toglie_il_prima(finestra, cartella):
    """The histogram before the change stays until the next operation, whose
    steps are the new table's."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-ins').click();"
         "const c = document.getElementById('lab-celle'); c.value = '20'; c.dispatchEvent(new Event('change'));"
         "document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-cerca').click();")
    assert p.js("return document.querySelectorAll('#lab-istogramma h4').length") == 0
    assert p.celle("#laboratorio") == {str(string2hash("Rossi") % 20 + 1): ["Rossi"]}


# Every method under every key, in 7 and in 8 cells, in Chromium; in the
# other engines, six of them, each method and each key among them: what an
# engine could draw otherwise, those six draw, and at two seconds each in
# WebKit the other eighteen would add half a minute there for nothing of
# its own.
IN_OGNI_MOTORE = {("catene", "somma", 8), ("catene", "polinomio", 7), ("catene", "fnv1a", 8),
                  ("lineare", "somma", 7), ("quadratica", "polinomio", 8), ("doppia", "fnv1a", 7)}


@pytest.mark.parametrize("metodo,chiave,celle", [
    pytest.param(m, k, c, marks=[] if (m, k, c) in IN_OGNI_MOTORE else [solo_chromium])
    for m in ("catene", "lineare", "quadratica", "doppia") for k in ("somma", "polinomio", "fnv1a") for c in (7, 8)])
def test_il_laboratorio_dopo_300_operazioni_e_quello_nativo(finestra, cartella, nativo, metodo, chiave, celle):
    """Random ins, cerca and canc by the method and under the key chosen,
    ending with deletions that leave open addressing tombstones to draw:
    the table drawn at the last step, each slot of open addressing holding
    at most one name, the tombstones marked data-lapide, and laboratorio(),
    are the native laboratory's."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    caso = random.Random(f"{metodo}{chiave}{celle}")
    nomi = ["Rossi", "Sorsi", "Rosis", "Bianchi", "Verdi", "Neri", "Müller", "A", "Ad", "Bc", "Zoë"]
    ops = [(caso.choice(["ins", "ins", "cerca", "canc"]), caso.choice(nomi) + caso.choice(["", "x"])) for _ in range(300)]
    ops += [("canc", nome + x) for nome in nomi[::3] for x in ["", "x"]]
    scegli_chiave(p, chiave)
    scegli_metodo(p, metodo)
    p.js("const c = document.getElementById('lab-celle'); c.value = arguments[1]; c.dispatchEvent(new Event('change'));"
         "for (const [op, nome] of arguments[0]) {"
         "  document.getElementById('lab-nome').value = nome; document.getElementById('lab-' + op).click(); }"
         "document.getElementById('lab-ultimo').click();", ops, str(celle))
    attese = dopo_le_operazioni(nativo, metodo, chiave, celle, ops)
    assert any(attese.values()) and (metodo == "catene" or None in attese.values()), attese
    assert p.celle("#laboratorio") == {i: v or [] for i, v in attese.items()}
    assert p.js("return [...document.querySelectorAll('#laboratorio [data-lapide]')].map((c) => c.dataset.cella)") == \
        [i for i, v in attese.items() if v is None]
    assert p.js("return window.schedario.laboratorio()") == {"metodo": metodo, "chiave": chiave, "nCelle": celle, "celle": attese}


def test_meno_posti_dei_nomi_non_cambiano_nulla_e_lo_dice(finestra, cartella):
    """Five names by linear probing in 10 slots, then one slot asked for:
    ridimensiona finds no room for them all and changes nothing; the box
    goes back to 10 and the status says why."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    scegli_metodo(p, "lineare")
    p.js("for (const nome of ['Rossi', 'Verdi', 'Neri', 'A', 'Bc']) {"
         "  document.getElementById('lab-nome').value = nome; document.getElementById('lab-ins').click(); }")
    prima = p.js("return window.schedario.laboratorio()")
    p.js("const c = document.getElementById('lab-celle'); c.value = '1'; c.dispatchEvent(new Event('change'));")
    assert p.js("return window.schedario.laboratorio()") == prima
    assert p.js("return document.getElementById('lab-celle').value") == "10"
    assert p.js("return document.getElementById('lab-stato').textContent") == (
        "In 1 posto non c'è posto per tutti e 5 i nomi: ridimensiona non cambia nulla, e la tabella tiene i suoi 10 posti.")


@pytest.mark.parametrize("lingua, detto", [
    ("it", r"30 nomi a caso offerti a ins: 10 inseriti, (\d+) già present[ei], (\d+) senza posto\."),
    ("en", r"30 random names offered to ins: 10 inserted, (\d+) there already, (\d+) found no room\.")])
def test_un_riempimento_oltre_i_posti_conta_i_nomi_senza_posto(finestra, cartella, lingua, detto):
    """Thirty random names by linear probing in 10 slots: ten go in, and the
    status counts the others apart, those there already and those that
    found no room, which add up to the twenty."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    scegli_metodo(p, "lineare")
    p.js("document.getElementById('lab-quanti').value = '30'; document.getElementById('lab-riempi').click();")
    stato = p.js("return document.getElementById('lab-stato').textContent")
    trovato = re.fullmatch(detto, stato)
    assert trovato, stato
    presenti, senza_posto = int(trovato.group(1)), int(trovato.group(2))
    assert presenti + senza_posto == 20 and senza_posto > 0
    assert len(p.js("return window.schedario.laboratorio().celle")) == 10


@pytest.mark.parametrize("lingua, detto", [
    ("it", "«Siros», «Orsis» non trovano posto e restano fuori."),
    ("en", "«Siros», «Orsis» find no room and stay out.")])
def test_un_cambio_di_metodo_nomina_i_nomi_lasciati_fuori(finestra, cartella, nativo, lingua, detto):
    """The eight anagrams of Rossi in 10 cells, then quadratic probing:
    their probes reach only 6 slots, and the status names the two names
    left out, as the native laboratory leaves them, which the histogram
    counts."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    p.premi("lab-anagrammi")
    scegli_metodo(p, "quadratica")
    nativo.chiedi({"laboratorio": 10})
    nativo.chiedi({"riempi": ANAGRAMMI})
    assert nativo.chiedi({"metodo": "quadratica"})["fuori"] == ["Siros", "Orsis"]
    assert p.js("return document.getElementById('lab-stato').textContent").endswith(detto)
    assert p.js("return Object.keys(window.schedario.laboratorio().celle).length") == 6
    assert p.js("return document.querySelector('#lab-istogramma [data-fuori]').dataset.fuori") == "2"
    assert p.js("return document.querySelector('#lab-istogramma h4:last-of-type').textContent").startswith(
        "Dopo: 10 posti" if lingua == "it" else "After: 10 slots")


@pytest.mark.parametrize("chiave", ["polinomio", "fnv1a"])
def test_un_altra_chiave_tiene_ogni_nome_nella_sua_cella(finestra, cartella, chiave):
    """The key chosen in #lab-chiave: every name is kept, each in its cell
    under that key, in the order the names went in; the histograms name
    the key before and after."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("for (const n of arguments[0]) { document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }",
         NOMI_DA_RIPORTARE)
    scegli_chiave(p, chiave)
    attese = {}
    for nome in NOMI_DA_RIPORTARE:
        attese.setdefault(str(hash_di(chiave, nome) % 10 + 1), []).append(nome)
    assert p.celle("#laboratorio") == attese
    assert p.js("return window.schedario.laboratorio()") == {"metodo": "catene", "chiave": chiave, "nCelle": 10, "celle": attese}
    funzione = {"somma": "string2hash", "polinomio": "polinomio31", "fnv1a": "fnv1a"}[chiave]
    assert p.js("return [...document.querySelectorAll('#lab-istogramma h4')].map(h => h.textContent)") == \
        ["Prima: 10 celle, string2hash", f"Dopo: 10 celle, {funzione}"]


# Twenty of 0xC3 0xBF, which wrap the polynomial; bytes from 0x80 under
# FNV-1a, which wraps at nearly every byte. The node tests on the module
# take both names under every key.
@pytest.mark.parametrize("chiave,funzione,colonne,giro,nome", [
    ("polinomio", "polinomio31", ["byte", "valore", "resto"], "resto", "ÿ" * 20),
    ("fnv1a", "fnv1a", ["byte", "valore", "piena", "resto"], "resto", "Müller")])
def test_l_aritmetica_delle_altre_chiavi_e_quella_del_modello(finestra, cartella, nome, chiave, funzione, colonne, giro):
    """Row by row against the key's model, in the laboratory: the byte,
    its unsigned value, what the step multiplies, the hash after it with
    its wrap at 2^64; then the cell, and the step's words name the key's
    function."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    scegli_chiave(p, chiave)
    p.js("document.getElementById('lab-nome').value = arguments[0]; document.getElementById('lab-ins').click();"
         "document.getElementById('lab-primo').click();", nome)
    righe = p.js("return [...document.querySelectorAll('#lab-aritmetica tbody tr')].map(r =>"
                 " arguments[0].map(c => r.querySelector('td.' + c).textContent))", colonne)
    attese = []
    for r in RIGHE[chiave](nome.encode()):
        valori = {"byte": f"{r['byte']:02X}", "valore": str(r["valore"]), "piena": r["piena"], "resto": r["somma"]}
        valori[giro] += " (oltre 2⁶⁴: ne resta il resto)" if r["giro"] else ""
        attese.append([valori[c] for c in colonne])
    assert righe == attese
    h = hash_di(chiave, nome)
    assert p.js("return document.querySelector('#lab-aritmetica caption').textContent").startswith(funzione + "(")
    assert p.js("return document.querySelector('#lab-aritmetica .formula').textContent") == f"{h} mod 10 + 1 = {h % 10 + 1}"
    assert f"{funzione} = {h}," in p.js("return document.getElementById('lab-spiegazione').textContent")


# In 10 cells the polynomial crowds them as the sum does: 31 is 1 modulo
# 10, so h mod 10 is the bytes' sum mod 10; and the page says why.
@pytest.mark.parametrize("celle,sparsi_dal_polinomio", [(7, True), (10, False)])
def test_gli_anagrammi_stanno_in_una_cella_sotto_la_somma(finestra, cartella, celle, sparsi_dal_polinomio):
    """The ready fill of eight anagrams, in an emptied table: the byte sum
    puts them all in one cell, FNV-1a in more than one; where the
    polynomial crowds them too, the laboratory's status says that 31 is 1
    modulo the cells."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("const c = document.getElementById('lab-celle'); c.value = arguments[0]; c.dispatchEvent(new Event('change'));"
         "document.getElementById('lab-nome').value = 'Verdi'; document.getElementById('lab-ins').click();"
         "document.getElementById('lab-anagrammi').click();", str(celle))
    occupate = p.js("return Object.fromEntries([...document.querySelectorAll('#lab-confronti [data-chiave]')]"
                    ".map(s => [s.dataset.chiave, " + str(celle) + " - Number(s.dataset.vuote)]))")
    assert (occupate["somma"], occupate["polinomio"] > 1, occupate["fnv1a"] > 1) == (1, sparsi_dal_polinomio, True), occupate
    stato = p.js("return window.schedario.laboratorio()")
    assert [len(v) for v in stato["celle"].values()] == [8]
    detto = p.js("return document.getElementById('lab-stato').textContent")
    assert (f"31 mod {celle} = 1" in detto) == (not sparsi_dal_polinomio), detto


def test_il_confronto_e_quello_del_modello_e_segue_le_operazioni(finestra, cartella):
    """1,000 random names in 1,000 cells, and then one more inserted: under
    each key, the empty cells beside m(1 - 1/m)^n, the longest chain and
    the collisions are the model's, worked out here from the names the
    table holds."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("document.getElementById('lab-confronto').open = true;"
         "const c = document.getElementById('lab-celle'); c.value = '1000'; c.dispatchEvent(new Event('change'));"
         "document.getElementById('lab-quanti').value = '1000'; document.getElementById('lab-riempi').click();"
         "document.getElementById('lab-nome').value = 'Zzzzz'; document.getElementById('lab-ins').click();")
    nomi = [n for v in p.js("return window.schedario.laboratorio()")["celle"].values() for n in v]
    assert "Zzzzz" in nomi
    cifre = p.js("return [...document.querySelectorAll('#lab-confronti [data-chiave]')].map(s => [s.dataset.chiave,"
                 " Number(s.dataset.vuote), Number(s.dataset.attese), Number(s.dataset.piuLunga), Number(s.dataset.collisioni)])")
    attese = []
    for chiave in ["somma", "polinomio", "fnv1a"]:
        lunghezze = {}
        for n in nomi:
            c = hash_di(chiave, n) % 1000 + 1
            lunghezze[c] = lunghezze.get(c, 0) + 1
        attese.append([chiave, 1000 - len(lunghezze), pytest.approx(1000 * (1 - 1 / 1000) ** len(nomi)), max(lunghezze.values()),
                       len(nomi) - len(lunghezze)])
    assert cifre == attese


@pytest.mark.parametrize("metodo, lingua, detti, assenti", [
    ("catene", "it", ["attese da un hash uniforme", "catena più lunga"], ["sonde"]),
    ("lineare", "it", ["ogni nome ha il suo posto", "sequenza di sonde più lunga"], ["attese", "catena"]),
    ("catene", "en", ["expected of an even hash", "longest chain"], ["probe"]),
    ("doppia", "en", ["a slot of its own", "longest probe sequence"], ["expected", "chain"])])
def test_il_confronto_dice_le_cifre_del_metodo(finestra, cartella, metodo, lingua, detti, assenti):
    """Under chaining the side-by-side figures give each key's empty cells
    beside those an even hash leaves, and its longest chain; under open
    addressing, which gives each name a slot whatever the key and has no
    chains, the empty slots alone and the longest probe sequence."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    scegli_metodo(p, metodo)
    testi = p.js("document.getElementById('lab-confronto').open = true; document.getElementById('lab-anagrammi').click();"
                 "return [...document.querySelectorAll('#lab-confronti [data-chiave] p')].map(e => e.textContent)")
    assert len(testi) == 3
    assert all(all(d in t for d in detti) and not any(a in t for a in assenti) for t in testi), testi


# Rossi and Sorsi, anagrams, have one byte sum: under chaining they share a
# cell, and under open addressing Sorsi's first probe finds Rossi's slot.
@pytest.mark.parametrize("metodo, lingua, statistiche", [
    ("catene", "it", "n = 2 schede, m = 7 celle, fattore di carico α = n/m = 0,286, catena più lunga 2, collisioni 1 (schede in una cella già occupata)"),
    ("lineare", "it", "n = 2 schede, m = 7 posti, fattore di carico α = n/m = 0,286, sequenza di sonde più lunga 2, collisioni 1 (schede oltre la loro prima sonda), lapidi 0"),
    ("catene", "en", "n = 2 records, m = 7 cells, load factor α = n/m = 0.286, longest chain 2, collisions 1 (records put in a cell already taken)"),
    ("doppia", "en", "n = 2 records, m = 7 slots, load factor α = n/m = 0.286, longest probe sequence 2, collisions 1 (records beyond their first probe), tombstones 0")])
def test_le_statistiche_del_laboratorio_dicono_i_posti_del_metodo(finestra, cartella, metodo, lingua, statistiche):
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    scegli_metodo(p, metodo)
    p.js("const c = document.getElementById('lab-celle'); c.value = '7'; c.dispatchEvent(new Event('change'));"
         "for (const nome of ['Rossi', 'Sorsi']) {"
         "  document.getElementById('lab-nome').value = nome; document.getElementById('lab-ins').click(); }")
    assert p.js("return document.getElementById('lab-statistiche').textContent") == statistiche


@pytest.mark.parametrize("lingua, titolo, voci", [
    ("it", "Posti vuoti, pieni e lapidi", ["2 posti vuoti", "7 posti con un nome", "1 lapide"]),
    ("en", "Empty slots, full slots and tombstones", ["2 empty slots", "7 slots with a name", "1 tombstone"])])
def test_l_istogramma_dell_indirizzamento_aperto_conta_i_posti(finestra, cartella, lingua, titolo, voci):
    """Eight anagrams by linear probing in 10 slots, one deleted: the
    histogram counts empty slots, full ones and the tombstone, not chains."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    anagrammi_per_sondaggio_lineare(p)
    visto = p.js("const i = document.getElementById('lab-istogramma');"
                 "return [i.querySelector('h3').textContent, [...i.querySelectorAll('.etichetta')].map(e => e.textContent)]")
    assert visto == [titolo, voci]


@pytest.mark.parametrize("lingua, posto, vuoti, testa", [("it", "posto", ["posto 7: vuoto", "posto 8: vuoto"], "testa"),
                                                       ("en", "slot", ["slot 7: empty", "slot 8: empty"], "head")])
def test_i_posti_dell_indirizzamento_aperto_non_sono_catene(finestra, cartella, lingua, posto, vuoti, testa):
    """Eight anagrams by linear probing in 10 slots, one deleted: each slot
    is named a slot and holds one record, with no head or tail; the empty
    ones, each drawn, and the tombstone are named slots too."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    anagrammi_per_sondaggio_lineare(p)
    numeri, marche, piegati = p.js(
        "document.getElementById('lab-ultimo').click();"
        "const l = document.getElementById('laboratorio');"
        "return [[...l.querySelectorAll('[data-cella] .numero')].map(e => e.textContent.replace(' ◀', '')),"
        " [...l.querySelectorAll('[data-cella] .marca')].map(e => e.textContent),"
        " [...l.querySelectorAll('li.posto-vuoto')].map(e => e.textContent)]")
    assert len(numeri) == 8 and all(n.startswith(posto + " ") and "·" not in n or n.endswith(("lapide", "tombstone")) for n in numeri), numeri
    assert sum(n.endswith(("lapide", "tombstone")) for n in numeri) == 1, numeri
    assert not any(testa in m.lower() for m in marche), marche
    assert piegati == vuoti


def test_il_laboratorio_dice_e_tiene_il_massimo_del_modulo(finestra, cartella):
    """Asked for more cells than it allows, the laboratory makes its largest
    table: the label and the boxes' bounds say that many."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("const c = document.getElementById('lab-celle'); c.value = '999999'; c.dispatchEvent(new Event('change'));"
         "document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-ins').click();")
    figure = p.js("return document.getElementById('lab-statistiche').textContent")
    limiti = p.js("return ['lab-celle', 'lab-quanti'].map(id => document.getElementById(id).max)"
                  ".concat(document.querySelector('label[for=lab-celle]').textContent)")
    m = p.js("return document.getElementById('lab-celle').value")
    assert f"m = {m} celle" in figure and int(m) > 1, figure
    assert limiti == [m, m, f"Celle (da 1 a {m})"]


# Every kind of status that the laboratory's controls give, in order: a
# name missing or of two words, a fill beyond the slots, the anagrams,
# another key, another method that leaves names out, too few slots, more
# slots, an emptied table moved, and a table of one cell.
AZIONI_DEL_LABORATORIO = """
const $ = (id) => document.getElementById(id);
const stati = [];
const leggi = () => stati.push($('lab-stato').textContent);
const scegli = (id, v) => { $(id).value = v; $(id).dispatchEvent(new Event('change')); leggi(); };
$('lab-nome').value = ''; $('lab-ins').click(); leggi();
$('lab-nome').value = 'Mario Rossi'; $('lab-ins').click(); leggi();
$('lab-svuota').click();
scegli('lab-metodo', 'lineare');
$('lab-quanti').value = '30'; $('lab-riempi').click(); leggi();
$('lab-anagrammi').click(); leggi();
scegli('lab-chiave', 'fnv1a');
scegli('lab-chiave', 'somma');
scegli('lab-metodo', 'quadratica');
scegli('lab-celle', '2');
scegli('lab-celle', '20');
$('lab-svuota').click();
scegli('lab-celle', '30');
scegli('lab-metodo', 'catene');
scegli('lab-celle', '1');
$('lab-quanti').value = '1'; $('lab-riempi').click(); leggi();
return stati;
"""

ITALIANO = re.compile(r"\b(nomi|nome|celle|cella|posti|posto|inseriti|inserito|presenti|già|della|nella|tabella|restano|trovano)\b")


@pytest.mark.parametrize("lingua", ["it", "en"])
def test_ogni_stato_del_laboratorio_si_accorda_con_i_suoi_numeri(finestra, cartella, lingua):
    """Every status the laboratory's controls give, read in turn: none is
    empty; no article stands before a number as "gli 7"; one of a thing is
    singular; nothing tells of 0 names moving; and the English page says
    no Italian word."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    stati = p.js(AZIONI_DEL_LABORATORIO)
    assert len(stati) == 14 and all(stati), stati
    for s in stati:
        assert not re.search(r"\bgli \d", s), s
        assert not re.search(r"\b1 (nomi|celle|posti|inseriti|names|cells|slots)\b", s), s
        assert not re.search(r"\b(i|the) 0 ", s), s
        if lingua == "en":
            assert not ITALIANO.search(s), s


def test_le_scelte_del_laboratorio_in_inglese_sono_in_inglese(finestra, cartella):
    """On the English page every choice of key and method begins with an
    English word; the values stay the code's."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=en&vista=laboratorio"))
    scelte = p.js("return [...document.querySelectorAll('#lab-chiave option, #lab-metodo option')].map(o => [o.value, o.textContent])")
    assert [v for v, _ in scelte] == ["somma", "polinomio", "fnv1a", "intero", "catene", "lineare", "quadratica", "doppia"]
    for valore, testo in scelte:
        assert not re.match(r"(somma|polinomio|intero|catene|lineare|quadratica|doppia)\b", testo), testo
    assert p.js("return document.getElementById('lab-metodo').selectedOptions[0].textContent") == "chaining: TabellaHash"

