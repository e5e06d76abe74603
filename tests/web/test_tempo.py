"""The dialogue's timeline and its address, in a browser engine, as a
learner uses them: thirty clicks at one point, the speed changed while
playing, links that open a step, a step that is no whole number, a link
cut short, the arrow keys, and the forward button that stays where it is.

usage: SCHEDARIO_PAGINA=PAGE_DIR [SCHEDARIO_MOTORE=chromium|webkit|firefox] python3 -m pytest tests/web/test_tempo.py
       (from the project's root; WebKit under xvfb-run)"""
import time
import urllib.parse

import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from tests.dialogo_comune import ESEMPIO, ESEMPIO_OUT
from tests.web.cromo import indirizzo
from tests.web.aiuti import base64url, tabella_del_passo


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
