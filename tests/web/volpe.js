// The web page in Firefox, the third engine beside Chromium and WebKit
// (test_pagina.py): Debian's firefox-esr, driven headless through WebDriver
// BiDi by npm's puppeteer-core, which needs no driver binary.
//
// - every typeable dialogue case, typed into the input box a line at a
//   time, the input ended by Ctrl-D, gives its .out bytes; a case is
//   typeable when it is UTF-8 with no control byte but its line breaks;
// - a link whose input is not base64 opens the page empty, and says so;
// - at every step of every scenario and of the laboratory, at 360 and 1200
//   px, the line that the code panel lights (righe.js) is the line of the
//   project's file that window.schedario.riga() names, byte for byte, in
//   view in the panel and in the page;
// - at every step of every scenario, the boxes of main's variables
//   (variabili.js) hold the fields that the step tells; at a code of 0 d1
//   holds Rossi, after the hit daCercare holds 7 and Rossi, and a read
//   that fails leaves its field as operator>> does;
// - in question mode, answering 29 at Rossi's hash marks it giusto, and 30
//   sbagliato, from the keyboard;
// - the laboratory's cells stepped from 10 to 11 by the box's arrow key,
//   then its key changed to polinomio, keep every name, each in its cell
//   for 11 under the key, in the order they went in, as drawn and as
//   window.schedario.laboratorio() says;
// - three anagrams by linear probing, the middle one deleted, drawn as
//   window.schedario.laboratorio() says, its tombstone marked data-lapide;
// - the ready fill of eight anagrams puts them in one cell under the byte
//   sum, and in more than one under FNV-1a, side by side, and in 10 cells
//   says that 31 mod 10 = 1;
// - at 360 px the laboratory is no wider than the window, under each
//   method;
// - an insertion is animated for a third of the speed's interval, 300 ms
//   at most, and the next step leaves no animation behind;
// - with AXE, axe-core's axe.min.js, no accessibility violation at 360 and
//   1200 px, in both languages, at the first, a middle and the last step,
//   in both views, and with a question asked in each; and none in a
//   Firefox that asks for less motion, where nothing moves;
// - no error on the page or in its console, and no breach of its
//   Content-Security-Policy.
// It prints, as figures and not as checks, the time to the first prompt
// and to draw a step, and the laboratory's goals (traguardi.js).
//
// usage: node tests/web/volpe.js PAGE_DIR FIREFOX [AXE]   (from the project's root)
"use strict";
const fs = require("fs");
const path = require("path");
const { pathToFileURL } = require("url");
const puppeteer = require("puppeteer-core");

const DIALOGHI = path.join(__dirname, "..", "dialoghi");
const [cartella, firefox, axe] = process.argv.slice(2);
if (!cartella || !firefox) {
  console.error("usage: node tests/web/volpe.js PAGE_DIR FIREFOX [AXE]");
  process.exit(2);
}
const pagina = pathToFileURL(path.resolve(cartella, "index.html")).href;
const errori = [];
// The worked example, as a link's fragment carries it: base64url.
const ESEMPIO = fs.readFileSync(path.join(DIALOGHI, "esempio.in")).toString("base64url");

function digitabile(b) {
  if (b.some((x) => (x < 0x20 && x !== 10) || x === 0x7f)) return false;
  try {
    new TextDecoder("utf-8", { fatal: true }).decode(b);
    return true;
  } catch (e) {
    return false;
  }
}

function casi() {
  return fs.readdirSync(DIALOGHI).filter((f) => f.endsWith(".in")).sort().map((f) => {
    const nome = f.slice(0, -3);
    return { nome, ingresso: fs.readFileSync(path.join(DIALOGHI, f)), uscita: fs.readFileSync(path.join(DIALOGHI, nome + ".out")) };
  });
}

