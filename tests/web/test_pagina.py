"""The web page in a browser engine, as a learner uses it: what needs a
browser, the module itself being tested in node (test_modulo.py). Each test
opens a page of its own (conftest.py's pagina), in every engine here, or in
SCHEDARIO_MOTORE alone; the ones marked solo_chromium in Chromium alone.
Times are printed at the end as figures, never checked.

usage: SCHEDARIO_PAGINA=PAGE_DIR [SCHEDARIO_MOTORE=chromium|webkit] python3 -m pytest tests/web/test_pagina.py
       (from the project's root; WebKit under xvfb-run)

Runs with Debian's python3-selenium and python3-pytest, and chromium-driver
or webkit2gtk-driver."""
import base64
import json
import os
import random
import statistics
import tempfile
import time
import urllib.parse

import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from tests.dialogo_comune import DIALOGHI, ESEMPIO, ESEMPIO_OUT, NOME_GRANDE, con_nome_grande, differenza, scheda
from tests.web.cromo import Pagina, finche, indirizzo
from tests.web.test_modulo import RIGHE, ModelloAperto, hash_di, righe_del_hash, string2hash

solo_chromium = pytest.mark.solo_chromium


def casi():
    return sorted(f[:-3] for f in os.listdir(DIALOGHI) if f.endswith(".in"))


def base64url(b):
    return base64.urlsafe_b64encode(b).decode().rstrip("=")


def tabella_del_passo(passo):
    return {str(c["n"]): [n["nome"] for n in c["nodi"]] for c in passo["tabella"]["piene"]}


def vai_al_hash(p):
    """The timeline at the run's first hash step."""
    p.js("const i = window.schedario.passi().findIndex(s => s.tipo === 'hash'); document.getElementById('primo').click();"
         "for (let k = 0; k < i; k++) document.getElementById('avanti').click();")


def un_file(contenuto):
    f = tempfile.NamedTemporaryFile(suffix=".in", delete=False)
    f.write(contenuto)
    f.close()
    return f.name


@pytest.fixture
def file_temporaneo():
    """A file made for the test, removed after it: file_temporaneo(bytes) is its path."""
    fatti = []
    yield lambda contenuto: fatti.append(un_file(contenuto)) or fatti[-1]
    for f in fatti:
        os.unlink(f)


@pytest.mark.parametrize("caso", casi())
def test_un_caso_caricato_da_file_da_la_sua_uscita(pagina, caso):
    with open(os.path.join(DIALOGHI, caso + ".out"), "rb") as f:
        atteso = f.read()
    pagina.carica(os.path.join(DIALOGHI, caso + ".in"))
    assert pagina.uscita() == atteso, differenza(atteso, pagina.uscita())


def test_la_pagina_si_apre_al_primo_prompt(motore, cartella, cifra):
    inizio = time.monotonic()
    p = Pagina(motore[1], indirizzo(cartella, "lingua=it"), 1200)
    cifra(f"{motore[0]}: the first prompt shows {1000 * (time.monotonic() - inizio):.0f} ms after the page is asked for")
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


def test_il_laboratorio_dopo_mille_operazioni_e_il_modello(finestra, cartella, cifra):
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    caso = random.Random(24)
    nomi = ["Rossi", "Sorsi", "Rosis", "Bianchi", "Verdi", "Neri", "Müller", "Muller", "A", "Ad", "Bc"]
    ops = [(caso.choices(["ins", "cerca", "canc", "svuota"], [5, 2, 3, 0.1])[0], caso.choice(nomi) + caso.choice(["", "x"]))
           for _ in range(1000)]
    p.js("const c = document.getElementById('lab-celle'); c.value = '7'; c.dispatchEvent(new Event('change'));"
         "for (const [op, nome] of arguments[0]) {"
         "  document.getElementById('lab-nome').value = nome; document.getElementById('lab-' + op).click(); }", ops)
    modello = {}
    for op, nome in ops:
        catena = modello.setdefault(string2hash(nome) % 7 + 1, [])
        if op == "ins" and nome not in catena:
            catena.append(nome)
        elif op == "canc" and nome in catena:
            catena.remove(nome)
        elif op == "svuota":
            modello = {}
    p.premi("lab-ultimo")
    assert p.celle("#laboratorio") == {str(c): v for c, v in modello.items() if v}
    # Figures: 1,000 names in 1,000 cells, inserted and drawn; then a step
    # of an insertion among them drawn again, laid out.
    ms = p.js("const c = document.getElementById('lab-celle'); c.value = '1000'; c.dispatchEvent(new Event('change'));"
              "document.getElementById('lab-quanti').value = '1000'; let t = performance.now();"
              "document.getElementById('lab-riempi').click(); document.body.offsetHeight; const riempi = performance.now() - t;"
              "document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-ins').click();"
              "t = performance.now(); document.getElementById('lab-primo').click(); document.body.offsetHeight;"
              "return [riempi, performance.now() - t];")
    cifra(f"1,000 names in 1,000 cells inserted and drawn in {ms[0]:.0f} ms, a step among them drawn in {ms[1]:.0f} ms")


