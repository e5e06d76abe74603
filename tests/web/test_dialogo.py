"""The dialogue's view in a browser engine, as a learner uses it: a case
from a file, the worked example stepped through, its statistics and its
arithmetic, the timeline, links, the keyboard, long names and narrow
windows; in Chromium alone, a failed read typed, a session from the
keyboard alone, the download, a 10 MB name, a failure of the module, and
no request beyond the page's files. The module itself is tested in node
(test_modulo.py).

usage: SCHEDARIO_PAGINA=PAGE_DIR [SCHEDARIO_MOTORE=chromium|webkit|firefox] python3 -m pytest tests/web/test_dialogo.py
       (from the project's root; WebKit under xvfb-run)"""
import json
import os
import re
import time
import urllib.parse

import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from tests.dialogo_comune import DIALOGHI, ESEMPIO, ESEMPIO_OUT, NOME_GRANDE, con_nome_grande, differenza, scheda
from tests.web.cromo import Pagina, finche, indirizzo
from tests.web.modelli import righe_del_hash
from tests.web.aiuti import al_passo, casi, base64url, tabella_del_passo, vai_al_hash, richieste

solo_chromium = pytest.mark.solo_chromium


@pytest.mark.parametrize("caso", casi())
def test_un_caso_caricato_da_file_da_la_sua_uscita(pagina, caso):
    with open(os.path.join(DIALOGHI, caso + ".out"), "rb") as f:
        atteso = f.read()
    pagina.carica(os.path.join(DIALOGHI, caso + ".in"))
    assert pagina.uscita() == atteso, differenza(atteso, pagina.uscita())


def test_la_pagina_si_apre_al_primo_prompt(motore, cartella):
    p = Pagina(motore[1], indirizzo(cartella, "lingua=it"), 1200)
    assert p.uscita() == b"\ncodice? "


def test_l_esempio_passo_per_passo_mostra_le_tabelle_del_programma(pagina):
    """The worked example, typed, stepped through from #primo to #ultimo:
    at each step the table drawn is the program's, one node at most is
    marked, in the step's cell, and the status speaks of the step shown."""
    p = pagina
    p.esempio()
    assert p.uscita() == ESEMPIO_OUT, differenza(ESEMPIO_OUT, p.uscita())
    passi = p.js("return window.schedario.passi()")
    p.premi("primo")
    visti = set()
    for i in range(len(passi)):
        assert p.js("return window.schedario.passo()") == {"indice": i, "totale": len(passi)}
        assert p.celle() == tabella_del_passo(passi[i]), f"step {i + 1}"
        visti.add(json.dumps(p.celle(), sort_keys=True))
        segnati = p.js("return [...document.querySelectorAll('#dialogo .nodo.nuovo, #dialogo .nodo.uguale, #dialogo .nodo.diverso')]"
                       ".map(n => [n.closest('[data-cella]').dataset.cella, n.dataset.nome])")
        cella = passi[i].get("cella")
        assert len(segnati) <= 1 and (not segnati or segnati[0][0] == str(cella)), (i + 1, passi[i]["tipo"], segnati)
        atteso = f"Passo {i + 1} di {len(passi)}:" if i < len(passi) - 1 else "Il programma è terminato."
        assert p.stato().startswith(atteso), (i + 1, p.stato())
        p.premi("avanti")
    attese = [{}, {"29": ["Rossi"]}, {"29": ["Rossi"], "87": ["Bianchi"]}]
    assert sorted(visti) == sorted(json.dumps(a, sort_keys=True) for a in attese)


def segno_atteso(passo):
    """The node that a step marks, as [cell, position in its chain, mark],
    or None: a comparison marks the node compared, equal or not; an
    insertion the node appended; a refusal the equal node; a search that
    read its answer the node found."""
    tipo = passo["tipo"]
    if tipo == "confronto":
        return [str(passo["cella"]), passo["posizione"], "uguale" if passo["uguali"] else "diverso"]
    if tipo == "inserita":
        return [str(passo["cella"]), passo["posizione"], "nuovo"]
    if tipo == "rifiutata" or (tipo == "ricerca" and passo.get("letta")):
        return [str(passo["cella"]), passo["posizione"], "uguale"]
    return None


