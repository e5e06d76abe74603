"""The quiz, in a browser engine, as a learner takes it: a round given by
the address's seed, each answer typed and judged, the answers held to the
tests' own models (quiz_modello.py), not to the module; a wrong answer
with the right one and its working; a number with a comma or a point, or
a fraction; what is no answer asked again; the same round as the module
draws in node; the progress kept by the browser.

usage: SCHEDARIO_PAGINA=PAGE_DIR [SCHEDARIO_MOTORE=chromium|webkit|firefox] python3 -m pytest tests/web/test_quiz.py
       (from the project's root; WebKit under xvfb-run)"""
import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from tests.web.cromo import finche, indirizzo
from tests.web.modelli import hash_di, righe_del_hash
from tests.web.quiz_modello import risposta
from tests.web.test_quiz_modulo import dati

GIUSTO = {"it": "Giusto.", "en": "Right."}


def apri(p, cartella, seme, lingua="it"):
    p.apri(indirizzo(cartella, f"quiz={seme}&lingua={lingua}"))
    p.js("localStorage.clear()")
    assert finche(lambda: p.js("return window.schedario.quiz() !== null"), 10)


def rispondi(p, testo):
    """testo typed in the answer box, then Enter."""
    casella = p.d.find_element(By.ID, "quiz-risposta")
    casella.send_keys(testo + Keys.ENTER)


def esito(p):
    return p.js("return [document.getElementById('quiz-domanda').dataset.esito || null, document.getElementById('quiz-esito').textContent]")


def seme_con(modulo, prima):
    """A seed whose round opens with a question for which prima(question) holds."""
    return next(str(s) for s in range(1000) if prima(modulo.chiedi({"quiz": str(s)})[0]))


@pytest.mark.parametrize("lingua", ["it", "en"])
def test_un_giro_intero_con_le_risposte_dei_modelli(finestra, cartella, lingua):
    """Ten questions, each answer the models' and the hook's alike, typed
    with Enter, judged right; the next question comes with its button; the
    score closes the round, with no question left."""
    p = finestra
    apri(p, cartella, "2024", lingua)
    for i in range(10):
        q = p.js("return window.schedario.quiz()")
        attesa = risposta(q["tipo"], q["dati"], lingua)
        assert q["risposta"] == attesa, q
        rispondi(p, attesa)
        assert esito(p) == ["giusto", GIUSTO[lingua]], (i, q)
        assert p.js("return document.activeElement.id") == "quiz-prossima"
        p.premi("quiz-prossima")
    assert p.js("return window.schedario.quiz()") is None
    fine = p.js("return document.getElementById('quiz-giro').textContent")
    assert ("10 giuste su 10" if lingua == "it" else "10 right of 10") in fine, fine
    assert p.js("return document.getElementById('quiz-domanda').hidden")


def test_la_cella_sbagliata_mostra_quella_giusta_con_i_byte_la_somma_e_il_modulo(finestra, cartella, modulo):
    """A wrong cell under string2hash: the verdict gives the right cell,
    and the working each byte's value, their sum, its remainder and the
    + 1, worked out here from the name's bytes."""
    seme = seme_con(modulo, lambda d: d["tipo"] == "cella" and d["chiave"] == "somma")
    p = finestra
    apri(p, cartella, seme)
    q = p.js("return window.schedario.quiz()")
    nome, m = q["dati"]["nome"], q["dati"]["m"]
    h = hash_di("somma", nome)
    valori = [r["valore"] for r in righe_del_hash(nome.encode())]
    somma = str(valori[0]) + "".join(f" − {-v}" if v < 0 else f" + {v}" for v in valori[1:])
    rispondi(p, str(h % m + 1) + "0")
    stato, detto = esito(p)
    assert stato == "sbagliato"
    assert detto.startswith(f"Sbagliato: la risposta è {h % m + 1}."), detto
    assert f"{somma} = {h}; {h} mod {m} = {h % m}, + 1 = cella {h % m + 1}." in detto, detto


def test_una_sonda_sbagliata_mostra_le_sonde(finestra, cartella, modulo):
    """A wrong slot for probe k: the working names the home slot and the
    slots of probes 0 to k, the model's."""
    from tests.web import aperta
    seme = seme_con(modulo, lambda d: d["tipo"] == "sonda")
    p = finestra
    apri(p, cartella, seme, "en")
    q = p.js("return window.schedario.quiz()")["dati"]
    posti = aperta.sonde(q["metodo"], int(q["hash"]), q["m"])[:q["k"] + 1]
    rispondi(p, str(posti[-1] % q["m"] + 1))
    stato, detto = esito(p)
    assert stato == "sbagliato" and detto.startswith(f"Wrong: the answer is {posti[-1]}."), detto
    assert f"+ 1 = slot {posti[0]}" in detto and "look at slots " + ", ".join(str(i) for i in posti[:-1]) + f" and {posti[-1]}" in detto, detto


