"""The web page in a browser engine, as a learner uses it: what needs a
browser, the module itself being tested in node (modulo.py).

In Chromium and in WebKit:
- every dialogue case, loaded with #carica, gives its .out bytes;
- the worked example, typed, stepped through from #primo to #ultimo: at
  each step the table drawn is the table of the program's step, the
  status speaks of the step shown, the figures define the collisions, and
  Rossi's bytes sum to 528, 528 mod 100 + 1 = 29;
- the hash of àèé and of 😀, every row as a model works it out, with the
  wrap at 2⁶⁴;
- a link with #in= and passo= opens at that moment; one whose input is not
  base64 opens the page empty, and says so;
- a speed chosen during play takes effect at the next step;
- the focus goes to the input box after #nuova, by keyboard and by click,
  and the arrow keys step through the timeline;
- the file input speaks the page's language, and is 24 px high at least;
- at 360 px, the first prompt shows on opening, and the table's panel has
  no empty band; at 1280 x 800, #avanti stays put while stepping; the
  arithmetic's headers break only between words;
- a name of 1,000 characters wraps in its node, and the page is never
  wider than the window, at 360 px or at 1200 px;
- at 360 px, each step of a collision keeps its node in the table's view;
- the laboratory's table agrees with a model after 1,000 random operations;
- with AXE, axe-core's axe.min.js, no accessibility violation at 360 and
  1200 px, in both languages, at the first, a middle and the last step,
  in both views;
- the Content-Security-Policy is never violated, and lets the page fetch
  only data: addresses.
In Chromium also: failed reads typed; a whole session by keyboard; the
output saved with #scarica; a 10 MB name from a file; a failure inside the
module, told and got over; no request beyond the page's files and no
console error. It prints, as figures and not as checks, the time to the
first prompt and to draw a step, in each engine, and in Chromium to load
a 10 MB name and to draw 1,000 names in 1,000 cells.

usage: python3 -m tests.web.pagina chromium|webkit PAGE_DIR [AXE]   (from the project's root)

Runs with Debian's python3-selenium, and chromium-driver or, under
xvfb-run, webkit2gtk-driver."""
import base64
import json
import os
import random
import statistics
import sys
import tempfile
import time
import urllib.parse

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from tests.dialogo_comune import DIALOGHI, ESEMPIO, ESEMPIO_OUT, NOME_GRANDE, con_nome_grande, differenza, scheda
from tests.web.cromo import Pagina, chromium, finche, indirizzo, webkit
from tests.web.modulo import righe_del_hash, string2hash


def casi():
    for nome in sorted(f[:-3] for f in os.listdir(DIALOGHI) if f.endswith(".in")):
        with open(os.path.join(DIALOGHI, nome + ".out"), "rb") as f:
            yield nome, os.path.join(DIALOGHI, nome + ".in"), f.read()


def prova_i_file(p, errori):
    n = 0
    for nome, ingresso, atteso in casi():
        p.nuova()
        p.carica(ingresso)
        n += 1
        if p.uscita() != atteso:
            errori.append(f"{nome} loaded with #carica: " + differenza(atteso, p.uscita()))
    return f"{n} dialogue cases loaded with #carica, each giving its .out bytes"


def tabella_del_passo(passo):
    return {str(c["n"]): [n["nome"] for n in c["nodi"]] for c in passo["tabella"]["piene"]}