@pytest.mark.parametrize("caso", ["collisioni_anagrammi", "collisioni_cella", "nome_ripetuto"])
def test_ogni_passo_segna_il_suo_nodo(finestra, cartella, caso):
    """A run whose comparisons walk one chain, stepped through: at each step
    the one node marked is the step's, by its place in its chain and its
    mark, and no other node is marked, though the step before marked
    another node of the same cell."""
    with open(os.path.join(DIALOGHI, caso + ".in"), "rb") as f:
        ingresso = f.read()
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ingresso)}&lingua=it"))
    passi = p.js("return window.schedario.passi()")
    assert sum(1 for s in passi if s["tipo"] == "confronto") >= 2
    p.premi("primo")
    for i, passo in enumerate(passi):
        segnati = p.js("return [...document.querySelectorAll('#dialogo .nodo.nuovo, #dialogo .nodo.uguale, #dialogo .nodo.diverso')]"
                       ".map(n => [n.closest('[data-cella]').dataset.cella,"
                       "  [...n.closest('.catena').querySelectorAll('.nodo')].indexOf(n) + 1,"
                       "  ['nuovo', 'uguale', 'diverso'].find(c => n.classList.contains(c))])")
        atteso = segno_atteso(passo)
        assert segnati == ([atteso] if atteso else []), (i + 1, passo["tipo"])
        p.premi("avanti")


@pytest.mark.parametrize("lingua, detto", [
    ("it", "I suoi 2 nodi, segnati «liberato», sono mostrati com'erano, per l'ultima volta."),
    ("en", "Its 2 nodes, marked «freed», are shown as they were, for the last time.")])
def test_la_fine_mostra_la_tabella_liberata(finestra, cartella, lingua, detto):
    """The worked example typed ends on its last step: tabDip1 destroyed,
    drawn as it goes, Rossi in cell 29 and Bianchi in cell 87, each node
    marked freed, in words too; the step before marks none."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}"))
    p.esempio()
    assert p.js("return window.schedario.passo()")["indice"] == p.js("return window.schedario.passo().totale") - 1
    liberati = p.js("return [...document.querySelectorAll('#dialogo [data-nome]')]"
                    ".map(n => [n.closest('[data-cella]').dataset.cella, n.dataset.nome, 'liberato' in n.dataset,"
                    "  n.querySelector('.marche').textContent])")
    marca = "liberato" if lingua == "it" else "freed"
    assert [l[:3] for l in liberati] == [["29", "Rossi", True], ["87", "Bianchi", True]]
    assert all(l[3].endswith(marca) for l in liberati), liberati
    assert detto in p.js("return document.getElementById('spiegazione').textContent")
    p.premi("indietro")
    assert p.js("return document.querySelectorAll('#dialogo [data-liberato]').length") == 0
    assert p.celle() == {"29": ["Rossi"], "87": ["Bianchi"]}


@pytest.mark.parametrize("caso, tipo, campi", [
    ("esempio", "ricerca", {}),
    ("collisioni_anagrammi", "inserita", {"posizione": 2}),
    ("codice_zero_primo_e_dopo", "offerta", {"codiceZero": True}),
    ("nome_ripetuto", "rifiutata", {}),
    ("testo_per_eta", "lettura", {"esito": "fallito", "campo": "eta"}),
    ("fine_prima_ricerca", "lettura", {"causa": "fine", "campo": "cercato"}),
])
def test_uno_scenario_si_apre_al_passo_del_suo_nome(finestra, cartella, caso, tipo, campi):
    """A ready scenario opens at the first step of what it is named for,
    not at the run's end, and the learner steps on from there."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it"))
    p.js("document.querySelector('#scenari [data-caso=\"' + arguments[0] + '\"]').click()", caso)
    passi = p.js("return window.schedario.passi()")
    i = p.js("return window.schedario.passo().indice")
    assert passi[i]["tipo"] == tipo and all(passi[i].get(k) == v for k, v in campi.items()), passi[i]
    assert not any(s["tipo"] == tipo and all(s.get(k) == v for k, v in campi.items()) for s in passi[:i])
    assert i < len(passi) - 1
    if caso == "collisioni_anagrammi":
        assert any(len(nomi) == 2 for nomi in p.celle().values()), p.celle()
    p.premi("avanti")
    assert p.js("return window.schedario.passo().indice") == i + 1


