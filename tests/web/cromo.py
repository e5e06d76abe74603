"""Headless Chromium driven by Selenium, and the page as a person uses it:
shared by the page's tests and by the command that photographs it."""
import os
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# The worked example, a line at a time, from its dialogue case.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "dialoghi", "esempio.in")) as f:
    ESEMPIO = f.read().splitlines()


def browser(larghezza=1200):
    o = Options()
    for a in ("--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", f"--window-size={larghezza},1000"):
        o.add_argument(a)
    # Chromium will not start as root inside its sandbox.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        o.add_argument("--no-sandbox")
    o.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)


class Pagina:
    def __init__(self, d, indirizzo):
        self.d = d
        d.get(indirizzo)
        self.aspetta()

    def js(self, codice):
        return self.d.execute_script(codice)

    def aspetta(self):
        """Until the page shows the last run."""
        limite = time.monotonic() + 20
        while not self.js("return !!window.schedario && !window.schedario.inCorso()"):
            if time.monotonic() > limite:
                raise TimeoutError("the page never finished a run")
            time.sleep(0.005)

    def uscita(self):
        return self.js("return window.schedario.uscita()").encode()

    def scrivi(self, testo):
        self.d.switch_to.active_element.send_keys(testo)
        self.aspetta()

    def terminato(self):
        return not self.d.find_element(By.ID, "ingresso").is_enabled()

    def esempio(self):
        for riga in ESEMPIO:
            self.scrivi(riga + Keys.ENTER)

    def nuova(self):
        self.d.find_element(By.ID, "nuova").click()
        self.aspetta()
        self.d.find_element(By.ID, "ingresso").click()