// The page's width. Firefox ESR 140, which Debian's plain archive has,
// takes the viewport and then refuses the screen orientation that
// puppeteer-core sets after it, as a command it does not know: that
// refusal alone is let go, and the width is checked in its place.
async function allaLarghezza(p, larghezza) {
  try {
    await p.setViewport({ width: larghezza, height: 900 });
  } catch (e) {
    if (!/unknown command emulation\.setScreenOrientationOverride/.test(e.message)) throw e;
  }
  for (const fine = Date.now() + 5000; ; await new Promise((r) => setTimeout(r, 50))) {
    const presa = await p.evaluate(() => innerWidth);
    if (presa === larghezza) break;
    if (Date.now() > fine) throw new Error(`the page is ${presa} px wide, not ${larghezza}`);
  }
}

async function apri(p, frammento, larghezza) {
  await p.goto("about:blank");
  await allaLarghezza(p, larghezza || 1200);
  await p.goto(pagina + "#" + frammento);
  // Polled through evaluate: waitForFunction builds its poller with
  // Function(), which the page's Content-Security-Policy blocks in Firefox
  // ESR 140.
  for (const fine = Date.now() + 30000; ; await new Promise((r) => setTimeout(r, 50))) {
    if (await p.evaluate(() => Boolean(window.schedario) && !window.schedario.inCorso())) break;
    if (Date.now() > fine) throw new Error("the program did not load within 30 s");
  }
}

const uscita = async (p) => Buffer.from(await p.evaluate(() => window.schedario.byteDellUscita()), "base64");

async function provaIDialoghi(p) {
  let n = 0;
  await apri(p, "lingua=it");
  for (const c of casi().filter((c) => digitabile(c.ingresso))) {
    // A new session gives the input box the focus.
    await p.click("#nuova");
    const righe = c.ingresso.toString("utf-8").split("\n");
    for (let k = 0; k < righe.length; k++) {
      if (await p.$eval("#ingresso", (e) => e.disabled)) break;
      // The last piece, after the last line break, is typed but not sent.
      if (righe[k] !== "") await p.keyboard.type(righe[k]);
      if (k < righe.length - 1) await p.keyboard.press("Enter");
    }
    if (!(await p.$eval("#ingresso", (e) => e.disabled))) {
      await p.keyboard.down("Control");
      await p.keyboard.press("d");
      await p.keyboard.up("Control");
    }
    const avuta = await uscita(p);
    if (!avuta.equals(c.uscita)) errori.push(`${c.nome}, typed: ${JSON.stringify(avuta.toString())}, not ${JSON.stringify(c.uscita.toString())}`);
    n++;
  }
  return `${n} typeable dialogue cases typed, each giving its .out bytes`;
}

async function provaIlCollegamentoGuasto(p) {
  await apri(p, "in=%%%&lingua=it");
  const stato = await p.$eval("#stato", (e) => e.textContent);
  if (!stato.includes("non è base64") || !(await uscita(p)).equals(Buffer.from("\ncodice? "))) {
    errori.push(`a link with in=%%%: the status says ${JSON.stringify(stato)}`);
  }
  return "a link with in=%%% opens the page empty, and the status says why";
}

// What the line of each kind of step holds.
const PAROLE_DELLA_RIGA = { confronto: "equivalenti", inserita: "addInCoda", rifiutata: "return false" };
const RADICE = path.join(__dirname, "..", "..");

async function provaLeRighe(p) {
  const raccogli = fs.readFileSync(path.join(__dirname, "righe.js"), "utf-8");
  let n = 0;
  for (const larghezza of [1200, 360]) {
    await apri(p, "lingua=it", larghezza);
    for (const e of await p.evaluate(raccogli)) {
      const r = e.riga;
      const dove = `${larghezza} px, ${e.caso}, step ${e.indice + 1}`;
      const nelFile = r && fs.readFileSync(path.join(RADICE, r.file)).toString("utf-8").split("\n")[r.riga - 1];
      if (!r || r.testo !== nelFile) errori.push(`${dove}: riga() ${JSON.stringify(r)}, the file's line ${JSON.stringify(nelFile)}`);
      else if (e.accesi !== 1 || e.testo !== r.testo || e.numero !== r.riga || e.dove !== `${r.file}, riga ${r.riga}` || !e.inVista || !e.inPagina) {
        errori.push(`${dove}: the panel lights ${JSON.stringify(e)}`);
      } else if (PAROLE_DELLA_RIGA[e.tipo] && !r.testo.includes(PAROLE_DELLA_RIGA[e.tipo])) errori.push(`${dove}: ${e.tipo} at ${r.testo}`);
      n++;
    }
  }
  return `${n} steps, each lighting its line of the source`;
}

