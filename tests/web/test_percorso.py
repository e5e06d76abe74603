"""A learner's path through the page, in a browser engine, with nothing to
trip on: Back after a link to a place of the page returns where the link
was.

usage: SCHEDARIO_PAGINA=PAGE_DIR [SCHEDARIO_MOTORE=chromium|webkit|firefox] python3 -m pytest tests/web/test_percorso.py
       (from the project's root; WebKit under xvfb-run)"""
import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")

from tests.dialogo_comune import ESEMPIO
from tests.web.cromo import finche, indirizzo
from tests.web.aiuti import base64url, idee_pronte


@pytest.mark.parametrize("link", ["#vai-idee", "#vai-lezione", "#vai-quiz", "#statistiche a[href='#idea-carico']"])
def test_indietro_dopo_un_collegamento_torna_dove_era(finestra, cartella, link):
    """A link to a place of the page adds an entry to the history, the
    address unchanged; Back returns to the scroll where the link was, with
    the focus on the link, and Forward to the place again."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&passo=5&lingua=en"), 1280, 800)
    idee_pronte(p)
    p.js("scrollTo(0, 40); document.querySelector(arguments[0]).focus()", link)
    prima = p.js("return [location.hash, history.length, scrollY]")
    p.js("document.querySelector(arguments[0]).click()", link)
    dove = p.js("return document.activeElement.id")
    assert p.js("return [location.hash, history.length]") == [prima[0], prima[1] + 1]
    assert p.js("return scrollY") > prima[2] + 100
    p.js("history.back()")
    assert finche(lambda: p.js("return document.activeElement === document.querySelector(arguments[0])", link), 5)
    assert p.js("return [location.hash, scrollY]") == [prima[0], prima[2]]
    p.js("history.forward()")
    assert finche(lambda: p.js("return document.activeElement.id") == dove, 5)
