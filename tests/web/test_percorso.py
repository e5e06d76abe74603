"""A learner's path through the page, in a browser engine, with nothing to
trip on: the first view, at 360 x 740 and 1280 x 800, says what to do
first; every scenario brings its step into view, and at 360 px the step's
words stand in view with the timeline; in the question mode the questions
come into view, typing goes on once they are answered, the status and the
timeline count one step, a name's cell is asked once a run and a search
asks whether it finds the name; each arrow ends at its node; a verdict
follows the language; Back after a link returns where it was.

usage: SCHEDARIO_PAGINA=PAGE_DIR [SCHEDARIO_MOTORE=chromium|webkit|firefox] python3 -m pytest tests/web/test_percorso.py
       (from the project's root; WebKit under xvfb-run)"""
import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")
from selenium.webdriver.common.keys import Keys

from tests.dialogo_comune import ESEMPIO
from tests.web.cromo import ESEMPIO_RIGHE, finche, indirizzo
from tests.web.aiuti import base64url, idee_pronte, tiene_il_fuoco
from tests.web.modelli import string2hash

solo_chromium = pytest.mark.solo_chromium

FORMATI = [(360, 740), (1280, 800)]

# Where elements stand in the view: [top, bottom] of each id, and the
# bottom of the table where it sticks at the top of a narrow page (0 where
# it sticks beside the steps).
POSIZIONI = """
const r = (id) => { const x = document.getElementById(id).getBoundingClientRect(); return [x.top, x.bottom]; };
const tabella = matchMedia('(max-width: 760px)').matches ? document.getElementById(arguments[1]).getBoundingClientRect().bottom : 0;
return [Object.fromEntries(arguments[0].map((id) => [id, r(id)])), tabella, innerHeight];
"""


def posizioni(p, ids, tabella="sezione-tabella"):
    return p.js(POSIZIONI, ids, tabella)


@pytest.mark.parametrize("larghezza, altezza", FORMATI)
@pytest.mark.parametrize("lingua, inizio", [("it", "Per cominciare, rispondi al codice?"), ("en", "To begin, answer the console's codice?")])
def test_la_prima_vista_dice_cosa_fare_con_l_esempio_a_portata(finestra, cartella, larghezza, altezza, lingua, inizio):
    """The page opens at its top, the box with the focus: the title, the
    language, the views and the line that says what to do first, with the
    worked example's button, all in view, in the page's language; the
    button runs the example and brings its step into view."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}"), larghezza, altezza)
    viste, _, alta = posizioni(p, ["lingua", "vista-dialogo", "vista-laboratorio", "inizio", "inizio-esempio"])
    assert p.js("return scrollY") == 0
    assert not tiene_il_fuoco(p) or p.js("return document.activeElement.id") == "ingresso"

    assert all(0 <= top and bottom <= alta for top, bottom in viste.values()), viste
    assert p.js("return document.getElementById('inizio').textContent").startswith(inizio)
    p.premi("inizio-esempio")
    assert p.uscita().endswith(b"salario: 950\n")
    ids, tabella, alta = posizioni(p, ["tempo", "spiegazione"])
    assert tabella - 1 <= ids["tempo"][0] and ids["tempo"][1] <= alta, ids
    assert ids["spiegazione"][0] < alta - 40, ids


CASI = ["esempio", "collisioni_anagrammi", "codice_zero_primo_e_dopo", "nome_ripetuto", "testo_per_eta", "fine_prima_ricerca"]


@pytest.mark.parametrize("larghezza, altezza", FORMATI)
@pytest.mark.parametrize("caso", CASI)
def test_ogni_scenario_porta_il_suo_passo_in_vista(finestra, cartella, larghezza, altezza, caso):
    """Chosen from its button, below a run typed before, a scenario brings
    its timeline into view, clear of the table, with the focus, and its
    step's words below it; the step's cell is in view in the table."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua=it"), larghezza, altezza)
    p.js("const b = document.querySelector('#scenari [data-caso=\"' + arguments[0] + '\"]'); b.scrollIntoView(); b.focus(); b.click();", caso)
    ids, tabella, alta = posizioni(p, ["tempo", "spiegazione"])
    assert tabella - 1 <= ids["tempo"][0] and ids["tempo"][1] <= alta, (ids, tabella)
    assert ids["spiegazione"][0] < alta - 40, ids
    assert not tiene_il_fuoco(p) or p.js("return document.getElementById('tempo').contains(document.activeElement)")
    cella = p.js("const c = document.querySelector('#celle .corrente'); if (!c) return null;"
                 "const r = c.getBoundingClientRect(), s = document.getElementById('sezione-tabella').getBoundingClientRect();"
                 "return r.top >= s.top - 1 && r.top < s.bottom && r.top < innerHeight")
    assert cella in (None, True), caso