// A record's fields as its box shows them: the name quoted, the empty
// name said so.
const testiDelRecord = (r) => ({ codice: r.codice, nome: r.nome ? `«${r.nome}»` : "«» (il nome vuoto)", eta: String(r.eta), salario: r.salario });
const soloTesti = (s) => s && Object.fromEntries(Object.entries(s).map(([k, c]) => [k, c.testo]));

// The first step of kind tipo whose fields are campi, shown; then the
// fields of the box of variabile.
async function campiAlPasso(p, tipo, campi, variabile) {
  return p.evaluate((tipo, campi, variabile) => {
    const i = window.schedario.passi().findIndex((s) => s.tipo === tipo && Object.entries(campi).every(([k, v]) => s[k] === v));
    document.getElementById("primo").click();
    for (let k = 0; k < i; k++) document.getElementById("avanti").click();
    return Object.fromEntries([...document.querySelectorAll(`[data-variabile="${variabile}"] [data-campo]`)].map((c) => [c.dataset.campo, c.querySelector("dd").textContent]));
  }, tipo, campi, variabile);
}

async function provaLeVariabili(p) {
  await apri(p, "lingua=it");
  let n = 0;
  for (const e of await p.evaluate(fs.readFileSync(path.join(__dirname, "variabili.js"), "utf-8"))) {
    const v = e.variabili;
    const dove = `${e.caso}, step ${e.indice + 1}`;
    const d1 = JSON.stringify(soloTesti(e.d1));
    const daCercare = v.conDaCercare ? JSON.stringify(soloTesti(e.daCercare)) : e.daCercare && e.daCercare.testo;
    if (d1 !== JSON.stringify(testiDelRecord(v.d1))) errori.push(`${dove}: d1's box ${d1}, the step's ${JSON.stringify(v.d1)}`);
    else if (v.conDaCercare ? daCercare !== JSON.stringify(testiDelRecord(v.daCercare)) : !/Non ancora dichiarata/.test(daCercare)) {
      errori.push(`${dove}: daCercare's box ${daCercare}, the step's ${JSON.stringify(v.daCercare)}`);
    } else if ((e.tipo === "confronto") !== (e.cursore !== null) || (e.cursore && !e.cursore.includes(`Sul nodo ${v.cursore.posizione} della cella ${v.cursore.cella}`))) {
      errori.push(`${dove}: the cursor's box ${e.cursore} at a step ${e.tipo}`);
    }
    n++;
  }
  const attesi = [
    [ESEMPIO, "lettura", { scheda: 2 }, "d1", { codice: "0", nome: "«Rossi»", eta: "41", salario: "950" }],
    [ESEMPIO, "ricerca", {}, "daCercare", { codice: "7", nome: "«Rossi»", eta: "41", salario: "950" }],
    [Buffer.from("7 Rossi 41 950\n8 Bianchi xx\n").toString("base64url"), "lettura", { scheda: 2, esito: "fallito" }, "d1",
      { codice: "8", nome: "«Bianchi»", eta: "0", salario: "950" }],
  ];
  for (const [ingresso, tipo, campi, variabile, atteso] of attesi) {
    await apri(p, `in=${ingresso}&fine=1&lingua=it`);
    const visto = await campiAlPasso(p, tipo, campi, variabile);
    if (JSON.stringify(visto) !== JSON.stringify(atteso)) errori.push(`${variabile} at ${tipo} ${JSON.stringify(campi)}: ${JSON.stringify(visto)}`);
  }
  return `${n} steps, each drawing main's variables as the program holds them; d1 keeps Rossi at a code of 0, daCercare holds 7 and Rossi after the hit, a failed read leaves 0`;
}

