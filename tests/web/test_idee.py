"""The ideas behind the page, in a browser engine: the primer's sections in
both languages, with the numbers of the program's own example; the link
from the page's head and the links from the figures, which keep the view
and the run; and the laboratory's figure of the cost of a search,
measured on the real tables, against the textbook's formulas.

usage: SCHEDARIO_PAGINA=PAGE_DIR [SCHEDARIO_MOTORE=chromium|webkit|firefox] python3 -m pytest tests/web/test_idee.py
       (from the project's root; WebKit under xvfb-run)"""
import math

import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")

from tests.dialogo_comune import ESEMPIO
from tests.web.cromo import finche, indirizzo
from tests.web.modelli import ANAGRAMMI
from tests.web.aiuti import base64url, idee_pronte, scegli_metodo

IDEE = ["hash", "cella", "collisione", "catena", "carico", "sonda", "primo", "lapide", "costo"]

# The worked example's names, their bytes added as string2hash adds them
# (all below 0x80), and their cell among the program's 100.
ROSSI = sum(b"Rossi")
SORSI = sum(b"Sorsi")


def detto_di(p, idea):
    return p.js("return document.getElementById('idea-' + arguments[0]).textContent", idea)


@pytest.mark.parametrize("lingua", ["it", "en"])
def test_ogni_idea_ha_il_suo_testo_breve(finestra, cartella, lingua):
    """Eight sections, each with a heading and a paragraph of at most
    about 150 words; the two languages' texts differ."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}"))
    idee_pronte(p)
    parole = p.js("return arguments[0].map(i => { const s = document.getElementById('idea-' + i);"
                  " return s ? [s.querySelector('h3').textContent, s.querySelector('p').textContent.split(/\\s+/).length] : null; })", IDEE)
    assert all(x is not None and x[0] and 40 <= x[1] <= 150 for x in parole), parole
    altra = "en" if lingua == "it" else "it"
    p.js("const l = document.getElementById('lingua'); l.value = arguments[0]; l.dispatchEvent(new Event('change'));", altra)
    assert p.js("return document.querySelector('#idea-hash h3').textContent") != parole[0][0]


@pytest.mark.parametrize("lingua, cella", [("it", "cella"), ("en", "cell")])
def test_gli_esempi_sono_i_numeri_del_programma(finestra, cartella, lingua, cella):
    """Rossi's bytes and their sum, 528, its cell 29 = 528 mod 100 + 1;
    Sorsi, its anagram, with the same sum and cell, as node 2; Sorsi by
    linear probing in the slot after Rossi's, past Rossi's tombstone."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}"))
    idee_pronte(p)
    assert " + ".join(str(b) for b in b"Rossi") + f" = {ROSSI}" in detto_di(p, "hash")
    assert f"{ROSSI} mod 100 = {ROSSI % 100}, + 1 = {cella} {ROSSI % 100 + 1}" in detto_di(p, "cella")
    assert SORSI == ROSSI and " + ".join(str(b) for b in b"Sorsi") in detto_di(p, "collisione")
    assert f" {ROSSI % 100 + 1}." in detto_di(p, "collisione")
    posto = ROSSI % 100 + 1
    for idea in ("sonda", "lapide"):
        assert f" {posto}" in detto_di(p, idea) and f" {posto + 1}" in detto_di(p, idea), idea


