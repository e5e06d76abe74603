// The words of the page, in node, for the tests: the module's run of each
// input, and the laboratory's operations, each step worded by the page's
// testi.js in Italian and in English, as the page words it; and the
// page's other texts. Each line of standard input is a request
// in JSON, and each line of standard output its answer.
//
//   {"esegui": BASE64, "aperto": BOOL}   the run's steps: {"it": [TEXT, ...], "en": [TEXT, ...], "passi": [STEP, ...]}
//   {"laboratorio": CELLS, "operazioni": [[OP, NAME], ...]}
//                                        the laboratory's steps, as above
//   {"laboratorio": CELLS, "metodo": NAME, "chiave": NAME, "operazioni": [...]}
//                                        the same, by that method, under that key
//   {"testi": true}                      every text of the page that is a string: {"it": [...], "en": [...]}
//   {"chiavi": true}                     every key of each language, however deep, and what it holds:
//                                        {"it": {"passo.lettura": "(p)", "titolo": "string", ...}, "en": {...}}
//   {"doppie": true}                     each key that an object literal of the page's own scripts writes
//                                        more than once, of which the last alone counts: {"doppie": ["FILE: KEY", ...]}
//
// usage: node parole.js PAGE_DIR
"use strict";
const fs = require("fs");
const path = require("path");
const readline = require("readline");

const cartella = path.resolve(process.argv[2]);
globalThis.window = globalThis;
for (const f of ["testi-it.js", "testi-en.js", "testi.js"]) require(path.join(cartella, f));
const creaSchedario = require(path.join(cartella, "schedario.js"));

// A step as the page words it, in the language t; in the laboratory, with
// its own words where it has them, those of open addressing with aperta.
const detto = (t, p, lab, aperta) => {
  const proprie = aperta ? t.aperta : t.laboratorio;
  return (lab && proprie[p.tipo] ? proprie[p.tipo] : t.passo[p.tipo]).call(t, p);
};

// Every string in x, however deep.
const stringhe = (x) => (typeof x === "string" ? [x] : x && typeof x === "object" ? Object.values(x).flatMap(stringhe) : []);

// What a text is: "string", or a function's list of parameters, as "(a, b)".
const genere = (x) => {
  if (typeof x !== "function") return typeof x;
  const testa = x.toString().match(/^(?:\w+\s*)?\(([^)]*)\)|^(\w+)\s*=>/);
  return "(" + (testa[1] !== undefined ? testa[1] : testa[2]).split(",").map((a) => a.trim()).filter((a) => a).join(", ") + ")";
};

// Every key in x, however deep, as a path, with what it holds.
const chiavi = (x, dove = "") => Object.entries(x).flatMap(([k, v]) =>
  v && typeof v === "object" ? chiavi(v, dove + k + ".") : [[dove + k, genere(v)]]);

// Every node of an acorn tree, n's own first.
const nodi = (n) => (n && typeof n.type === "string"
  ? [n, ...Object.values(n).flatMap((v) => (Array.isArray(v) ? v.flatMap(nodi) : nodi(v)))] : []);

// The keys that an object literal of file f writes twice; a getter and a
// setter of one name are one property.
const doppie = (f) => {
  const albero = require("acorn").parse(fs.readFileSync(path.join(cartella, f), "utf8"), { ecmaVersion: "latest" });
  return nodi(albero).filter((n) => n.type === "ObjectExpression").flatMap((o) => {
    const nomi = o.properties.filter((p) => p.type === "Property" && !p.computed && p.kind === "init")
      .map((p) => (p.key.type === "Identifier" ? p.key.name : String(p.key.value)));
    return [...new Set(nomi.filter((k, i) => nomi.indexOf(k) !== i))].map((k) => f + ": " + k);
  });
};

creaSchedario().then((m) => {
  const righe = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
  righe.on("line", (riga) => {
    const r = JSON.parse(riga);
    const risposta = {};
    if (r.chiavi) {
      for (const lingua of ["it", "en"]) risposta[lingua] = Object.fromEntries(chiavi(window.TESTI[lingua]));
    } else if (r.doppie) {
      // schedario.js is Emscripten's, not the page's own.
      risposta.doppie = fs.readdirSync(cartella).filter((f) => f.endsWith(".js") && f !== "schedario.js").sort().flatMap(doppie);
    } else if (r.testi) {
      for (const lingua of ["it", "en"]) risposta[lingua] = stringhe(window.TESTI[lingua]);
    } else {
      let passi = [];
      if (r.laboratorio !== undefined) {
        const lab = new m.Laboratorio(r.laboratorio);
        if (r.metodo) lab.scegliMetodo(r.metodo);
        if (r.chiave) lab.scegliChiave(r.chiave);
        for (const [op, nome] of r.operazioni) passi = passi.concat(op === "svuota" ? lab.svuota() : lab[op](nome));
        lab.delete();
      } else {
        passi = m.esegui(Buffer.from(r.esegui, "base64"), !!r.aperto).passi;
      }
      risposta.passi = passi;
      for (const lingua of ["it", "en"]) risposta[lingua] = passi.map((p) => detto(window.TESTI[lingua], p, r.laboratorio !== undefined,
        r.metodo !== undefined && r.metodo !== "catene"));
    }
    process.stdout.write(JSON.stringify(risposta) + "\n");
  });
});
