"""Lighthouse's audit of the page (faro.py), with its mobile profile and
its desktop one: accessibility, best practices and SEO score 1.00; the
performance score and the first paint are figures.

usage: SCHEDARIO_PAGINA=PAGE_DIR python3 -m pytest tests/web/test_faro.py, or python3 -m tests.web.faro PAGE_DIR
       (from the project's root; Lighthouse from npm ci --prefix tests/web)"""
import os

import pytest

from tests.web.faro import CONTROLLATE, LIGHTHOUSE, MINIMO, profilo, punteggi, servita


@pytest.fixture(scope="module")
def rapporti(cartella):
    """Each profile's report, audited once for the module."""
    if not os.path.exists(LIGHTHOUSE):
        pytest.skip("no Lighthouse: npm ci --prefix tests/web")
    fatti = {}

    def rapporto(nome):
        if nome not in fatti:
            with servita(cartella) as url:
                fatti[nome] = profilo(url, nome == "desktop")
        return fatti[nome]

    return rapporto


@pytest.mark.parametrize("categoria", CONTROLLATE)
@pytest.mark.parametrize("nome", ["mobile", "desktop"])
def test_lighthouse_da_il_massimo(rapporti, cifra, nome, categoria):
    punti, righe = punteggi(rapporti(nome))
    if categoria == CONTROLLATE[0]:
        for r in righe:
            cifra(f"{nome}: {r}")
    assert punti[categoria] >= MINIMO, "\n".join(righe)
