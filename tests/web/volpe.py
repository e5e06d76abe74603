"""A Firefox driver for the browser tests, with no geckodriver.

firefox() starts `node volpe.js FIREFOX`, which drives Firefox through
WebDriver BiDi with puppeteer-core, and gives back an object that behaves
like the subset of Selenium's WebDriver that the tests use, talking to node
in JSON lines over its stdin and stdout.

Elements are kept as a path of (CSS selector, index) steps, found again at
each use: an element is "the i-th match", not one node, and names whatever
node is there after the page rebuilds that piece of the DOM.
"""

import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading

from selenium.common.exceptions import (
    ElementNotInteractableException, InvalidArgumentException, InvalidSelectorException,
    JavascriptException, NoSuchElementException, StaleElementReferenceException,
    TimeoutException, WebDriverException)
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "volpe.js")
NODE_MODULES = os.path.join(HERE, "node_modules")

# How long to wait for one answer from node (beyond the script timeout), so
# that a browser that hangs fails the test instead of stalling the run.
ANSWER_TIMEOUT = 120

# Selenium's key characters, by the name puppeteer gives the key. Others of
# WebDriver's key characters go to BiDi as they are, which takes them too.
KEY_NAMES = {
    Keys.BACKSPACE: "Backspace", Keys.TAB: "Tab", Keys.RETURN: "Enter", Keys.ENTER: "Enter",
    Keys.ESCAPE: "Escape", Keys.SPACE: " ", Keys.PAGE_UP: "PageUp", Keys.PAGE_DOWN: "PageDown",
    Keys.END: "End", Keys.HOME: "Home", Keys.LEFT: "ArrowLeft", Keys.UP: "ArrowUp",
    Keys.RIGHT: "ArrowRight", Keys.DOWN: "ArrowDown", Keys.INSERT: "Insert", Keys.DELETE: "Delete",
}
KEY_NAMES.update({getattr(Keys, "F%d" % i): "F%d" % i for i in range(1, 13)})

# The keys that stay held once typed, until typed again, until Keys.NULL,
# or until the end of the send_keys call.
MODIFIERS = {Keys.SHIFT: "Shift", Keys.CONTROL: "Control", Keys.ALT: "Alt", Keys.META: "Meta"}

# Attributes that Selenium's get_attribute answers with "true" or None.
BOOLEAN_ATTRIBUTES = set(
    "async autofocus autoplay checked controls default defer disabled formnovalidate hidden ismap"
    " loop multiple muted nomodule novalidate open readonly required reversed selected".split())

# What the node program calls each failure, as Selenium's exception.
FAILURES = {
    "javascript": JavascriptException, "timeout": TimeoutException,
    "stale": StaleElementReferenceException, "selector": InvalidSelectorException,
    "argument": InvalidArgumentException, "interactable": ElementNotInteractableException}


def key_steps(keys):
    """The keyboard steps for what send_keys is given, as Selenium types it:
    runs of plain text typed as text, each special key pressed, a modifier
    pressed down where it appears and let go when it appears again, at
    Keys.NULL, or at the end."""
    steps, held = [], []
    for ch in "".join(str(k) for k in keys):
        name = MODIFIERS.get(ch)
        if name and name not in held:
            held.append(name)
            steps.append(["down", name])
        elif name:
            held.remove(name)
            steps.append(["up", name])
        elif ch == Keys.NULL:
            steps += [["up", n] for n in reversed(held)]
            held.clear()
        elif ch in KEY_NAMES or "\ue000" <= ch <= "\ue05f":
            steps.append(["press", KEY_NAMES.get(ch, ch)])
        elif steps and steps[-1][0] == "type":
            steps[-1][1] += ch
        else:
            steps.append(["type", ch])
    return steps + [["up", n] for n in reversed(held)]


def selector(by, value):
    """A CSS selector for one of Selenium's ways of finding elements; an id
    goes in as a quoted CSS string, whatever characters it holds."""
    if by == By.CSS_SELECTOR:
        return value
    if by == By.ID:
        return '[id="%s"]' % value.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\a ")
    raise NotImplementedError("finding elements by %s" % by)


class Element:
    """One element, found again by its path at each use."""

    def __init__(self, driver, path):
        self._driver = driver
        self._path = path

    def _call(self, op, **kw):
        return self._driver._call(op, path=self._path, **kw)

    def find_elements(self, by, value):
        sel = selector(by, value)
        n = self._driver._call("count", path=self._path, sel=sel)
        if n < 0:
            raise StaleElementReferenceException("no element at %r" % (self._path,))
        return [Element(self._driver, self._path + [[sel, i]]) for i in range(n)]

    def find_element(self, by, value):
        found = self.find_elements(by, value)
        if not found:
            raise NoSuchElementException("no element matches %s %r" % (by, value))
        return found[0]

    def click(self):
        self._call("click")

    @property
    def text(self):
        return self._call("text")

    def get_property(self, name):
        return self._call("prop", name=name)

    def get_attribute(self, name):
        # Selenium gives the live value of a field, "true" or None for a
        # boolean attribute, and the attribute's text for the rest.
        if name == "value":
            v = self._call("prop", name="value")
            return self._call("attr", name=name) if v is None else str(v)
        attr = self._call("attr", name=name)
        if name.lower() in BOOLEAN_ATTRIBUTES:
            on = attr is not None or self._call("prop", name=name) is True
            return "true" if on else None
        return attr

    def is_enabled(self):
        return self._call("enabled")

    def send_keys(self, *keys):
        # Into a file input, as Selenium does, the keys are a file's path.
        if self._call("prop", name="type") == "file":
            self._call("files", file="".join(str(k) for k in keys))
            return
        self._call("focus")
        self._driver._call("keys", steps=key_steps(keys))

    @property
    def rect(self):
        return self._call("rect")

    @property
    def size(self):
        r = self.rect
        return {"height": r["height"], "width": r["width"]}

    @property
    def location(self):
        r = self.rect
        return {"x": round(r["x"]), "y": round(r["y"])}

    def __repr__(self):
        return "<volpe.Element %r>" % (self._path,)


