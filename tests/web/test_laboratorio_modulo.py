"""The laboratory of the page's module, schedario.js, in node, held to the
models of modelli.py: its answers, its tables, its codes (the order of
storing), its keys' arithmetic, its walks by every probing, the rebuild
that clears the lapidi, and the names that a change leaves out."""
import random

import pytest

from tests.web.modelli import (METODI_APERTI, RIGHE, ModelloAperto, ModelloCatene, celle_aperte, hash_di, modello,
                               nomi_della_tabella, sonde)

NOMI = ["Rossi", "Sorsi", "Rosis", "Bianchi", "Verdi", "Neri", "Müller", "A", "Ad", "Bc", "Zoë"]


def nuovo(modulo, celle, metodo="catene", chiave="somma"):
    modulo.chiedi({"laboratorio": celle})
    assert modulo.chiedi({"chiave": chiave})["scelta"]
    assert modulo.chiedi({"metodo": metodo})["scelta"]


def con_codici(tabella):
    """A module's table as the models' con_codici gives it."""
    if tabella["metodo"] == "catene":
        return {c["n"]: [(int(n["codice"]), n["nome"]) for n in c["nodi"]] for c in tabella["piene"]}
    return {c["n"]: (int(c["nodi"][0]["codice"]), c["nodi"][0]["nome"]) for c in tabella["piene"]}


def a_caso(modulo, metodo, chiave, celle, seme, passi, ops=("ins", "ins", "cerca", "canc")):
    """Random operations on a new laboratory and on its model, each answer
    and table held to the model's; the model after them."""
    caso = random.Random(seme)
    nuovo(modulo, celle, metodo, chiave)
    m = modello(metodo, chiave, celle)
    for passo in range(passi):
        op = caso.choice(ops)
        nome = caso.choice(NOMI) + caso.choice(["", "x", "yy"])
        dove = f"step {passo}: {op} {nome!r}"
        r = modulo.chiedi({"op": op, "nome": nome})
        esito = r["passi"][-1]
        if op == "ins":
            atteso = m.ins(nome)
            assert esito["tipo"] == (atteso if isinstance(atteso, str) else "inserita"), dove
            if esito["tipo"] == "inserita":
                assert esito["cella"] == atteso, dove
            if metodo != "catene":
                assert ("ricostruita" in [p["tipo"] for p in r["passi"]]) == m.ricostruita, dove
        elif op == "cerca":
            trovato = m.trova(nome)
            assert esito["trovato"] == bool(trovato), dove
        elif op == "canc":
            assert esito["tolta"] == bool(m.canc(nome)), dove
        else:
            m.svuota()
        assert con_codici(r["tabella"]) == m.con_codici(), dove
    return m


@pytest.mark.parametrize("celle", [1, 7, 100, 1000])
def test_il_laboratorio_a_catene_e_il_modello(modulo, celle):
    a_caso(modulo, "catene", "somma", celle, 20261224 + celle, 1000 if celle == 7 else 200,
           ("ins", "ins", "ins", "ins", "ins", "cerca", "cerca", "cerca", "canc", "canc", "canc", "svuota"))


@pytest.mark.parametrize("celle", [7, 8])
@pytest.mark.parametrize("chiave", sorted(RIGHE))
@pytest.mark.parametrize("metodo", ["catene"] + METODI_APERTI)
def test_il_laboratorio_e_il_modello_per_ogni_metodo_e_chiave(modulo, metodo, chiave, celle):
    """300 random ins, cerca and canc in a table small enough to fill: each
    answer, each record's code and its cell or slot, tombstones too, and
    each rebuild, are the model's."""
    a_caso(modulo, metodo, chiave, celle, f"{metodo}{chiave}{celle}", 300)