def prova_l_esempio(p, errori):
    p.nuova()
    p.esempio()
    if p.uscita() != ESEMPIO_OUT:
        errori.append("worked example, typed: " + differenza(ESEMPIO_OUT, p.uscita()))
    passi = p.js("return window.schedario.passi()")
    p.premi("primo")
    visti = set()
    for i in range(len(passi)):
        dove = p.js("return window.schedario.passo()")
        if dove != {"indice": i, "totale": len(passi)}:
            errori.append(f"worked example: at step {i + 1} the timeline says {dove}")
            break
        if p.celle() != tabella_del_passo(passi[i]):
            errori.append(f"worked example, step {i + 1}: the cells drawn are {p.celle()}, "
                          f"the program's {tabella_del_passo(passi[i])}")
        visti.add(json.dumps(p.celle(), sort_keys=True))
        segnati = p.js("return [...document.querySelectorAll('#dialogo .nodo.nuovo, #dialogo .nodo.uguale, #dialogo .nodo.diverso')]"
                       ".map(n => [n.closest('[data-cella]').dataset.cella, n.dataset.nome])")
        cella = passi[i].get("cella")
        if len(segnati) > 1 or (segnati and segnati[0][0] != str(cella)):
            errori.append(f"worked example, step {i + 1} ({passi[i]['tipo']} in cell {cella}): the nodes marked are {segnati}")
        stato = p.stato()
        if not stato.startswith(f"Passo {i + 1} di {len(passi)}:" if i < len(passi) - 1 else "Il programma è terminato."):
            errori.append(f"worked example, step {i + 1}: the status says {stato!r}")
        if i == len(passi) - 2:
            statistiche = p.d.find_element(By.ID, "statistiche").text
            if statistiche != ("n = 2 schede, m = 100 celle, α = n/m = 0,02, catena più lunga 1, "
                               "collisioni 0 (schede in una cella già occupata)"):
                errori.append(f"worked example, step {i + 1}: the figures say {statistiche!r}")
        if i == 5:
            aritmetica = p.d.find_element(By.ID, "aritmetica").text
            somme = [e.text for e in p.d.find_elements(By.CSS_SELECTOR, "#aritmetica tbody td.resto")]
            if somme != ["82", "193", "308", "423", "528"] or "528 mod 100 + 1 = 29" not in aritmetica:
                errori.append(f"worked example, step 6: Rossi's sums {somme}, the arithmetic {aritmetica!r}")
        p.premi("avanti")
    attese = [{}, {"29": ["Rossi"]}, {"29": ["Rossi"], "87": ["Bianchi"]}]
    if sorted(visti) != sorted(json.dumps(a, sort_keys=True) for a in attese):
        errori.append(f"worked example: the tables seen are {sorted(visti)}")
    return f"worked example: typed, then {len(passi)} steps from #primo to #ultimo, each table the program's"


def base64url(b):
    return base64.urlsafe_b64encode(b).decode().rstrip("=")


def prova_la_velocita(p, cartella, errori):
    """A speed chosen during play takes effect at the next step: slow, then
    fast, and the steps come at the fast pace."""
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&lingua=it"))
    p.premi("primo")
    p.js("const v = document.getElementById('velocita'); v.value = '1500'; v.dispatchEvent(new Event('change'));"
         "document.getElementById('riproduci').click();")
    p.js("const v = document.getElementById('velocita'); v.value = '300'; v.dispatchEvent(new Event('change'));")
    time.sleep(1.4)
    passi = p.js("document.getElementById('riproduci').click(); return window.schedario.passo().indice")
    if passi < 3:
        errori.append(f"the speed made fast during play: {passi} steps in 1.4 s, where the fast pace gives 4")
    return f"a speed chosen during play: {passi} steps in 1.4 s at 300 ms a step"


def prova_il_collegamento(p, cartella, errori):
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&passo=8&lingua=it"))
    dove = p.js("return window.schedario.passo()")
    if dove["indice"] != 7 or p.celle() != {"29": ["Rossi"]} or p.uscita() != ESEMPIO_OUT:
        errori.append(f"a link to step 8: the page opens at {dove}, with {p.celle()}")
    return "a link with #in= and passo=8 opens at step 8 of the worked example"


def prova_il_collegamento_guasto(p, cartella, errori):
    """A link whose input is not base64 opens the page empty, and says so."""
    p.apri(indirizzo(cartella, "in=%%%&lingua=it"))
    if "non è base64" not in p.stato() or p.uscita() != b"\ncodice? ":
        errori.append(f"a link with in=%%%: the status says {p.stato()!r}, the output is {p.uscita()!r}")
    p.apri(indirizzo(cartella, "lingua=it"))
    return "a link with in=%%% opens the page empty, and the status says why"


