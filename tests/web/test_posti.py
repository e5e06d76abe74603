"""The laboratory's open addressing and its keys in the browser, as a
learner meets them: every slot drawn, the names that a table leaves out
kept and named, the integer key of a textbook's exercises, and the cause
of a refusal; each expectation from the native laboratory or the keys'
models."""
import pytest

from tests.web.aiuti import anagrammi_per_sondaggio_lineare, lab_ins, scegli_chiave, scegli_metodo
from tests.web.cromo import indirizzo
from tests.web.modelli import ANAGRAMMI


@pytest.mark.parametrize("celle", [10, 1000])
def test_ogni_posto_dell_indirizzamento_aperto_e_disegnato(finestra, cartella, nativo, celle):
    """By linear probing every slot is drawn, from 1 to m, in order, each
    data-posto, empty ones too, so that the run of taken slots that the
    anagrams make lies in one piece: the slots that hold a name or a
    tombstone are the native laboratory's. A thousand slots are drawn small."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("const c = document.getElementById('lab-celle'); c.value = arguments[0]; c.dispatchEvent(new Event('change'));", str(celle))
    anagrammi_per_sondaggio_lineare(p)
    p.premi("lab-ultimo")
    posti, pieni, fitta = p.js("const l = document.getElementById('lab-celle-tabella');"
                               "return [[...l.querySelectorAll('[data-posto]')].map(e => Number(e.dataset.posto)),"
                               " [...l.querySelectorAll('[data-cella]')].map(e => Number(e.dataset.cella)), l.classList.contains('fitti')]")
    assert posti == list(range(1, celle + 1))
    for r in [{"laboratorio": celle}, {"metodo": "lineare"}, {"riempi": ANAGRAMMI}]:
        nativo.chiedi(r)
    tabella = nativo.chiedi({"op": "canc", "nome": "Sorsi"})["tabella"]
    assert pieni == sorted([c["n"] for c in tabella["piene"]] + tabella["lapidi"])
    inizi = [i for i in pieni if (i - 2) % celle + 1 not in pieni]
    assert len(pieni) == 8 and len(inizi) == 1, ("one run of eight slots, which may go on from slot m to slot 1", pieni)
    assert fitta == (celle > 100)


def test_mille_posti_stanno_in_righe_di_scatole_uguali(finestra, cartella):
    """A thousand slots are boxes of one size, in the order of the slots,
    left to right and row after row from the same left edge, so that a run
    of taken slots reads as a run of boxes."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("const c = document.getElementById('lab-celle'); c.value = '1000'; c.dispatchEvent(new Event('change'));")
    scegli_metodo(p, "lineare")
    scatole = p.js("return [...document.querySelectorAll('#lab-celle-tabella [data-posto]')].map(e => {"
                   " const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })")
    assert len(scatole) == 1000
    assert len({(round(w, 1), round(h, 1)) for _, _, w, h in scatole}) == 1, scatole[:3]
    sinistra = scatole[0][0]
    righe = 1
    for k, ((x0, y0, w, h), (x1, y1, _, _)) in enumerate(zip(scatole, scatole[1:]), start=2):
        accanto = abs(y1 - y0) < 0.5 and x1 >= x0 + w
        a_capo = y1 >= y0 + h and abs(x1 - sinistra) < 0.5
        assert accanto or a_capo, ("slot", k, "is neither beside slot", k - 1, "nor first on the next row", (x0, y0), (x1, y1))
        righe += a_capo
    assert 1 < righe < 1000