@pytest.mark.parametrize("celle", [7, 8])
@pytest.mark.parametrize("metodo", METODI_APERTI)
def test_ogni_sonda_e_quella_della_regola(modulo, metodo, celle):
    """Each probe of each walk, its number and its slot, is the probe
    rule's, and the hash's cell is its first probe's slot."""
    caso = random.Random(metodo + str(celle))
    nuovo(modulo, celle, metodo)
    for _ in range(100):
        op = caso.choice(["ins", "ins", "cerca", "canc"])
        nome = caso.choice(NOMI) + caso.choice(["", "x"])
        passi = modulo.chiedi({"op": op, "nome": nome})["passi"]
        probe = [p for p in passi if p["tipo"] == "sonda" and not p["dopoLaRicostruzione"]]
        giro = sonde(metodo, hash_di("somma", nome), celle)
        assert [p["sonda"] for p in probe] == list(range(1, len(probe) + 1)), (op, nome)
        assert [p["posto"] for p in probe] == giro[:len(probe)], (op, nome)
        assert passi[0]["tipo"] == "hash" and passi[0]["cella"] == giro[0], (op, nome)


def test_i_codici_sono_l_ordine_dei_nomi_memorizzati(modulo):
    """The n-th name stored has code n: a refusal and a search count
    nothing, and a table emptied starts again from 1."""
    for metodo in ["catene"] + METODI_APERTI:
        nuovo(modulo, 10, metodo)
        for op, nome in [("ins", "A"), ("ins", "A"), ("cerca", "Z"), ("ins", "B")]:
            modulo.chiedi({"op": op, "nome": nome})
        r = modulo.chiedi({"op": "cerca", "nome": "B"})
        assert r["passi"][-1]["trovata"]["codice"] == "2", metodo
        modulo.chiedi({"op": "svuota"})
        r = modulo.chiedi({"op": "ins", "nome": "C"})
        assert [n["codice"] for c in r["tabella"]["piene"] for n in c["nodi"]] == ["1"], metodo


def riempi_a_caso(modulo, metodo, celle, seme):
    """A laboratory after random ins, cerca and canc: its model."""
    return a_caso(modulo, metodo, "somma", celle, seme, 120, ("ins", "ins", "ins", "ins", "ins", "ins", "cerca", "canc", "canc"))


@pytest.mark.parametrize("da,a", [(10, 20), (20, 1), (1, 7), (7, 8), (8, 7), (1000, 3)])
def test_un_altro_numero_di_celle_tiene_ogni_nome_nella_sua_cella(modulo, da, a):
    """Each name held, with its code, goes to its cell for the new number
    of cells, and each chain holds its names in the order they went in: 20
    cells to 1 puts them all in one chain, in that order, which is not the
    order of their cells before."""
    m = riempi_a_caso(modulo, "catene", da, 31 * da + a)
    r = modulo.chiedi({"ridimensiona": a})
    atteso = ModelloCatene("somma", a)
    for codice, nome in m.schede():
        atteso.ins(nome, codice)
    assert (r["nCelle"], r["fatto"], r["tabella"]["nCelle"]) == (a, True, a)
    assert con_codici(r["tabella"]) == atteso.con_codici()


@pytest.mark.parametrize("metodo", METODI_APERTI)
@pytest.mark.parametrize("da,a", [(10, 20), (10, 7), (20, 11)])
def test_un_altro_numero_di_posti_e_ridimensiona(modulo, metodo, da, a):
    """Another number of slots of open addressing is its ridimensiona: the
    records move in the order of their slots, as the model moves them, or
    nothing changes when they do not fit."""
    m = riempi_a_caso(modulo, metodo, da, metodo + str(da) + str(a))
    prima = m.con_codici()
    fatto = m.ridimensiona(a)
    r = modulo.chiedi({"ridimensiona": a})
    assert (r["fatto"], r["nCelle"]) == (fatto, a if fatto else da)
    assert con_codici(r["tabella"]) == (m.con_codici() if fatto else prima)
    assert r["tabella"]["lapidi"] == [] or not fatto