def prova_il_fuoco(p, errori):
    p.nuova()
    p.esempio()
    # By keyboard: Enter on the new-session button.
    p.d.find_element(By.ID, "nuova").send_keys(Keys.ENTER)
    if p.d.switch_to.active_element.get_attribute("id") != "ingresso":
        errori.append("after #nuova by keyboard, the focus is on " + str(p.d.switch_to.active_element.get_attribute("id")))
    p.esempio()
    p.d.find_element(By.ID, "nuova").click()
    if p.d.switch_to.active_element.get_attribute("id") != "ingresso":
        errori.append("after #nuova by click, the focus is on " + str(p.d.switch_to.active_element.get_attribute("id")))
    # The timeline by its arrow keys.
    p.esempio()
    ultimo = p.js("return window.schedario.passo()")
    p.js("document.getElementById('tempo').focus()")
    p.d.switch_to.active_element.send_keys(Keys.ARROW_LEFT + Keys.ARROW_LEFT)
    dove = p.js("return window.schedario.passo()")
    p.d.switch_to.active_element.send_keys(Keys.HOME)
    inizio = p.js("return window.schedario.passo()")
    if dove["indice"] != ultimo["indice"] - 2 or inizio["indice"] != 0:
        errori.append(f"timeline keys: from {ultimo}, two left gave {dove}, Home gave {inizio}")
    # Enter on the forward button up to the last step, where it is disabled:
    # the focus stays on the timeline.
    p.d.find_element(By.ID, "avanti").send_keys(Keys.ENTER)
    for _ in range(ultimo["totale"]):
        if p.js("return document.getElementById('avanti').disabled"):
            break
        p.scrivi(Keys.ENTER)
    if not p.js("return document.getElementById('tempo').contains(document.activeElement)"):
        errori.append("timeline: at its last step, the focus left the timeline for "
                      + str(p.d.switch_to.active_element.get_attribute("id")))
    return "the focus goes to the box after #nuova, by keyboard and by click; the arrow keys step"


def prova_i_nomi_lunghi(p, cartella, errori):
    lungo = "N" * 999 + "a"
    ingresso = ("7\n" + lungo + "\n41\n950\n8\nBianchi\n35\n870\n9\nVerdi\n28\n600\n10\nNeri\n25\n400\n" + lungo + "\n").encode()
    file = tempfile.NamedTemporaryFile(suffix=".in", delete=False)
    file.write(ingresso)
    file.close()
    for px in (1200, 360):
        p.apri(indirizzo(cartella, "lingua=it"), px)
        p.carica(file.name)
        p.premi("primo")
        for _ in range(8):
            p.premi("avanti")
        larga = p.js("return document.documentElement.scrollWidth")
        nodo = p.js("const n = document.querySelector('[data-nome^=\"NNN\"]'); const c = n.closest('li.cella');"
                    "return n ? [n.getBoundingClientRect().right, c.getBoundingClientRect().right] : null")
        if larga > px or nodo is None or nodo[0] > nodo[1] + 1:
            errori.append(f"a 1,000-character name at {px} px: the page is {larga} px wide, its node ends at {nodo}")
    os.unlink(file.name)
    p.apri(indirizzo(cartella, "lingua=it"), 1200)
    return "a 1,000-character name wraps in its node, and the page fits 1200 and 360 px"


def prova_la_cella_in_vista(p, cartella, errori):
    """At 360 px the table scrolls in a panel at the top: at every step of a
    collision, the node that the step marks, or else its cell, is in view."""
    ingresso = b"7 Rossi 41 950\n12 Sorsi 35 870\n3 Verdi 20 500\n4 Rossi 30 600\nSorsi\n"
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
    p.apri(indirizzo(cartella, "lingua=it"), 1200)
    if fuori:
        errori.append(f"at 360 px, the step's node is out of the table's view at steps {fuori}")
    return "at 360 px, every step of a collision keeps its node in the table's view"


def prova_l_aritmetica(p, cartella, errori):
    """The hash of names with bytes from 0x80, as the page draws it, row by
    row against the model: the value, the 64-bit sum with its wrap below 0,
    the remainder modulo nMax; then the cell."""
    for nome, hash_, cella in (("àèé", 9223372036854775355, 56), ("😀", 9223372036854775464, 65)):
        ingresso = f"1 {nome} 20 100\n".encode()
        p.apri(indirizzo(cartella, f"in={base64url(ingresso)}&lingua=it"))
        p.js("const i = window.schedario.passi().findIndex(s => s.tipo === 'hash'); document.getElementById('primo').click();"
             "for (let k = 0; k < i; k++) document.getElementById('avanti').click();")
        righe = p.js("return [...document.querySelectorAll('#aritmetica tbody tr')].map(r =>"
                     " ['byte', 'valore', 'piena', 'resto'].map(c => r.querySelector('td.' + c).textContent))")
        attese = [[f"{r['byte']:02X}", str(r["valore"]).replace("-", "−"),
                   r["piena"] + (" (sotto lo 0: + 2⁶⁴)" if r["giro"] else ""), r["somma"]]
                  for r in righe_del_hash(nome.encode())]
        formula = p.js("return document.querySelector('#aritmetica .formula').textContent")
        if righe != attese or formula != f"{hash_} mod 100 + 1 = {cella}":
            errori.append(f"the hash of {nome}: the rows {righe}, {formula!r}; the model's {attese}, cell {cella}")
    return "the hash of àèé and 😀: every row the model's, the wrap at 2⁶⁴ shown, cells 56 and 65"


