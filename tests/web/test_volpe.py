"""The page in Firefox: volpe.js, driven by node through puppeteer-core,
which prints what it checks and exits non-zero on a fault.

usage: SCHEDARIO_PAGINA=PAGE_DIR python3 -m pytest tests/web/test_volpe.py   (from the project's root)
Firefox is SCHEDARIO_FIREFOX, or else firefox-esr or firefox on PATH."""
import os
import shutil
import subprocess

import pytest

QUI = os.path.dirname(os.path.abspath(__file__))


def test_la_pagina_in_firefox(cartella):
    firefox = os.environ.get("SCHEDARIO_FIREFOX") or shutil.which("firefox-esr") or shutil.which("firefox")
    if not firefox:
        pytest.skip("no Firefox: Debian's firefox-esr")
    if not os.path.exists(os.path.join(QUI, "node_modules", "puppeteer-core", "package.json")):
        pytest.skip("no puppeteer-core: npm ci --prefix tests/web")
    axe = os.environ.get("SCHEDARIO_AXE") or os.path.join(QUI, "node_modules", "axe-core", "axe.min.js")
    r = subprocess.run(["node", os.path.join(QUI, "volpe.js"), cartella, firefox, axe],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    print(r.stdout)
    assert r.returncode == 0, r.stdout