def test_una_catena_lunga_tiene_le_sue_estremita_e_il_nodo_del_cursore(finestra, cartella, cifra):
    """Random names in one cell, a name in the middle of its chain sought:
    the chain drawn at each comparison holds its first and last three
    nodes and the cursor's, the others folded with their count, which adds
    up to the chain's length. Each step's drawing is timed and printed."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("const c = document.getElementById('lab-celle'); c.value = '1'; c.dispatchEvent(new Event('change'));"
         "document.getElementById('lab-quanti').value = '1000'; document.getElementById('lab-riempi').click();")
    nomi = p.js("return window.schedario.laboratorio().celle['1']")
    cercato = nomi[len(nomi) // 2]
    esiti = p.js("document.getElementById('lab-nome').value = arguments[0]; document.getElementById('lab-cerca').click();"
                 "document.getElementById('lab-primo').click(); const esiti = [];"
                 "while (!document.getElementById('lab-avanti').disabled) {"
                 "  const t = performance.now(); document.getElementById('lab-avanti').click(); document.body.offsetHeight;"
                 "  const ms = performance.now() - t;"
                 "  const cella = document.querySelector('#laboratorio [data-cella=\"1\"]');"
                 "  const segnato = cella.querySelector('.nodo.uguale, .nodo.diverso');"
                 "  esiti.push({ms, nomi: [...cella.querySelectorAll('[data-nome]')].map((n) => n.dataset.nome),"
                 "    piegati: [...cella.querySelectorAll('[data-piegati]')].reduce((n, e) => n + Number(e.dataset.piegati), 0),"
                 "    segnato: segnato && segnato.dataset.nome}); }"
                 "return esiti;", cercato)
    assert len(nomi) > 500 and len(esiti) == len(nomi) // 2 + 2
    segnati = [nomi[k] for k in range(len(esiti) - 1)] + [cercato]
    for k, (e, segnato) in enumerate(zip(esiti, segnati)):
        assert len(e["nomi"]) <= 13 and len(e["nomi"]) + e["piegati"] == len(nomi), k
        assert (e["nomi"][:3], e["nomi"][-3:], e["segnato"]) == (nomi[:3], nomi[-3:], segnato), k
    tempi = sorted(e["ms"] for e in esiti)
    cifra(f"a chain of {len(nomi)} names in one cell: each step drawn in a median of {statistics.median(tempi):.1f} ms, "
          f"{tempi[-1]:.1f} ms at worst")


def test_i_traguardi_del_laboratorio(finestra, cartella, cifra):
    """The laboratory's goals, timed to the next frame (traguardi.js), and
    printed: 1,000 names into 1,000 cells in 100 ms or less, a step in a
    chain of about 1,000 within 16 ms (50 at worst), the side-by-side view
    redrawn within 100 ms. Only that they were measured is checked."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "traguardi.js")) as f:
        p.d.set_script_timeout(60)
        t = p.d.execute_async_script("const fatto = arguments[arguments.length - 1]; (" + f.read() + ").then(fatto);")
    assert (len(t["riempi"]), len(t["passi"]), len(t["confronto"])) == (5, 30, 5)
    cifra(f"1,000 names into 1,000 cells, to the next frame: median of 5 {statistics.median(t['riempi']):.0f} ms")
    cifra(f"a step in a chain of {t['nomi']} names, to the next frame: median {statistics.median(t['passi']):.1f} ms, "
          f"worst {max(t['passi']):.1f} ms")
    cifra(f"the three keys side by side redrawn after an insertion, to the next frame: median of 5 "
          f"{statistics.median(t['confronto']):.0f} ms")


NOMI_DA_RIPORTARE = ["Rossi", "Sorsi", "Bianchi", "Verdi", "Neri", "Müller", "Rosis", "A", "Ad", "Bc", "Zoë", "Verdix"]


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