def test_nessun_null_sotto_l_istogramma(finestra, cartella):
    """A change of cells, method or key that leaves no name out writes
    nothing under the histograms."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    lab_ins(p, "Rossi", "Verdi")
    for passo in ["const c = document.getElementById('lab-celle'); c.value = '20'; c.dispatchEvent(new Event('change'));",
                  "const c = document.getElementById('lab-metodo'); c.value = 'lineare'; c.dispatchEvent(new Event('change'));",
                  "const c = document.getElementById('lab-chiave'); c.value = 'fnv1a'; c.dispatchEvent(new Event('change'));"]:
        p.js(passo)
        testo = p.js("return document.getElementById('lab-istogramma').textContent")
        assert "null" not in testo and "undefined" not in testo, testo


def stato(p):
    return p.js("return document.getElementById('lab-stato').textContent")


@pytest.mark.parametrize("metodo, tabella", [
    ("lineare", {"1": ["22"], "2": ["88"], "5": ["4"], "6": ["15"], "7": ["28"], "8": ["17"], "9": ["59"], "10": ["31"], "11": ["10"]}),
    ("doppia", {"1": ["22"], "3": ["59"], "4": ["17"], "5": ["4"], "6": ["15"], "7": ["28"], "8": ["88"], "10": ["31"], "11": ["10"]})])
def test_l_esercizio_del_libro_con_la_chiave_intera(finestra, cartella, metodo, tabella):
    """A textbook's exercise: 10, 22, 31, 4, 15, 28, 17, 88 and 59 into 11
    slots under the integer key, by linear probing and by double hashing
    with the step 1 + k mod 10, drawn as the book's table, each slot one
    further on, since the slots count from 1."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("const c = document.getElementById('lab-celle'); c.value = '11'; c.dispatchEvent(new Event('change'));")
    scegli_chiave(p, "intero")
    scegli_metodo(p, metodo)
    lab_ins(p, "10", "22", "31", "4", "15", "28", "17", "88", "59")
    p.premi("lab-ultimo")
    assert p.celle("#laboratorio") == tabella


@pytest.mark.parametrize("lingua, detto", [
    ("it", "«007» non è un numero intero da 0 a 2⁶⁴ − 1 scritto in cifre, senza segno né zeri davanti: la chiave intero non lo prende, e nulla cambia."),
    ("en", "«007» is no whole number from 0 to 2⁶⁴ − 1 in digits, with no sign and no leading zero: the integer key does not take it, and nothing changes.")])
def test_la_chiave_intera_rifiuta_cio_che_non_e_un_numero(finestra, cartella, lingua, detto):
    """Under the integer key a name that is no such number is refused with
    a clear message, and the table and its steps stay as they were."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    scegli_chiave(p, "intero")
    lab_ins(p, "42")
    prima = p.js("return [window.schedario.laboratorio(), window.schedario.passiDelLaboratorio().length]")
    lab_ins(p, "007")
    assert stato(p) == detto
    assert p.js("return [window.schedario.laboratorio(), window.schedario.passiDelLaboratorio().length]") == prima


@pytest.mark.parametrize("lingua, fuori, tornano", [
    ("it", "Tuoi nomi che restano fuori da questa tabella: «Siros», «Orsis». Una tabella che ha posto per loro li riprende.",
     "«Siros», «Orsis» tornano nella tabella, con i loro codici."),
    ("en", "Your names that this table leaves out: «Siros», «Orsis». A table with room for them takes them back.",
     "«Siros», «Orsis» are back in the table, with their codes.")])
def test_i_nomi_lasciati_fuori_restano_e_tornano(finestra, cartella, lingua, fuori, tornano):
    """The eight anagrams in 10 cells, then quadratic probing: two names
    left out, named under the table; back to chaining they come back, with
    their codes, and nothing is left out."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    p.premi("lab-anagrammi")
    scegli_metodo(p, "quadratica")
    assert p.js("return document.getElementById('lab-fuori').textContent") == fuori
    scegli_metodo(p, "catene")
    assert stato(p).endswith(tornano)
    assert p.js("return document.getElementById('lab-fuori').textContent") == ""
    assert sorted(n for c in p.celle("#laboratorio").values() for n in c) == sorted(ANAGRAMMI)