@pytest.mark.parametrize("forma", ["virgola", "punto", "frazione"])
def test_il_fattore_di_carico_si_scrive_con_la_virgola_col_punto_o_come_frazione(finestra, cartella, modulo, forma):
    seme = seme_con(modulo, lambda d: d["tipo"] == "carico")
    p = finestra
    apri(p, cartella, seme)
    q = p.js("return window.schedario.quiz()")
    alfa = risposta("carico", q["dati"], "it")
    n = round(float(alfa.replace(",", ".")) * q["dati"]["m"])
    testo = {"virgola": alfa, "punto": alfa.replace(",", "."), "frazione": f"{n}/{q['dati']['m']}"}[forma]
    rispondi(p, testo)
    assert esito(p) == ["giusto", "Giusto."], (testo, q)


@pytest.mark.parametrize("testo", ["", "  ", "forse", "3,5,", "1/0"])
def test_cio_che_non_e_una_risposta_e_chiesto_di_nuovo(finestra, cartella, modulo, testo):
    """What is no answer to the question is not judged: the box stays open
    with what it asks for, the score counts nothing, and the right answer
    is then judged right."""
    seme = seme_con(modulo, lambda d: d["tipo"] in ("ricerca", "carico"))
    p = finestra
    apri(p, cartella, seme)
    prima = p.js("return [window.schedario.quiz(), document.getElementById('quiz-giro').textContent]")
    rispondi(p, testo)
    stato, detto = esito(p)
    assert stato is None and detto.startswith("Scrivi "), detto
    assert p.js("return [window.schedario.quiz(), document.getElementById('quiz-giro').textContent]") == prima
    assert p.js("return document.getElementById('quiz-risposta').disabled") is False
    p.js("document.getElementById('quiz-risposta').value = ''")
    rispondi(p, prima[0]["risposta"])
    assert esito(p)[0] == "giusto"


def test_lo_stesso_seme_da_nel_browser_il_giro_del_modulo_in_node(finestra, cartella, modulo):
    """The round of a seed, question by question, is the one that the same
    module draws in node: the same in every engine."""
    p = finestra
    apri(p, cartella, "la classe 3B", "en")
    visti = []
    for _ in range(10):
        q = p.js("return window.schedario.quiz()")
        visti.append((q["tipo"], q["dati"]))
        rispondi(p, q["risposta"])
        p.premi("quiz-prossima")
    assert visti == [(d["tipo"], dati(d)) for d in modulo.chiedi({"quiz": "la classe 3B"})]


