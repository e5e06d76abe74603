"""The laboratory of the page's module, schedario.js, in node, held to the
native laboratory, tests/laboratorio.cpp, which the C++ tests hold to the
containers' models: every answer of every request, steps, tables, codes,
names left out and names back in, is the native one, by every method and
key, through changes of key, method and cells. The keys' arithmetic is
held to the models of modelli.py."""
import random

import pytest

from tests.web.modelli import METODI_APERTI, RIGHE, e_un_intero, hash_di

NOMI = ["Rossi", "Sorsi", "Rosis", "Bianchi", "Verdi", "Neri", "Müller", "A", "Ad", "Bc", "Zoë", "N" * 70, "ÿ" * 20]
# Numbers for the integer key, and names that it refuses: a sign, a leading
# zero, a letter, one past 2^64 - 1.
NUMERI = ["0", "7", "18", "29", "40", "11", "18446744073709551615", "18446744073709551616", "007", "-1", "12a", ""]


def a_caso(modulo, nativo, seme, passi, celle, metodo, chiave, cambi=True):
    """Random requests, the same to the module and to the native
    laboratory, each answer the same; with cambi, changes of key, method
    and cells among them."""
    caso = random.Random(seme)
    richieste = [{"laboratorio": celle}, {"chiave": chiave}, {"metodo": metodo}]
    ops = ["ins"] * 6 + ["cerca"] * 3 + ["canc"] * 2 + ["svuota", "riempi", "accetta"] + (["chiave", "metodo", "ridimensiona"] if cambi else [])
    for _ in range(passi):
        op = caso.choice(ops)
        nome = caso.choice(NOMI + NUMERI) + caso.choice(["", "", "x"])
        if op == "chiave":
            richieste.append({"chiave": caso.choice(sorted(RIGHE) + ["nessuna"])})
        elif op == "metodo":
            richieste.append({"metodo": caso.choice(["catene"] + METODI_APERTI + ["aperta"])})
        elif op == "ridimensiona":
            richieste.append({"ridimensiona": caso.choice([1, 2, 3, 7, 8, 11, 20, 0, 1001])})
        elif op == "riempi":
            richieste.append({"riempi": [caso.choice(NOMI + NUMERI) for _ in range(caso.randrange(1, 12))]})
        elif op == "accetta":
            richieste.append({"accetta": nome})
        else:
            richieste.append({"op": op, "nome": nome})
    for k, r in enumerate(richieste):
        assert modulo.chiedi(r) == nativo.chiedi(r), f"request {k}: {str(r)[:200]}"


@pytest.mark.parametrize("celle", [1, 7, 8, 100])
@pytest.mark.parametrize("chiave", sorted(RIGHE))
@pytest.mark.parametrize("metodo", ["catene"] + METODI_APERTI)
def test_il_laboratorio_del_modulo_e_quello_nativo(modulo, nativo, metodo, chiave, celle):
    """300 random requests in a table small enough to fill, by each method
    and key: the module's answers are the native laboratory's."""
    a_caso(modulo, nativo, f"{metodo}{chiave}{celle}", 300, celle, metodo, chiave, cambi=False)


@pytest.mark.parametrize("seme", range(8))
def test_il_laboratorio_del_modulo_e_quello_nativo_tra_un_cambio_e_l_altro(modulo, nativo, seme):
    """Random requests with changes of key, method and cells among them:
    the names kept, left out and back in are the native laboratory's."""
    a_caso(modulo, nativo, seme, 400, 7, "catene", "somma")


def test_mille_celle_piene_sono_quelle_native(modulo, nativo):
    """A thousand random names in the largest table, by each method, then
    a change of key and of method."""
    nomi = [f"n{k * 7919 % 1000}x{k}" for k in range(1000)]
    for metodo in ["catene"] + METODI_APERTI:
        for r in [{"laboratorio": 1000}, {"metodo": metodo}, {"riempi": nomi}, {"op": "cerca", "nome": nomi[500]},
                  {"op": "canc", "nome": nomi[10]}, {"chiave": "fnv1a"}, {"metodo": "lineare"}]:
            assert modulo.chiedi(r) == nativo.chiedi(r), (metodo, str(r)[:100])


# Bytes from 0x80, a name past the 64 bytes shown one by one, and a name
# that wraps the polynomial round 2^64; numbers for the integer key.
@pytest.mark.parametrize("nome", ["a", "Rossi", "Müller", "N" * 70, "ÿ" * 20, "0", "18446744073709551615", "9" * 19])
@pytest.mark.parametrize("chiave", sorted(RIGHE))
def test_ogni_riga_del_hash_di_ogni_chiave_e_quella_del_modello(modulo, chiave, nome):
    """Each row of the hash's arithmetic, its bytes past the 64 shown, the
    hash and its cell, are the key's model's."""
    if chiave == "intero" and not e_un_intero(nome):
        pytest.skip("the integer key takes numbers alone")
    modulo.chiedi({"laboratorio": 7})
    assert modulo.chiedi({"chiave": chiave})["scelta"]
    p = modulo.chiedi({"op": "ins", "nome": nome})["passi"][0]
    byte = nome.encode()
    assert p["tipo"] == "hash"
    assert p["addendi"] == RIGHE[chiave](byte[:64])
    assert (p["altri"], p["hash"], p["cella"]) == (max(0, len(byte) - 64), str(hash_di(chiave, nome)), hash_di(chiave, nome) % 7 + 1)


@pytest.mark.parametrize("nome", NUMERI + NOMI)
def test_la_chiave_intera_prende_i_numeri_e_nient_altro(modulo, nome):
    """The integer key takes a whole number from 0 to 2^64 - 1, with no
    sign and no leading zero, and nothing else; a name it refuses is told
    no step and changes nothing."""
    modulo.chiedi({"laboratorio": 11})
    assert modulo.chiedi({"chiave": "intero"})["scelta"]
    assert modulo.chiedi({"accetta": nome}) == e_un_intero(nome)
    r = modulo.chiedi({"op": "ins", "nome": nome})
    assert (r["passi"] != []) == e_un_intero(nome)
    assert (r["tabella"]["nEl"] == 1) == e_un_intero(nome)
