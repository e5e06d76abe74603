"""What the page's tests share: the built page, its words in node, and the
browser engines, each test on a page of its own.

- SCHEDARIO_PAGINA is the built page's folder, or else build-web/web,
  where the README's command builds it;
- SCHEDARIO_MOTORE, chromium or webkit, is the one engine to test in; else
  every engine here (cromo.motori);
- SCHEDARIO_AXE is axe-core's axe.min.js, or else the one that npm ci
  --prefix tests/web installs: without it the accessibility checks skip.
ctest sets them."""
import json
import os
import subprocess
import tempfile

import pytest


QUI = os.path.dirname(os.path.abspath(__file__))
RADICE = os.path.dirname(os.path.dirname(QUI))


@pytest.fixture(scope="session")
def cartella():
    """The built page's folder."""
    c = os.environ.get("SCHEDARIO_PAGINA") or os.path.join(RADICE, "build-web", "web")
    if not os.path.exists(os.path.join(c, "schedario.js")):
        pytest.skip(f"no built page in {c}: build it, or name it in SCHEDARIO_PAGINA")
    return c


@pytest.fixture(scope="session")
def parole(cartella):
    """The page's words in node (parole.js): a request in, its answer out."""
    p = subprocess.Popen(["node", os.path.join(QUI, "parole.js"), cartella],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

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
    """The page opened afresh, 1200 px wide, in Italian."""
    from tests.web.cromo import Pagina, indirizzo
    return Pagina(_motore_per(request, motore), indirizzo(cartella, "lingua=it"), 1200)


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
    return Pagina(_motore_per(request, motore), None, 1200)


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


@pytest.fixture
def finestra_ferma(request, motore):
    """The window as finestra leaves it, for whoever asks for less motion:
    in Chromium by emulating the media feature, in WebKit in a browser of
    its own (webkit_fermo)."""
    from tests.web.cromo import Pagina
    nome, d = motore
    if nome != "chromium":
        yield Pagina(request.getfixturevalue("webkit_fermo"), None, 1200)
        return
    d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
    try:
        yield Pagina(d, None, 1200)
    finally:
        d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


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