def test_dopo_un_altro_numero_di_celle_ins_cerca_nella_tabella_nuova(modulo):
    """The steps after the change speak of the new table: the hash's cell
    is the one for 20 cells, and a name held is refused there."""
    nuovo(modulo, 10)
    modulo.chiedi({"op": "ins", "nome": "Rossi"})
    modulo.chiedi({"ridimensiona": 20})
    r = modulo.chiedi({"op": "ins", "nome": "Rossi"})
    hash_ = next(p for p in r["passi"] if p["tipo"] == "hash")
    cella = hash_di("somma", "Rossi") % 20 + 1
    assert (hash_["nCelle"], hash_["cella"]) == (20, cella)
    assert (r["passi"][-1]["tipo"], r["passi"][-1]["cella"]) == ("rifiutata", cella)


@pytest.mark.parametrize("chieste,avute", [(0, 1), (-3, 1), (1, 1), (1000, 1000), (1001, 1000)])
def test_un_altro_numero_di_celle_sta_tra_1_e_mille(modulo, chieste, avute):
    nuovo(modulo, 5)
    modulo.chiedi({"op": "ins", "nome": "Rossi"})
    r = modulo.chiedi({"ridimensiona": chieste})
    assert (r["nCelle"], [n["nome"] for c in r["tabella"]["piene"] for n in c["nodi"]]) == (avute, ["Rossi"])


# Bytes from 0x80, a name past the 64 bytes shown one by one, and a name
# that wraps the polynomial round 2^64.
@pytest.mark.parametrize("nome", ["a", "Rossi", "Müller", "N" * 70, "ÿ" * 20])
@pytest.mark.parametrize("chiave", sorted(RIGHE))
def test_ogni_riga_del_hash_di_ogni_chiave_e_quella_del_modello(modulo, chiave, nome):
    nuovo(modulo, 7, "catene", chiave)
    p = modulo.chiedi({"op": "ins", "nome": nome})["passi"][0]
    byte = nome.encode()
    assert p["tipo"] == "hash"
    assert p["addendi"] == RIGHE[chiave](byte[:64])
    assert (p["altri"], p["hash"], p["cella"]) == (max(0, len(byte) - 64), str(hash_di(chiave, nome)), hash_di(chiave, nome) % 7 + 1)


@pytest.mark.parametrize("prima,dopo", [("somma", "polinomio"), ("polinomio", "fnv1a"), ("fnv1a", "somma"), ("somma", "somma")])
def test_un_altra_chiave_tiene_ogni_nome_nella_sua_cella(modulo, prima, dopo):
    """Each name held, with its code, goes to its cell under the new key,
    in the order the names went in."""
    m = riempi_a_caso(modulo, "catene", 7, prima + dopo)
    modulo.chiedi({"chiave": prima})
    r = modulo.chiedi({"chiave": dopo})
    assert (r["scelta"], r["chiave"], r["tabella"]["nCelle"], r["fuori"]) == (True, dopo, 7, [])
    atteso = ModelloCatene(dopo, 7)
    for codice, nome in m.schede():
        atteso.ins(nome, codice)
    assert con_codici(r["tabella"]) == atteso.con_codici()


@pytest.mark.parametrize("nome", ["", "Somma", "fnv", "polinomio31"])
def test_una_chiave_che_non_c_e_non_cambia_nulla(modulo, nome):
    nuovo(modulo, 7, "catene", "polinomio")
    modulo.chiedi({"op": "ins", "nome": "Rossi"})
    r = modulo.chiedi({"chiave": nome})
    assert (r["scelta"], r["chiave"]) == (False, "polinomio")
    assert nomi_della_tabella(r["tabella"]) == {hash_di("polinomio", "Rossi") % 7 + 1: ["Rossi"]}


@pytest.mark.parametrize("prima,dopo", [("catene", "lineare"), ("lineare", "doppia"), ("quadratica", "catene")])
def test_un_altro_metodo_tiene_ogni_nome(modulo, prima, dopo):
    """Each name held, with its code, goes into the table of the new
    method, in the order the names went in, as the model puts them: 40
    slots hold the names that can be drawn."""
    m = riempi_a_caso(modulo, prima, 40, prima + dopo)
    r = modulo.chiedi({"metodo": dopo})
    assert (r["scelta"], r["metodo"], r["tabella"]["nCelle"], r["fuori"]) == (True, dopo, 40, [])
    atteso = modello(dopo, "somma", 40)
    for codice, nome in m.schede():
        atteso.ins(nome, codice)
    assert con_codici(r["tabella"]) == atteso.con_codici()


