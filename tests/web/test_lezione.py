"""The lesson, in a browser engine: nine stops in the order of a course,
in both languages, quoting the program's own numbers; each opens its real
moment, of the dialogue at its step or of the laboratory with its names,
method and key, with its guide, and the address keeps that moment, which
opens again from a link, while Back returns to the stop; the keyboard
alone walks it; each idea of the primer links to its stop.

usage: SCHEDARIO_PAGINA=PAGE_DIR [SCHEDARIO_MOTORE=chromium|webkit|firefox] python3 -m pytest tests/web/test_lezione.py
       (from the project's root; WebKit under xvfb-run)"""
import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")
from selenium.webdriver.common.keys import Keys

from tests.web.cromo import finche, indirizzo
from tests.web.modelli import ANAGRAMMI, string2hash

TAPPE = ["hash", "cella", "collisione", "catena", "carico", "sonda", "lapide", "costo", "ricostruzione"]


def lezione_pronta(p):
    assert finche(lambda: p.js("return !!document.getElementById('apri-hash')"), 30)


def apri_tappa(p, nome):
    """The stop's button pressed: what the address held before."""
    prima = p.js("return location.hash")
    p.js("const b = document.getElementById('apri-' + arguments[0]); b.focus(); b.click();", nome)
    return prima


def detto(p, nome):
    return p.js("return document.getElementById('tappa-' + arguments[0]).textContent", nome)


def guida(p):
    return p.js("const g = document.getElementById('guida'), r = g.getBoundingClientRect();"
                "return {nascosta: g.hidden, titolo: document.getElementById('guida-titolo').textContent,"
                " fuoco: document.activeElement === g, in_vista: r.top > -2 && r.top < innerHeight}")


@pytest.mark.parametrize("lingua, guarda", [("it", "Da guardare: "), ("en", "Look at: ")])
def test_nove_tappe_nell_ordine_del_corso_ciascuna_con_cosa_guardare(finestra, cartella, lingua, guarda):
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}"))
    lezione_pronta(p)
    tappe = p.js("return [...document.querySelectorAll('#lezione [data-tappa]')].map(t => [t.dataset.tappa,"
                 " t.querySelector('h3').textContent, t.querySelector('.guarda').textContent, t.querySelector('button').textContent])")
    assert [t[0] for t in tappe] == TAPPE
    assert all(t[1] and t[2].startswith(guarda) and len(t[2]) > 40 and t[3] for t in tappe), tappe
    assert len({t[1] for t in tappe}) == len(TAPPE)


def test_le_tappe_citano_i_numeri_del_programma(finestra, cartella):
    """Rossi's bytes and their sum; its cell among 100 and among 10; the
    anagrams' first collision in Rossi's cell; the chain of eight walked to
    Orsis, node 8 of the cell of their sum; all worked out here."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=en"))
    lezione_pronta(p)
    h = string2hash("Rossi")
    assert " + ".join(str(b) for b in b"Rossi") + f" = {h}." in detto(p, "hash")
    assert f"goes to cell {h % 100 + 1}; in a table of 10 cells the same {h} gives cell {h % 10 + 1}." in detto(p, "cella")
    assert f"cell {h % 100 + 1}: «Rossi» is there already, and «Sorsi» goes in after it, as node 2" in detto(p, "collisione")
    assert f"the chain of cell {h % 10 + 1}" in detto(p, "catena") and "«Orsis», the last anagram stored, is node 8." in detto(p, "catena")
    assert "8 anagrams of «Rossi» in 10 cells make α = 0.8" in detto(p, "carico")


def momento_del_dialogo(p, tipo, **campi):
    passo = p.js("return window.schedario.passi()[window.schedario.passo().indice]")
    return passo["tipo"] == tipo and all(passo.get(k) == v for k, v in campi.items()), passo


def nomi_del_laboratorio(p):
    stato = p.js("return window.schedario.laboratorio()")
    return stato["metodo"], stato["chiave"], stato["nCelle"], sorted(n for v in stato["celle"].values() if v for n in v), \
        sum(v is None for v in stato["celle"].values())


def passo_del_laboratorio(p):
    return p.js("return window.schedario.passiDelLaboratorio()[Number(document.getElementById('lab-passo').value)]")


# What each stop's moment shows: the view, and a check of it.
MOMENTI = {
    "hash": ("dialogo", lambda p: momento_del_dialogo(p, "hash", cella=string2hash("Rossi") % 100 + 1)),
    "cella": ("laboratorio", lambda p: (nomi_del_laboratorio(p) == ("catene", "somma", 10, ["Rossi"], 0)
                                        and passo_del_laboratorio(p)["tipo"] == "hash", nomi_del_laboratorio(p))),
    "collisione": ("dialogo", lambda p: momento_del_dialogo(p, "inserita", collisione=True, posizione=2)),
    "catena": ("laboratorio", lambda p: (nomi_del_laboratorio(p) == ("catene", "somma", 10, sorted(ANAGRAMMI), 0)
                                         and passo_del_laboratorio(p)["tipo"] == "confronto", passo_del_laboratorio(p))),
    "carico": ("laboratorio", lambda p: (nomi_del_laboratorio(p)[:4] == ("catene", "somma", 10, sorted(ANAGRAMMI))
                                         and p.js("return document.getElementById('lab-confronto').open"), nomi_del_laboratorio(p))),
    "sonda": ("laboratorio", lambda p: (nomi_del_laboratorio(p) == ("lineare", "somma", 100, ["Rossi", "Sorsi"], 0)
                                        and passo_del_laboratorio(p)["tipo"] == "sonda" and passo_del_laboratorio(p)["incontro"] == "pieno",
                                        passo_del_laboratorio(p))),
    "lapide": ("laboratorio", lambda p: (nomi_del_laboratorio(p) == ("lineare", "somma", 100, ["Sorsi"], 1)
                                         and passo_del_laboratorio(p)["incontro"] == "lapide", passo_del_laboratorio(p))),
    "costo": ("laboratorio", lambda p: (p.js("const r = document.getElementById('lab-costo').getBoundingClientRect();"
                                             " return r.top < innerHeight && r.bottom > 0"), "the figure out of view")),
    "ricostruzione": ("laboratorio", lambda p: (nomi_del_laboratorio(p)[:3] == ("lineare", "fnv1a", 13)
                                                and p.js("return document.querySelectorAll('#lab-istogramma h4').length") == 2,
                                                nomi_del_laboratorio(p))),
}


@pytest.mark.parametrize("nome", TAPPE)
def test_ogni_tappa_apre_il_suo_momento_e_indietro_torna_alla_tappa(finestra, cartella, nome):
    """The stop's button opens its moment in its view, with its guide in
    view and the focus; the address gains the moment, as a new entry of
    the history; Back returns to the stop, its button with the focus, and
    the guide goes."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=en"))
    lezione_pronta(p)
    hash_prima = apri_tappa(p, nome)
    vista, controllo = MOMENTI[nome]
    assert p.js("return !document.getElementById(arguments[0]).hidden", vista)
    ok, visto = controllo(p)
    assert ok, visto
    g = guida(p)
    assert not g["nascosta"] and g["fuoco"] and g["in_vista"] and g["titolo"].startswith(f"Stop {TAPPE.index(nome) + 1} of 9"), g
    assert finche(lambda: f"tappa={nome}" in p.js("return location.hash"), 5)
    assert p.js("return history.state && history.state.tappa") == nome
    p.js("history.back()")
    assert finche(lambda: p.js("return document.activeElement.id") == "apri-" + nome, 5)
    assert p.js("return [location.hash, document.getElementById('guida').hidden]") == [hash_prima, True]