// The timeline at its first step, the question mode on, then forward
// until a question is asked.
async function allaDomanda(p, prefisso) {
  await p.evaluate((prefisso) => {
    document.getElementById(prefisso + "primo").click();
    document.getElementById("prevedi").click();
    for (let i = 0; i < 40 && document.getElementById(prefisso + "domanda").hidden; i++) document.getElementById(prefisso + "avanti").click();
  }, prefisso);
}

async function provaLaDomanda(p) {
  for (const [risposta, atteso] of [["29", "giusto"], ["30", "sbagliato"]]) {
    await apri(p, `in=${ESEMPIO}&fine=1&lingua=it`);
    await allaDomanda(p, "");
    await p.keyboard.type(risposta);
    await p.keyboard.press("Enter");
    const esito = await p.$eval("#domanda", (e) => e.dataset.esito);
    if (esito !== atteso) errori.push(`question mode: ${risposta} at Rossi's hash marks ${esito}, not ${atteso}`);
  }
  return "question mode: 29 at Rossi's hash is giusto, 30 sbagliato";
}

// The program's string2hash: each byte signed, summed with 64-bit
// wrap-around, the remainder modulo nMax taken at every step.
function string2hash(nome) {
  const giro = 2n ** 64n;
  let h = 0n;
  for (const b of Buffer.from(nome)) h = (((h + BigInt(b >= 128 ? b - 256 : b)) % giro) + giro) % giro % (2n ** 63n - 1n);
  return h;
}

// polinomio31: h <- h * 31 + b for each byte, modulo 2^64.
function polinomio31(nome) {
  let h = 0n;
  for (const b of Buffer.from(nome)) h = (h * 31n + BigInt(b)) % 2n ** 64n;
  return h;
}

async function provaLeCelleCambiate(p) {
  const nomi = ["Rossi", "Sorsi", "Bianchi", "Müller", "Rosis", "A", "Zoë"];
  await apri(p, "lingua=it&vista=laboratorio");
  await p.evaluate((nomi) => {
    for (const n of nomi) {
      document.getElementById("lab-nome").value = n;
      document.getElementById("lab-ins").click();
    }
  }, nomi);
  await p.focus("#lab-celle");
  await p.keyboard.press("ArrowUp");
  for (const [chiave, hash] of [["somma", string2hash], ["polinomio", polinomio31]]) {
    if (chiave !== "somma") await p.select("#lab-chiave", chiave);
    const attese = {};
    for (const n of nomi) (attese[String(hash(n) % 11n + 1n)] ||= []).push(n);
    const [disegnate, stato] = await p.evaluate(() => [Object.fromEntries([...document.querySelectorAll("#laboratorio [data-cella]")]
      .map((c) => [c.dataset.cella, [...c.querySelectorAll("[data-nome]")].map((n) => n.dataset.nome)])), window.schedario.laboratorio()]);
    const atteso = JSON.stringify({ metodo: "catene", chiave, nCelle: 11, celle: attese });
    if (JSON.stringify(disegnate) !== JSON.stringify(attese) || JSON.stringify(stato) !== atteso) {
      errori.push(`11 cells under ${chiave}: drawn ${JSON.stringify(disegnate)}, laboratorio() ${JSON.stringify(stato)}, not ${atteso}`);
    }
  }
  return "10 cells stepped to 11, then the key changed to polinomio, keep every name, each in its cell";
}

