"""The three browser engines that the page's tests use, and the page as a
person uses it: shared by the browser tests and by the commands that
photograph and time the page.

- Chromium, headless, through Debian's chromium-driver, by Selenium;
- WebKit, the engine of Safari: Debian's webkit2gtk-driver with its
  MiniBrowser, which has no headless mode and runs under xvfb-run, by
  Selenium;
- Firefox, Debian's firefox-esr, headless, through WebDriver BiDi by npm's
  puppeteer-core, which volpe.py makes a driver of the same calls."""
import base64
import glob
import os
import pathlib
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from tests.dialogo_comune import ESEMPIO

ESEMPIO_RIGHE = ESEMPIO.decode().splitlines()
MINIBROWSER = glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser")


def chromium(larghezza=1200, scaricati=None, registra=False):
    """Chromium, saving downloads in scaricati; with registra, logging every
    request and console message for get_log, which costs each load of the
    page about a tenth of its time."""
    o = Options()
    for a in ("--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", f"--window-size={larghezza},1000", "--lang=it-IT"):
        o.add_argument(a)
    # Chromium will not start as root inside its sandbox.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        o.add_argument("--no-sandbox")
    if scaricati:
        o.add_experimental_option("prefs", {"download.default_directory": scaricati,
                                            "download.prompt_for_download": False})
    if registra:
        o.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    d = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"), options=o)
    if scaricati:
        d.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": scaricati})
    return d


def webkit(larghezza=1200):
    # Under xvfb there is no GPU: WebKitGTK's DMA-BUF renderer composites
    # every frame in software (Mesa's llvmpipe), about five CPU-seconds
    # after each load. Its older path draws the same page far cheaper.
    os.environ.setdefault("WEBKIT_DISABLE_DMABUF_RENDERER", "1")
    o = webdriver.WebKitGTKOptions()
    o.binary_location = MINIBROWSER[0]
    o.add_argument("--automation")
    d = webdriver.WebKitGTK(options=o)
    d.set_window_size(larghezza, 1000)
    return d


def firefox(larghezza=1200, fermo=False):
    """Firefox, through WebDriver BiDi, by volpe.py."""
    from tests.web.volpe import firefox as volpe
    return volpe(larghezza, fermo=fermo)


def motori():
    """The engines here: Chromium always, WebKit when its driver and
    browser are installed and a display is there (under xvfb-run), Firefox
    when it and npm's puppeteer-core are installed."""
    m = [("Chromium", chromium)]
    if shutil.which("WebKitWebDriver") and MINIBROWSER and os.environ.get("DISPLAY"):
        m.append(("WebKit", webkit))
    puppeteer = os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules", "puppeteer-core", "package.json")
    if (os.environ.get("SCHEDARIO_FIREFOX") or shutil.which("firefox-esr") or shutil.which("firefox")) and os.path.exists(puppeteer):
        m.append(("Firefox", firefox))
    return m


def finche(condizione, secondi):
    """Whether condizione() comes true within secondi, asked again and again:
    for what a browser does in its own time, such as loading or saving."""
    limite = time.monotonic() + secondi
    while not condizione():
        if time.monotonic() > limite:
            return False
        time.sleep(0.01)
    return True


def indirizzo(cartella, frammento=""):
    """The page's file:// address, its path percent-encoded as the browser
    writes it, so that a folder named with a space or a # still works."""
    return pathlib.Path(cartella, "index.html").resolve().as_uri() + ("#" + frammento if frammento else "")


class Pagina:
    def __init__(self, d, url, larghezza=None):
        """url opened in the driver d; or, with url None, only the window
        made larghezza wide, for the caller to open a page."""
        self.d = d
        if url is not None:
            self.apri(url, larghezza)
        elif larghezza:
            d.switch_to.default_content()
            d.set_window_size(larghezza, 1000)

    def apri(self, url, larghezza=None, altezza=None):
        """The page loaded afresh, even where only the fragment changes, and
        with larghezza, laid out that many pixels wide: in the window, or,
        where the browser's window cannot be that narrow (MiniBrowser's),
        in a frame of that width, which the driver then works in. With
        altezza, the view is that many pixels high, the window's own bars
        aside."""
        self.d.switch_to.default_content()
        if larghezza:
            self.d.set_window_size(larghezza, 1000)
        self.d.get("about:blank")
        if larghezza and altezza:
            self.d.set_window_size(larghezza, altezza + self.js("return outerHeight - innerHeight"))
            # Where the window's size is the view's own (Firefox's, through
            # BiDi), the bars measured are none of the view's.
            if self.js("return innerHeight") != altezza:
                self.d.set_window_size(larghezza, altezza)
        self.d.get(url)
        self.aspetta()
        if larghezza and self.js("return window.innerWidth") > larghezza:
            cornice = os.path.join(tempfile.gettempdir(), f"schedario-cornice-{larghezza}.html")
            with open(cornice, "w") as f:
                # The frame takes the focus as it loads, as a page in a
                # window of its own has it: the focus that the page then
                # gives its elements holds.
                f.write(f'<!DOCTYPE html><title>{larghezza} px</title><iframe title="schedario" src="{url}" '
                        f'width="{larghezza}" height="{altezza or 900}" onload="this.contentWindow.focus()"></iframe>')
            self.d.get(pathlib.Path(cornice).as_uri())
            self.d.switch_to.frame(0)
            self.aspetta()

    def js(self, codice, *argomenti):
        return self.d.execute_script(codice, *argomenti)

    def aspetta(self):
        """Until the program has loaded and shows its run."""
        if not finche(lambda: self.js("return !!window.schedario && !window.schedario.inCorso()"), 30):
            raise TimeoutError("the page never finished loading")

    def stato(self):
        return self.js("return document.getElementById('stato').textContent")

    def uscita(self):
        """The standard output of the last run, byte for byte."""
        return base64.b64decode(self.js("return window.schedario.byteDellUscita()"))

    def scrivi(self, testo):
        self.d.switch_to.active_element.send_keys(testo)

    def premi(self, id):
        """A button pressed, through its click event: at 360 px the table
        sticks at the top, and a pointer at a point might meet it."""
        self.js("document.getElementById(arguments[0]).click()", id)

    def terminato(self):
        return not self.d.find_element(By.ID, "ingresso").is_enabled()

    def esempio(self):
        self.js("document.getElementById('ingresso').focus()")
        for riga in ESEMPIO_RIGHE:
            self.scrivi(riga + Keys.ENTER)

    def nuova(self):
        self.premi("nuova")

    def carica(self, percorso):
        """A file as the whole standard input, through #carica."""
        self.d.find_element(By.ID, "carica").send_keys(os.path.realpath(percorso))
        if not finche(lambda: os.path.basename(percorso) in self.stato(), 60):
            raise TimeoutError(f"the page never ran {percorso}")

    def celle(self, dentro="#dialogo"):
        """Each non-empty cell's names, in chain order, as the page draws them."""
        return {c.get_attribute("data-cella"): [n.get_attribute("data-nome")
                                                for n in c.find_elements(By.CSS_SELECTOR, "[data-nome]")]
                for c in self.d.find_elements(By.CSS_SELECTOR, dentro + " [data-cella]")}
