"""The page as the web measures it: Lighthouse, from tests/web/node_modules,
with Debian's chromium, against the built page served on 127.0.0.1 by a
server that this script starts and stops, with Lighthouse's default mobile
profile (a phone on a slow 4G link, simulated) and its desktop one.

test_faro.py checks that accessibility, best practices and SEO score
1.00, and prints the four scores, the first contentful paint and the
audits that cost points. The performance score rests on times, which are
noisy here: it is a figure, never a check.

SEO leaves out the robots.txt audit: Lighthouse downloads robots.txt from
inside the page, under the page's Content-Security-Policy, which lets the
page fetch data: addresses alone, so the download is refused and the
audit fails whatever the server holds (Lighthouse's issue 4386). A
robots.txt belongs to a site, not to a page that opens from a file.

usage: python3 -m tests.web.faro PAGE_DIR    (from the project's root)"""
import contextlib
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading

import pytest

QUI = os.path.dirname(os.path.abspath(__file__))
LIGHTHOUSE = os.path.join(QUI, "node_modules", ".bin", "lighthouse")
CONTROLLATE = ("accessibility", "best-practices", "seo")
MINIMO = 1.0
# The audits left out, and why: see above.
TRALASCIATE = ("robots-txt",)


@contextlib.contextmanager
def servita(cartella):
    """The page served on 127.0.0.1 while the block runs: its address."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Zitto, directory=cartella))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/index.html"
    finally:
        server.shutdown()


def punteggi(r):
    """The categories' scores of a report, and the lines that tell it: the
    scores, the first contentful paint, the audits that cost points."""
    punti = {k: c["score"] for k, c in r["categories"].items()}
    righe = [f"lighthouse {r['lighthouseVersion']}: " + ", ".join(f"{k} {v:.2f}" for k, v in punti.items())
             + f"; first contentful paint {r['audits']['first-contentful-paint']['displayValue']}"]
    for k, c in r["categories"].items():
        for rif in c["auditRefs"]:
            a = r["audits"][rif["id"]]
            if rif["weight"] > 0 and a["score"] is not None and a["score"] < 1:
                righe.append(f"  {k}: {a['id']} {a['score']:.2f} {a.get('displayValue', '')} - {a['title']}")
    return punti, righe


class Zitto(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *argomenti):
        pass


def profilo(url, desktop):
    flags = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync"]
    # Chromium will not start as root inside its sandbox.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")
    with tempfile.TemporaryDirectory() as t:
        rapporto = os.path.join(t, "rapporto.json")
        comando = [LIGHTHOUSE, url, "--quiet", "--output=json", f"--output-path={rapporto}",
                   "--only-categories=performance,accessibility,best-practices,seo",
                   "--skip-audits=" + ",".join(TRALASCIATE),
                   "--chrome-flags=" + " ".join(flags)] + (["--preset=desktop"] if desktop else [])
        ambiente = dict(os.environ, CHROME_PATH=shutil.which("chromium") or "/usr/bin/chromium")
        subprocess.run(comando, check=True, env=ambiente, stdout=subprocess.DEVNULL)
        with open(rapporto) as f:
            return json.load(f)


def main():
    """The audit as pytest runs it (test_faro.py), on the page in PAGE_DIR."""
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    os.environ["SCHEDARIO_PAGINA"] = sys.argv[1]
    sys.exit(pytest.main(["-q", "-p", "no:cacheprovider", os.path.join(QUI, "test_faro.py")]))


if __name__ == "__main__":
    main()