@pytest.mark.parametrize("come", ["clic", "tastiera"])
def test_la_testata_porta_alle_idee_e_tiene_la_corsa(finestra, cartella, come):
    """The head's link, clicked or followed with the keyboard, brings the
    primer into view with the focus on it; the address's fragment, which
    holds the run, stays as it was, and so does the step."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&lingua=it&passo=3"))
    idee_pronte(p)
    # The fragment's fields, in any order: the page writes them its own way.
    stato = "return [[...new URLSearchParams(location.hash.slice(1))].sort(), window.schedario.passo().indice]"
    prima = p.js(stato)
    if come == "clic":
        p.js("document.getElementById('vai-idee').click()")
    else:
        from selenium.webdriver.common.keys import Keys
        p.js("document.getElementById('vai-idee').focus()")
        p.d.switch_to.active_element.send_keys(Keys.ENTER)
    assert finche(lambda: p.js("return document.activeElement.id") == "idee", 5)
    assert p.js("const r = document.getElementById('idee').getBoundingClientRect(); return r.top < innerHeight && r.bottom > 0")
    assert p.js(stato) == prima


@pytest.mark.parametrize("lingua, carico, collisioni", [("it", "fattore di carico α", "collisioni"), ("en", "load factor α", "collisions")])
def test_le_cifre_della_tabella_portano_alle_idee(finestra, cartella, lingua, carico, collisioni):
    """At a step of the worked example: the statistics name α the load
    factor and link it to #idea-carico, the collisions to
    #idea-collisione; the hash's arithmetic links its cell's formula, and
    the introduction its own, to #idea-cella."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&lingua={lingua}"))
    p.js("const i = window.schedario.passi().findIndex(s => s.tipo === 'hash'); document.getElementById('primo').click();"
         "for (let k = 0; k < i; k++) document.getElementById('avanti').click();")
    link = p.js("return [...document.querySelectorAll('#statistiche a, #aritmetica a, #intro a')].map(a => [a.getAttribute('href'), a.textContent])")
    assert ["#idea-carico", carico] in link and ["#idea-collisione", collisioni] in link, link
    assert ["#idea-cella", f"{ROSSI} mod 100 + 1 = {ROSSI % 100 + 1}"] in link, link
    assert sum(1 for h, _ in link if h == "#idea-cella") == 2, link


@pytest.mark.parametrize("lingua", ["it", "en"])
def test_il_laboratorio_porta_alle_idee_e_resta_aperto(finestra, cartella, lingua):
    """Under linear probing, with a tombstone: the laboratory's statistics
    link the load factor, the probes, the collisions and the tombstones to
    their ideas; following one keeps the laboratory's view and its table,
    and gives the idea the focus."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    idee_pronte(p)
    scegli_metodo(p, "lineare")
    p.js("for (const n of ['Rossi', 'Sorsi']) { document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }"
         "document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-canc').click();")
    link = p.js("return [...document.querySelectorAll('#lab-statistiche a')].map(a => a.getAttribute('href'))")
    assert link == ["#idea-carico", "#idea-sonda", "#idea-collisione", "#idea-lapide"]
    assert p.js("return document.getElementById('lab-statistiche').textContent").endswith(" 1")
    tabella = p.js("return window.schedario.laboratorio()")
    p.js("document.querySelector('#lab-statistiche a[href=\"#idea-lapide\"]').click()")
    assert finche(lambda: p.js("return document.activeElement.id") == "idea-lapide", 5)
    assert p.js("return [document.getElementById('laboratorio').hidden, location.hash.includes('vista=laboratorio')]") == [False, True]
    assert p.js("return window.schedario.laboratorio()") == tabella


def cifra(x, decimali, lingua):
    """x as the page writes it: at most decimali decimals, no trailing zero,
    and a decimal comma in Italian."""
    s = f"{x:.{decimali}f}".rstrip("0").rstrip(".")
    return s.replace(".", ",") if lingua == "it" else s


def formula(metodo, esito, a):
    """The textbook's cost of a search, worked out apart from the page."""
    if metodo == "catene":
        return 1 + a / 2 if esito == "trovato" else a
    if metodo == "lineare":
        return (1 + 1 / (1 - a)) / 2 if esito == "trovato" else (1 + 1 / (1 - a) ** 2) / 2
    return math.log(1 / (1 - a)) / a if esito == "trovato" else 1 / (1 - a)