// Three anagrams by linear probing in 7 slots: one home slot under the byte
// sum, the next two slots after it; the middle one deleted is a tombstone,
// drawn with data-lapide and null in laboratorio(), and the figures count
// the probes of the longest walk.
async function provaLApertura(p) {
  await apri(p, "lingua=it&vista=laboratorio");
  await p.select("#lab-metodo", "lineare");
  await p.evaluate(() => {
    const c = document.getElementById("lab-celle");
    c.value = "7";
    c.dispatchEvent(new Event("change"));
    for (const [op, n] of [["ins", "Rossi"], ["ins", "Sorsi"], ["ins", "Rosis"], ["canc", "Sorsi"]]) {
      document.getElementById("lab-nome").value = n;
      document.getElementById("lab-" + op).click();
    }
  });
  const casa = Number(string2hash("Rossi") % 7n);
  const posto = (k) => String((casa + k) % 7 + 1);
  const attese = { [posto(0)]: ["Rossi"], [posto(1)]: null, [posto(2)]: ["Rosis"] };
  const [disegnate, lapidi, stato] = await p.evaluate(() => [Object.fromEntries([...document.querySelectorAll("#laboratorio [data-cella]")]
    .map((c) => [c.dataset.cella, [...c.querySelectorAll("[data-nome]")].map((n) => n.dataset.nome)])),
  [...document.querySelectorAll("#laboratorio [data-lapide]")].map((c) => c.dataset.cella), window.schedario.laboratorio()]);
  const ordina = (o) => JSON.stringify(Object.fromEntries(Object.entries(o).sort()));
  const comeDisegnate = Object.fromEntries(Object.entries(attese).map(([k, v]) => [k, v || []]));
  if (ordina(disegnate) !== ordina(comeDisegnate) || JSON.stringify(lapidi) !== JSON.stringify([posto(1)]) ||
      ordina(stato.celle) !== ordina(attese) || stato.metodo !== "lineare") {
    errori.push(`linear probing: drawn ${JSON.stringify(disegnate)}, tombstones ${lapidi}, laboratorio() ${JSON.stringify(stato)}, not ${JSON.stringify(attese)}`);
  }
  // Rosis, the third, is found by its third probe, beyond its first slot as Sorsi was.
  const figure = await p.$eval("#lab-statistiche", (e) => e.textContent);
  if (!figure.includes("sequenza di sonde più lunga 3, collisioni 1")) errori.push(`linear probing's figures: ${figure}`);
  return "three anagrams by linear probing take three slots in a row, the middle one deleted a tombstone";
}

async function provaGliAnagrammi(p) {
  await apri(p, "lingua=it&vista=laboratorio");
  // The fill's button is inside the comparison, opened first.
  await p.click("#lab-confronto summary");
  await p.click("#lab-anagrammi");
  const occupate = await p.evaluate(() => Object.fromEntries([...document.querySelectorAll("#lab-confronti [data-chiave]")]
    .map((s) => [s.dataset.chiave, window.schedario.laboratorio().nCelle - Number(s.dataset.vuote)])));
  if (occupate.somma !== 1 || !(occupate.fnv1a > 1)) errori.push(`eight anagrams side by side take ${JSON.stringify(occupate)} cells`);
  const stato = await p.$eval("#lab-stato", (e) => e.textContent);
  if (!stato.includes("31 mod 10 = 1")) errori.push(`the fill in 10 cells says: ${stato}`);
  return "eight anagrams side by side: one cell under the byte sum, " + occupate.fnv1a + " under FNV-1a";
}

async function provaIlLaboratorioA360(p) {
  await apri(p, "lingua=it&vista=laboratorio", 360);
  const larghezze = await p.evaluate(() => {
    document.getElementById("lab-confronto").open = true;
    document.getElementById("lab-anagrammi").click();
    return ["catene", "lineare", "quadratica", "doppia"].map((metodo) => {
      const m = document.getElementById("lab-metodo");
      m.value = metodo;
      m.dispatchEvent(new Event("change"));
      return [metodo, document.documentElement.scrollWidth, document.documentElement.clientWidth];
    });
  });
  for (const [metodo, largo, finestra] of larghezze) {
    if (largo > finestra) errori.push(`at 360 px under ${metodo} the laboratory is ${largo} px wide, in ${finestra}`);
  }
  return "at 360 px the laboratory is no wider than the window, under each method";
}

