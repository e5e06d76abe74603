// Drives Firefox through WebDriver BiDi with puppeteer-core, for volpe.py.
// Usage: node volpe.js FIREFOX [--fermo]
// With --fermo, Firefox asks pages for less motion
// (prefers-reduced-motion: reduce), a setting read as it starts.
// It opens one page, then reads one JSON request a line on stdin and writes
// one JSON answer a line on stdout: {"id", "ok": true, "value"} or
// {"id", "ok": false, "kind", "message"}. The first line it writes is
// {"ready": true} once the browser is up, or {"ready": false, "message"}.
// An element is named by a path of [selector, index] steps, each resolved
// inside the one before it, from the document; a null selector stands for
// the element that has the focus.
"use strict";

const readline = require("readline");
const puppeteer = require("puppeteer-core");

const FIREFOX = process.argv[2];
const FERMO = process.argv.includes("--fermo");

const write = (obj) => process.stdout.write(JSON.stringify(obj) + "\n");

// An error the Python side turns into a Selenium exception of its kind.
function failure(kind, message) {
  const e = new Error(message);
  e.kind = kind;
  return e;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

let browser = null, page = null, errors = [];

// Runs in the page: the element at the end of path, or null.
function resolvePath(path) {
  let node = document;
  for (const [sel, i] of path) {
    node = sel === null ? document.activeElement : node.querySelectorAll(sel)[i];
    if (!node) return null;
  }
  return node;
}

// A handle on the element at path; a missing element is reported as stale,
// as Selenium does for an element that has left the page.
async function element(path) {
  const h = await page.evaluateHandle(resolvePath, path);
  const el = h.asElement();
  if (!el) {
    await h.dispose();
    throw failure("stale", "no element at " + JSON.stringify(path));
  }
  return el;
}

async function onElement(path, fn, ...args) {
  const el = await element(path);
  try {
    return await el.evaluate(fn, ...args);
  } finally {
    await el.dispose();
  }
}

// A script body as Selenium takes it, made into one expression, so that the
// page's Content-Security-Policy, which forbids eval, does not apply: the
// body is compiled here, as a string that BiDi evaluates, not in the page.
// The value comes back as JSON text, made in the page: a value that holds
// one object in several places, as a run's steps share their table, comes
// back whole.
function expression(body, args, isAsync, timeoutMs) {
  const call = "(function(){" + body + "\n})";
  const argv = JSON.stringify(args || []);
  const json = "function(v){return v === undefined ? 'null' : JSON.stringify(v)}";
  // A promise returned is waited for, as Selenium waits for one.
  if (!isAsync) return "Promise.resolve(" + call + ".apply(null, " + argv + ")).then(" + json + ")";
  // The callback is the last argument; an error thrown before it is called
  // rejects the promise, and so does waiting longer than the script timeout.
  return "new Promise(function(resolve, reject){" +
    "setTimeout(function(){reject(new Error('volpe: script timeout'))}, " + timeoutMs + ");" +
    call + ".apply(null, " + argv + ".concat([function(v){resolve((" + json + ")(v))}]));})";
}

async function runScript(req) {
  try {
    return JSON.parse(await page.evaluate(expression(req.body, req.args, req.async, req.timeout || 30000)));
  } catch (e) {
    const msg = String(e && e.message);
    throw failure(msg.includes("volpe: script timeout") ? "timeout" : "javascript", msg);
  }
}

// Sets the size of the page's viewport. Firefox ESR lacks the screen
// orientation command that puppeteer sends along with the size, and
// reports that after the size has been applied: then wait until the page
// sees the new width.
async function setViewport(width, height) {
  try {
    await page.setViewport({ width, height });
  } catch (e) {
    if (!String(e && e.message).includes("unknown command emulation.setScreenOrientationOverride")) throw e;
  }
  for (let t = 0; t < 100; t++) {
    if ((await page.evaluate("window.innerWidth")) === width) return;
    await sleep(50);
  }
  throw failure("timeout", "innerWidth did not become " + width);
}

// Headless Firefox delivers BiDi's Enter and Space to a focused button as
// trusted key events, but does not then activate it (a link it does). So a
// press on a button that ends with no click, and whose key event the page
// did not cancel, is completed by the click that a person's press makes:
// Enter's on keypress, Space's on keyup.
async function pressOnButton(key) {
  const watch = await page.evaluateHandle((key) => {
    const seen = { click: false, cancelled: false };
    const on = document.activeElement;
    const button = on && on.matches && on.matches("button, input[type=button], input[type=submit], input[type=reset]");
    if (!button) return null;
    const activation = key === " " ? "keyup" : "keypress";
    const note = (e) => { if (e.defaultPrevented) seen.cancelled = true; };
    const click = () => { seen.click = true; };
    const keys = ["keydown", activation];
    keys.forEach((t) => window.addEventListener(t, note));
    on.addEventListener("click", click);
    seen.finish = () => {
      keys.forEach((t) => window.removeEventListener(t, note));
      on.removeEventListener("click", click);
      if (!seen.click && !seen.cancelled && document.activeElement === on && !on.disabled) on.click();
    };
    return seen;
  }, key);
  try {
    await page.keyboard.press(key);
    await watch.evaluate((seen) => { if (seen) seen.finish(); });
  } finally {
    await watch.dispose();
  }
}

const handlers = {
  goto: async (r) => { await page.goto(r.url, { waitUntil: "load" }); },
  viewport: (r) => setViewport(r.width, r.height),
  script: runScript,
  // How many elements match sel inside the element at path; -1 when that
  // element is gone.
  count: async (r) => {
    try {
      return await page.evaluate("(function(){var n = (" + resolvePath + ")(" + JSON.stringify(r.path) +
        "); return n ? n.querySelectorAll(" + JSON.stringify(r.sel) + ").length : -1;})()");
    } catch (e) {
      throw failure("selector", String(e && e.message));
    }
  },
  // A real mouse click at the element's middle, once it is scrolled into
  // view; an element that cannot be clicked, hidden say, is reported so.
  click: async (r) => {
    const el = await element(r.path);
    try { await el.click(); } catch (e) { throw failure("interactable", String(e && e.message)); }
    finally { await el.dispose(); }
  },
  attr: (r) => onElement(r.path, (e, name) => e.getAttribute(name), r.name),
  prop: (r) => onElement(r.path, (e, name) => {
    const v = e[name];
    // Only what JSON can carry: anything else comes back as null.
    return v === undefined || typeof v === "function" || (typeof v === "object" && v !== null) ? null : v;
  }, r.name),
  enabled: (r) => onElement(r.path, (e) => !e.matches(":disabled")),
  // The rendered text, as Selenium gives it: nothing for an element that is
  // not shown, and no-break spaces as plain spaces.
  text: (r) => onElement(r.path, (e) =>
    e.getClientRects().length === 0 ? "" : e.innerText.replace(/\u00a0/g, " ").trim()),
  textContent: (r) => onElement(r.path, (e) => e.textContent),
  // The rectangle relative to the document, as WebDriver's element rect.
  rect: (r) => onElement(r.path, (e) => {
    const b = e.getBoundingClientRect();
    return { x: b.x + window.scrollX, y: b.y + window.scrollY, width: b.width, height: b.height };
  }),
  // Focuses the element unless it has the focus already, with the caret at
  // the end of a text field's value, as WebDriver does before typing.
  focus: (r) => onElement(r.path, (e) => {
    if (document.activeElement === e) return;
    e.focus();
    try { e.setSelectionRange(e.value.length, e.value.length); } catch (_) { /* no caret here */ }
  }),
  // A list of keyboard steps, each [what, value] with what one of type,
  // press, down and up, and value a puppeteer key name or, for type, text.
  keys: async (r) => {
    for (const [what, value] of r.steps) {
      if (!["type", "press", "down", "up"].includes(what)) throw failure("argument", "bad key step " + what);
      if (what === "press" && (value === "Enter" || value === " ")) await pressOnButton(value);
      else await page.keyboard[what](value);
    }
  },
  // The file at r.file chosen in the file input at path, as a person
  // choosing it fires its change event.
  files: async (r) => {
    const el = await element(r.path);
    try { await el.uploadFile(r.file); } finally { await el.dispose(); }
  },
  screenshot: async (r) => { await page.screenshot({ path: r.path }); },
  errors: async () => { const e = errors; errors = []; return e; },
};

async function handle(req) {
  if (!handlers[req.op]) throw failure("argument", "unknown request " + req.op);
  return handlers[req.op](req);
}

async function main() {
  try {
    browser = await puppeteer.launch({ browser: "firefox", executablePath: FIREFOX, headless: true,
      extraPrefsFirefox: FERMO ? { "ui.prefersReducedMotion": 1 } : {} });
    const pages = await browser.pages();
    page = pages.length > 0 ? pages[0] : await browser.newPage();
  } catch (e) {
    write({ ready: false, message: String(e && e.stack) });
    process.exit(1);
  }
  page.on("pageerror", (e) => errors.push("pageerror: " + (e && e.message ? e.message : String(e))));
  page.on("console", (m) => { if (m.type() === "error") errors.push("console: " + m.text()); });
  write({ ready: true });

  // Requests are answered one at a time, in the order they came.
  let queue = Promise.resolve();
  const rl = readline.createInterface({ input: process.stdin });
  rl.on("line", (line) => {
    if (!line.trim()) return;
    queue = queue.then(async () => {
      let req = {};
      try {
        req = JSON.parse(line);
        write({ id: req.id, ok: true, value: (await handle(req)) ?? null });
      } catch (e) {
        write({ id: req.id, ok: false, kind: (e && e.kind) || "error", message: String(e && e.message) });
      }
    });
  });
  // stdin closed: the Python side is done, or gone.
  rl.on("close", () => {
    queue.then(() => browser.close()).catch(() => {}).then(() => process.exit(0));
  });
}

main();