def punti_del_costo(p):
    assert finche(lambda: p.js("return document.querySelectorAll('#lab-costo [data-alfa]').length > 0"), 30)
    return p.js("return [...document.querySelectorAll('#lab-costo [data-alfa]')].map(e => ({metodo: e.dataset.metodo,"
                " esito: e.dataset.esito, alfa: Number(e.dataset.alfa), misurate: Number(e.dataset.misurate),"
                " attese: 'attese' in e.dataset ? Number(e.dataset.attese) : null}))")


def test_il_costo_misurato_sta_presso_le_formule(finestra, cartella):
    """#lab-costo: for each method, a point for each outcome at each α from
    0.1 to 0.9, at least 24 for chaining, linear probing and double
    hashing; their expected costs are the formulas, within 1 %, and what
    the tables measured lies within 25 % of them up to α 0.8 (0.7 for
    linear probing); quadratic probing's points have no formula."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    punti = punti_del_costo(p)
    for metodo in ("catene", "lineare", "doppia"):
        suoi = [q for q in punti if q["metodo"] == metodo]
        assert len(suoi) >= 24 and {q["esito"] for q in suoi} == {"trovato", "assente"}, metodo
        assert min(q["alfa"] for q in suoi) <= 0.1001 and max(q["alfa"] for q in suoi) >= 0.899, metodo
        for q in suoi:
            attese = formula(metodo, q["esito"], q["alfa"])
            assert q["attese"] == pytest.approx(attese, rel=0.01), q
            if q["alfa"] <= (0.7 if metodo == "lineare" else 0.8) + 1e-3:
                assert q["misurate"] == pytest.approx(attese, rel=0.25), q
    quadratica = [q for q in punti if q["metodo"] == "quadratica"]
    assert len(quadratica) >= 24 and all(q["attese"] is None for q in quadratica)


@pytest.mark.parametrize("lingua, frase", [("it", "Il costo resta piccolo finché α non si avvicina a 1, e la scansione lineare cresce più in fretta"),
                                           ("en", "The cost stays small until α nears 1, and linear probing grows fastest")])
def test_il_costo_ha_una_tabella_e_una_frase(finestra, cartella, lingua, frase):
    """The figure's table holds the same numbers as its points, a row for
    each α; its sentence says what the figure shows, with the numbers
    measured at α 0.9; each formula is drawn as a curve, and the two
    panels are named for a screen reader."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    punti = punti_del_costo(p)
    righe = p.js("return [...document.querySelectorAll('#lab-costo tbody tr')].map(r => r.cells.length)")
    alfe = sorted({q["alfa"] for q in punti})
    assert righe == [1 + 8] * len(alfe)
    celle = p.js("return [...document.querySelectorAll('#lab-costo tbody td')].map(c => c.textContent)")
    lineare = next(q for q in punti if q["metodo"] == "lineare" and q["esito"] == "assente" and abs(q["alfa"] - 0.9) < 0.01)
    assert cifra(lineare["misurate"], 2, lingua) + " (" + cifra(formula("lineare", "assente", lineare["alfa"]), 2, lingua) + ")" in celle
    testo = p.js("return document.getElementById('lab-costo-frase').textContent")
    assert testo.startswith(frase) and " " + cifra(lineare["misurate"], 1, lingua) + " " in testo, testo
    curve = p.js("return [...document.querySelectorAll('#lab-costo path.curva')].map(c => c.dataset.metodo + ' ' + c.dataset.esito)")
    assert sorted(curve) == sorted(f"{m} {e}" for m in ("catene", "lineare", "doppia") for e in ("trovato", "assente"))
    assert p.js("return [...document.querySelectorAll('#lab-costo svg[role=img]')].map(s => s.getAttribute('aria-label').length > 0)") == [True, True]


@pytest.mark.parametrize("lingua, frase", [
    ("it", "La misura si allontana di più dalla sua formula per la scansione lineare in una ricerca che fallisce con α = "),
    ("en", "The measure stands furthest from its formula for linear probing in a search that fails at α = ")])
