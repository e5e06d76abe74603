"""What the page's tests share: the built page, its words in node, and the
browser engines, each test on a page of its own.

- SCHEDARIO_PAGINA is the built page's folder, or else build-web/web,
  where the README's command builds it;
- SCHEDARIO_MOTORE, chromium, webkit or firefox, is the one engine to test
  in; else every engine here (cromo.motori);
- SCHEDARIO_AXE is axe-core's axe.min.js, or else the one that npm ci
  --prefix tests/web installs: without it the accessibility checks skip.
ctest sets them."""
import base64
import json
import os
import subprocess
import tempfile

import pytest

from tests.dialogo_comune import eseguibile

QUI = os.path.dirname(os.path.abspath(__file__))
RADICE = os.path.dirname(os.path.dirname(QUI))


@pytest.fixture(scope="session")
def cartella():
    """The built page's folder."""
    c = os.environ.get("SCHEDARIO_PAGINA") or os.path.join(RADICE, "build-web", "web")
    if not os.path.exists(os.path.join(c, "schedario.js")):
        pytest.skip(f"no built page in {c}: build it, or name it in SCHEDARIO_PAGINA")
    return c


class Modulo:
    """The page's module, schedario.js, in a node process (modulo.js), one
    request at a time."""

    def __init__(self, js):
        self.p = subprocess.Popen(["node", os.path.join(QUI, "modulo.js"), os.path.abspath(js)],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def chiedi(self, richiesta):
        self.p.stdin.write(json.dumps(richiesta) + "\n")
        self.p.stdin.flush()
        riga = self.p.stdout.readline()
        assert riga, f"node stopped on {str(richiesta)[:200]}"
        return json.loads(riga)

    def esegui(self, ingresso, aperto=False):
        r = self.chiedi({"esegui": base64.b64encode(ingresso).decode(), "aperto": aperto})
        r["uscita"] = base64.b64decode(r["uscita"])
        return r

    def chiudi(self):
        self.p.stdin.close()
        self.p.wait()


class Nativo:
    """The laboratory natively, tests/laboratorio.cpp, asked as Modulo is:
    each request turned into its line."""

    def __init__(self, eseguibile):
        self.p = subprocess.Popen([eseguibile], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def chiedi(self, r):
        x = lambda nome: "=" + nome.encode().hex()
        if "op" in r:
            riga = f"{r['op']} {x(r.get('nome', ''))}"
        elif "riempi" in r:
            riga = "riempi " + " ".join(x(n) for n in r["riempi"])
        elif "accetta" in r:
            riga = f"accetta {x(r['accetta'])}"
        else:
            (chiave, valore), = r.items()
            riga = f"{chiave} {valore}"
        self.p.stdin.write(riga + "\n")
        self.p.stdin.flush()
        risposta = self.p.stdout.readline()
        assert risposta, f"the native laboratory stopped on {riga[:200]}"
        return json.loads(risposta)

    def chiudi(self):
        self.p.stdin.close()
        self.p.wait()


@pytest.fixture(scope="session")
def nativo():
    """The laboratory natively: SCHEDARIO_LABORATORIO, or else
    build/tests/laboratorio, which ctest names."""
    n = Nativo(eseguibile("SCHEDARIO_LABORATORIO", "build", "tests", "laboratorio"))
    yield n
    n.chiudi()


@pytest.fixture(scope="session")
def modulo(cartella):
    """The module in node, shared by the tests of one session."""
    m = Modulo(os.path.join(cartella, "schedario.js"))
    yield m
    m.chiudi()


@pytest.fixture(scope="session")
def parole(cartella):
    """The page's words in node (parole.js): a request in, its answer out."""
    # acorn, which em++ needs too, is where Debian's node keeps its modules.
    moduli = os.pathsep.join(filter(None, [os.environ.get("NODE_PATH"), "/usr/share/nodejs"]))
    p = subprocess.Popen(["node", os.path.join(QUI, "parole.js"), cartella],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env={**os.environ, "NODE_PATH": moduli})

    def chiedi(richiesta):
        p.stdin.write(json.dumps(richiesta) + "\n")
        p.stdin.flush()
        return json.loads(p.stdout.readline())

    yield chiedi
    p.stdin.close()
    p.wait()


def _scelti():
    """The engines to test in; none without Selenium (Debian's
    python3-selenium), which the words' tests do without."""
    try:
        from tests.web.cromo import motori
    except ImportError:
        return []
    scelto = os.environ.get("SCHEDARIO_MOTORE")
    return [(nome.lower(), crea) for nome, crea in motori() if not scelto or nome.lower() == scelto]


@pytest.fixture(scope="session")
def scaricati():
    """Where Chromium saves a download."""
    with tempfile.TemporaryDirectory() as d:
        yield d


@pytest.fixture(scope="session", params=[nome for nome, _ in _scelti()])
def motore(request, scaricati):
    """(name, driver) of a browser engine, started once for the session."""
    crea = dict(_scelti())[request.param]
    d = crea(scaricati=scaricati) if request.param == "chromium" else crea()
    yield request.param, d
    d.quit()


def _motore_per(request, motore):
    """The driver for this test. A test marked solo_chromium runs in
    Chromium alone."""
    nome, d = motore
    if request.node.get_closest_marker("solo_chromium") and nome != "chromium":
        pytest.skip("Chromium alone")
    return d


@pytest.fixture
def pagina(request, motore, cartella):
    """The page opened afresh, 1200 px wide, in Italian; where the engine
    collects the page's errors (Firefox), none by the test's end."""
    from tests.web.cromo import Pagina, indirizzo
    d = _motore_per(request, motore)
    yield Pagina(d, indirizzo(cartella, "lingua=it"), 1200)
    _senza_errori(d)


def _senza_errori(d):
    """The page's errors and console errors, where the driver keeps them,
    must be none."""
    if hasattr(d, "errori"):
        assert d.errori() == [], "errors on the page"


@pytest.fixture
def pagina_registrata(request, motore, cartella):
    """The page opened in a Chromium of its own that logs every request and
    console message, for a test that reads them: the session's Chromium
    logs nothing, which would slow every load."""
    from tests.web.cromo import Pagina, chromium, indirizzo
    _motore_per(request, motore)
    d = chromium(registra=True)
    try:
        yield Pagina(d, indirizzo(cartella, "lingua=it"), 1200)
    finally:
        d.quit()


@pytest.fixture
def finestra(request, motore):
    """The browser's window, 1200 px wide, with no page opened yet: for a
    test that opens a page of its own, which loading pagina's first would
    only slow."""
    from tests.web.cromo import Pagina
    d = _motore_per(request, motore)
    yield Pagina(d, None, 1200)
    _senza_errori(d)


@pytest.fixture(scope="session")
def webkit_fermo():
    """WebKit started apart with GTK's animations off, which it takes for
    prefers-reduced-motion: reduce; the setting is read as it starts."""
    from tests.web.cromo import webkit
    with tempfile.TemporaryDirectory() as d:
        os.makedirs(os.path.join(d, "gtk-3.0"))
        with open(os.path.join(d, "gtk-3.0", "settings.ini"), "w") as f:
            f.write("[Settings]\ngtk-enable-animations=false\n")
        prima = os.environ.get("XDG_CONFIG_HOME")
        os.environ["XDG_CONFIG_HOME"] = d
        try:
            w = webkit()
        finally:
            if prima is None:
                del os.environ["XDG_CONFIG_HOME"]
            else:
                os.environ["XDG_CONFIG_HOME"] = prima
        yield w
        w.quit()


@pytest.fixture(scope="session")
def firefox_fermo():
    """A Firefox of its own that asks for less motion, a setting read as it
    starts."""
    from tests.web.cromo import firefox
    f = firefox(fermo=True)
    yield f
    f.quit()


@pytest.fixture
def finestra_ferma(request, motore):
    """The window as finestra leaves it, for whoever asks for less motion:
    in Chromium by emulating the media feature, in WebKit and in Firefox in
    a browser of its own (webkit_fermo, firefox_fermo)."""
    from tests.web.cromo import Pagina
    nome, d = motore
    if nome != "chromium":
        yield Pagina(request.getfixturevalue(nome + "_fermo"), None, 1200)
        return
    d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
    try:
        yield Pagina(d, None, 1200)
    finally:
        d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


@pytest.fixture
def file_temporaneo():
    """A file made for the test, removed after it: file_temporaneo(bytes) is its path."""
    fatti = []
    from tests.web.aiuti import un_file
    yield lambda contenuto: fatti.append(un_file(contenuto)) or fatti[-1]
    for f in fatti:
        os.unlink(f)


@pytest.fixture(scope="session")
def axe():
    """axe-core's source, or a skip where it is not installed."""
    f = os.environ.get("SCHEDARIO_AXE") or os.path.join(QUI, "node_modules", "axe-core", "axe.min.js")
    if not os.path.exists(f):
        pytest.skip("axe-core left out: npm ci --prefix tests/web installs it")
    with open(f) as s:
        return s.read()


def pytest_configure(config):
    config.addinivalue_line("markers", "solo_chromium: a check that runs in Chromium alone")


_CIFRE = []


@pytest.fixture
def cifra(request):
    """A figure to print at the end, not a check: cifra(text)."""
    return lambda testo: _CIFRE.append(f"{request.node.name}: {testo}")


def pytest_terminal_summary(terminalreporter):
    if _CIFRE:
        terminalreporter.section("figures")
        for c in _CIFRE:
            terminalreporter.write_line(c)