def test_un_metodo_che_lascia_fuori_dei_nomi_li_nomina(modulo):
    """The eight anagrams of Rossi in 10 cells, then quadratica: their
    probes reach 6 slots, and the last two names to go in are left out,
    by name."""
    modulo.chiedi({"laboratorio": 10})
    anagrammi = ["Rossi", "Sorsi", "Rosis", "Risso", "Sirso", "Ossir", "Siros", "Orsis"]
    for nome in anagrammi:
        modulo.chiedi({"op": "ins", "nome": nome})
    m = ModelloAperto("quadratica", "somma", 10)
    fuori = [n for n in anagrammi if m.ins(n) == "senzaPosto"]
    r = modulo.chiedi({"metodo": "quadratica"})
    assert r["fuori"] == fuori == ["Siros", "Orsis"]
    assert celle_aperte(r["tabella"]) == m.celle()


@pytest.mark.parametrize("metodo", METODI_APERTI)
def test_una_tabella_piena_senza_lapidi_non_ha_posto(modulo, metodo):
    """One slot, taken: a second name walks its one probe and finds no
    room; once the first is deleted, its tombstone takes the second."""
    nuovo(modulo, 1, metodo)
    modulo.chiedi({"op": "ins", "nome": "Rossi"})
    r = modulo.chiedi({"op": "ins", "nome": "Verdi"})
    assert [p["tipo"] for p in r["passi"]] == ["hash", "sonda", "senzaPosto"]
    modulo.chiedi({"op": "canc", "nome": "Rossi"})
    r = modulo.chiedi({"op": "ins", "nome": "Verdi"})
    assert ([p["incontro"] for p in r["passi"] if p["tipo"] == "sonda"], r["passi"][-1]["tipo"]) == (["lapide"], "inserita")
    assert celle_aperte(r["tabella"]) == {1: "Verdi"}


@pytest.mark.parametrize("nome", ["", "Catene", "aperta", "lineare2"])
def test_un_metodo_che_non_c_e_non_cambia_nulla(modulo, nome):
    nuovo(modulo, 7, "doppia")
    r = modulo.chiedi({"metodo": nome})
    assert (r["scelta"], r["metodo"]) == (False, "doppia")


# Operations on a laboratory of one cell, where every name shares the
# chain, each with the nodes its walk's cursor stands on, in order.
PERCORSI_IN_UNA_CELLA = [("ins", "Rossi", []), ("ins", "Sorsi", [1]), ("ins", "Verdi", [1, 2]), ("ins", "Sorsi", [1, 2]),
                         ("cerca", "Verdi", [1, 2, 3]), ("canc", "Sorsi", [1, 2]), ("cerca", "Zeta", [1, 2])]


def test_il_cursore_del_laboratorio_sta_sul_nodo_di_ogni_confronto(modulo):
    """The laboratory's steps have none of main's records, and the walk's
    cursor at each comparison alone, on the node compared."""
    nuovo(modulo, 1)
    for op, nome, posizioni in PERCORSI_IN_UNA_CELLA:
        passi = modulo.chiedi({"op": op, "nome": nome})["passi"]
        assert all(not p["variabili"]["conD1"] and not p["variabili"]["conDaCercare"] for p in passi), (op, nome)
        cursori = [(p["variabili"]["cursore"]["cella"], p["variabili"]["cursore"]["posizione"]) for p in passi
                   if p["variabili"]["cursore"]["cella"] != 0]
        assert cursori == [(1, k) for k in posizioni], (op, nome)
        assert all(p["tabella"]["metodo"] == "catene" for p in passi), (op, nome)