# Thirty clicks at the point where #avanti first stands, each on whatever
# the page shows there then, as a pointer that does not move: the step
# each one reaches, or what stood under the pointer instead.
TRENTA_CLIC = """
const b = document.getElementById('avanti');
let r = b.getBoundingClientRect();
if (r.top < 0 || r.bottom > innerHeight) { b.scrollIntoView({block: 'center'}); r = b.getBoundingClientRect(); }
const x = r.left + r.width / 2, y = r.top + r.height / 2, visti = [];
for (let k = 0; k < 30; k++) {
  const e = document.elementFromPoint(x, y);
  if (!e || !e.closest('#avanti')) { visti.push(e ? (e.id || e.tagName) : null); break; }
  e.click();
  visti.push(window.schedario.passo().indice);
}
return visti;
"""


@pytest.mark.parametrize("larghezza, altezza, in_cima", [(1280, 800, False), (1280, 800, True), (360, 740, False)])
def test_trenta_clic_in_un_punto_fanno_trenta_passi(finestra, cartella, larghezza, altezza, in_cima):
    """From a link opened at step 1, or with the page then scrolled to its
    top, thirty clicks where the → button first stands step thirty times:
    nothing above the timeline changes height, and no step scrolls the
    page."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&passo=0&lingua=it"), larghezza, altezza)
    if in_cima:
        p.js("scrollTo(0, 0)")
    assert p.js(TRENTA_CLIC) == list(range(1, 31))


def test_l_esempio_dice_le_sue_statistiche(pagina):
    p = pagina
    p.esempio()
    n = p.js("return window.schedario.passo().totale")
    p.js("document.getElementById('primo').click(); for (let i = 0; i < arguments[0]; i++) document.getElementById('avanti').click();", n - 2)
    assert p.d.find_element(By.ID, "statistiche").text == ("n = 2 schede, m = 100 celle, α = n/m = 0,02, catena più lunga 1, "
                                                           "collisioni 0 (schede in una cella già occupata)")


def test_le_somme_di_rossi_danno_la_cella_29(pagina):
    p = pagina
    p.esempio()
    p.premi("primo")
    for _ in range(5):
        p.premi("avanti")
    somme = [e.text for e in p.d.find_elements(By.CSS_SELECTOR, "#aritmetica tbody td.resto")]
    assert somme == ["82", "193", "308", "423", "528"]
    assert "528 mod 100 + 1 = 29" in p.d.find_element(By.ID, "aritmetica").text


def test_una_velocita_scelta_durante_la_riproduzione_vale_dal_passo_dopo(finestra, cartella):
    """Slow, then fast during play: the steps come at the fast pace."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&lingua=it"))
    p.premi("primo")
    p.js("const v = document.getElementById('velocita'); v.value = '1500'; v.dispatchEvent(new Event('change'));"
         "document.getElementById('riproduci').click();")
    p.js("const v = document.getElementById('velocita'); v.value = '300'; v.dispatchEvent(new Event('change'));")
    time.sleep(1.4)
    passi = p.js("document.getElementById('riproduci').click(); return window.schedario.passo().indice")
    assert passi >= 3, f"{passi} steps in 1.4 s, where the fast pace gives 4"


def test_un_collegamento_apre_il_suo_passo(finestra, cartella):
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&passo=8&lingua=it"))
    assert p.js("return window.schedario.passo()")["indice"] == 7
    assert p.celle() == {"29": ["Rossi"]}
    assert p.uscita() == ESEMPIO_OUT