def dopo_le_operazioni(metodo, chiave, celle, ops):
    """laboratorio()'s celle after ops, by the rules: each cell's chain in
    the order the names went in, or each slot's one name, a tombstone as
    None; the empty ones left out."""
    if metodo == "catene":
        catene = {}
        for op, nome in ops:
            catena = catene.setdefault(str(hash_di(chiave, nome) % celle + 1), [])
            if op == "ins" and nome not in catena:
                catena.append(nome)
            elif op == "canc" and nome in catena:
                catena.remove(nome)
        return {c: v for c, v in catene.items() if v}
    modello = ModelloAperto(metodo, chiave, celle)
    for op, nome in ops:
        if op == "ins":
            modello.ins(nome)
        elif op == "canc":
            modello.canc(nome)
    return {str(i): None if v is None else [v] for i, v in modello.celle().items()}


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
def test_il_laboratorio_dopo_300_operazioni_e_il_modello(finestra, cartella, metodo, chiave, celle):
    """Random ins, cerca and canc by the method and under the key chosen,
    ending with deletions that leave open addressing tombstones to draw:
    the table drawn at the last step, each slot of open addressing holding
    at most one name, the tombstones marked data-lapide, and laboratorio(),
    are the model's."""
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
    attese = dopo_le_operazioni(metodo, chiave, celle, ops)
    assert any(attese.values()) and (metodo == "catene" or None in attese.values()), attese
    assert p.celle("#laboratorio") == {i: v or [] for i, v in attese.items()}
    assert p.js("return [...document.querySelectorAll('#laboratorio [data-lapide]')].map((c) => c.dataset.cella)") == \
        [i for i, v in attese.items() if v is None]
    assert p.js("return window.schedario.laboratorio()") == {"metodo": metodo, "chiave": chiave, "nCelle": celle, "celle": attese}


def test_meno_posti_dei_nomi_dice_quanti_restano_fuori(finestra, cartella):
    """Five names by linear probing, then one slot: one name goes back,
    and the status says that four find no room."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    scegli_metodo(p, "lineare")
    p.js("for (const nome of ['Rossi', 'Verdi', 'Neri', 'A', 'Bc']) {"
         "  document.getElementById('lab-nome').value = nome; document.getElementById('lab-ins').click(); }"
         "const c = document.getElementById('lab-celle'); c.value = '1'; c.dispatchEvent(new Event('change'));")
    assert p.js("return window.schedario.laboratorio().celle") == {"1": ["Rossi"]}
    stato = p.js("return document.getElementById('lab-stato').textContent")
    assert "il nome vi torna" in stato and stato.endswith("4 nomi non trovano posto e restano fuori."), stato


def scegli_chiave(p, chiave):
    p.js("const c = document.getElementById('lab-chiave'); c.value = arguments[0]; c.dispatchEvent(new Event('change'));", chiave)


def scegli_metodo(p, metodo):
    p.js("const m = document.getElementById('lab-metodo'); m.value = arguments[0]; m.dispatchEvent(new Event('change'));", metodo)


def anagrammi_per_sondaggio_lineare(p):
    """The eight anagrams by linear probing in 10 slots, then Sorsi
    deleted: seven names, a tombstone and two empty slots."""
    scegli_metodo(p, "lineare")
    p.js("document.getElementById('lab-confronto').open = true; document.getElementById('lab-anagrammi').click();"
         "document.getElementById('lab-nome').value = 'Sorsi'; document.getElementById('lab-canc').click();")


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


def test_il_confronto_e_quello_del_modello_e_segue_le_operazioni(finestra, cartella, cifra):
    """1,000 random names in 1,000 cells, and then one more inserted: under
    each key, the empty cells beside m(1 - 1/m)^n, the longest chain and
    the collisions are the model's, worked out here from the names the
    table holds. The redraw's time is a figure."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    ms = p.js("document.getElementById('lab-confronto').open = true;"
              "const c = document.getElementById('lab-celle'); c.value = '1000'; c.dispatchEvent(new Event('change'));"
              "document.getElementById('lab-quanti').value = '1000'; document.getElementById('lab-riempi').click();"
              "document.getElementById('lab-nome').value = 'Zzzzz'; const t = performance.now();"
              "document.getElementById('lab-ins').click(); document.body.offsetHeight; return performance.now() - t;")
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
    cifra(f"an insertion among {len(nomi)} names in 1,000 cells, with the three keys side by side, drawn in {ms:.0f} ms")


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
    ("catene", "it", "n = 2 schede, m = 7 celle, α = n/m = 0,286, catena più lunga 2, collisioni 1 (schede in una cella già occupata)"),
    ("lineare", "it", "n = 2 schede, m = 7 posti, α = n/m = 0,286, sequenza di sonde più lunga 2, collisioni 1 (schede oltre la loro prima sonda)"),
    ("catene", "en", "n = 2 records, m = 7 cells, α = n/m = 0.286, longest chain 2, collisions 1 (records put in a cell already taken)"),
    ("doppia", "en", "n = 2 records, m = 7 slots, α = n/m = 0.286, longest probe sequence 2, collisions 1 (records beyond their first probe)")])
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