class SwitchTo:
    def __init__(self, driver):
        self._driver = driver

    @property
    def active_element(self):
        # The element that has the focus now, kept by its place among all
        # the page's elements, so that it stays that element when the
        # focus moves on.
        i = self._driver.execute_script(
            "return Array.prototype.indexOf.call(document.querySelectorAll('*'), document.activeElement)")
        return Element(self._driver, [[None, 0]] if i < 0 else [["*", i]])

    def default_content(self):
        pass

    def frame(self, frame_reference):
        raise NotImplementedError("frames are not supported by the Firefox adapter")


class Driver:
    """The subset of Selenium's WebDriver that the tests use, over volpe.js."""

    name = "firefox"

    def __init__(self, firefox_path, width, height, fermo=False):
        env = dict(os.environ, NODE_PATH=NODE_MODULES)
        self._log = tempfile.TemporaryFile()
        self._proc = subprocess.Popen(
            [shutil.which("node") or "node", SCRIPT, firefox_path] + (["--fermo"] if fermo else []),
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log,
            cwd=HERE, env=env, text=True, encoding="utf-8", bufsize=1)
        self._answers = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self._next_id = 0
        self._script_timeout = 30.0
        self.switch_to = SwitchTo(self)
        try:
            first = self._answer(60)
            if not first.get("ready"):
                raise WebDriverException("Firefox did not start: %s" % first.get("message"))
            self.set_window_size(width, height)
        except Exception:
            self.quit()
            raise

    def _read(self):
        # Each line node writes is an answer; None tells that node has ended.
        for line in self._proc.stdout:
            try:
                self._answers.put(json.loads(line))
            except ValueError:
                pass  # not an answer: something else wrote to stdout
        self._answers.put(None)

    def _answer(self, timeout):
        try:
            a = self._answers.get(timeout=timeout)
        except queue.Empty:
            raise TimeoutException("no answer from volpe.js in %s s" % timeout) from None
        if a is None:
            self._log.seek(0)
            tail = self._log.read()[-2000:].decode("utf-8", "replace")
            raise WebDriverException("volpe.js has ended: %s" % tail)
        return a

    def _call(self, op, **kw):
        if self._proc.poll() is not None or self._proc.stdin.closed:
            raise WebDriverException("the driver has quit")
        self._next_id += 1
        self._proc.stdin.write(json.dumps(dict(kw, op=op, id=self._next_id)) + "\n")
        self._proc.stdin.flush()
        while True:
            a = self._answer(ANSWER_TIMEOUT + self._script_timeout)
            if a.get("id") == self._next_id:
                break
        if a["ok"]:
            return a["value"]
        raise FAILURES.get(a["kind"], WebDriverException)(a["message"])

    def get(self, url):
        self._call("goto", url=url)

    def set_window_size(self, width, height):
        """Sets the page's viewport, so that window.innerWidth is width."""
        self._call("viewport", width=int(width), height=int(height))

    def execute_script(self, script, *args):
        return self._call("script", body=script, args=list(args))

    def execute_async_script(self, script, *args):
        timeout = int(self._script_timeout * 1000)
        return self._call("script", body=script, args=list(args), timeout=timeout, **{"async": True})

    def set_script_timeout(self, time_to_wait):
        self._script_timeout = float(time_to_wait)

    def find_elements(self, by, value):
        return Element(self, []).find_elements(by, value)

    def find_element(self, by, value):
        return Element(self, []).find_element(by, value)

    def save_screenshot(self, filename):
        self._call("screenshot", path=os.path.abspath(str(filename)))
        return True

    def errori(self):
        """The page's errors and console errors since the last call."""
        return self._call("errors")

    def quit(self):
        """Ends node, which closes Firefox as its stdin closes, or else as it
        is told to terminate."""
        try:
            self._proc.stdin.close()
        except OSError:
            pass
        for end in (lambda: None, self._proc.terminate, self._proc.kill):
            end()
            try:
                self._proc.wait(timeout=10)
                break
            except subprocess.TimeoutExpired:
                pass
        self._log.close()


def firefox(larghezza=1200, altezza=900, fermo=False):
    """A Firefox driver whose page is larghezza pixels wide; with fermo, a
    Firefox that asks for less motion."""
    path = os.environ.get("SCHEDARIO_FIREFOX") or shutil.which("firefox-esr") or "firefox"
    return Driver(path, larghezza, altezza, fermo)