@pytest.mark.parametrize("passo, indice", [("abc", 0), ("1.5", 1), ("2.4", 1), ("0", 0), ("-3", 0), ("", 0), ("999", 35)])
def test_un_passo_che_non_e_un_intero_apre_il_passo_piu_vicino_e_lo_dice(finestra, cartella, passo, indice):
    """A link whose step is no whole number from 1 to the run's length
    opens at the nearest whole step within the run, the first for no
    number at all; the status says so, and nothing says NaN."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&passo={urllib.parse.quote(passo)}&lingua=it"))
    assert p.js("return window.schedario.passo()") == {"indice": indice, "totale": 36}
    assert p.stato() == f"Il collegamento chiede il passo «{passo}», che non è un passo da 1 a 36: la pagina si apre al passo {indice + 1}."
    assert "NaN" not in p.js("return document.body.textContent")
    assert p.celle() == tabella_del_passo(p.js("return window.schedario.passi()")[indice])
    p.premi("indietro" if indice == 35 else "avanti")
    assert p.js("return window.schedario.passo().indice") == (indice - 1 if indice == 35 else indice + 1)


def test_un_collegamento_guasto_apre_la_pagina_vuota_e_lo_dice(finestra, cartella):
    p = finestra
    p.apri(indirizzo(cartella, "in=%%%&lingua=it"))
    assert "non è base64" in p.stato()
    assert p.uscita() == b"\ncodice? "


@pytest.mark.parametrize("come", ["tastiera", "clic"])
def test_nuova_sessione_da_il_fuoco_alla_casella(pagina, come):
    p = pagina
    p.esempio()
    if come == "tastiera":
        p.d.find_element(By.ID, "nuova").send_keys(Keys.ENTER)
    else:
        p.d.find_element(By.ID, "nuova").click()
    assert p.d.switch_to.active_element.get_attribute("id") == "ingresso"


def test_i_tasti_delle_frecce_percorrono_i_passi(pagina):
    """Two left arrows go back two steps, Home to the first; Enter on the
    forward button up to the last step, where it is disabled, keeps the
    focus on the timeline."""
    p = pagina
    p.esempio()
    ultimo = p.js("return window.schedario.passo()")
    p.js("document.getElementById('tempo').focus()")
    p.d.switch_to.active_element.send_keys(Keys.ARROW_LEFT + Keys.ARROW_LEFT)
    assert p.js("return window.schedario.passo()")["indice"] == ultimo["indice"] - 2
    p.d.switch_to.active_element.send_keys(Keys.HOME)
    assert p.js("return window.schedario.passo()")["indice"] == 0
    p.d.find_element(By.ID, "avanti").send_keys(Keys.ENTER)
    for _ in range(ultimo["totale"]):
        if p.js("return document.getElementById('avanti').disabled"):
            break
        p.scrivi(Keys.ENTER)
    assert p.js("return document.getElementById('tempo').contains(document.activeElement)"), \
        p.d.switch_to.active_element.get_attribute("id")


@pytest.mark.parametrize("px", [1200, 360])
def test_un_nome_di_mille_caratteri_va_a_capo_nel_suo_nodo(finestra, cartella, file_temporaneo, px):
    """The page is never wider than the window, and the name's node stays
    inside its cell."""
    lungo = "N" * 999 + "a"
    file = file_temporaneo(("7\n" + lungo + "\n41\n950\n8\nBianchi\n35\n870\n9\nVerdi\n28\n600\n10\nNeri\n25\n400\n"
                            + lungo + "\n").encode())
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it"), px)
    p.carica(file)
    p.premi("primo")
    for _ in range(8):
        p.premi("avanti")
    assert p.js("return document.documentElement.scrollWidth") <= px
    nodo = p.js("const n = document.querySelector('[data-nome^=\"NNN\"]'); const c = n.closest('li.cella');"
                "return n ? [n.getBoundingClientRect().right, c.getBoundingClientRect().right] : null")
    assert nodo is not None and nodo[0] <= nodo[1] + 1, nodo


def test_a_360_px_ogni_passo_di_una_collisione_tiene_il_nodo_in_vista(finestra, cartella):
    """At 360 px the table scrolls in a panel at the top: at every step of a
    collision, the node that the step marks, or else its cell, is in view."""
    ingresso = b"7 Rossi 41 950\n12 Sorsi 35 870\n3 Verdi 20 500\n4 Rossi 30 600\nSorsi\n"
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ingresso)}&fine=1&lingua=it"), 360)
    fuori = p.js("const s = document.getElementById('sezione-tabella'); const fuori = [];"
                 "const n = window.schedario.passo().totale; document.getElementById('primo').click();"
                 "for (let i = 0; i < n; i++) {"
                 "  const e = document.querySelector('#celle .corrente .nodo.nuovo, #celle .corrente .nodo.uguale,"
                 "    #celle .corrente .nodo.diverso') || document.querySelector('#celle .corrente');"
                 "  const c = s.getBoundingClientRect(); const r = e ? e.getBoundingClientRect() : c;"
                 "  if (r.top < c.top - 1 || r.bottom > c.bottom + 1) fuori.push(i + 1);"
                 "  document.getElementById('avanti').click(); }"
                 "return fuori;")
    assert fuori == [], f"the step's node is out of the table's view at steps {fuori}"


@pytest.mark.parametrize("nome, hash_, cella", [("àèé", 9223372036854775355, 56), ("😀", 9223372036854775464, 65)])
def test_l_aritmetica_di_byte_da_0x80_e_quella_del_modello(finestra, cartella, nome, hash_, cella):
    """Row by row against the model: the value, the 64-bit sum with its wrap
    below 0, the remainder modulo nMax; then the cell."""
    p = finestra
    ingresso = base64url(f"1 {nome} 20 100\n".encode())
    p.apri(indirizzo(cartella, f"in={ingresso}&lingua=it"))
    vai_al_hash(p)
    righe = p.js("return [...document.querySelectorAll('#aritmetica tbody tr')].map(r =>"
                 " ['byte', 'valore', 'piena', 'resto'].map(c => r.querySelector('td.' + c).textContent))")
    attese = [[f"{r['byte']:02X}", str(r["valore"]).replace("-", "−"),
               r["piena"] + (" (sotto lo 0: + 2⁶⁴)" if r["giro"] else ""), r["somma"]]
              for r in righe_del_hash(nome.encode())]
    assert righe == attese
    assert p.js("return document.querySelector('#aritmetica .formula').textContent") == f"{hash_} mod 100 + 1 = {cella}"


# A character of three bytes from 0xEF, the first of them that a UTF-8
# character of three bytes may begin with, and one of four.
@pytest.mark.parametrize("nome", ["Ａ", "Ｚｏë", "😀"])
def test_un_carattere_di_piu_byte_si_mostra_intero(finestra, cartella, nome):
    """The arithmetic's first column shows each character whole, over the
    rows of its bytes."""
    p = finestra
    p.apri(indirizzo(cartella, "in=" + base64url(f"1 {nome} 20 100\n".encode()) + "&lingua=it"))
    vai_al_hash(p)
    caratteri = p.js("return [...document.querySelectorAll('#aritmetica tbody th')].map(t => [t.textContent, Number(t.rowSpan)])")
    assert caratteri == [[c, len(c.encode())] for c in nome]
    assert p.js("return document.querySelectorAll('#aritmetica tbody tr').length") == len(nome.encode())


# The 64 bytes shown one by one, and those past them counted: none past 64,
# one past 65, and 4,936 past a name of 5,000.
@pytest.mark.parametrize("byte, altri", [(64, None), (65, "… e altri 1 byte"), (5000, "… e altri 4936 byte")])
def test_i_byte_oltre_i_64_mostrati_sono_contati(finestra, cartella, byte, altri):
    p = finestra
    nome = "Q" + "x" * (byte - 1)
    p.apri(indirizzo(cartella, "in=" + base64url(f"1 {nome} 20 100\n".encode()) + "&lingua=it"))
    vai_al_hash(p)
    righe = p.js("return [...document.querySelectorAll('#aritmetica tbody tr')].map(r => r.textContent)")
    assert len([r for r in righe if not r.startswith("…")]) == 64
    assert (righe[-1] if righe[-1].startswith("…") else None) == altri


# A name of 5,000 bytes is quoted from its first byte, cut to the first
# 300 characters, with its whole length, in the step's words and in its node.
@pytest.mark.parametrize("ingresso, citato", [
    ("1 a" + "à" * 60 + " 20 100\n", "«a" + "à" * 39 + "…» (128 byte)"),
    ("1 " + "x" * 5000 + "\n", "«" + "x" * 80 + "…» (5000 byte)"),
], ids=["a_accentate", "cinquemila_x"])
def test_una_citazione_tagliata_lo_dice(finestra, cartella, ingresso, citato):
    """Every step's words, for an input whose first line leaves more than
    80 bytes after the code: the code's read quotes what it leaves cut
    between two characters, with "…" and its length in bytes; no step
    splits a character (no U+FFFD), and every quote of 80 characters or
    more is marked cut."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ingresso.encode())}&fine=1&lingua=it"))
    testi = p.js("const t = []; const n = window.schedario.passo().totale; document.getElementById('primo').click();"
                 "for (let i = 0; i < n; i++) { t.push(document.getElementById('spiegazione').textContent);"
                 "  document.getElementById('avanti').click(); } return t;")
    assert citato in testi[0], testi[0]
    assert not any("\ufffd" in t for t in testi)
    lunghe = [c for t in testi for c in re.findall(r"«([^»]*)»", t) if len(c) >= 80]
    assert all(c.endswith("…") for c in lunghe), [c[:20] for c in lunghe]