@pytest.mark.parametrize("lingua, posto, vuoti, testa", [("it", "posto", ["posti 7–8: vuoti"], "testa"),
                                                       ("en", "slot", ["slots 7–8: empty"], "head")])
def test_i_posti_dell_indirizzamento_aperto_non_sono_catene(finestra, cartella, lingua, posto, vuoti, testa):
    """Eight anagrams by linear probing in 10 slots, one deleted: each slot
    is named a slot and holds one record, with no head or tail; the empty
    ones and the tombstone are named slots too."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    anagrammi_per_sondaggio_lineare(p)
    numeri, marche, piegati = p.js(
        "document.getElementById('lab-ultimo').click();"
        "const l = document.getElementById('laboratorio');"
        "return [[...l.querySelectorAll('[data-cella] .numero')].map(e => e.textContent.replace(' ◀', '')),"
        " [...l.querySelectorAll('[data-cella] .marca')].map(e => e.textContent),"
        " [...l.querySelectorAll('li.vuote')].map(e => e.textContent)]")
    assert len(numeri) == 8 and all(n.startswith(posto + " ") and "·" not in n or n.endswith(("lapide", "tombstone")) for n in numeri), numeri
    assert sum(n.endswith(("lapide", "tombstone")) for n in numeri) == 1, numeri
    assert not any(testa in m.lower() for m in marche), marche
    assert piegati == vuoti


def test_ogni_passo_dell_esempio_si_disegna(finestra, cartella, cifra):
    """Each step of the worked example drawn and laid out at 1200 px, the
    last one showing the program ended; the times are figures."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&lingua=it"))
    tempi = p.js("document.getElementById('primo').click(); const t = [];"
                 "const n = window.schedario.passo().totale;"
                 "for (let i = 1; i < n; i++) { const a = performance.now();"
                 "  document.getElementById('avanti').click(); document.body.offsetHeight;"
                 "  t.push(performance.now() - a); } return t;")
    assert len(tempi) == p.js("return window.schedario.passo().totale") - 1
    assert p.stato() == "Il programma è terminato. «Nuova sessione» ne avvia un altro."
    cifra(f"each step drawn at 1200 px: median {statistics.median(tempi):.1f} ms, worst {max(tempi):.1f} ms")


@pytest.mark.parametrize("larghezza", [1200, 360])
@pytest.mark.parametrize("lingua", ["it", "en"])
@pytest.mark.parametrize("vista, passo", [("dialogo", "primo"), ("dialogo", "meta"), ("dialogo", "ultimo"),
                                          ("laboratorio", "ultimo"), ("dialogo", "domanda"), ("laboratorio", "domanda"),
                                          ("laboratorio", "confronto")])
