"""The hash's arithmetic and the quotes of names, in the dialogue's view,
in a browser engine: Rossi's sums, bytes from 0x80 against the model, a
character of several bytes shown whole, the bytes past the 64 shown
counted, a quote cut short, a long name quoted from its first byte, and
headings that wrap only between words.

usage: SCHEDARIO_PAGINA=PAGE_DIR [SCHEDARIO_MOTORE=chromium|webkit|firefox] python3 -m pytest tests/web/test_aritmetica.py
       (from the project's root; WebKit under xvfb-run)"""
import re

import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")
from selenium.webdriver.common.by import By

from tests.web.cromo import indirizzo
from tests.web.modelli import righe_del_hash
from tests.web.aiuti import a_ogni_passo, al_passo, base64url, vai_al_hash


def test_le_somme_di_rossi_danno_la_cella_29(pagina):
    p = pagina
    p.esempio()
    p.premi("primo")
    for _ in range(5):
        p.premi("avanti")
    somme = [e.text for e in p.d.find_elements(By.CSS_SELECTOR, "#aritmetica tbody td.resto")]
    assert somme == ["82", "193", "308", "423", "528"]
    assert "528 mod 100 + 1 = 29" in p.d.find_element(By.ID, "aritmetica").text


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


# A character of three bytes from 0xEF, the first of them that a UTF-8
# character of three bytes may begin with, and one of four.
@pytest.mark.parametrize("nome", ["Ａ", "Ｚｏë", "😀"])
def test_un_carattere_di_piu_byte_si_mostra_intero(finestra, cartella, nome):
    """The arithmetic's first column shows each character whole, over the
    rows of its bytes."""
    p = finestra
    p.apri(indirizzo(cartella, "in=" + base64url(f"1 {nome} 20 100\n".encode()) + "&lingua=it"))
    vai_al_hash(p)
    caratteri = p.js("return [...document.querySelectorAll('#aritmetica tbody th')].map(t => [t.textContent, Number(t.rowSpan)])")
    assert caratteri == [[c, len(c.encode())] for c in nome]
    assert p.js("return document.querySelectorAll('#aritmetica tbody tr').length") == len(nome.encode())


# The 64 bytes shown one by one, and those past them counted: none past 64,
# one past 65, and 4,936 past a name of 5,000.
@pytest.mark.parametrize("byte, altri", [(64, None), (65, "… e altri 1 byte"), (5000, "… e altri 4936 byte")])
def test_i_byte_oltre_i_64_mostrati_sono_contati(finestra, cartella, byte, altri):
    p = finestra
    nome = "Q" + "x" * (byte - 1)
    p.apri(indirizzo(cartella, "in=" + base64url(f"1 {nome} 20 100\n".encode()) + "&lingua=it"))
    vai_al_hash(p)
    righe = p.js("return [...document.querySelectorAll('#aritmetica tbody tr')].map(r => r.textContent)")
    assert len([r for r in righe if not r.startswith("…")]) == 64
    assert (righe[-1] if righe[-1].startswith("…") else None) == altri


# A name of 5,000 bytes is quoted from its first byte, cut to the first
# 300 characters, with its whole length, in the step's words and in its node.
@pytest.mark.parametrize("ingresso, citato", [
    ("1 a" + "à" * 60 + " 20 100\n", "«a" + "à" * 39 + "…» (128 byte)"),
    ("1 " + "x" * 5000 + "\n", "«" + "x" * 80 + "…» (5000 byte)"),
], ids=["a_accentate", "cinquemila_x"])
def test_una_citazione_tagliata_lo_dice(finestra, cartella, ingresso, citato):
    """Every step's words, for an input whose first line leaves more than
    80 bytes after the code: the code's read quotes what it leaves cut
    between two characters, with "…" and its length in bytes; no step
    splits a character (no U+FFFD), and every quote of 80 characters or
    more is marked cut."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ingresso.encode())}&fine=1&lingua=it"))
    testi = a_ogni_passo(p, "out.push(document.getElementById('spiegazione').textContent);")
    assert citato in testi[0], testi[0]
    assert not any("\ufffd" in t for t in testi)
    lunghe = [c for t in testi for c in re.findall(r"«([^»]*)»", t) if len(c) >= 80]
    assert all(c.endswith("…") for c in lunghe), [c[:20] for c in lunghe]


def test_un_nome_lungo_e_citato_dal_suo_primo_byte(finestra, cartella):
    p = finestra
    nome = "Q" + "".join(chr(ord("a") + k % 26) for k in range(4999))
    p.apri(indirizzo(cartella, "in=" + base64url(f"1 {nome} 20 100\n".encode()) + "&lingua=it"))
    vai_al_hash(p)
    detto = p.js("return document.getElementById('spiegazione').textContent")
    assert "«" + nome[:300] + "…» (5000 byte)" in detto
    al_passo(p, "inserita")
    assert p.js("return document.querySelector('#dialogo [data-nome]').dataset.nome") == nome[:4096]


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


def test_nomi_che_il_testo_non_distingue_si_distinguono_nella_tabella(finestra, cartella):
    """0xEF and 0xEF 0xBB are both «�» as text: at the run's end each node
    shows its bytes, so that the two differ; Rossi's node shows none."""
    p = finestra
    ingresso = b"1 \xef 20 30\n2 \xef\xbb 20 30\n3 Rossi 20 30\n4 Verdi 20 30\nRossi\n"
    p.apri(indirizzo(cartella, f"in={base64url(ingresso)}&fine=1&lingua=it"))
    p.premi("ultimo")
    nodi = p.js("return [...document.querySelectorAll('#dialogo .nodo')].map(n => [n.dataset.nome,"
                " n.querySelector('.esadecimale') ? n.querySelector('.esadecimale').textContent : ''])")
    assert sorted(nodi) == sorted([["\ufffd", "EF"], ["\ufffd", "EF BB"], ["Rossi", ""], ["Verdi", ""]]), nodi