def test_un_nome_lungo_e_citato_dal_suo_primo_byte(finestra, cartella):
    p = finestra
    nome = "Q" + "".join(chr(ord("a") + k % 26) for k in range(4999))
    p.apri(indirizzo(cartella, "in=" + base64url(f"1 {nome} 20 100\n".encode()) + "&lingua=it"))
    vai_al_hash(p)
    detto = p.js("return document.getElementById('spiegazione').textContent")
    assert "«" + nome[:300] + "…» (5000 byte)" in detto
    al_passo(p, "inserita")
    assert p.js("return document.querySelector('#dialogo [data-nome]').dataset.nome") == nome[:4096]


def digitabile(b):
    """Whether bytes can be typed: UTF-8 with no control byte but line breaks."""
    try:
        b.decode("utf-8")
    except UnicodeDecodeError:
        return False
    return not any((x < 0x20 and x != 10) or x == 0x7F for x in b)


def test_ogni_caso_digitabile_digitato_da_la_sua_uscita(pagina):
    """Every dialogue case that can be typed, typed into the box a line at a
    time, the input ended by Ctrl-D: its .out bytes."""
    p = pagina
    n = 0
    for caso in casi():
        with open(os.path.join(DIALOGHI, caso + ".in"), "rb") as f:
            ingresso = f.read()
        if not digitabile(ingresso):
            continue
        with open(os.path.join(DIALOGHI, caso + ".out"), "rb") as f:
            atteso = f.read()
        p.premi("nuova")
        righe = ingresso.decode().split("\n")
        for k, riga in enumerate(righe):
            testo = riga + (Keys.ENTER if k < len(righe) - 1 else "")
            if p.terminato():
                break
            if testo:  # the empty text after a final line break: nothing to type
                p.scrivi(testo)
        if not p.terminato():
            p.scrivi(Keys.CONTROL + "d")
        assert p.uscita() == atteso, f"{caso}: " + differenza(atteso, p.uscita())
        n += 1
    assert n > 20