async function provaIlMovimento(p) {
  await apri(p, `in=${ESEMPIO}&fine=1&lingua=it`);
  for (const [velocita, durata] of [["1500", 300], ["300", 100]]) {
    const [prima, dopo] = await p.evaluate((velocita) => {
      const v = document.getElementById("velocita");
      v.value = velocita;
      v.dispatchEvent(new Event("change"));
      const i = window.schedario.passi().findIndex((s) => s.tipo === "inserita");
      document.getElementById("primo").click();
      for (let k = 0; k < i; k++) document.getElementById("avanti").click();
      const animazioni = () => document.getAnimations().map((a) => [a.effect.getTiming().duration, a.effect.target.isConnected]);
      const prima = animazioni();
      document.getElementById("avanti").click();
      return [prima, animazioni()];
    }, velocita);
    if (prima.length === 0 || prima.some(([d]) => Math.abs(d - durata) > 0.01)) errori.push(`motion at ${velocita} ms: ${JSON.stringify(prima)}`);
    if (dopo.some(([, dentro]) => !dentro)) errori.push(`motion left behind by a step: ${JSON.stringify(dopo)}`);
  }
  return "an insertion is animated for 300 ms at the slow speed, 100 ms at the fast one, and a step ends it";
}

// What axe-core finds on the page. The script goes in through the driver,
// which the page's policy does not bind; without preload, axe reads the
// style sheets from the page instead of fetching them again.
async function violazioni(p, sorgente) {
  await p.evaluate(sorgente);
  return p.evaluate(() => axe.run(document, { preload: false }).then((r) =>
    r.violations.map((v) => v.id + ": " + v.help + " " + v.nodes.map((n) => n.target).join(", "))));
}

async function provaLAccessibilita(p) {
  const sorgente = fs.readFileSync(axe, "utf-8");
  let controlli = 0;
  for (const larghezza of [1200, 360]) {
    for (const lingua of ["it", "en"]) {
      for (const [vista, passi] of [["dialogo", ["primo", "meta", "ultimo", "domanda"]], ["laboratorio", ["ultimo", "domanda"]]]) {
        await apri(p, `in=${ESEMPIO}&lingua=${lingua}&vista=${vista}`, larghezza);
        if (vista === "laboratorio") {
          await p.evaluate(() => {
            for (const n of ["Rossi", "Sorsi", "Bianchi"]) {
              document.getElementById("lab-nome").value = n;
              document.getElementById("lab-ins").click();
            }
          });
        }
        for (const passo of passi) {
          if (passo === "domanda") {
            await allaDomanda(p, vista === "laboratorio" ? "lab-" : "");
          } else if (passo === "meta") {
            await p.evaluate(() => {
              const n = window.schedario.passo().totale;
              document.getElementById("primo").click();
              for (let i = 0; i < n / 2; i++) document.getElementById("avanti").click();
            });
          } else if (vista === "dialogo") {
            await p.evaluate((id) => document.getElementById(id).click(), passo);
          }
          const esito = await violazioni(p, sorgente);
          controlli++;
          if (esito.length > 0) errori.push(`axe at ${larghezza} px, ${lingua}, ${vista}, step ${passo}: ${esito.join("; ")}`);
        }
      }
    }
  }
  return `axe-core: no violation in ${controlli} checks (360 and 1200 px, both languages, three steps, both views, a question asked)`;
}

// With the motion off, in a Firefox of its own whose ui.prefersReducedMotion
// asks for it: no animation at any kind of step, and nothing for axe-core
// to find at 360 and 1200 px, in both languages, a question asked.
async function provaSenzaMovimento() {
  const sorgente = fs.readFileSync(axe, "utf-8");
  const fermo = await puppeteer.launch({ browser: "firefox", executablePath: firefox, headless: true, extraPrefsFirefox: { "ui.prefersReducedMotion": 1 } });
  let controlli = 0;
  try {
    const p = await fermo.newPage();
    for (const larghezza of [1200, 360]) {
      for (const lingua of ["it", "en"]) {
        await apri(p, `in=${ESEMPIO}&fine=1&lingua=${lingua}`, larghezza);
        const [ridotto, mosse] = await p.evaluate(() => {
          const mosse = [];
          for (const tipo of ["hash", "inserita", "confronto"]) {
            const i = window.schedario.passi().findIndex((s) => s.tipo === tipo);
            document.getElementById("primo").click();
            for (let k = 0; k < i; k++) document.getElementById("avanti").click();
            if (document.getAnimations().length > 0) mosse.push(tipo);
          }
          return [matchMedia("(prefers-reduced-motion: reduce)").matches, mosse];
        });
        if (!ridotto || mosse.length > 0) errori.push(`motion off at ${larghezza} px: reduced ${ridotto}, animated at ${mosse}`);
        await allaDomanda(p, "");
        const v = await violazioni(p, sorgente);
        controlli++;
        if (v.length > 0) errori.push(`axe with the motion off at ${larghezza} px, ${lingua}: ${v.join("; ")}`);
      }
    }
  } finally {
    await fermo.close();
  }
  return `the motion off: no animation, and axe-core finds nothing in ${controlli} checks (360 and 1200 px, both languages, a question asked)`;
}