def test_a_360_le_parole_del_passo_stanno_con_la_linea_del_tempo(finestra, cartella):
    """At 360 x 740, the timeline in view, every step of the worked
    example, stepped forward, has its words beginning on screen, below the
    timeline."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&passo=1&lingua=en"), 360, 740)
    p.js("document.getElementById('titolo-passo').scrollIntoView()")
    fuori = []
    for i in range(p.js("return window.schedario.passo().totale") - 1):
        ids, tabella, alta = posizioni(p, ["tempo", "spiegazione"])
        if not (tabella - 1 <= ids["tempo"][0] and ids["spiegazione"][0] < alta - 40):
            fuori.append((i, ids))
        p.premi("avanti")
    assert fuori == []


# A line written in a box and sent with its form, where the page holds no
# focus for the keys to reach it.
MANDA = ("const c = document.getElementById(arguments[0]); c.value = arguments[1];"
         "c.form.dispatchEvent(new Event('submit', {cancelable: true}));")


def prevedi_e_digita(p, righe):
    """The question mode on, the lines typed in the box one by one, each
    question that comes answered, 0 or a word that it asks for: the questions asked, with their
    boxes' places in the view and the status and the timeline then, and
    the focus once each line has played, or None where the page holds no
    focus and the lines are sent with the box's form."""
    p.premi("prevedi")
    fuoco = tiene_il_fuoco(p)
    domande, dopo = [], []
    for riga in righe:
        if fuoco:
            p.js("document.getElementById('ingresso').focus()")
            p.scrivi(riga + Keys.ENTER)
        else:
            p.js(MANDA, "ingresso", riga)
        while not p.js("return document.getElementById('domanda').hidden || document.getElementById('risposta').disabled"):
            # The page settles its scroll, as a learner reads the question.
            p.d.execute_async_script("const fatto = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(fatto, 0)));")
            ids, tabella, alta = posizioni(p, ["domanda", "risposta"])
            testo = p.js("return document.getElementById('testo-domanda').textContent")
            domande.append((testo, ids, tabella, alta,
                            p.js("return [document.getElementById('stato').textContent, document.getElementById('dove').textContent]")))
            # A question that asks for a word takes one of its words: 0 is
            # no answer there, and would be asked again.
            risposta = ("no" if "sì o no" in testo or "yes or no" in testo else "rifiutata" if "inserita o rifiutata" in testo
                        else "refused" if "inserted or refused" in testo else "0")
            if fuoco:
                p.scrivi(risposta + Keys.ENTER)
            else:
                p.js(MANDA, "risposta", risposta)
        dopo.append(p.js("return document.activeElement.id") if fuoco else None)
    return domande, dopo


@pytest.mark.parametrize("larghezza, altezza", FORMATI)
def test_le_domande_vengono_in_vista_e_la_casella_riprende_il_fuoco(finestra, cartella, larghezza, altezza):
    """Typing the worked example with the mode on: each question and its
    box come into view, clear of the table; once a line's questions are
    answered the box has the focus again, so that the next line typed
    reaches the program, and the run ends as the program's."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it"), larghezza, altezza)
    domande, fuoco = prevedi_e_digita(p, ESEMPIO_RIGHE)
    assert len(domande) >= 4
    for testo, ids, tabella, alta, _ in domande:
        assert tabella - 1 <= ids["domanda"][0] and ids["risposta"][1] <= alta, (testo, ids, tabella)
    assert fuoco[:-1] in (["ingresso"] * (len(ESEMPIO_RIGHE) - 1), [None] * (len(ESEMPIO_RIGHE) - 1)), fuoco
    assert p.uscita().endswith(b"salario: 950\n")


def test_lo_stato_e_la_linea_del_tempo_contano_lo_stesso_passo(finestra, cartella):
    """While a question waits, the status and the timeline's slider both
    name the step asked of."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=en"))
    domande, _ = prevedi_e_digita(p, ESEMPIO_RIGHE[:4])
    stato, dove = domande[0][4]
    assert stato.startswith("Step ") and " waits for your answer" in stato, stato
    assert stato.split(" waits")[0].lower() == dove, (stato, dove)


