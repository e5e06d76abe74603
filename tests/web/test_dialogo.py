"""The dialogue's view in a browser engine, as a learner uses it: a case
from a file, the worked example stepped through, its statistics, the
scenarios, the keyboard, long names and narrow windows (the timeline and
the address are test_tempo.py's, the arithmetic and the quotes
test_aritmetica.py's); in Chromium alone, a failed read typed, a session from the
keyboard alone, the download, a 10 MB name, a failure of the module, and
no request beyond the page's files. The module itself is tested in node
(test_modulo.py).

usage: SCHEDARIO_PAGINA=PAGE_DIR [SCHEDARIO_MOTORE=chromium|webkit|firefox] python3 -m pytest tests/web/test_dialogo.py
       (from the project's root; WebKit under xvfb-run)"""
import json
import os
import urllib.parse

import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from tests.dialogo_comune import DIALOGHI, ESEMPIO, ESEMPIO_OUT, NOME_GRANDE, con_nome_grande, differenza, scheda
from tests.web.cromo import Pagina, finche, indirizzo
from tests.web.aiuti import a_ogni_passo, casi, base64url, tabella_del_passo, richieste, tiene_il_fuoco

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
        atteso = (f"Passo {i + 1} di {len(passi)}. La corsa va avanti fino al passo {len(passi)}, dove il programma è terminato."
                  if i < len(passi) - 1 else "Il programma è terminato. «Nuova sessione» ne avvia un altro.")
        assert p.stato() == atteso, (i + 1, p.stato())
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


def test_l_esempio_dice_le_sue_statistiche(pagina):
    p = pagina
    p.esempio()
    n = p.js("return window.schedario.passo().totale")
    p.js("document.getElementById('primo').click(); for (let i = 0; i < arguments[0]; i++) document.getElementById('avanti').click();", n - 2)
    assert p.d.find_element(By.ID, "statistiche").text == ("n = 2 schede, m = 100 celle, fattore di carico α = n/m = 0,02, catena più lunga 1, "
                                                           "collisioni 0 (schede in una cella già occupata)")


@pytest.mark.parametrize("come", ["tastiera", "clic"])
def test_nuova_sessione_da_il_fuoco_alla_casella(pagina, come):
    p = pagina
    p.esempio()
    if come == "tastiera":
        p.d.find_element(By.ID, "nuova").send_keys(Keys.ENTER)
    else:
        p.d.find_element(By.ID, "nuova").click()
    assert p.d.switch_to.active_element.get_attribute("id") == "ingresso"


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
    fuori = a_ogni_passo(p, "const s = document.getElementById('sezione-tabella');"
                         "const e = document.querySelector('#celle .corrente .nodo.nuovo, #celle .corrente .nodo.uguale,"
                         "  #celle .corrente .nodo.diverso') || document.querySelector('#celle .corrente');"
                         "const c = s.getBoundingClientRect(); const r = e ? e.getBoundingClientRect() : c;"
                         "if (r.top < c.top - 1 || r.bottom > c.bottom + 1) out.push(i + 1);")
    assert fuori == [], f"the step's node is out of the table's view at steps {fuori}"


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


# Whether the console's last prompt, «codice?» or another, is in view and
# not under the table; where it stands, and the view's height.
PROMPT_IN_VISTA = """
const c = document.getElementById('console'); const testo = c.lastChild;
const k = testo.textContent.lastIndexOf('?'); const r = document.createRange();
r.setStart(testo, k); r.setEnd(testo, k + 1); const q = r.getBoundingClientRect();
const e = document.elementFromPoint(q.left + q.width / 2, q.top + q.height / 2);
return [!!(e && e.closest('#console')), q.top, innerHeight];
"""


def test_a_360_px_la_pagina_si_apre_in_cima_e_la_tabella_non_ha_una_fascia_vuota(finestra, cartella):
    """At 360 x 740 the page opens at its top, the box with the focus: the
    first line says what to do, under the title, the language and the
    views; typed into, the box brings the console's next prompt into view.
    The table's panel has no empty band below its last line."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it"), 360, 740)
    visto = p.js("const s = document.getElementById('sezione-tabella');"
                 "return [scrollY, document.activeElement.id, document.getElementById('inizio').getBoundingClientRect().bottom <= innerHeight,"
                 " s.getBoundingClientRect().bottom - s.lastElementChild.getBoundingClientRect().bottom]")
    assert visto[0] == 0 and visto[2], visto
    assert not tiene_il_fuoco(p) or visto[1] == "ingresso", visto
    if not tiene_il_fuoco(p):
        return
    assert visto[3] <= 14, f"the table's panel ends {visto[3]:.0f} px below its last line"
    p.scrivi("7" + Keys.ENTER)
    prompt = p.js(PROMPT_IN_VISTA)
    assert prompt[0], f"at 360 x {prompt[2]} px, the prompt at y={prompt[1]:.0f} is hidden"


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
