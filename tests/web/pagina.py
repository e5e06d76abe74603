#!/usr/bin/python3
"""The web page in headless Chromium, typed into as a person types.

- Every dialogue case that a keyboard can type, one line at a time: after
  each line, the page's standard output equals the console program's as it
  waits for the next one; once the input is ended, it equals CASE.out.
- The worked example: what each cell holds, and why records were refused.
- The page asks for nothing beyond its own files, and nothing reaches the
  browser's console but its own messages.
- With AXE (axe-core's axe.min.js): no accessibility violation, at full
  width and at 360 px, and the page works from the keyboard alone.

usage: pagina.py PAGE_DIR PROGRAM [AXE]

Runs with Debian's chromium, chromium-driver and python3-selenium."""
import json
import os
import sys
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

_QUI = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.dirname(_QUI), os.path.join(os.path.dirname(os.path.dirname(_QUI)), "web")]
from cromo import Pagina, browser  # noqa: E402
from dialogo_comune import DIALOGHI, ESEMPIO_OUT, differenza  # noqa: E402
from web.in_attesa import uscita_in_attesa  # noqa: E402


def digitabile(dati):
    """Whether a keyboard can type these bytes into the box: UTF-8 text,
    with no control character but the line break."""
    try:
        t = dati.decode("utf-8")
    except UnicodeDecodeError:
        return False
    return all(c == "\n" or (" " <= c and c != "\x7f") for c in t)


def righe(dati):
    """The lines as typed: each with its line break, the last maybe without."""
    pezzi = dati.split(b"\n")
    return [p + b"\n" for p in pezzi[:-1]] + ([pezzi[-1]] if pezzi[-1] else [])


def casi():
    for nome in sorted(os.listdir(DIALOGHI)):
        if nome.endswith(".in"):
            with open(os.path.join(DIALOGHI, nome), "rb") as f:
                dati = f.read()
            with open(os.path.join(DIALOGHI, nome[:-3] + ".out"), "rb") as f:
                yield nome[:-3], dati, f.read()


def prova_i_dialoghi(p, programma, errori):
    provati = 0
    for nome, dati, atteso in casi():
        if not digitabile(dati):
            continue
        provati += 1
        p.nuova()
        dato = b""
        for riga in righe(dati):
            if riga.endswith(b"\n"):
                p.scrivi(riga[:-1].decode() + Keys.ENTER)
            else:
                p.scrivi(riga.decode())
                break
            dato += riga
            attesa = uscita_in_attesa(programma, dato)
            if p.uscita() != attesa:
                errori.append(f"{nome}, cut after {dato!r}: " + differenza(attesa, p.uscita()))
                break
            # Once the program has ended, nothing more can be typed.
            if p.terminato():
                break
        if not p.terminato():
            # Control-D sends what the box holds, without a line break.
            p.scrivi(Keys.CONTROL + "d")
        if p.uscita() != atteso:
            errori.append(f"{nome}: " + differenza(atteso, p.uscita()))
    return f"{provati} typeable dialogue cases, each cut after every line"


def prova_l_esempio(p, errori):
    p.nuova()
    p.esempio()
    if p.uscita() != ESEMPIO_OUT:
        errori.append("worked example: " + differenza(ESEMPIO_OUT, p.uscita()))
    celle = {c.get_attribute("data-cella"): [n.get_attribute("data-nome")
                                             for n in c.find_elements(By.CSS_SELECTOR, "[data-nome]")]
             for c in p.d.find_elements(By.CSS_SELECTOR, "[data-cella]")}
    if celle != {"29": ["Rossi"], "87": ["Bianchi"]}:
        errori.append(f"worked example: the cells hold {celle}")
    if not p.d.find_element(By.ID, "conteggio").text.startswith("2 schede"):
        errori.append("worked example: the count reads " + p.d.find_element(By.ID, "conteggio").text)
    voci = [v.text for v in p.d.find_elements(By.CSS_SELECTOR, "#cronaca > li")]
    attese = [("528 → cella 29", "memorizza"),
              ("codice non valido", "rifiuta: il nome «Rossi» è già nella tabella"),
              ("686 → cella 87", "memorizza"),
              ("528 → cella 29", "rifiuta: il nome «Rossi» è già nella tabella"),
              ("cella 29", "Trovato: codice 7")]
    if len(voci) != len(attese) or not all(all(a in v for a in pezzi) for v, pezzi in zip(voci, attese)):
        errori.append(f"worked example: the steps read {voci}")
    return "worked example: cells 29 and 87, two records, two refusals with their reasons"


