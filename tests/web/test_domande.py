"""The question mode: a step asked for as the timeline reaches it, in the
dialogue and in the laboratory, and its score."""

import pytest

pytest.importorskip("selenium", reason="the browser tests need Debian's python3-selenium")
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from tests.dialogo_comune import ESEMPIO
from tests.web.cromo import indirizzo
from tests.web.modelli import string2hash
from tests.web.aiuti import base64url, scegli_metodo, avanti_fino_alla_domanda


@pytest.mark.parametrize("lingua, risposta, esito, detto", [
    ("it", "29", "giusto", "Giusto. Risposte giuste: 1 su 1."),
    ("it", "30", "sbagliato", "Sbagliato: era 29. Risposte giuste: 0 su 1."),
    ("en", "29", "giusto", "Right. Right answers: 1 of 1."),
    ("en", " 30 ", "sbagliato", "Wrong: it was 29. Right answers: 0 of 1.")])
def test_la_domanda_sulla_cella_di_rossi(finestra, cartella, lingua, risposta, esito, detto):
    """At Rossi's hash the question comes before the step, whose
    arithmetic is not yet shown; Enter alone marks the answer, counts it,
    shows the step and gives the focus back to the timeline."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua={lingua}"))
    avanti_fino_alla_domanda(p)
    assert "Rossi" in p.d.find_element(By.ID, "testo-domanda").text
    assert p.js("return document.activeElement.id") == "risposta"
    assert "528 mod 100" not in p.d.find_element(By.ID, "aritmetica").text
    p.scrivi(risposta + Keys.ENTER)
    assert p.js("return document.getElementById('domanda').dataset.esito") == esito
    assert p.d.find_element(By.ID, "esito").text == detto
    assert "528 mod 100 + 1 = 29" in p.d.find_element(By.ID, "aritmetica").text
    assert p.js("return document.getElementById('tempo').contains(document.activeElement)")


def test_la_domanda_si_fa_una_volta_e_il_punteggio_conta_le_risposte(finestra, cartella):
    """Answered once, a step is shown at once when reached again; the cell,
    on screen, is not asked again for cerca inside ins; the score counts
    right answers of those given."""
    p = finestra
    p.apri(indirizzo(cartella, f"in={base64url(ESEMPIO)}&fine=1&lingua=it"))
    avanti_fino_alla_domanda(p)
    p.scrivi("30" + Keys.ENTER)
    p.premi("indietro")
    p.premi("avanti")
    assert p.js("return document.getElementById('domanda').hidden")
    for _ in range(10):
        p.premi("avanti")
        if not p.js("return document.getElementById('domanda').hidden"):
            break
    # The next question is whether Rossi goes in.
    assert p.d.find_element(By.ID, "testo-domanda").text.startswith("«Rossi» sarà inserita o rifiutata?")
    p.scrivi("inserita" + Keys.ENTER)
    assert "1 su 2" in p.d.find_element(By.ID, "esito").text


def test_nel_laboratorio_si_prevede_se_il_nome_e_rifiutato(finestra, cartella):
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("for (const n of ['Rossi', 'Rossi']) { document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }")
    p.premi("lab-primo")
    p.premi("prevedi")
    domande = []
    for _ in range(10):
        if p.js("return document.getElementById('lab-avanti').disabled"):
            break
        p.premi("lab-avanti")
        if not p.js("return document.getElementById('lab-domanda').hidden"):
            domande.append(p.d.find_element(By.ID, "lab-testo-domanda").text)
            risposta = {"In quale": "9", "Il nome": "si", "«Rossi» sarà": "Rifiutata"}
            p.d.find_element(By.ID, "lab-risposta").send_keys(next(v for k, v in risposta.items() if domande[-1].startswith(k)) + Keys.ENTER)
            assert p.js("return document.getElementById('lab-domanda').dataset.esito") == "giusto", domande[-1]
    assert any("rifiutata" in d for d in domande), domande


def test_nel_laboratorio_si_prevede_il_posto_di_ogni_sonda(finestra, cartella, nativo):
    """By quadratic probing in 10 slots, Rosis after its anagrams Rossi and
    Sorsi, stepped from its hash: probe 1 looks at the hash's own slot and
    is not asked; probes 2 and 3 are, at the slots that the native
    laboratory's walk looks at. A wrong slot for probe 2 is marked
    sbagliato and told, the right one for probe 3, giusto."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    scegli_metodo(p, "quadratica")
    p.js("for (const n of ['Rossi', 'Sorsi', 'Rosis']) { document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }")
    for r in [{"laboratorio": 10}, {"metodo": "quadratica"}, {"riempi": ["Rossi", "Sorsi"]}]:
        nativo.chiedi(r)
    posto = {p["sonda"]: p["posto"] for p in nativo.chiedi({"op": "ins", "nome": "Rosis"})["passi"] if p["tipo"] == "sonda"}
    risposte = {"Quale posto guarda la sonda 2": str(posto[2] % 10 + 1), "Quale posto guarda la sonda 3": str(posto[3]),
                "«Rosis» sarà": "inserita"}
    p.premi("lab-primo")
    p.premi("prevedi")
    esiti = {}
    while not p.js("return document.getElementById('lab-avanti').disabled"):
        p.premi("lab-avanti")
        if not p.js("return document.getElementById('lab-domanda').hidden"):
            domanda = p.d.find_element(By.ID, "lab-testo-domanda").text
            inizio = next(k for k in risposte if domanda.startswith(k))
            p.d.find_element(By.ID, "lab-risposta").send_keys(risposte[inizio] + Keys.ENTER)
            esiti[inizio] = (p.js("return document.getElementById('lab-domanda').dataset.esito"),
                             p.d.find_element(By.ID, "lab-esito").text)
    assert esiti == {
        "Quale posto guarda la sonda 2": ("sbagliato", f"Sbagliato: era {posto[2]}. Risposte giuste: 0 su 1."),
        "Quale posto guarda la sonda 3": ("giusto", "Giusto. Risposte giuste: 1 su 2."),
        "«Rosis» sarà": ("giusto", "Giusto. Risposte giuste: 2 su 3."),
    }