def test_nessuna_violazione_di_accessibilita(finestra, cartella, axe, larghezza, lingua, vista, passo):
    """At each width, in each language, in both views, with a question
    asked, and in the laboratory with the three keys side by side and the
    histograms before and after the cells changed."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&lingua={lingua}&vista={vista}"), larghezza)
    if vista == "laboratorio":
        p.js("for (const n of ['Rossi', 'Sorsi', 'Bianchi']) {"
             "document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }")
        if passo == "domanda":
            avanti_fino_alla_domanda(p, "lab-")
        elif passo == "confronto":
            p.js("document.getElementById('lab-anagrammi').click();"
                 "const c = document.getElementById('lab-celle'); c.value = '20'; c.dispatchEvent(new Event('change'));")
            assert p.js("return [document.querySelectorAll('#lab-confronti [data-chiave]').length,"
                        " document.querySelectorAll('#lab-istogramma h4').length]") == [3, 2]
    elif passo == "domanda":
        avanti_fino_alla_domanda(p)
    elif passo == "meta":
        p.js("const n = window.schedario.passo().totale; document.getElementById('primo').click();"
             "for (let i = 0; i < n / 2; i++) document.getElementById('avanti').click();")
    else:
        p.premi(passo)
    # Without preload, axe reads the style sheets from the page instead of
    # fetching them again, which file:// forbids.
    p.js(axe)
    esito = p.d.execute_async_script(
        "const fatto = arguments[arguments.length - 1];"
        "axe.run(document, {preload: false}).then(r => fatto(r.violations.map(v => v.id + ': ' + v.help"
        " + ' ' + v.nodes.map(n => n.target).join(', '))));")
    assert esito == []


def test_la_politica_non_e_violata_e_lascia_prendere_solo_data(pagina, cartella):
    """A session, a file, a link and the laboratory break no rule of the
    Content-Security-Policy, whose connect-src allows data: alone: the
    module's own address."""
    p = pagina
    p.esempio()
    p.carica(os.path.join(DIALOGHI, "esempio.in"))
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&lingua=en&vista=laboratorio"))
    p.js("document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-ins').click();")
    assert p.js("return window.schedario.violazioni()") == []
    politica = p.js("return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
    assert [d.split()[1:] for d in politica.split(";") if d.split()[:1] == ["connect-src"]] == [["data:"]]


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
def test_un_nome_di_10_mb_da_un_file(pagina, file_temporaneo, cifra):
    file = file_temporaneo(con_nome_grande(NOME_GRANDE))
    inizio = time.monotonic()
    pagina.carica(file)
    cifra(f"a 10 MB name loaded from a file: its output, in {time.monotonic() - inizio:.1f} s")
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


def richieste(d):
    eventi = (json.loads(v["message"])["message"] for v in d.get_log("performance"))
    return [e["params"]["request"]["url"] for e in eventi if e["method"] == "Network.requestWillBeSent"]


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


def righe_accese(p):
    """Each step of each scenario and of the laboratory's operations, with the line the page lights (righe.js)."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "righe.js")) as f:
        return p.js("return (" + f.read() + ")")


def riga_del_file(file, n):
    with open(file, "rb") as f:
        return f.read().split(b"\n")[n - 1].decode()


# What the line of each kind of step holds.
PAROLE_DELLA_RIGA = {"confronto": "equivalenti", "inserita": "addInCoda", "rifiutata": "return false"}


@pytest.mark.parametrize("px", [1200, 360])
def test_ogni_passo_accende_la_sua_riga_del_sorgente(finestra, cartella, px):
    """At every step of every scenario and of the laboratory, riga() is a
    line of the project's files byte for byte, and the code panel lights
    that line alone, with its file and number, in view inside the panel
    and in the page, below the table where it sticks at 360 px."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it"), px)
    esiti = righe_accese(p)
    assert {e["caso"] for e in esiti} >= {s for s in p.js("return window.SCENARI.map(s => s.caso)")}
    for e in esiti:
        r = e["riga"]
        dove = (e["caso"], e["indice"], e["tipo"])
        assert r is not None, dove
        assert r["testo"] == riga_del_file(r["file"], r["riga"]), dove
        assert e["accesi"] == 1 and e["testo"] == r["testo"] and e["numero"] == r["riga"], (dove, e)
        assert e["dove"] == f"{r['file']}, riga {r['riga']}", (dove, e["dove"])
        assert e["inVista"], dove
        assert e["inPagina"], dove
        if e["tipo"] in PAROLE_DELLA_RIGA:
            assert PAROLE_DELLA_RIGA[e["tipo"]] in r["testo"], (dove, r["testo"])


def variabili_disegnate(p):
    """Each step of each scenario, with main's variables as the page draws them (variabili.js)."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "variabili.js")) as f:
        return p.js("return (" + f.read() + ")")


CAMPI = ["codice", "nome", "eta", "salario"]


def come_lo_mostra_la_scatola(r):
    """A record's fields as its box shows them: the name quoted, the empty name said so."""
    return {"codice": r["codice"], "nome": f"«{r['nome']}»" if r["nome"] else "«» (il nome vuoto)",
            "eta": str(r["eta"]), "salario": r["salario"]}