def test_indietro_nel_tempo_lo_stato_dice_fin_dove_va_la_corsa(finestra, cartella):
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&passo=17&lingua=en"))
    n = p.js("return window.schedario.passo().totale")
    assert p.stato() == f"Step 17 of {n}. The run goes on to step {n}, where the program has ended."


def test_la_cella_di_un_nome_si_chiede_una_volta_e_la_ricerca_chiede_se_lo_trova(finestra, cartella):
    """Verdi offered four times, twice by a code of 0, then sought: its
    cell is asked once, at its first hash; the search asks whether cerca
    will find it."""
    p = finestra
    righe = ["7", "Verdi", "41", "950", "0", "8", "Verdi", "30", "500", "0", "Verdi"]
    p.apri(indirizzo(cartella, "lingua=it"))
    domande = [d[0] for d in prevedi_e_digita(p, righe)[0]]
    assert [d for d in domande if d.startswith("In quale cella va «Verdi»?")] == \
        ["In quale cella va «Verdi»? Un numero da 1 a 100, poi Invio. I suoi byte valgono "
         + ", ".join(str(b) for b in b"Verd") + " e 105, e string2hash li somma: hash = " + str(string2hash("Verdi")) + "; m = 100."]
    assert domande.count("La ricerca troverà «Verdi»? Scrivi sì o no, poi Invio.") == 1, domande


def punte(p, vista):
    """Each arrow of a chain in view vista that does not end at its node:
    its data-a, what follows it, and how far, across and down."""
    return p.js("""
      return [...document.querySelectorAll('#' + arguments[0] + ' .catena [data-puntatore]')].filter((f) => f.dataset.da !== 'cursore')
        .map((f) => { const dopo = f.nextElementSibling, r = f.getBoundingClientRect();
          if (f.dataset.a === 'nullptr') return [f.textContent.endsWith('nullptr'), 'nullptr', 0, 0];
          const d = dopo && dopo.getBoundingClientRect(), nodo = f.closest('[data-nome], [data-piegati]');
          const suo = nodo && (nodo.dataset.nome === f.dataset.a || nodo.hasAttribute('data-piegati'));
          return [!!d && suo && d.left - r.right >= -1 && d.left - r.right < 16 && r.top < d.bottom && r.bottom > d.top,
                  f.dataset.a, d ? d.left - r.right : null, d ? d.top - r.top : null]; })
        .filter((x) => !x[0]);""", vista)


@pytest.mark.parametrize("larghezza", [1280, 360])
@pytest.mark.parametrize("vista", ["dialogo", "laboratorio"])
def test_ogni_freccia_finisce_al_suo_nodo(finestra, cartella, larghezza, vista):
    """Chains that wrap, of records with their fields in the dialogue and
    of long names in the laboratory's one cell: every arrow stands right
    before the node it points at, on its line, and the last one says
    nullptr."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua=it&vista={vista}"), larghezza, 800)
    if vista == "dialogo":
        p.js("document.querySelector('#scenari [data-caso=collisioni_anagrammi]').click(); document.getElementById('ultimo').click();"
             "document.getElementById('indietro').click();")
    else:
        p.js("const c = document.getElementById('lab-celle'); c.value = '1'; c.dispatchEvent(new Event('change'));"
             "for (const n of ['Massimiliano', 'Bartolomeo', 'Gianfrancesco', 'Pierluigi', 'Bo', 'Al']) {"
             " document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }")
    p.js("document.getAnimations().forEach((a) => a.finish())")
    assert p.js("return document.querySelectorAll('#' + arguments[0] + ' .catena [data-puntatore]').length", vista) >= 4
    assert punte(p, vista) == []


def test_un_verdetto_cambia_lingua_con_la_pagina(finestra, cartella):
    """A verdict on screen when the language changes is said in the new
    one, with its score."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua=it"))
    p.premi("primo")
    p.premi("prevedi")
    while p.js("return document.getElementById('domanda').hidden"):
        p.premi("avanti")
    p.d.switch_to.active_element.send_keys(str(string2hash("Rossi") % 100 + 1) + Keys.ENTER)
    assert p.js("return document.getElementById('esito').textContent") == "Giusto. Risposte giuste: 1 su 1."
    p.js("const l = document.getElementById('lingua'); l.value = 'en'; l.dispatchEvent(new Event('change'));")
    assert p.js("return document.getElementById('esito').textContent") == "Right. Right answers: 1 of 1."