@pytest.mark.parametrize("lingua, byte, prossima", [
    ("it", "I suoi byte valgono 82, 111, 115, 115 e 105, e string2hash li somma: hash = 528; m = 100.",
     "«Rossi» sarà inserita o rifiutata?"),
    ("en", "Its bytes are worth 82, 111, 115, 115 and 105, and string2hash adds them: hash = 528; m = 100.",
     "Will «Rossi» be inserted or refused?")])
def test_si_prevede_mentre_si_digita(finestra, cartella, lingua, byte, prossima):
    """With the mode on, the lines typed play their new steps, and stop at
    Rossi's hash, once its record is read: the question gives Rossi's bytes,
    their sum and m; 29 is right; the play goes on, past the hash of cerca
    inside ins, whose cell is on screen, to the next question."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}"))
    p.premi("prevedi")
    for riga in ["7", "Rossi", "41"]:
        p.scrivi(riga + Keys.ENTER)
        assert p.js("return document.getElementById('domanda').hidden"), riga
    p.scrivi("950" + Keys.ENTER)
    assert not p.js("return document.getElementById('domanda').hidden")
    assert p.d.find_element(By.ID, "testo-domanda").text.endswith(byte)
    assert p.js("return document.activeElement.id") == "risposta"
    # The step shown is the one before the hash: no cell marked yet.
    assert p.js("return window.schedario.passi()[window.schedario.passo().indice].tipo") == "hash"
    assert p.celle() == {}
    p.scrivi("29" + Keys.ENTER)
    assert p.js("return document.getElementById('domanda').dataset.esito") == "giusto"
    assert p.d.find_element(By.ID, "testo-domanda").text.startswith(prossima)
    p.scrivi(("inserita" if lingua == "it" else "inserted") + Keys.ENTER)
    assert p.js("return window.schedario.passo()") == {"indice": 7, "totale": 8}
    assert p.celle() == {"29": ["Rossi"]}


@pytest.mark.parametrize("metodo, domanda", [
    ("catene", "In quale cella va «Rossi»? Un numero da 1 a 10"),
    ("lineare", "Da quale posto parte la prima sonda di «Rossi»? Un numero da 1 a 10")])
def test_nel_laboratorio_ins_chiede_anche_la_prima_cella(finestra, cartella, metodo, domanda):
    """With the mode on, an insertion in the laboratory plays its steps from
    the first: its hash is asked before any step is shown, with the table
    as ins found it, then the outcome."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    scegli_metodo(p, metodo)
    p.premi("prevedi")
    p.js("document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-ins').click();")
    assert not p.js("return document.getElementById('lab-domanda').hidden")
    testo = p.d.find_element(By.ID, "lab-testo-domanda").text
    assert testo.startswith(domanda) and "82, 111, 115, 115 e 105" in testo, testo
    assert p.celle("#laboratorio") == {}
    p.d.find_element(By.ID, "lab-risposta").send_keys(str(string2hash("Rossi") % 10 + 1) + Keys.ENTER)
    assert p.js("return document.getElementById('lab-domanda').dataset.esito") == "giusto"
    assert p.d.find_element(By.ID, "lab-testo-domanda").text.startswith("«Rossi» sarà inserita o rifiutata?")


