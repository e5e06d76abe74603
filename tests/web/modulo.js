// The web page's module in node, for the tests: each line of standard
// input is a request in JSON, and each line of standard output its answer.
//
//   {"esegui": BASE64, "aperto": BOOL}   a run of the dialogue on those
//                                        bytes: {uscita: BASE64, passi, terminata}
//   {"laboratorio": CELLS}               a new laboratory: its table
//   {"chiave": NAME}                     the laboratory's key chosen, its
//                                        names kept: {scelta, fuori, rientrati, senzaPosto, chiave, tabella}
//   {"op": "ins"|"cerca"|"canc"|"svuota", "nome": NAME}
//                                        an operation: {passi, fuori, tabella}
//   {"metodo": NAME}                     the laboratory's method chosen, its
//                                        names kept: {scelta, fuori, rientrati, senzaPosto, metodo, tabella}
//   {"ridimensiona": CELLS}              the same records in a table of
//                                        that many cells: {nCelle, fatto, fuori, rientrati, senzaPosto, tabella}
//   {"riempi": [NAME...]}                the names put in, untold:
//                                        {inseriti, presenti, senzaPosto, nonPresi, fuori, tabella}
//   {"accetta": NAME}                    whether the key takes the name
//
// tests/laboratorio.cpp answers the laboratory's requests natively, in
// the same form.
//   {"quiz": SEED}                       the quiz's round drawn from SEED
//
// usage: node modulo.js SCHEDARIO.js
"use strict";
const readline = require("readline");
const creaSchedario = require(process.argv[2]);

creaSchedario().then((m) => {
  let lab = null;
  const righe = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
  righe.on("line", (riga) => {
    const r = JSON.parse(riga);
    let risposta;
    if (r.esegui !== undefined) {
      const c = m.esegui(Buffer.from(r.esegui, "base64"), !!r.aperto);
      risposta = { uscita: Buffer.from(c.uscita).toString("base64"), passi: c.passi, terminata: c.terminata };
    } else if (r.laboratorio !== undefined) {
      if (lab) lab.delete();
      lab = new m.Laboratorio(r.laboratorio);
      risposta = lab.tabella();
    } else if (r.chiave !== undefined) {
      const c = lab.scegliChiave(r.chiave);
      risposta = { scelta: c.fatto, fuori: c.fuori, rientrati: c.rientrati, senzaPosto: c.senzaPosto, chiave: lab.chiave(), tabella: lab.tabella() };
    } else if (r.metodo !== undefined) {
      const c = lab.scegliMetodo(r.metodo);
      risposta = { scelta: c.fatto, fuori: c.fuori, rientrati: c.rientrati, senzaPosto: c.senzaPosto, metodo: lab.metodo(), tabella: lab.tabella() };
    } else if (r.quiz !== undefined) {
      risposta = m.quiz(r.quiz);
    } else if (r.ridimensiona !== undefined) {
      const c = lab.ridimensiona(r.ridimensiona);
      risposta = { nCelle: c.nCelle, fatto: c.fatto, fuori: c.fuori, rientrati: c.rientrati, senzaPosto: c.senzaPosto, tabella: lab.tabella() };
    } else if (r.riempi !== undefined) {
      risposta = { ...lab.riempi(r.riempi), fuori: lab.fuori(), tabella: lab.tabella() };
    } else if (r.accetta !== undefined) {
      risposta = lab.accetta(r.accetta);
    } else {
      const passi = r.op === "svuota" ? lab.svuota() : lab[r.op](r.nome);
      risposta = { passi, fuori: lab.fuori(), tabella: lab.tabella() };
    }
    process.stdout.write(JSON.stringify(risposta) + "\n");
  });
});