def test_ogni_passo_disegna_le_variabili_del_programma(pagina, cartella):
    """At every step of every scenario, d1's box holds d1's fields as the
    step tells them, and marks those that the step before held otherwise;
    daCercare's box says it is not declared until the search begins, then
    holds its fields; the cursor's box stands at a comparison alone, on the
    node compared."""
    p = pagina
    esiti = variabili_disegnate(p)
    assert {e["caso"] for e in esiti} >= {s for s in p.js("return window.SCENARI.map(s => s.caso)")}
    prima = None
    for e in esiti:
        v = e["variabili"]
        dove = (e["caso"], e["indice"], e["tipo"])
        assert {k: c["testo"] for k, c in e["d1"].items()} == come_lo_mostra_la_scatola(v["d1"]), dove
        if e["indice"] > 0:
            cambiati = {k for k in CAMPI if prima["d1"][k] != v["d1"][k]}
            assert {k for k, c in e["d1"].items() if c["cambiato"]} == cambiati, dove
        if v["conDaCercare"]:
            assert {k: c["testo"] for k, c in e["daCercare"].items()} == come_lo_mostra_la_scatola(v["daCercare"]), dove
        else:
            assert "Non ancora dichiarata" in e["daCercare"]["testo"], dove
        k = v["cursore"]
        if e["tipo"] == "confronto":
            assert e["cursore"] is not None and f"Sul nodo {k['posizione']} della cella {k['cella']}" in e["cursore"], dove
        else:
            assert e["cursore"] is None, dove
        prima = v


def primo_passo(p, tipo, **campi):
    """The timeline at the first step of kind tipo with those fields."""
    p.js("const i = window.schedario.passi().findIndex(s => s.tipo === arguments[0]"
         " && Object.entries(arguments[1]).every(([k, v]) => s[k] === v));"
         "document.getElementById('primo').click(); for (let k = 0; k < i; k++) document.getElementById('avanti').click();"
         "return i;", tipo, campi)


def campi_della_scatola(p, nome):
    return p.js("return Object.fromEntries([...document.querySelectorAll('[data-variabile=\"' + arguments[0] + '\"] [data-campo]')]"
                ".map(c => [c.dataset.campo, c.querySelector('dd').textContent + (c.classList.contains('cambiato') ? ' *' : '')]))", nome)


@pytest.mark.parametrize("ingresso, tipo, campi, variabile, attesi", [
    # A code of 0 reads nothing else: d1 still holds Rossi's name, age and salary.
    (ESEMPIO, "lettura", {"scheda": 2}, "d1", {"codice": "0 *", "nome": "«Rossi»", "eta": "41", "salario": "950"}),
    # ins refuses the second Rossi, and cerca has copied the stored one into d1.
    pytest.param(ESEMPIO, "rifiutata", {"scheda": 4}, "d1", {"codice": "7 *", "nome": "«Rossi»", "eta": "41 *", "salario": "950 *"},
                 marks=solo_chromium),
    # After the hit, cerca has copied the stored record into daCercare.
    (ESEMPIO, "ricerca", {}, "daCercare", {"codice": "7 *", "nome": "«Rossi»", "eta": "41 *", "salario": "950 *"}),
    # A read that fails on text leaves its field 0, as operator>> does, and
    # the field after it as the record before had it.
    (b"7 Rossi 41 950\n8 Bianchi xx\n", "lettura", {"scheda": 2, "esito": "fallito"}, "d1",
     {"codice": "8", "nome": "«Bianchi»", "eta": "0 *", "salario": "950"}),
    # Out of its range, the field holds the range's end.
    pytest.param(b"7 Rossi 41 950\n8 Bianchi 40000\n", "lettura", {"scheda": 2, "esito": "fallito"}, "d1",
                 {"codice": "8", "nome": "«Bianchi»", "eta": "32767 *", "salario": "950"}, marks=solo_chromium),
])
def test_le_variabili_al_passo_sono_quelle_del_programma(finestra, cartella, ingresso, tipo, campi, variabile, attesi):
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ingresso)}&fine=1&lingua=it"))
    primo_passo(p, tipo, **campi)
    assert campi_della_scatola(p, variabile) == attesi


def avanti_fino_alla_domanda(p, prefisso=""):
    """Forward from the first step until a question is asked: the step it asks of."""
    p.premi(prefisso + "primo")
    p.premi("prevedi")
    for _ in range(p.js("return window.schedario.passo().totale") if not prefisso else 20):
        p.premi(prefisso + "avanti")
        if p.js(f"return !document.getElementById('{prefisso}domanda').hidden"):
            return
    raise AssertionError("no question asked")


