"""The pointers drawn in a chained table, in a browser engine: each cell's
arrow to its head, each node's to the next, the last one's to nullptr,
the cursor's to the node compared, the arrows to and from a fold, the
arrows that addInCoda and canc set, none under open addressing, and all
of them inside the column at 360 px.

usage: SCHEDARIO_PAGINA=PAGE_DIR [SCHEDARIO_MOTORE=chromium|webkit|firefox] python3 -m pytest tests/web/test_puntatori.py
       (from the project's root; WebKit under xvfb-run)"""
import os

import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")

from tests.dialogo_comune import DIALOGHI
from tests.web.cromo import indirizzo
from tests.web.aiuti import base64url, lab_ins, scegli_metodo

# Every pointer inside a view, as [where it is drawn (the cell's number),
# data-da, data-a, whether the step has just set it].
PUNTATORI = ("return [...document.querySelectorAll(arguments[0] + ' [data-puntatore]')]"
             ".map(f => [f.closest('.celle > li').querySelector('.numero').textContent.match(/\\d+/)[0],"
             "  f.dataset.da, f.dataset.a, f.classList.contains('cambiato')])")


def catene_attese(celle):
    """The pointers of each chain: the cell's to its head, each node's to
    the next, the last one's to nullptr."""
    attese = []
    for c, nomi in celle.items():
        seguito = nomi + ["nullptr"]
        attese += [[c, "cella " + c, seguito[0]]] + [[c, nomi[k], seguito[k + 1]] for k in range(len(nomi))]
    return sorted(attese)


def apri_lab_a_una_cella(p, cartella):
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("const c = document.getElementById('lab-celle'); c.value = '1'; c.dispatchEvent(new Event('change'));")


def test_negli_anagrammi_una_cella_di_due_nomi_punta_alla_testa_e_la_coda_a_nullptr(finestra, cartella):
    """The anagrams scenario, opened at its first collision: the cell of
    two names points at the first, the first at the second, the second at
    nullptr, and no other pointer is drawn in that cell."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it"))
    p.js("document.querySelector('#scenari [data-caso=collisioni_anagrammi]').click()")
    due = {c: nomi for c, nomi in p.celle().items() if len(nomi) == 2}
    assert len(due) == 1, (p.celle(), p.stato())
    [(c, (primo, secondo))] = due.items()
    puntatori = [f[1:3] for f in p.js(PUNTATORI, "#dialogo") if f[0] == c and f[1] != "cursore"]
    assert puntatori == [["cella " + c, primo], [primo, secondo], [secondo, "nullptr"]]


@pytest.mark.parametrize("caso", ["collisioni_anagrammi", "nome_ripetuto", "esempio"])
def test_ad_ogni_passo_le_frecce_sono_le_catene_del_passo(finestra, cartella, caso):
    """A run stepped through: at each step the pointers drawn are those of
    the step's table, cell by cell, in chain order; the cursor has one
    arrow, at a comparison, to the node compared, and at no other step;
    an empty cell that a step works on points at nullptr."""
    with open(os.path.join(DIALOGHI, caso + ".in"), "rb") as f:
        ingresso = f.read()
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ingresso)}&lingua=it"))
    passi = p.js("return window.schedario.passi()")
    p.premi("primo")
    confronti = 0
    for i, passo in enumerate(passi):
        celle = {str(c["n"]): [n["nome"] for n in c["nodi"]] for c in passo["tabella"]["piene"]}
        disegnati = p.js(PUNTATORI, "#dialogo")
        cella = str(passo.get("cella", ""))
        vuota = [[cella, "cella " + cella, "nullptr"]] if passo["tipo"] == "hash" and cella not in celle else []
        assert sorted(f[:3] for f in disegnati if f[1] != "cursore") == sorted(catene_attese(celle) + vuota), (i + 1, passo["tipo"])
        cursori = [f[2] for f in disegnati if f[1] == "cursore"]
        if passo["tipo"] == "confronto":
            confronti += 1
            assert cursori == [celle[cella][passo["posizione"] - 1]], (i + 1, cursori)
        elif passo["tipo"] in ("ins", "hash", "inserita", "fine"):
            assert cursori == [], (i + 1, passo["tipo"], cursori)
        p.premi("avanti")
    assert confronti > 0 or caso == "esempio"


def test_una_cella_vuota_del_hash_punta_a_nullptr(finestra, cartella):
    """The worked example's first hash step works on cell 29, still empty:
    its head pointer, the one arrow in the table, is nullptr."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it"))
    p.esempio()
    p.js("const i = window.schedario.passi().findIndex(s => s.tipo === 'hash'); document.getElementById('primo').click();"
         "for (let k = 0; k < i; k++) document.getElementById('avanti').click();")
    assert [f[:3] for f in p.js(PUNTATORI, "#dialogo")] == [["29", "cella 29", "nullptr"]]


