"""What every learner must be able to rely on: every step drawn, no
accessibility violation in any view, width or language, no breach of the
Content-Security-Policy, animations no longer than the speed allows, and
no motion for whoever asks for less."""
import os

import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")

from tests.dialogo_comune import DIALOGHI, ESEMPIO
from tests.web.cromo import indirizzo
from tests.web.aiuti import base64url, avanti_fino_alla_domanda, idee_pronte, ANIMAZIONI, al_passo, animazioni, violazioni_axe


def test_ogni_passo_dell_esempio_si_disegna(finestra, cartella):
    """Each step of the worked example drawn and laid out at 1200 px, each
    with its words, the last one showing the program ended."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&lingua=it"))
    detti = p.js("document.getElementById('primo').click(); const d = [];"
                 "const n = window.schedario.passo().totale;"
                 "for (let i = 1; i < n; i++) { document.getElementById('avanti').click(); document.body.offsetHeight;"
                 "  d.push(document.getElementById('spiegazione').textContent); } return d;")
    assert len(detti) == p.js("return window.schedario.passo().totale") - 1
    assert all(detti), "a step without words"
    assert p.stato() == "Il programma è terminato. «Nuova sessione» ne avvia un altro."


@pytest.mark.parametrize("larghezza", [1200, 360])
@pytest.mark.parametrize("lingua", ["it", "en"])
@pytest.mark.parametrize("vista, passo", [("dialogo", "primo"), ("dialogo", "meta"), ("dialogo", "ultimo"),
                                          ("laboratorio", "ultimo"), ("dialogo", "domanda"), ("laboratorio", "domanda"),
                                          ("laboratorio", "confronto"), ("laboratorio", "costo"),
                                          ("dialogo", "tappa"), ("laboratorio", "tappa"), ("dialogo", "quiz")])
def test_nessuna_violazione_di_accessibilita(finestra, cartella, axe, larghezza, lingua, vista, passo):
    """At each width, in each language, in both views, with a question
    asked, and in the laboratory with the three keys side by side and the
    histograms before and after the cells changed, or with the cost of a
    search drawn and its table open; with a stop of the lesson open, its
    guide beside its moment; with the quiz's answer judged wrong, and its
    working; the lesson, the primer and the quiz drawn below each."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&lingua={lingua}&vista={vista}"
                     + ("&quiz=42" if passo == "quiz" else "")), larghezza)
    idee_pronte(p)
    if passo == "tappa":
        p.js("document.getElementById(arguments[0]).click()", "apri-collisione" if vista == "dialogo" else "apri-lapide")
        assert not p.js("return document.getElementById('guida').hidden")
    elif passo == "quiz":
        p.js("const r = document.getElementById('quiz-risposta'); r.value = '1'; r.form.querySelector('button[type=submit]').click();")
        assert p.js("return document.getElementById('quiz-esito').textContent") != ""
    elif vista == "laboratorio":
        p.js("for (const n of ['Rossi', 'Sorsi', 'Bianchi']) {"
             "document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }")
        if passo == "domanda":
            avanti_fino_alla_domanda(p, "lab-")
        elif passo == "confronto":
            p.js("document.getElementById('lab-anagrammi').click();"
                 "const c = document.getElementById('lab-celle'); c.value = '20'; c.dispatchEvent(new Event('change'));")
            assert p.js("return [document.querySelectorAll('#lab-confronti [data-chiave]').length,"
                        " document.querySelectorAll('#lab-istogramma h4').length]") == [3, 2]
        elif passo == "costo":
            p.js("document.querySelector('#lab-costo details').open = true; document.getElementById('lab-costo').scrollIntoView();")
            assert p.js("return document.querySelectorAll('#lab-costo [data-alfa]').length") > 100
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