@pytest.mark.parametrize("lingua, testo", [("it", "Scegli un file…"), ("en", "Choose a file…")])
def test_la_scelta_del_file_parla_la_lingua_della_pagina(finestra, cartella, lingua, testo):
    """In a box at least 24 px high, with the browser's own words unseen."""
    finestra.apri(indirizzo(cartella, f"lingua={lingua}"))
    visto = finestra.js("const i = document.getElementById('carica'); const r = i.getBoundingClientRect();"
                      "return [i.nextElementSibling.textContent, r.height, getComputedStyle(i).opacity]")
    assert visto[0] == testo and visto[1] >= 24 and visto[2] == "0", visto


def test_a_360_px_il_primo_prompt_si_vede_e_la_tabella_non_ha_una_fascia_vuota(finestra, cartella):
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it"), 360, 740)
    visto = p.js("const c = document.getElementById('console'); const testo = c.firstChild;"
                 "const k = testo.textContent.indexOf('codice?'); const r = document.createRange();"
                 "r.setStart(testo, k); r.setEnd(testo, k + 7); const q = r.getBoundingClientRect();"
                 "const e = document.elementFromPoint(q.left + q.width / 2, q.top + q.height / 2);"
                 "const s = document.getElementById('sezione-tabella');"
                 "return [!!(e && e.closest('#console')), q.top, innerHeight, s.getBoundingClientRect().bottom"
                 " - s.lastElementChild.getBoundingClientRect().bottom]")
    assert visto[0], f"at 360 x {visto[2]} px, the first prompt at y={visto[1]:.0f} is hidden"
    assert visto[3] <= 14, f"the table's panel ends {visto[3]:.0f} px below its last line"