// Figures, not checks: each step of the worked example drawn, laid out.
async function provaITempi(p) {
  await apri(p, `in=${ESEMPIO}&lingua=it`);
  const t = await p.evaluate(() => {
    document.getElementById("primo").click();
    const t = [];
    const n = window.schedario.passo().totale;
    for (let i = 1; i < n; i++) {
      const a = performance.now();
      document.getElementById("avanti").click();
      void document.body.offsetHeight;
      t.push(performance.now() - a);
    }
    return t;
  });
  t.sort((a, b) => a - b);
  return `each step drawn at 1200 px: median ${t[Math.floor(t.length / 2)].toFixed(1)} ms, worst ${t[t.length - 1].toFixed(1)} ms`;
}

// The laboratory's goals (traguardi.js), printed as figures.
async function provaITraguardi(p) {
  await apri(p, "lingua=it&vista=laboratorio");
  const t = await p.evaluate(fs.readFileSync(path.join(__dirname, "traguardi.js"), "utf-8"));
  const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
  return `1,000 names into 1,000 cells, to the next frame: median of 5 ${mediana(t.riempi).toFixed(0)} ms; ` +
    `a step in a chain of ${t.nomi} names: median ${mediana(t.passi).toFixed(1)} ms, worst ${Math.max(...t.passi).toFixed(1)} ms; ` +
    `the three keys side by side redrawn: median of 5 ${mediana(t.confronto).toFixed(0)} ms`;
}

async function provaLeViolazioni(p) {
  const v = await p.evaluate(() => window.schedario.violazioni());
  if (v.length > 0) errori.push(`Content-Security-Policy violations: ${v.join(", ")}`);
  return "no Content-Security-Policy violation";
}

(async () => {
  const browser = await puppeteer.launch({ browser: "firefox", executablePath: firefox, headless: true });
  const avvisi = [];
  try {
    const p = await browser.newPage();
    p.on("pageerror", (e) => avvisi.push("page error: " + (e && e.message ? e.message : String(e))));
    p.on("console", (m) => {
      if (m.type() === "error" || m.type() === "warn") avvisi.push(`console ${m.type()}: ${m.text()}`);
    });
    const inizio = Date.now();
    await apri(p, "lingua=it");
    // A figure, not a check.
    console.log(`firefox: the first prompt shows ${Date.now() - inizio} ms after the page is asked for`);
    const prove = [provaIDialoghi, provaIlCollegamentoGuasto, provaLeRighe, provaLeVariabili, provaLaDomanda, provaLeCelleCambiate, provaLApertura, provaGliAnagrammi, provaIlLaboratorioA360, provaIlMovimento, provaITempi, provaITraguardi];
    if (axe && fs.existsSync(axe)) prove.push(provaLAccessibilita, provaSenzaMovimento);
    prove.push(provaLeViolazioni);
    for (const prova of prove) {
      const prima = errori.length;
      let detto;
      try {
        detto = await prova(p);
      } catch (e) {
        // A check that breaks is a fault, and the others still run.
        errori.push(`${prova.name}: ${e && e.message ? e.message.split("\n")[0] : e}`);
      }
      console.log("firefox: " + (errori.length === prima ? detto : `${errori.length - prima} fault(s) found`));
    }
    if (!axe || !fs.existsSync(axe)) console.log("firefox: axe-core left out: npm ci --prefix tests/web installs it");
    errori.push(...avvisi);
  } finally {
    await browser.close();
  }
  if (errori.length > 0) {
    console.error(errori.join("\n"));
    process.exit(1);
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
