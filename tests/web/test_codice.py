"""What the page shows beside each step: the line of the source that it
runs, lit in the code panel, and main's variables as the program holds
them."""

import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")

from tests.dialogo_comune import ESEMPIO
from tests.web.cromo import indirizzo
from tests.web.aiuti import (a_ogni_passo, base64url, righe_accese, riga_del_file, PAROLE_DELLA_RIGA, variabili_disegnate, CAMPI,
                             come_lo_mostra_la_scatola, primo_passo, campi_della_scatola, scegli_chiave, scegli_metodo)

solo_chromium = pytest.mark.solo_chromium


@pytest.mark.parametrize("px", [1200, 360])
def test_ogni_passo_accende_la_sua_riga_del_sorgente(finestra, cartella, px):
    """At every step of every scenario and of the laboratory, riga() is a
    line of the project's files byte for byte, and the code panel lights
    that line alone, with its file and number, in view inside the panel;
    the panel, once in view, stays there, below the table where it sticks
    at 360 px, as the learner steps."""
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


def test_a_1280_px_aritmetica_e_codice_non_scorrono_di_lato(finestra, cartella):
    """At 1280 x 800, stepping through a name of accented letters, whose
    arithmetic holds 64-bit sums: neither the arithmetic's table nor the
    code panel scrolls sideways at any step."""
    p = finestra
    ingresso = base64url("1 àèé 20 100\n".encode())
    p.apri(indirizzo(cartella, f"in={ingresso}&fine=1&lingua=it"), 1280, 800)
    larghi = a_ogni_passo(p, "for (const id of ['aritmetica', 'sorgente']) {"
                          "  const e = document.getElementById(id);"
                          "  for (const x of [e, ...e.querySelectorAll('*')]) if (x.scrollWidth > x.clientWidth + 1 &&"
                          "    getComputedStyle(x).overflowX !== 'visible') out.push([i + 1, id, x.scrollWidth, x.clientWidth]); }")
    assert larghi == []
    assert p.js("return window.schedario.passi().some(s => s.tipo === 'hash')")


def test_a_360_px_una_riga_lunga_va_a_capo_sotto_il_suo_rientro(finestra, cartella):
    """At 360 px the code panel wraps a long line: its first character
    past the indentation stands as far in as the indentation, and what the
    line wraps to starts under it."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua=it"), 360, 740)
    righe = a_ogni_passo(p, "for (const c of document.querySelectorAll('#sorgente li code')) {"
                         "  const testo = c.firstChild; const k = c.textContent.length - c.textContent.trimStart().length;"
                         "  const tutta = document.createRange(); tutta.selectNodeContents(c);"
                         "  const q = [...tutta.getClientRects()]; const cima = Math.min(...q.map((x) => x.top));"
                         "  const sotto = q.filter((x) => x.top > cima + 2 && x.width > 0);"
                         "  if (!sotto.length) continue;"
                         "  const primo = document.createRange(); primo.setStart(testo, k); primo.setEnd(testo, k + 1);"
                         "  const r = primo.getBoundingClientRect();"
                         "  out.push([c.textContent.trim().slice(0, 30), Math.min(...sotto.map((x) => x.left)), r.left,"
                         "    c.parentElement.getBoundingClientRect().left + k * r.width]); }")
    assert righe, "no line of the code panel wraps at 360 px"
    for testo, a_capo, primo, rientrato in righe:
        assert abs(a_capo - primo) <= 1.5 and abs(primo - rientrato) <= 1.5, (testo, a_capo, primo, rientrato)


def test_al_primo_hash_il_codice_e_quello_della_funzione_di_hash(finestra, cartella):
    """At the worked example's first hash step, the line lit is
    sommaDeiByte's that adds Rossi's bytes, one at a time as a name shorter
    than a word goes; below it, the table's line that makes the hash a
    cell is lit too, without being the step's own."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua=it"))
    primo_passo(p, "hash")
    r = p.js("return window.schedario.riga()")
    assert r["file"] == "src/Dialogo.h" and "passoDelHash(C, static_cast<unsigned char>(s[i]))" in r["testo"], r
    assert r["testo"] == riga_del_file(r["file"], r["riga"])
    dove = p.js("return [...document.querySelectorAll('#sorgente .dove')].map(d => d.textContent)")
    assert dove[0] == f"src/Dialogo.h, riga {r['riga']}" and dove[1].startswith("poi la cella: src/include/TabellaHash.h, riga ")
    assert "% nCelle() + 1" in p.js("return document.querySelector('#sorgente li.anche').textContent")
    assert p.js("return document.querySelectorAll('#sorgente [aria-current]').length") == 1


@pytest.mark.parametrize("chiave, file, frammento", [
    ("polinomio", "src/laboratorio/Chiavi.h", "return h * 31 + b;"),
    ("fnv1a", "src/laboratorio/Chiavi.h", "return (h ^ b) * fnvPrimo;"),
    ("somma", "src/Dialogo.h", "passoDelHash(C, static_cast<unsigned char>(s[i]))"),
])
@pytest.mark.parametrize("metodo", ["catene", "lineare"])
def test_nel_laboratorio_il_hash_e_la_funzione_della_chiave_scelta(finestra, cartella, chiave, file, frammento, metodo):
    """The laboratory's hash step lights its chosen key's own function,
    under chaining and open addressing alike."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    scegli_metodo(p, metodo)
    scegli_chiave(p, chiave)
    p.js("document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-ins').click();"
         "document.getElementById('lab-primo').click();")
    assert p.js("return window.schedario.passiDelLaboratorio()[0].tipo") == "hash"
    r = p.js("return window.schedario.riga()")
    assert r["file"] == file and frammento in r["testo"], r
    assert r["testo"] == riga_del_file(r["file"], r["riga"])