# Each heading of the page that straddles the lower edge of the table
# where it sticks at the top of a narrow page, half hidden under it.
TITOLI_A_META = """
const t = document.getElementById(arguments[0]).getBoundingClientRect();
return [...document.querySelectorAll('h2, h3')]
  .filter((h) => h.offsetParent !== null && !h.closest('#sezione-tabella, #lab-sezione-tabella'))
  .map((h) => [h.id, h.getBoundingClientRect()])
  .filter(([, r]) => r.top < t.bottom - 1 && r.bottom > t.bottom + 1).map(([id]) => id);
"""


@pytest.mark.parametrize("frammento, azione", [
    ("passo=4", None),
    ("", "document.querySelector('[data-caso=collisioni_anagrammi]').click()"),
    ("", "document.getElementById('nuova').click()"),
    ("", "document.getElementById('ultimo').click()"),
    ("vista=laboratorio", "document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-ins').click();"
                          " document.getElementById('lab-primo').click(); document.getElementById('lab-tempo').focus()"),
], ids=["collegamento", "scenario", "nuova", "ultimo", "laboratorio"])
def test_a_360_px_nessun_titolo_resta_a_meta_sotto_la_tabella(finestra, cartella, frammento, azione):
    """At 360 x 740, wherever the page itself scrolls, as it opens a link,
    runs a scenario, starts a session, or gives the focus to the console or
    a timeline, no heading lies half under the table stuck at the top."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua=it" + ("&" + frammento if frammento else "")), 360, 740)
    if azione:
        p.js(azione)
    assert p.js(TITOLI_A_META, "lab-sezione-tabella" if "laboratorio" in frammento else "sezione-tabella") == []


def test_a_1280_px_il_pulsante_avanti_sta_fermo(finestra, cartella):
    """The console above the timeline's buttons keeps its height while one
    steps through the worked example."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua=it"), 1280, 800)
    posti = p.js("const a = document.getElementById('avanti'); const posti = [];"
                 "document.getElementById('primo').click();"
                 "while (!a.disabled) { posti.push(a.getBoundingClientRect().top); a.click(); }"
                 "return posti;")
    assert posti and max(posti) - min(posti) <= 2, posti


@pytest.mark.parametrize("px", [360, 1280])
def test_le_intestazioni_dell_aritmetica_vanno_a_capo_solo_tra_parole(finestra, cartella, px):
    """The headers and the sums of 19 and 20 digits break only between words."""
    p = finestra
    p.apri(indirizzo(cartella, "in=" + base64url("1 àèé 20 100\n".encode()) + "&lingua=it"), px)
    vai_al_hash(p)
    spezzate = p.js("const rotte = [];"
                    "for (const th of document.querySelectorAll('#aritmetica thead th, #aritmetica td.piena,"
                    " #aritmetica td.resto')) {"
                    "  const t = th.firstChild; let k = 0;"
                    "  for (const w of t.textContent.split(' ')) {"
                    "    const r = document.createRange(); r.setStart(t, k); r.setEnd(t, k + w.length);"
                    "    if (new Set([...r.getClientRects()].map(q => Math.round(q.top))).size > 1) rotte.push(w);"
                    "    k += w.length + 1; } }"
                    "return [document.querySelectorAll('#aritmetica thead th').length, rotte];")
    assert spezzate == [5, []]


# --- Chromium alone ---


@solo_chromium
@pytest.mark.parametrize("righe, campo, causa", [(["7", "Rossi", "x"], "eta", "testo"),
                                                 (["99999999999999999999"], "codice", "intervallo"),
                                                 (["7 Rossi 41"], "salario", "fine")])