@pytest.mark.parametrize("lingua, risposta, esito, detto", [
    ("it", "29", "giusto", "Giusto. Risposte giuste: 1 su 1."),
    ("it", "30", "sbagliato", "Sbagliato: era 29. Risposte giuste: 0 su 1."),
    ("en", "29", "giusto", "Right. Right answers: 1 of 1."),
    ("en", " 30 ", "sbagliato", "Wrong: it was 29. Right answers: 0 of 1.")])
def test_la_domanda_sulla_cella_di_rossi(finestra, cartella, lingua, risposta, esito, detto):
    """At Rossi's hash the question comes before the step, whose
    arithmetic is not yet shown; Enter alone marks the answer, counts it,
    shows the step and gives the focus back to the timeline."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua={lingua}"))
    avanti_fino_alla_domanda(p)
    assert "Rossi" in p.d.find_element(By.ID, "testo-domanda").text
    assert p.js("return document.activeElement.id") == "risposta"
    assert "528 mod 100" not in p.d.find_element(By.ID, "aritmetica").text
    p.scrivi(risposta + Keys.ENTER)
    assert p.js("return document.getElementById('domanda').dataset.esito") == esito
    assert p.d.find_element(By.ID, "esito").text == detto
    assert "528 mod 100 + 1 = 29" in p.d.find_element(By.ID, "aritmetica").text
    assert p.js("return document.getElementById('tempo').contains(document.activeElement)")


def test_la_domanda_si_fa_una_volta_e_il_punteggio_conta_le_risposte(finestra, cartella):
    """Answered once, a step is shown at once when reached again; the score counts right answers of those given."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua=it"))
    avanti_fino_alla_domanda(p)
    p.scrivi("30" + Keys.ENTER)
    p.premi("indietro")
    p.premi("avanti")
    assert p.js("return document.getElementById('domanda').hidden")
    for _ in range(10):
        p.premi("avanti")
        if not p.js("return document.getElementById('domanda').hidden"):
            break
    # The next question is the cell of Rossi once more, for cerca inside ins.
    p.scrivi("29" + Keys.ENTER)
    assert "1 su 2" in p.d.find_element(By.ID, "esito").text


def test_nel_laboratorio_si_prevede_se_il_nome_e_rifiutato(finestra, cartella):
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("for (const n of ['Rossi', 'Rossi']) { document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }")
    p.premi("lab-primo")
    p.premi("prevedi")
    domande = []
    for _ in range(10):
        if p.js("return document.getElementById('lab-avanti').disabled"):
            break
        p.premi("lab-avanti")
        if not p.js("return document.getElementById('lab-domanda').hidden"):
            domande.append(p.d.find_element(By.ID, "lab-testo-domanda").text)
            risposta = {"In quale": "9", "Il nome": "si", "«Rossi» sarà": "Rifiutata"}
            p.d.find_element(By.ID, "lab-risposta").send_keys(next(v for k, v in risposta.items() if domande[-1].startswith(k)) + Keys.ENTER)
            assert p.js("return document.getElementById('lab-domanda').dataset.esito") == "giusto", domande[-1]
    assert any("rifiutata" in d for d in domande), domande