def prova_la_scelta_del_file(p, cartella, errori):
    """The file input speaks the page's language, in a box at least 24 px
    high, with the browser's own words unseen."""
    for lingua, testo in (("it", "Scegli un file…"), ("en", "Choose a file…")):
        p.apri(indirizzo(cartella, f"lingua={lingua}"))
        visto = p.js("const i = document.getElementById('carica'); const r = i.getBoundingClientRect();"
                     "return [i.nextElementSibling.textContent, r.height, getComputedStyle(i).opacity]")
        if visto[0] != testo or visto[1] < 24 or visto[2] != "0":
            errori.append(f"the file input in {lingua}: its words {visto[0]!r}, {visto[1]} px high, opacity {visto[2]}")
    p.apri(indirizzo(cartella, "lingua=it"))
    return "the file input speaks the page's language, 24 px high at least"


def prova_il_primo_prompt(p, cartella, errori):
    """At 360 px the page opens with the first prompt in view, where no
    panel covers it, and the table's panel has no empty band below what it
    holds."""
    p.apri(indirizzo(cartella, "lingua=it"), 360, 740)
    visto = p.js("const c = document.getElementById('console'); const testo = c.firstChild;"
                 "const k = testo.textContent.indexOf('codice?'); const r = document.createRange();"
                 "r.setStart(testo, k); r.setEnd(testo, k + 7); const q = r.getBoundingClientRect();"
                 "const e = document.elementFromPoint(q.left + q.width / 2, q.top + q.height / 2);"
                 "const s = document.getElementById('sezione-tabella');"
                 "return [!!(e && e.closest('#console')), q.top, innerHeight, s.getBoundingClientRect().bottom"
                 " - s.lastElementChild.getBoundingClientRect().bottom]")
    if not visto[0] or visto[3] > 14:
        errori.append(f"at 360 x {visto[2]} px, on opening: the first prompt at y={visto[1]:.0f} "
                      f"{'shows' if visto[0] else 'is hidden'}, the table's panel ends {visto[3]:.0f} px below its last line")
    p.apri(indirizzo(cartella, "lingua=it"), 1200)
    return "at 360 px the page opens with the first prompt in view, and the table's panel fits what it holds"


def prova_i_pulsanti_fermi(p, cartella, errori):
    """At 1280 x 800, the timeline's buttons stay where they are while one
    steps through the worked example: the console above them keeps its
    height."""
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua=it"), 1280, 800)
    posti = p.js("const a = document.getElementById('avanti'); const posti = [];"
                 "document.getElementById('primo').click();"
                 "while (!a.disabled) { posti.push(a.getBoundingClientRect().top); a.click(); }"
                 "return posti;")
    p.apri(indirizzo(cartella, "lingua=it"), 1200)
    if not posti or max(posti) - min(posti) > 2:
        errori.append(f"at 1280 px, #avanti moves while stepping: from y={min(posti or [0]):.0f} to {max(posti or [0]):.0f}")
    return f"at 1280 px, #avanti stays put through {len(posti)} steps"