@solo_chromium
def test_una_lingua_che_la_pagina_non_ha_lascia_quella_del_browser(finestra, cartella):
    """lingua=fr in an English browser opens the page in English."""
    p = finestra
    p.d.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": "en-US"})
    p.d.execute_cdp_cmd("Network.setUserAgentOverride", {"userAgent": p.js("return navigator.userAgent"), "acceptLanguage": "en-US"})
    try:
        p.apri(indirizzo(cartella, "lingua=fr"))
        assert p.js("return [navigator.language, document.documentElement.lang]") == ["en-US", "en"]
    finally:
        p.d.execute_cdp_cmd("Emulation.setLocaleOverride", {})
        p.d.execute_cdp_cmd("Network.setUserAgentOverride", {"userAgent": p.js("return navigator.userAgent"), "acceptLanguage": "it-IT"})


@pytest.mark.parametrize("lingua, parole, errate", [
    ("it", ["i numeri che il modulo stesso calcola", "quello di string2hash resta sotto nMax"], ["li calcola il modulo stesso", "può arrivare a 2⁶⁴"]),
    ("en", ["string2hash's stays below nMax", "it says little of any one search"], ["makes it idle", "can reach 2⁶⁴"])])
def test_le_idee_dicono_il_vero_in_buona_lingua(finestra, cartella, lingua, parole, errate):
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}"))
    idee_pronte(p)
    testo = p.js("return document.getElementById('idee').textContent")
    assert all(x in testo for x in parole) and not any(x in testo for x in errate)


def test_piu_nomi_vanno_nel_primo_posto_vuoto_delle_loro_sonde(finestra, cartella):
    """The English status of a change of method names several names'
    probes as theirs."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=en&vista=laboratorio"))
    p.js("for (const n of ['Rossi', 'Verdi']) { document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }"
         "const m = document.getElementById('lab-metodo'); m.value = 'lineare'; m.dispatchEvent(new Event('change'));")
    assert p.js("return document.getElementById('lab-stato').textContent").endswith("into the first empty slot of their probes.")


@solo_chromium
def test_a_360_l_anello_del_fuoco_della_console_resta_dentro_la_console(finestra, cartella):
    """At 360 px, a finished run gives the console the focus: its ring lies
    inside its box, never past the table that sticks above it."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua=it"), 360, 740)
    anello = p.js("const c = document.getElementById('console'), s = getComputedStyle(c);"
                  "return [document.activeElement === c, c.matches(':focus-visible'), parseFloat(s.outlineOffset) + parseFloat(s.outlineWidth)]")
    assert anello[:2] == [True, True] and anello[2] <= 0, anello


def test_a_360_il_laboratorio_si_apre_con_le_sue_statistiche(finestra, cartella):
    """At 360 px, the laboratory chosen after a run opens at its top, its
    table's heading and statistics in view."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua=it"), 360, 740)
    p.premi("vista-laboratorio")
    ids, _, alta = posizioni(p, ["lab-titolo-tabella", "lab-statistiche"], "lab-sezione-tabella")
    s = p.js("return document.getElementById('lab-sezione-tabella').getBoundingClientRect()")
    assert all(s["top"] - 1 <= top and bottom <= s["bottom"] for top, bottom in ids.values()), ids


@pytest.mark.parametrize("link", ["#vai-idee", "#vai-lezione", "#vai-quiz", "#statistiche a[href='#idea-carico']"])
def test_indietro_dopo_un_collegamento_torna_dove_era(finestra, cartella, link):
    """A link to a place of the page adds an entry to the history, the
    address unchanged; Back returns to the scroll where the link was, with
    the focus on the link, and Forward to the place again."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&passo=5&lingua=en"), 1280, 800)
    idee_pronte(p)
    p.js("scrollTo(0, 40); document.querySelector(arguments[0]).focus()", link)
    prima = p.js("return [location.hash, scrollY]")
    p.js("document.querySelector(arguments[0]).click()", link)
    dove = p.js("return document.activeElement.id")
    assert p.js("return [location.hash, history.state && history.state.salto]") == [prima[0], dove]
    assert p.js("return scrollY") > prima[1] + 100
    p.js("history.back()")
    assert finche(lambda: p.js("return document.activeElement === document.querySelector(arguments[0])", link), 5)
    assert p.js("return [location.hash, scrollY]") == prima
    p.js("history.forward()")
    assert finche(lambda: p.js("return document.activeElement.id") == dove, 5)