def test_nel_laboratorio_si_prevede_il_posto_di_ogni_sonda(finestra, cartella):
    """By quadratic probing in 10 slots, Rosis after its anagrams Rossi and
    Sorsi, stepped from its hash: probe 1 looks at the hash's own slot and
    is not asked; probes 2 and 3 are, at ((h mod 10) + k²) mod 10 + 1 for
    k = 1 and 2. A wrong slot for probe 2 is marked sbagliato and told, the
    right one for probe 3, where linear probing would look elsewhere, giusto."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    scegli_metodo(p, "quadratica")
    p.js("for (const n of ['Rossi', 'Sorsi', 'Rosis']) { document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }")
    h = string2hash("Rosis")
    posto = {k + 1: (h % 10 + k * k) % 10 + 1 for k in (1, 2)}
    risposte = {"Quale posto guarda la sonda 2": str(posto[2] % 10 + 1), "Quale posto guarda la sonda 3": str(posto[3]),
                "«Rosis» sarà": "inserita"}
    p.premi("lab-primo")
    p.premi("prevedi")
    esiti = {}
    while not p.js("return document.getElementById('lab-avanti').disabled"):
        p.premi("lab-avanti")
        if not p.js("return document.getElementById('lab-domanda').hidden"):
            domanda = p.d.find_element(By.ID, "lab-testo-domanda").text
            inizio = next(k for k in risposte if domanda.startswith(k))
            p.d.find_element(By.ID, "lab-risposta").send_keys(risposte[inizio] + Keys.ENTER)
            esiti[inizio] = (p.js("return document.getElementById('lab-domanda').dataset.esito"),
                             p.d.find_element(By.ID, "lab-esito").text)
    assert esiti == {
        "Quale posto guarda la sonda 2": ("sbagliato", f"Sbagliato: era {posto[2]}. Risposte giuste: 0 su 1."),
        "Quale posto guarda la sonda 3": ("giusto", "Giusto. Risposte giuste: 1 su 2."),
        "«Rosis» sarà": ("giusto", "Giusto. Risposte giuste: 2 su 3."),
    }


# The running animations: [class of their element, duration in ms, element
# still on the page].
ANIMAZIONI = ("return document.getAnimations().map(a => [a.effect.target.closest('li').className,"
              " a.effect.getTiming().duration, a.effect.target.isConnected]);")


def al_passo(p, tipo, n=1):
    """The timeline at the n-th step of kind tipo, and the animations that
    its drawing started, read in the same script: read after it, one of 100
    ms may have ended already on a busy machine."""
    return p.js("const i = window.schedario.passi().map((s, k) => [s.tipo, k]).filter(([t]) => t === arguments[0])[arguments[1] - 1][1];"
                "document.getElementById('primo').click(); for (let k = 0; k < i; k++) document.getElementById('avanti').click();"
                + ANIMAZIONI, tipo, n)


def animazioni(p):
    return p.js(ANIMAZIONI)


@pytest.mark.parametrize("velocita, durata", [("1500", 300), ("800", 800 / 3), ("300", 100)])
@pytest.mark.parametrize("tipo, classe", [("inserita", "nodo nuovo"), ("hash", "cella corrente")])
def test_un_passo_si_anima_al_piu_300_ms_secondo_la_velocita(finestra, cartella, velocita, durata, tipo, classe):
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua=it"))
    p.js("const v = document.getElementById('velocita'); v.value = arguments[0]; v.dispatchEvent(new Event('change'));", velocita)
    a = al_passo(p, tipo, 2)
    assert classe in [x[0] for x in a] and all(abs(x[1] - durata) < 0.01 for x in a), a


def test_il_cursore_va_al_nodo_dopo_e_un_passo_ferma_l_animazione(finestra, cartella):
    """In the collisions' scenario a comparison at the second node of a
    chain moves the cursor there; the next step, taken at once, ends it:
    no animation is left on an element that the step took away."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it"))
    p.js("document.querySelector('[data-caso=collisioni_anagrammi]').click()")
    i = p.js("return window.schedario.passi().findIndex(s => s.tipo === 'confronto' && s.posizione === 2)")
    assert i >= 0
    a = p.js("document.getElementById('primo').click(); for (let k = 0; k < arguments[0]; k++) document.getElementById('avanti').click();"
             + ANIMAZIONI, i)
    assert any(x[0] == "nodo diverso" or x[0] == "nodo uguale" for x in a), a
    p.premi("avanti")
    assert all(x[2] for x in animazioni(p)), animazioni(p)


def violazioni_axe(p, axe):
    p.js(axe)
    return p.d.execute_async_script(
        "const fatto = arguments[arguments.length - 1];"
        "axe.run(document, {preload: false}).then(r => fatto(r.violations.map(v => v.id + ': ' + v.help"
        " + ' ' + v.nodes.map(n => n.target).join(', '))));")


@pytest.mark.parametrize("larghezza", [1200, 360])
@pytest.mark.parametrize("lingua", ["it", "en"])
def test_nessun_movimento_a_chi_lo_chiede_ridotto(motore, finestra_ferma, cartella, axe, larghezza, lingua):
    """No animation at any kind of step, and nothing for axe-core to find
    with the motion off, with a question asked, and in Chromium at a step
    too."""
    p = finestra_ferma
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua={lingua}"), larghezza)
    assert p.js("return matchMedia('(prefers-reduced-motion: reduce)').matches")
    for tipo in ["hash", "inserita", "confronto"]:
        assert al_passo(p, tipo) == [], tipo
    if motore[0] == "chromium":
        assert violazioni_axe(p, axe) == []
    avanti_fino_alla_domanda(p)
    assert violazioni_axe(p, axe) == []