def test_i_nomi_lasciati_fuori_sono_detti_nella_lingua_scelta_dopo(finestra, cartella):
    """The names that a table leaves out are said again in the language
    chosen while they are out."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.premi("lab-anagrammi")
    scegli_metodo(p, "quadratica")
    p.js("const l = document.getElementById('lingua'); l.value = 'en'; l.dispatchEvent(new Event('change'));")
    assert p.js("return document.getElementById('lab-fuori').textContent") == (
        "Your names that this table leaves out: «Siros», «Orsis». A table with room for them takes them back.")


@pytest.mark.parametrize("lingua, attese", [
    ("it", ["In 16 posti «", "non trova posto: le sue sonde ne guardano solo 4, perché k² mod m", "la tabella tiene i suoi 10 posti."]),
    ("en", ["In 16 slots «", "finds no room: its probes look at only 4 of them, since k² mod m", "the table keeps its 10 slots."])])
def test_un_cambio_di_posti_rifiutato_dice_perche(finestra, cartella, lingua, attese):
    """Six anagrams by quadratic probing in 10 slots, then 16 slots asked
    for: k² mod 16 reaches 4 slots from a home, too few for the six, and
    the status names the one left without room and says why."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    scegli_metodo(p, "quadratica")
    lab_ins(p, *ANAGRAMMI[:6])
    p.js("const c = document.getElementById('lab-celle'); c.value = '16'; c.dispatchEvent(new Event('change'));")
    assert all(a in stato(p) for a in attese), stato(p)
    assert p.js("return document.getElementById('lab-celle').value") == "10"


def test_una_ricostruzione_mostra_la_tabella_senza_il_nome_nuovo_e_poi_il_suo_cammino(finestra, cartella, nativo):
    """Linear probing in 8 slots: Anna, Bruno, Carla, Dino, Elsa and Fabio,
    then Anna and Dino removed; Gio's insertion rebuilds the table. Its
    rebuild step draws the rebuilt table without Gio, then Gio's own walk
    there, probe by probe, then the slot it takes, all as the native
    laboratory tells them."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("const c = document.getElementById('lab-celle'); c.value = '8'; c.dispatchEvent(new Event('change'));")
    scegli_metodo(p, "lineare")
    lab_ins(p, "Anna", "Bruno", "Carla", "Dino", "Elsa", "Fabio")
    p.js("for (const n of ['Anna', 'Dino']) { document.getElementById('lab-nome').value = n; document.getElementById('lab-canc').click(); }")
    lab_ins(p, "Gio")
    for r in [{"laboratorio": 8}, {"metodo": "lineare"}, {"riempi": ["Anna", "Bruno", "Carla", "Dino", "Elsa", "Fabio"]},
              {"op": "canc", "nome": "Anna"}, {"op": "canc", "nome": "Dino"}]:
        nativo.chiedi(r)
    passi = nativo.chiedi({"op": "ins", "nome": "Gio"})["passi"]
    tipi = [s["tipo"] for s in passi]
    assert "ricostruita" in tipi
    k = tipi.index("ricostruita")
    assert tipi[k + 1:] == ["sonda"] * (len(tipi) - k - 2) + ["inserita"]
    assert all(s["dopoLaRicostruzione"] for s in passi[k + 1:-1])
    assert p.js("return window.schedario.passiDelLaboratorio().map(s => s.tipo)") == tipi
    p.premi("lab-primo")
    for _ in range(k):
        p.premi("lab-avanti")
    nomi = [n for c in p.celle("#laboratorio").values() for n in c]
    assert "Gio" not in nomi and sorted(nomi) == ["Bruno", "Carla", "Elsa", "Fabio"]
    assert not p.js("return document.querySelectorAll('#laboratorio [data-lapide]').length")
    for s in passi[k + 1:-1]:
        p.premi("lab-avanti")
        assert p.js("return document.querySelector('#lab-celle-tabella .corrente').dataset.posto") == str(s["posto"])
        assert "della tabella ricostruita" in p.js("return document.getElementById('lab-spiegazione').textContent")
    p.premi("lab-avanti")
    assert p.celle("#laboratorio")[str(passi[-1]["cella"])] == ["Gio"]