@pytest.mark.parametrize("nome", ["collisione", "lapide"])
def test_l_indirizzo_di_una_tappa_la_riapre(finestra, cartella, nome):
    """The address that a stop leaves, opened afresh, opens the same
    moment at the same step, with its guide."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=en"))
    lezione_pronta(p)
    apri_tappa(p, nome)
    assert finche(lambda: f"tappa={nome}" in p.js("return location.hash"), 5)
    frammento = p.js("return location.hash.slice(1)")
    vista, controllo = MOMENTI[nome]
    p.apri(indirizzo(cartella, frammento))
    assert finche(lambda: not guida(p)["nascosta"], 30)
    assert controllo(p)[0], controllo(p)[1]
    assert p.js("return !document.getElementById(arguments[0]).hidden", vista)


def test_la_lezione_si_percorre_con_la_tastiera(finestra, cartella):
    """Enter on a stop's button opens it; Tab reaches the guide's next stop,
    Enter opens it; the guide's link back, followed with Enter, brings that
    stop into view with the focus."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it"))
    lezione_pronta(p)
    p.js("document.getElementById('apri-hash').focus()")
    p.scrivi(Keys.ENTER)
    assert finche(lambda: guida(p)["fuoco"], 5)
    for _ in range(3):
        p.scrivi(Keys.TAB)
        if p.js("return document.activeElement.id") == "guida-dopo":
            break
    assert p.js("return document.activeElement.id") == "guida-dopo"
    p.scrivi(Keys.ENTER)
    assert finche(lambda: guida(p)["titolo"].startswith("Tappa 2 di 9"), 5)
    p.js("document.getElementById('guida-lezione').focus()")
    p.scrivi(Keys.ENTER)
    assert finche(lambda: p.js("return document.activeElement.id") == "tappa-cella", 5)


def test_ogni_idea_porta_alla_sua_tappa(finestra, cartella):
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it"))
    lezione_pronta(p)
    link = p.js("return [...document.querySelectorAll('#idee section')].map(s => [s.id, [...s.querySelectorAll('a[href^=\"#tappa-\"]')]"
                ".map(a => a.getAttribute('href'))])")
    # Every stop but the rebuild's has an idea of its name; why m is best a
    # prime, an idea of its own after probing, leads to probing's stop.
    idee = [i for i in TAPPE if i != "ricostruzione"]
    idee.insert(idee.index("sonda") + 1, "primo")
    assert link == [["idea-" + i, ["#tappa-" + ("sonda" if i == "primo" else i)]] for i in idee]
    p.js("document.querySelector('#idea-lapide a[href=\"#tappa-lapide\"]').click()")
    assert finche(lambda: p.js("return document.activeElement.id") == "tappa-lapide", 5)


def test_la_tappa_della_ricostruzione_cita_le_sue_sonde(finestra, cartella):
    """The rebuild's stop quotes its names' load factor before and after,
    6/7 and 6/13, and the longest probe sequence that the laboratory's
    statistics then show."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=en"))
    lezione_pronta(p)
    testo = p.js("return document.getElementById('guarda-ricostruzione').textContent")
    assert "6 names by linear probing in 7 slots, α = 0.857, go into 13, α = 0.462" in testo, testo
    apri_tappa(p, "ricostruzione")
    statistiche = p.js("return document.getElementById('lab-statistiche').textContent")
    dopo = statistiche.split("longest probe sequence ")[1].split(",")[0]
    assert testo.endswith(f" to {dopo}."), (testo, statistiche)