def prova_le_intestazioni(p, cartella, errori):
    """The headers and the sums of the hash's arithmetic break only between
    words, at 360 and 1280 px, with sums of 19 and 20 digits."""
    ingresso = base64url("1 àèé 20 100\n".encode())
    for px in (360, 1280):
        p.apri(indirizzo(cartella, f"in={ingresso}&lingua=it"), px)
        p.js("const i = window.schedario.passi().findIndex(s => s.tipo === 'hash'); document.getElementById('primo').click();"
             "for (let k = 0; k < i; k++) document.getElementById('avanti').click();")
        spezzate = p.js("const rotte = [];"
                        "for (const th of document.querySelectorAll('#aritmetica thead th, #aritmetica td.piena,"
                        " #aritmetica td.resto')) {"
                        "  const t = th.firstChild; let k = 0;"
                        "  for (const w of t.textContent.split(' ')) {"
                        "    const r = document.createRange(); r.setStart(t, k); r.setEnd(t, k + w.length);"
                        "    if (new Set([...r.getClientRects()].map(q => Math.round(q.top))).size > 1) rotte.push(w);"
                        "    k += w.length + 1; } }"
                        "return [document.querySelectorAll('#aritmetica thead th').length, rotte];")
        if spezzate != [5, []]:
            errori.append(f"at {px} px, the arithmetic's headers and sums break inside {spezzate}")
    p.apri(indirizzo(cartella, "lingua=it"), 1200)
    return "the arithmetic's headers and sums break only between words, at 360 and 1280 px"