@pytest.mark.parametrize("nomi, cancellato, cambiato", [
    (["Anna", "Bruno", "Carla"], "Bruno", ["Anna", "Carla"]),     # from the middle: Anna passes over Bruno
    (["Anna", "Bruno", "Carla"], "Anna", ["cella 1", "Bruno"]),   # the head: the cell's pointer moves on
    (["Anna", "Bruno", "Carla"], "Carla", ["Bruno", "nullptr"]),  # the tail: the one before ends the chain
    (["Anna"], "Anna", ["cella 1", "nullptr"]),                   # the only node: the cell points at nullptr
])
def test_canc_ricollega_la_freccia_che_scavalca_il_nodo_tolto(finestra, cartella, nomi, cancellato, cambiato):
    """The laboratory in one cell: at canc's last step, the pointer that
    now passes over the node taken out is the one marked as just set."""
    p = finestra
    apri_lab_a_una_cella(p, cartella)
    lab_ins(p, *nomi)
    p.js("document.getElementById('lab-nome').value = arguments[0]; document.getElementById('lab-canc').click();", cancellato)
    disegnati = p.js(PUNTATORI, "#laboratorio")
    assert [f[1:3] for f in disegnati if f[3]] == [cambiato], disegnati
    assert sorted(f[:3] for f in disegnati) == catene_attese({"1": [n for n in nomi if n != cancellato]})


@pytest.mark.parametrize("nomi, cambiati", [
    (["Anna"], [["cella 1", "Anna"], ["Anna", "nullptr"]]),
    (["Anna", "Bruno"], [["Anna", "Bruno"], ["Bruno", "nullptr"]]),
])
def test_add_in_coda_aggancia_il_nodo_nuovo(finestra, cartella, nomi, cambiati):
    """The laboratory in one cell: at ins's last step the new tail's two
    pointers, into it and out of it to nullptr, are marked as just set,
    and no other."""
    p = finestra
    apri_lab_a_una_cella(p, cartella)
    lab_ins(p, *nomi)
    assert [f[1:3] for f in p.js(PUNTATORI, "#laboratorio") if f[3]] == cambiati


def test_una_catena_piegata_tiene_le_frecce_verso_e_dalla_piega(finestra, cartella):
    """1,000 names in one cell: the node before each fold points at the
    first name folded, and the fold, from the last name folded, at the
    node after it; so the pointers drawn follow the chain's real names."""
    p = finestra
    apri_lab_a_una_cella(p, cartella)
    p.js("document.getElementById('lab-quanti').value = '1000'; document.getElementById('lab-riempi').click();")
    nomi = p.js("return window.schedario.laboratorio().celle['1']")
    assert len(nomi) > 500 and p.js("return document.querySelectorAll('#laboratorio [data-piegati]').length") >= 1
    dopo = {nomi[k]: nomi[k + 1] if k + 1 < len(nomi) else "nullptr" for k in range(len(nomi))}
    dopo["cella 1"] = nomi[0]
    piega = p.js("return [...document.querySelectorAll('#laboratorio [data-piegati] [data-puntatore]')].map(f => [f.dataset.da, f.dataset.a])")
    assert piega and all(dopo[da] == a for da, a in piega), piega
    assert all(dopo[f[1]] == f[2] for f in p.js(PUNTATORI, "#laboratorio"))


def test_l_indirizzamento_aperto_non_disegna_puntatori(finestra, cartella):
    """Under linear probing a slot holds a record, in no chain: no pointer
    is drawn, though the anagrams fill the slots."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    scegli_metodo(p, "lineare")
    p.js("document.getElementById('lab-confronto').open = true; document.getElementById('lab-anagrammi').click();")
    assert len(p.celle("#laboratorio")) >= 8
    assert p.js("return document.querySelectorAll('#laboratorio [data-puntatore]').length") == 0


@pytest.mark.parametrize("vista", ["dialogo", "laboratorio"])
def test_a_360_le_frecce_restano_nella_colonna(finestra, cartella, vista):
    """At 360 px, long names in one chain: every arrow lies inside its
    cell's row, so none makes the page scroll sideways."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua=it&vista={vista}"), 360, 740)
    if vista == "dialogo":
        p.js("document.querySelector('#scenari [data-caso=collisioni_anagrammi]').click(); document.getElementById('ultimo').click();"
             "document.getElementById('indietro').click();")
    else:
        p.js("const c = document.getElementById('lab-celle'); c.value = '1'; c.dispatchEvent(new Event('change'));")
        lab_ins(p, "Massimiliano", "Bartolomeo", "Gianfrancesco", "Pierluigi")
    # Where the arrows rest: a node that slides in is measured once there.
    p.js("document.getAnimations().forEach((a) => a.finish())")
    fuori = p.js("return [...document.querySelectorAll('#' + arguments[0] + ' [data-puntatore]')].filter(f => {"
                 "  const r = f.getBoundingClientRect(), c = f.closest('.celle > li').getBoundingClientRect();"
                 "  return r.width === 0 || r.left < c.left - 0.5 || r.right > c.right + 0.5; }).map(f => f.dataset.da)", vista)
    assert p.js("return document.querySelectorAll('#' + arguments[0] + ' [data-puntatore]').length", vista) >= 4
    assert fuori == []
    assert p.js("return document.documentElement.scrollWidth <= innerWidth")