def test_una_lettura_fallita_digitata_e_quella_del_programma(pagina, righe, campo, causa):
    p = pagina
    p.js("document.getElementById('ingresso').focus()")
    for riga in righe:
        p.scrivi(riga + Keys.ENTER)
    p.scrivi(Keys.CONTROL + "d")
    fallite = p.js("return window.schedario.passi().filter(s => s.esito === 'fallito').map(s => [s.campo, s.causa])")
    assert fallite[:1] == [[campo, causa]]


@solo_chromium
def test_una_sessione_intera_con_la_sola_tastiera(pagina):
    """The box has the focus, or Tab reaches it; a whole session, after
    which the console has the focus, where an Enter throws nothing away;
    Tab then reaches the new-session button, and Enter there starts again."""
    p = pagina
    for _ in range(10):
        if p.d.switch_to.active_element.get_attribute("id") == "ingresso":
            break
        p.d.switch_to.active_element.send_keys(Keys.TAB)
    assert p.d.switch_to.active_element.get_attribute("id") == "ingresso", "Tab never reaches the input box"
    for riga in ESEMPIO.decode().splitlines():
        p.scrivi(riga + Keys.ENTER)
    assert p.uscita() == ESEMPIO_OUT
    assert p.d.switch_to.active_element.get_attribute("id") == "console"
    p.scrivi(Keys.ENTER)
    assert p.uscita() == ESEMPIO_OUT, "an Enter after the end threw the run away"
    p.scrivi(Keys.TAB)
    assert p.d.switch_to.active_element.get_attribute("id") == "nuova"
    p.scrivi(Keys.ENTER)
    assert p.uscita() == b"\ncodice? "


@solo_chromium
def test_scarica_salva_lo_standard_output_byte_per_byte(pagina, scaricati):
    p = pagina
    file = os.path.join(scaricati, "schedario-uscita.txt")
    if os.path.exists(file):
        os.unlink(file)
    p.esempio()
    p.premi("scarica")
    # The browser may make the file before it writes it.
    finche(lambda: os.path.exists(file) and os.path.getsize(file) >= len(ESEMPIO_OUT), 10)
    with open(file, "rb") as f:
        assert f.read() == ESEMPIO_OUT


@solo_chromium
def test_un_nome_di_10_mb_da_un_file(pagina, file_temporaneo):
    file = file_temporaneo(con_nome_grande(NOME_GRANDE))
    pagina.carica(file)
    assert pagina.uscita().endswith(scheda(1, NOME_GRANDE, 30, 100))


@solo_chromium
def test_un_guasto_del_modulo_e_detto_e_la_sessione_dopo_funziona(pagina, file_temporaneo):
    """A file of 1 GiB is more than the module's memory can grow to hold
    twice."""
    p = pagina
    file = file_temporaneo(b"")
    os.truncate(file, 1 << 30)
    p.d.find_element(By.ID, "carica").send_keys(file)
    assert finche(lambda: "errore interno" in p.stato(), 60), p.stato()
    p.aspetta()
    p.nuova()
    p.esempio()
    assert p.uscita() == ESEMPIO_OUT


@solo_chromium
def test_nessuna_richiesta_oltre_i_file_della_pagina_e_nessun_errore(pagina_registrata, cartella):
    """Through a session, a file and the laboratory. Compared decoded:
    browsers and Python percent-encode different sets of a path's
    characters."""
    p = pagina_registrata
    p.esempio()
    p.carica(os.path.join(DIALOGHI, "esempio.in"))
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-ins').click();")
    propri = "file://" + os.path.realpath(cartella) + "/"
    risorse = richieste(p.d)
    assert [r for r in risorse if not urllib.parse.unquote(r).startswith((propri, "data:", "blob:"))] == []
    assert [m for m in p.d.get_log("browser") if m["level"] in ("SEVERE", "WARNING")] == []


def test_l_introduzione_dice_le_celle_della_tabella_del_programma(pagina):
    pagina.esempio()
    celle = pagina.js("return window.schedario.passi()[0].tabella.nCelle")
    intro = pagina.d.find_element(By.ID, "intro").text
    assert f"di {celle} celle" in intro and f"mod {celle} + 1" in intro, intro