def test_un_punto_tagliato_dal_bordo_mostra_il_suo_numero(finestra, cartella, lingua, frase):
    """Every point above its panel's top is drawn on the edge, marked
    data-fuori, with its number on the chart; the figure's note explains
    the mark, and its sentence names the point furthest from its formula,
    with both numbers, and why: a finite table, the spread at high α."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    punti = punti_del_costo(p)
    tetto = {"trovato": 6, "assente": 16}
    fuori = sorted((q["metodo"], cifra(q["misurate"], 1, lingua)) for q in punti if q["misurate"] > tetto[q["esito"]])
    assert fuori, "a point past its panel's top"
    assert sorted(p.js("return [...document.querySelectorAll('#lab-costo text.numero-fuori')].map(e => [e.dataset.metodo, e.textContent])")) == \
        [list(f) for f in fuori]
    assert p.js("return document.querySelectorAll('#lab-costo [data-fuori]').length") == len(fuori)
    con_formula = [q for q in punti if q["attese"] is not None]
    lontano = max(con_formula, key=lambda q: abs(q["misurate"] - q["attese"]) / q["attese"])
    testo = p.js("return document.getElementById('lab-costo-frase').textContent")
    assert frase + cifra(lontano["alfa"], 2, lingua) + ": " + cifra(lontano["misurate"], 1, lingua) in testo, testo
    assert cifra(lontano["attese"], 1, lingua) in testo and ("infinit" in testo), testo
    nota = p.js("return document.querySelector('#lab-costo .nota').textContent")
    assert ("tratti" if lingua == "it" else "dashes") in nota, nota


@pytest.mark.parametrize("lingua, frasi", [
    ("it", ["In 10 posti la quadratica porta gli anagrammi di «Rossi» in {q} posti soli", "«{dn}» ha passo {dp}", "10 / {g} = {dr} posti",
            "In 11 posti, un primo, ogni passo da 1 a 10 va, e trovano posto {u} anagrammi su 8."]),
    ("en", ["In 10 slots quadratic probing takes the anagrams of «Rossi» to {q} slots alone", "«{dn}» has the step {dp}", "10 / {g} = {dr} slots",
            "In 11 slots, a prime, every step from 1 to 10 does, and {u} of the 8 anagrams find room."])])
def test_l_idea_del_primo_ha_i_numeri_del_laboratorio(finestra, cartella, nativo, lingua, frasi):
    """The primer's idea of a prime m: the slots that quadratic probing
    reaches in 10, the double-hashing step that shares a factor with 10,
    and the anagrams that 11 slots hold, each the native laboratory's."""

    def primo_senza_posto(metodo, chiave):
        for r in [{"laboratorio": 10}, {"metodo": metodo}, {"chiave": chiave}]:
            nativo.chiedi(r)
        for nome in ANAGRAMMI:
            e = nativo.chiedi({"op": "ins", "nome": nome})["passi"][-1]
            if e["tipo"] == "senzaPosto":
                return nome, e
    _, q = primo_senza_posto("quadratica", "somma")
    dn, d = primo_senza_posto("doppia", "fnv1a")
    for r in [{"laboratorio": 11}, {"metodo": "doppia"}, {"chiave": "fnv1a"}]:
        nativo.chiedi(r)
    u = nativo.chiedi({"riempi": ANAGRAMMI})["inseriti"]
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}"))
    idee_pronte(p)
    testo = detto_di(p, "primo")
    for f in frasi:
        attesa = f.format(q=q["postiRaggiunti"], dn=dn, dp=d["passo"], g=10 // d["postiRaggiunti"], dr=d["postiRaggiunti"], u=u)
        assert attesa in testo, (attesa, testo)
    assert p.js("return !!document.querySelector('#idea-sonda a[href=\"#idea-primo\"]')")