@pytest.mark.parametrize("lingua, inizio", [("it", "Giri di {} domande,"), ("en", "Rounds of {} questions,")])
def test_l_introduzione_conta_le_domande_di_un_giro_del_modulo(finestra, cartella, modulo, lingua, inizio):
    """The quiz's introduction gives the number of questions in a round
    that the module draws."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}"))
    intro = p.js("return document.querySelector('#quiz [data-testo=\"introQuiz\"]').textContent")
    assert intro.startswith(inizio.format(len(modulo.chiedi({"quiz": "1"})))), intro


def test_i_progressi_restano_nel_browser_e_si_dimenticano(finestra, cartella, modulo):
    """Answers counted by kind in the browser's own storage, found again by
    a page opened afresh; the button forgets them."""
    seme = seme_con(modulo, lambda d: d["tipo"] == "lapide")
    p = finestra
    apri(p, cartella, seme)
    rispondi(p, p.js("return window.schedario.quiz().risposta"))
    p.apri(indirizzo(cartella, "lingua=it"))
    progressi = p.js("return document.getElementById('quiz-progressi').textContent")
    assert "nessun giro ancora finito" in progressi and "lapidi 1 su 1" in progressi, progressi
    p.premi("quiz-dimentica")
    assert p.js("return [localStorage.getItem('schedario.quiz'), document.getElementById('quiz-progressi').textContent]") == \
        [None, "Nessuna domanda ancora risposta in questo browser."]


def test_un_giro_finito_resta_nei_progressi(finestra, cartella, modulo):
    """A round of the module's ten questions, nine answered right and one
    wrong, kept as the round finished, its score out of the round's own
    questions."""
    seme = seme_con(modulo, lambda d: d["tipo"] == "cella")
    n = len(modulo.chiedi({"quiz": seme}))
    p = finestra
    apri(p, cartella, seme)
    for i in range(n):
        q = p.js("return window.schedario.quiz()")
        rispondi(p, q["risposta"] + ("0" if i == 0 else ""))
        assert esito(p)[0] == ("sbagliato" if i == 0 else "giusto"), (i, q)
        p.premi("quiz-prossima")
    progressi = p.js("return document.getElementById('quiz-progressi').textContent")
    assert f"1 giro finito, l'ultimo {n - 1} su {n}, il migliore {n - 1} su {n}" in progressi, progressi


@pytest.mark.parametrize("scritto", ["non è JSON", "null", "[]", '{"giri": 1, "ultimo": 1, "migliore": 1, "su": 10, "perTipo": null}',
                                     '{"giri": 0, "ultimo": 0, "migliore": 0, "su": 0, "perTipo": {"cella": "tre"}}',
                                     '{"giri": 0, "ultimo": 0, "migliore": 0, "su": 0, "perTipo": {"cella": [5, 2]}}',
                                     '{"giri": "uno", "ultimo": 0, "migliore": 0, "su": 0, "perTipo": {}}'])
def test_progressi_d_altra_forma_ricominciano(finestra, cartella, scritto):
    """What the browser keeps under the quiz's name but not in the shape
    that the quiz writes, as another page or a hand may leave it: the page
    opens with no progress and no error, and a question answered counts
    from nothing."""
    p = finestra
    p.apri(indirizzo(cartella, "quiz=5&lingua=it"))
    p.js("localStorage.setItem('schedario.quiz', arguments[0])", scritto)
    p.apri(indirizzo(cartella, "quiz=5&lingua=it"))
    assert finche(lambda: p.js("return window.schedario.quiz() !== null"), 10)
    assert p.js("return document.getElementById('quiz-progressi').textContent") == "Nessuna domanda ancora risposta in questo browser."
    rispondi(p, p.js("return window.schedario.quiz().risposta"))
    assert ' 1 su 1.' in p.js("return document.getElementById('quiz-progressi').textContent")


def test_la_lingua_cambiata_riscrive_domanda_e_verdetto(finestra, cartella, modulo):
    """A verdict on screen when the language changes is said again in the
    new language, with the question and the right answer."""
    seme = seme_con(modulo, lambda d: d["tipo"] == "carico")
    p = finestra
    apri(p, cartella, seme)
    q = p.js("return window.schedario.quiz()")
    rispondi(p, "7/3")
    p.js("const l = document.getElementById('lingua'); l.value = 'en'; l.dispatchEvent(new Event('change'));")
    alfa = risposta("carico", q["dati"], "en")
    assert esito(p)[1].startswith(f"Wrong: the answer is {alfa}."), esito(p)
    assert p.js("return document.getElementById('quiz-testo').textContent").startswith("An empty ")


@pytest.mark.parametrize("tipo", ["lapide", "ricerca"])
def test_la_tabella_della_domanda_si_guarda_nel_laboratorio(finestra, cartella, modulo, tipo):
    """Once answered, a question's table opens in the laboratory, with its
    method, key and slots, its names as the model leaves them, and the
    steps of the operation asked of, at its last, the model's answer; Back
    returns to the button."""
    seme = seme_con(modulo, lambda d: d["tipo"] == tipo)
    p = finestra
    apri(p, cartella, seme)
    q = p.js("return window.schedario.quiz()")
    rispondi(p, q["risposta"])
    p.premi("quiz-vedi")
    assert finche(lambda: not p.js("return document.getElementById('laboratorio').hidden"), 5)
    stato = p.js("return window.schedario.laboratorio()")
    d = q["dati"]
    assert [stato["metodo"], stato["chiave"], stato["nCelle"]] == [d["metodo"], d["chiave"], d["m"]]
    ultimo = p.js("const p = window.schedario.passiDelLaboratorio(); return [p[p.length - 1], Number(document.getElementById('lab-passo').value), p.length]")
    assert ultimo[1] == ultimo[2] - 1
    if tipo == "lapide":
        assert ultimo[0]["tipo"] == "inserita" and str(ultimo[0]["cella"]) == risposta("lapide", d, "it")
        assert stato["celle"][risposta("lapide", d, "it")] == [d["nome"]]
    else:
        assert ultimo[0]["tipo"] == "ricerca" and ("sì" if ultimo[0]["trovato"] else "no") == risposta("ricerca", d, "it")
    p.js("history.back()")
    assert finche(lambda: p.js("return document.activeElement.id") == "quiz-vedi", 5)