def prova_le_letture_fallite(p, errori):
    """Each failed read names its field and its cause."""
    for ingresso, atteso in ((["7", "Rossi", "x"], "campo eta: il testo lì non è un numero"),
                             (["99999999999999999999"], "campo codice: il numero è fuori dall'intervallo"),
                             (["7 Rossi 41"], "campo salario: l'ingresso è finito")):
        p.nuova()
        for riga in ingresso:
            p.scrivi(riga + Keys.ENTER)
        p.scrivi(Keys.CONTROL + "d")
        prima = p.d.find_element(By.CSS_SELECTOR, "#cronaca > li").text
        if atteso not in prima or "arrivano tutte subito" not in prima:
            errori.append(f"failed read {ingresso}: the first step reads {prima!r}")
    return "failed reads: field and cause shown"


def prova_la_tastiera(p, errori):
    """From a fresh page: Tab to the box, a whole session, Tab to the
    new-session button and Enter."""
    p.d.refresh()
    p.aspetta()
    p.d.find_element(By.TAG_NAME, "body").send_keys(Keys.TAB)
    for _ in range(10):
        if p.d.switch_to.active_element.get_attribute("id") == "ingresso":
            break
        p.d.switch_to.active_element.send_keys(Keys.TAB)
    else:
        errori.append("keyboard: Tab never reaches the input box")
        return None
    p.esempio()
    if p.uscita() != ESEMPIO_OUT:
        errori.append("keyboard: the worked example differs")
    if p.d.switch_to.active_element.get_attribute("id") != "nuova":
        errori.append("keyboard: at the end, the focus is not on the new-session button")
    p.scrivi(Keys.ENTER)
    if p.uscita() != b"\ncodice? ":
        errori.append(f"keyboard: Enter on the new-session button gives {p.uscita()!r}")
    return "keyboard alone: a whole session and a new one"


def richieste(d):
    """The addresses that the browser has asked for since the last call."""
    eventi = (json.loads(v["message"])["message"] for v in d.get_log("performance"))
    return [e["params"]["request"]["url"] for e in eventi if e["method"] == "Network.requestWillBeSent"]


def prova_i_file_e_la_console(p, cartella, errori):
    propri = "file://" + os.path.realpath(cartella) + "/"
    risorse = richieste(p.d)
    # The module is embedded in schedario.js, and read from a data: address.
    estranee = [r[:80] for r in risorse if not r.startswith((propri, "data:"))]
    if estranee:
        errori.append(f"requests beyond the page's own files: {estranee}")
    messaggi = [m for m in p.d.get_log("browser") if m["level"] in ("SEVERE", "WARNING")]
    if messaggi:
        errori.append(f"the browser's console: {messaggi}")
    return f"{len(risorse)} requests, all for the page's own files; no error in the console"


def prova_l_accessibilita(d, indirizzo, axe, errori):
    with open(axe) as f:
        sorgente = f.read()
    for larghezza in (1200, 360):
        d.set_window_size(larghezza, 1000)
        p = Pagina(d, indirizzo)
        p.esempio()
        # Without preload, axe reads the style sheets from the page instead
        # of fetching them again, which file:// forbids.
        d.execute_script(sorgente)
        esito = d.execute_async_script("const fatto = arguments[arguments.length - 1];"
                                       "axe.run(document, {preload: false}).then(r => fatto(r.violations.map(v => v.id + ': ' + v.help + ' '"
                                       " + v.nodes.map(n => n.target).join(', '))));")
        if esito:
            errori.append(f"axe at {larghezza} px: {esito}")
        larga = d.execute_script("return document.documentElement.scrollWidth")
        if larga > larghezza:
            errori.append(f"at {larghezza} px the page is {larga} px wide")
    return "axe-core: no violation at 1200 and 360 px, and no sideways scrolling"


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    cartella, programma = sys.argv[1:3]
    axe = sys.argv[3] if len(sys.argv) > 3 else None
    indirizzo = "file://" + os.path.realpath(os.path.join(cartella, "index.html"))
    errori = []
    d = browser()
    try:
        inizio = time.monotonic()
        p = Pagina(d, indirizzo)
        # A figure, not a check: how long the first prompt takes to show.
        print(f"the first prompt shows {1000 * (time.monotonic() - inizio):.0f} ms after the page is asked for")
        prove = [lambda: prova_i_file_e_la_console(p, cartella, errori), lambda: prova_l_esempio(p, errori),
                 lambda: prova_le_letture_fallite(p, errori), lambda: prova_i_dialoghi(p, programma, errori),
                 lambda: prova_la_tastiera(p, errori)]
        if axe:
            prove.append(lambda: prova_l_accessibilita(d, indirizzo, axe, errori))
        prove.append(lambda: prova_i_file_e_la_console(p, cartella, errori))
        for prova in prove:
            prima = len(errori)
            # Each check says what it found to hold, unless it found faults.
            detto = prova()
            print(detto if len(errori) == prima else f"{len(errori) - prima} fault(s) found")
    finally:
        d.quit()
    if errori:
        sys.exit("\n".join(errori))


if __name__ == "__main__":
    main()