def domanda_del_lab(p):
    return p.d.find_element(By.ID, "lab-testo-domanda").text


def rispondi_nel_lab(p, risposta):
    p.d.find_element(By.ID, "lab-risposta").send_keys(risposta + Keys.ENTER)


def test_una_sonda_del_doppio_hash_da_l_hash_e_il_passo(finestra, cartella, nativo):
    """By double hashing in 10 slots, Sorsi after Rossi, its anagram: probe
    2's question gives the hash and the step, the native laboratory's,
    and its answer is the slot that the native walk looks at."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    scegli_metodo(p, "doppia")
    p.js("document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-ins').click();")
    for r in [{"laboratorio": 10}, {"metodo": "doppia"}, {"op": "ins", "nome": "Rossi"}]:
        nativo.chiedi(r)
    sonde = [s for s in nativo.chiedi({"op": "ins", "nome": "Sorsi"})["passi"] if s["tipo"] == "sonda"]
    p.premi("prevedi")
    p.js("document.getElementById('lab-nome').value = 'Sorsi'; document.getElementById('lab-ins').click();")
    rispondi_nel_lab(p, str(sonde[0]["posto"]))
    assert domanda_del_lab(p).startswith("Quale posto guarda la sonda 2 di «Sorsi»?")
    assert f"hash = 528; il passo, 1 + h mod (m − 1), è {sonde[1]['passo']}; m = 10." in domanda_del_lab(p), domanda_del_lab(p)
    rispondi_nel_lab(p, str(sonde[1]["posto"]))
    assert p.js("return document.getElementById('lab-domanda').dataset.esito") == "giusto"


@pytest.mark.parametrize("lingua, nonrisposta, detto", [
    ("it", "trenta", "Non è una risposta: scrivi un numero. La domanda resta."),
    ("it", "29.5", "Non è una risposta: scrivi un numero. La domanda resta."),
    ("en", "", "That is no answer: type a number. The question stays.")])
def test_una_non_risposta_e_chiesta_di_nuovo(finestra, cartella, lingua, nonrisposta, detto):
    """An answer that is no number, where a number is asked, is not scored:
    the question stays, and the right answer then counts as the first."""
    p = finestra
    p.apri(indirizzo(cartella, f"lingua={lingua}&vista=laboratorio"))
    p.premi("prevedi")
    p.js("document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-ins').click();")
    prima = domanda_del_lab(p)
    rispondi_nel_lab(p, nonrisposta)
    assert p.d.find_element(By.ID, "lab-esito").text == detto
    assert domanda_del_lab(p) == prima and not p.js("return document.getElementById('lab-domanda').hasAttribute('data-esito')")
    assert p.js("return document.activeElement.id") == "lab-risposta"
    p.js("document.getElementById('lab-risposta').value = ''")
    rispondi_nel_lab(p, str(string2hash("Rossi") % 10 + 1))
    assert p.d.find_element(By.ID, "lab-esito").text.endswith(("1 su 1.", "1 of 1."))


@pytest.mark.parametrize("nome, trovato", [("Rossi", "sì"), ("Sorsi", "no")])
def test_la_ricerca_chiede_se_trovera_il_nome(finestra, cartella, nome, trovato):
    """A search in the laboratory asks whether it will find the name; a
    word that is neither yes nor no is asked again."""
    p = finestra
    p.apri(indirizzo(cartella, "lingua=it&vista=laboratorio"))
    p.js("document.getElementById('lab-nome').value = 'Rossi'; document.getElementById('lab-ins').click();")
    p.premi("prevedi")
    p.js("document.getElementById('lab-nome').value = arguments[0]; document.getElementById('lab-cerca').click();", nome)
    rispondi_nel_lab(p, str(string2hash(nome) % 10 + 1))
    while not domanda_del_lab(p).startswith("La ricerca troverà"):
        rispondi_nel_lab(p, "sì")
    assert domanda_del_lab(p) == f"La ricerca troverà «{nome}»? Scrivi sì o no, poi Invio."
    rispondi_nel_lab(p, "forse")
    assert p.d.find_element(By.ID, "lab-esito").text == "Non è una risposta: scrivi no o sì. La domanda resta."
    rispondi_nel_lab(p, trovato)
    assert p.js("return document.getElementById('lab-domanda').dataset.esito") == "giusto"
