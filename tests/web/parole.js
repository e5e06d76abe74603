// The words of the page's steps, in node, for the tests: the module's run
// of each input, each step worded by the page's testi.js in Italian and in
// English, as the page words it. Each line of standard input is a request
// in JSON, and each line of standard output its answer.
//
//   {"esegui": BASE64, "aperto": BOOL}   {"it": [TEXT, ...], "en": [TEXT, ...], "passi": [STEP, ...]}
//
// usage: node parole.js PAGE_DIR
"use strict";
const path = require("path");
const readline = require("readline");

const cartella = path.resolve(process.argv[2]);
globalThis.window = globalThis;
require(path.join(cartella, "testi.js"));
const creaSchedario = require(path.join(cartella, "schedario.js"));

// A step as the page words it, in the language t.
const detto = (t, p) => t.passo[p.tipo].call(t, p, t.citato);

creaSchedario().then((m) => {
  const righe = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
  righe.on("line", (riga) => {
    const r = JSON.parse(riga);
    const c = m.esegui(Buffer.from(r.esegui, "base64"), !!r.aperto);
    const risposta = { passi: c.passi };
    for (const lingua of ["it", "en"]) risposta[lingua] = c.passi.map((p) => detto(window.TESTI[lingua], p));
    process.stdout.write(JSON.stringify(risposta) + "\n");
  });
});