def prova_le_violazioni(p, errori):
    """The policy allows the module's own data: address alone to be
    fetched, and the page, having done all of the above, broke none of it."""
    v = p.js("return window.schedario.violazioni()")
    if v:
        errori.append(f"Content-Security-Policy violations: {v}")
    politica = p.js("return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
    connessioni = [d.split()[1:] for d in politica.split(";") if d.split()[:1] == ["connect-src"]]
    if connessioni != [["data:"]]:
        errori.append(f"the Content-Security-Policy's connect-src allows {connessioni}, where data: alone is fetched")
    return "no Content-Security-Policy violation; connect-src allows data: alone"


# --- Chromium alone ---

def prova_le_letture_fallite(p, errori):
    """Each failed read typed, and the step that the program told."""
    for righe, campo, causa in ((["7", "Rossi", "x"], "eta", "testo"),
                                (["99999999999999999999"], "codice", "intervallo"),
                                (["7 Rossi 41"], "salario", "fine")):
        p.nuova()
        for riga in righe:
            p.scrivi(riga + Keys.ENTER)
        p.scrivi(Keys.CONTROL + "d")
        fallite = p.js("return window.schedario.passi().filter(s => s.esito === 'fallito').map(s => [s.campo, s.causa])")
        if fallite[:1] != [[campo, causa]]:
            errori.append(f"failed read {righe}: the program told {fallite}")
    return "failed reads typed: field and cause as the program tells them"


def prova_la_tastiera(p, cartella, errori):
    """From a fresh page: the box has the focus, or Tab reaches it; a whole
    session, then Enter on the new-session button, which has the focus."""
    p.apri(indirizzo(cartella, "lingua=it"))
    for _ in range(10):
        if p.d.switch_to.active_element.get_attribute("id") == "ingresso":
            break
        p.d.switch_to.active_element.send_keys(Keys.TAB)
    else:
        errori.append("keyboard: Tab never reaches the input box")
        return None
    for riga in ESEMPIO.decode().splitlines():
        p.scrivi(riga + Keys.ENTER)
    if p.uscita() != ESEMPIO_OUT:
        errori.append("keyboard: the worked example differs")
    # The console takes the focus, where an Enter throws nothing away; Tab
    # then reaches the new-session button.
    if p.d.switch_to.active_element.get_attribute("id") != "console":
        errori.append("keyboard: at the end, the focus is not on the console")
    p.scrivi(Keys.ENTER)
    if p.uscita() != ESEMPIO_OUT:
        errori.append("keyboard: an Enter after the end threw the run away")
    p.scrivi(Keys.TAB)
    if p.d.switch_to.active_element.get_attribute("id") != "nuova":
        errori.append("keyboard: Tab from the console does not reach the new-session button")
    p.scrivi(Keys.ENTER)
    if p.uscita() != b"\ncodice? ":
        errori.append(f"keyboard: Enter on the new-session button gives {p.uscita()!r}")
    return "keyboard alone: a whole session and a new one"


def prova_lo_scarico(p, scaricati, errori):
    p.nuova()
    p.esempio()
    p.premi("scarica")
    file = os.path.join(scaricati, "schedario-uscita.txt")
    # The browser may make the file before it writes it.
    finche(lambda: os.path.exists(file) and os.path.getsize(file) >= len(ESEMPIO_OUT), 10)
    letto = open(file, "rb").read() if os.path.exists(file) else None
    if letto != ESEMPIO_OUT:
        errori.append(f"#scarica saved {letto!r}")
    return "#scarica saves the standard output byte for byte"


def prova_il_file_grande(p, errori):
    file = tempfile.NamedTemporaryFile(suffix=".in", delete=False)
    file.write(con_nome_grande(NOME_GRANDE))
    file.close()
    p.nuova()
    inizio = time.monotonic()
    p.carica(file.name)
    secondi = time.monotonic() - inizio
    os.unlink(file.name)
    if not p.uscita().endswith(scheda(1, NOME_GRANDE, 30, 100)):
        errori.append("a 10 MB name from a file: the output differs")
    # A figure, not a check.
    return f"a 10 MB name loaded from a file: its output, in {secondi:.1f} s"


def prova_il_guasto(p, cartella, errori):
    """A failure inside the module: a file of 1 GiB is more than its memory
    can grow to hold twice. The page says so, and a new session works."""
    file = tempfile.NamedTemporaryFile(suffix=".in", delete=False)
    file.truncate(1 << 30)
    file.close()
    p.apri(indirizzo(cartella, "lingua=it"))
    p.d.find_element(By.ID, "carica").send_keys(file.name)
    if not finche(lambda: "errore interno" in p.stato(), 60):
        errori.append("a 1 GiB file: no failure told: " + p.stato())
    os.unlink(file.name)
    p.aspetta()
    p.nuova()
    p.esempio()
    if p.uscita() != ESEMPIO_OUT:
        errori.append("after the failure, the worked example differs")
    return "a failure inside the module is told in Italian, and the next session works"


def prova_il_laboratorio(p, cartella, errori):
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
    atteso = {str(c): v for c, v in modello.items() if v}
    if p.celle("#laboratorio") != atteso:
        errori.append(f"laboratory after 1,000 operations: drawn {p.celle('#laboratorio')}, the model {atteso}")
    # Figures, not checks: 1,000 names in 1,000 cells, inserted and drawn;
    # then a step of an insertion among them drawn again, laid out.
    ms = p.js("const c = document.getElementById('lab-celle'); c.value = '1000'; c.dispatchEvent(new Event('change'));"
              "document.getElementById('lab-quanti').value = '1000'; let t = performance.now();"
              "document.getElementById('lab-riempi').click(); document.body.offsetHeight; const riempi = performance.now() - t;"
              "document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-ins').click();"
              "t = performance.now(); document.getElementById('lab-primo').click(); document.body.offsetHeight;"
              "return [riempi, performance.now() - t];")
    return (f"the laboratory agrees with the model after 1,000 operations; 1,000 names in 1,000 cells inserted "
            f"and drawn in {ms[0]:.0f} ms, a step among them drawn in {ms[1]:.0f} ms")


def prova_i_tempi(p, cartella):
    """Figures, not checks: each step of the worked example drawn, laid out."""
    p.d.set_window_size(1200, 1000)
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&lingua=it"))
    tempi = p.js("document.getElementById('primo').click(); const t = [];"
                 "const n = window.schedario.passo().totale;"
                 "for (let i = 1; i < n; i++) { const a = performance.now();"
                 "  document.getElementById('avanti').click(); document.body.offsetHeight;"
                 "  t.push(performance.now() - a); } return t;")
    return f"each step drawn at 1200 px: median {statistics.median(tempi):.1f} ms, worst {max(tempi):.1f} ms"


def richieste(d):
    eventi = (json.loads(v["message"])["message"] for v in d.get_log("performance"))
    return [e["params"]["request"]["url"] for e in eventi if e["method"] == "Network.requestWillBeSent"]


def prova_la_rete(p, cartella, errori):
    # Compared decoded: browsers and Python percent-encode different sets
    # of a path's characters.
    propri = "file://" + os.path.realpath(cartella) + "/"
    risorse = richieste(p.d)
    estranee = [r for r in risorse if not urllib.parse.unquote(r).startswith((propri, "data:", "blob:"))]
    if estranee:
        errori.append(f"{len(estranee)} requests beyond the page's own files, {propri}: "
                      + ", ".join(r[:80] for r in estranee[:5]))
    messaggi = [m for m in p.d.get_log("browser") if m["level"] in ("SEVERE", "WARNING")]
    if messaggi:
        errori.append(f"the browser's console: {messaggi}")
    return f"{len(risorse)} requests, all for the page's own files; no error in the console"


def prova_l_accessibilita(p, cartella, axe, errori):
    with open(axe) as f:
        sorgente = f.read()
    controlli = 0
    for larghezza in (1200, 360):
        for lingua in ("it", "en"):
            for vista, passi in (("dialogo", ("primo", "meta", "ultimo")), ("laboratorio", ("ultimo",))):
                p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&lingua={lingua}&vista={vista}"), larghezza)
                if vista == "laboratorio":
                    p.js("for (const n of ['Rossi', 'Sorsi', 'Bianchi']) {"
                         "document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }")
                for passo in passi:
                    if passo == "meta":
                        p.js("const n = window.schedario.passo().totale; document.getElementById('primo').click();"
                             "for (let i = 0; i < n / 2; i++) document.getElementById('avanti').click();")
                    elif vista == "dialogo":
                        p.premi(passo)
                    # Without preload, axe reads the style sheets from the
                    # page instead of fetching them again, which file://
                    # forbids.
                    p.js(sorgente)
                    esito = p.d.execute_async_script(
                        "const fatto = arguments[arguments.length - 1];"
                        "axe.run(document, {preload: false}).then(r => fatto(r.violations.map(v => v.id + ': ' + v.help"
                        " + ' ' + v.nodes.map(n => n.target).join(', '))));")
                    controlli += 1
                    if esito:
                        errori.append(f"axe at {larghezza} px, {lingua}, {vista}, step {passo}: {esito}")
    p.apri(indirizzo(cartella, "lingua=it"), 1200)
    return f"axe-core: no violation in {controlli} checks (360 and 1200 px, both languages, three steps, both views)"


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("chromium", "webkit"):
        sys.exit(__doc__)
    motore, cartella = sys.argv[1:3]
    axe = sys.argv[3] if len(sys.argv) > 3 and os.path.exists(sys.argv[3]) else None
    errori = []
    scaricati = tempfile.mkdtemp()
    d = chromium(scaricati=scaricati) if motore == "chromium" else webkit()
    try:
        inizio = time.monotonic()
        p = Pagina(d, indirizzo(cartella, "lingua=it"))
        # A figure, not a check.
        print(f"{motore}: the first prompt shows {1000 * (time.monotonic() - inizio):.0f} ms after the page is asked for")
        prove = [lambda: prova_i_file(p, errori), lambda: prova_l_esempio(p, errori),
                 lambda: prova_il_fuoco(p, errori), lambda: prova_il_collegamento(p, cartella, errori),
                 lambda: prova_il_collegamento_guasto(p, cartella, errori),
                 lambda: prova_la_velocita(p, cartella, errori), lambda: prova_l_aritmetica(p, cartella, errori),
                 lambda: prova_la_scelta_del_file(p, cartella, errori), lambda: prova_il_primo_prompt(p, cartella, errori),
                 lambda: prova_i_pulsanti_fermi(p, cartella, errori), lambda: prova_le_intestazioni(p, cartella, errori),
                 lambda: prova_i_nomi_lunghi(p, cartella, errori), lambda: prova_la_cella_in_vista(p, cartella, errori),
                 lambda: prova_il_laboratorio(p, cartella, errori), lambda: prova_i_tempi(p, cartella)]
        if axe:
            prove.append(lambda: prova_l_accessibilita(p, cartella, axe, errori))
        if motore == "chromium":
            prove += [lambda: prova_le_letture_fallite(p, errori), lambda: prova_la_tastiera(p, cartella, errori),
                      lambda: prova_lo_scarico(p, scaricati, errori), lambda: prova_il_file_grande(p, errori),
                      lambda: prova_la_rete(p, cartella, errori),
                      # Last, since the failure it provokes speaks in the console.
                      lambda: prova_il_guasto(p, cartella, errori)]
        prove.append(lambda: prova_le_violazioni(p, errori))
        for prova in prove:
            prima = len(errori)
            try:
                detto = prova()
            except Exception as e:  # noqa: BLE001 - a check that breaks is a fault, and the others still run
                errori.append(f"{type(e).__name__}: {str(e).splitlines()[0] if str(e) else ''}")
                detto = None
            print(f"{motore}: " + (detto if len(errori) == prima else f"{len(errori) - prima} fault(s) found"))
        if not axe:
            print(f"{motore}: axe-core left out: npm ci --prefix tests/web installs it")
    finally:
        d.quit()
    if errori:
        sys.exit("\n".join(errori))


if __name__ == "__main__":
    main()
