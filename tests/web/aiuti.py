"""What the browser tests share: small helpers that work the page as a
learner does, and read what it shows."""
import base64
import json
import os
import tempfile

from tests.dialogo_comune import DIALOGHI
from tests.web.cromo import finche


def casi():
    return sorted(f[:-3] for f in os.listdir(DIALOGHI) if f.endswith(".in"))


def base64url(b):
    return base64.urlsafe_b64encode(b).decode().rstrip("=")


def tabella_del_passo(passo):
    return {str(c["n"]): [n["nome"] for n in c["nodi"]] for c in passo["tabella"]["piene"]}


def vai_al_hash(p):
    """The timeline at the run's first hash step."""
    p.js("const i = window.schedario.passi().findIndex(s => s.tipo === 'hash'); document.getElementById('primo').click();"
         "for (let k = 0; k < i; k++) document.getElementById('avanti').click();")


def idee_pronte(p):
    """Waits until the module has worked out the primer's examples, once
    the first prompt is on screen."""
    assert finche(lambda: p.js("const e = document.querySelector('#idea-hash p'); return !!e && e.textContent !== ''"), 30)


def tiene_il_fuoco(p):
    """Whether the page holds the focus that it gives its elements: not in
    WebKit's frame at 360 px, which gives them none while it has none."""
    return p.js("return window.top === window.self || document.hasFocus()")


def un_file(contenuto):
    f = tempfile.NamedTemporaryFile(suffix=".in", delete=False)
    f.write(contenuto)
    f.close()
    return f.name


def scegli_chiave(p, chiave):
    p.js("const c = document.getElementById('lab-chiave'); c.value = arguments[0]; c.dispatchEvent(new Event('change'));", chiave)


def scegli_metodo(p, metodo):
    p.js("const m = document.getElementById('lab-metodo'); m.value = arguments[0]; m.dispatchEvent(new Event('change'));", metodo)


def lab_ins(p, *nomi):
    """Each name typed into the laboratory's box and inserted, in turn."""
    p.js("for (const n of arguments[0]) { document.getElementById('lab-nome').value = n; document.getElementById('lab-ins').click(); }",
         list(nomi))


def anagrammi_per_sondaggio_lineare(p):
    """The eight anagrams by linear probing in 10 slots, then Sorsi
    deleted: seven names, a tombstone and two empty slots."""
    scegli_metodo(p, "lineare")
    p.js("document.getElementById('lab-confronto').open = true; document.getElementById('lab-anagrammi').click();"
         "document.getElementById('lab-nome').value = 'Sorsi'; document.getElementById('lab-canc').click();")


def dopo_le_operazioni(nativo, metodo, chiave, celle, ops):
    """laboratorio()'s celle after ops, by the native laboratory: each
    cell's chain in the order the names went in, or each slot's one name,
    a tombstone as None; the empty ones left out."""
    for r in [{"laboratorio": celle}, {"chiave": chiave}, {"metodo": metodo}]:
        nativo.chiedi(r)
    for op, nome in ops:
        tabella = nativo.chiedi({"op": op, "nome": nome})["tabella"]
    celle = {str(c["n"]): [n["nome"] for n in c["nodi"]] for c in tabella["piene"]}
    celle.update({str(i): None for i in tabella["lapidi"]})
    return dict(sorted(celle.items(), key=lambda c: int(c[0])))


NOMI_DA_RIPORTARE = ["Rossi", "Sorsi", "Bianchi", "Verdi", "Neri", "Müller", "Rosis", "A", "Ad", "Bc", "Zoë", "Verdix"]


def avanti_fino_alla_domanda(p, prefisso=""):
    """Forward from the first step until a question is asked: the step it asks of."""
    p.premi(prefisso + "primo")
    p.premi("prevedi")
    for _ in range(p.js("return window.schedario.passo().totale") if not prefisso else 20):
        p.premi(prefisso + "avanti")
        if p.js(f"return !document.getElementById('{prefisso}domanda').hidden"):
            return
    raise AssertionError("no question asked")


# The running animations: [class of their element, duration in ms, element
# still on the page].
ANIMAZIONI = ("return document.getAnimations().map(a => [a.effect.target.closest('li').className,"
              " a.effect.getTiming().duration, a.effect.target.isConnected]);")


def al_passo(p, tipo, n=1):
    """The timeline at the n-th step of kind tipo, and the animations that
    its drawing started, read in the same script: read after it, one of 100
    ms may have ended already on a busy machine."""
    return p.js("const i = window.schedario.passi().map((s, k) => [s.tipo, k]).filter(([t]) => t === arguments[0])[arguments[1] - 1][1];"
                "document.getElementById('primo').click(); for (let k = 0; k < i; k++) document.getElementById('avanti').click();"
                + ANIMAZIONI, tipo, n)


def animazioni(p):
    return p.js(ANIMAZIONI)


def violazioni_axe(p, axe):
    p.js(axe)
    return p.d.execute_async_script(
        "const fatto = arguments[arguments.length - 1];"
        "axe.run(document, {preload: false}).then(r => fatto(r.violations.map(v => v.id + ': ' + v.help"
        " + ' ' + v.nodes.map(n => n.target).join(', '))));")


def richieste(d):
    eventi = (json.loads(v["message"])["message"] for v in d.get_log("performance"))
    return [e["params"]["request"]["url"] for e in eventi if e["method"] == "Network.requestWillBeSent"]


def righe_accese(p):
    """Each step of each scenario and of the laboratory's operations, with the line the page lights (righe.js)."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "righe.js")) as f:
        return p.js("return (" + f.read() + ")")


def riga_del_file(file, n):
    with open(file, "rb") as f:
        return f.read().split(b"\n")[n - 1].decode()


# What the line of each kind of step holds.
PAROLE_DELLA_RIGA = {"confronto": "equivalenti", "inserita": "addInCoda", "rifiutata": "return false"}


def variabili_disegnate(p):
    """Each step of each scenario, with main's variables as the page draws them (variabili.js)."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "variabili.js")) as f:
        return p.js("return (" + f.read() + ")")


CAMPI = ["codice", "nome", "eta", "salario"]


def come_lo_mostra_la_scatola(r):
    """A record's fields as its box shows them: the name quoted, the empty name said so."""
    return {"codice": r["codice"], "nome": f"«{r['nome']}»" if r["nome"] else "«» (il nome vuoto)",
            "eta": str(r["eta"]), "salario": r["salario"]}


def primo_passo(p, tipo, **campi):
    """The timeline at the first step of kind tipo with those fields."""
    p.js("const i = window.schedario.passi().findIndex(s => s.tipo === arguments[0]"
         " && Object.entries(arguments[1]).every(([k, v]) => s[k] === v));"
         "document.getElementById('primo').click(); for (let k = 0; k < i; k++) document.getElementById('avanti').click();"
         "return i;", tipo, campi)


def campi_della_scatola(p, nome):
    return p.js("return Object.fromEntries([...document.querySelectorAll('[data-variabile=\"' + arguments[0] + '\"] [data-campo]')]"
                ".map(c => [c.dataset.campo, c.querySelector('dd').textContent + (c.classList.contains('cambiato') ? ' *' : '')]))", nome)


def a_ogni_passo(p, corpo):
    """corpo, JavaScript, run at each step of the run from the first, with
    the step's index in i, pushing what it finds into out: out."""
    return p.js("const out = []; const n = window.schedario.passo().totale; document.getElementById('primo').click();"
                "for (let i = 0; i < n; i++) { " + corpo + " document.getElementById('avanti').click(); } return out;")
