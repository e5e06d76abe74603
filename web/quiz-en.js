// The quiz's phrases in English: its questions, its verdicts with their
// working, and the progress kept. Every number in them is the module's,
// in a question of Quiz.h (d) or in the steps it told: none is worked out
// here. quiz.js puts them together.
"use strict";

(function () {
  const { numero } = window.FRASI.en;
  const elenco = (voci, e = " and ") => (voci.length < 2 ? voci.join("") : voci.slice(0, -1).join(", ") + e + voci[voci.length - 1]);
  const metodo = { catene: "chained", lineare: "linear probing", quadratica: "quadratic probing", doppia: "double hashing" };
  const regola = { lineare: "p(k) = k", quadratica: "p(k) = k²", doppia: "p(k) = k·(1 + h mod (m − 1))" };
  const funzione = { somma: "string2hash", polinomio: "polinomio31", fnv1a: "FNV-1a" };
  // A table as a question names it: "chained table of 8 cells" or "table
  // of 7 slots by double hashing", under its key.
  // An open table's question says its probes' rule.
  const tabella = (d) => (d.metodo === "catene" ? "chained table of " + d.m + " cells" : "table of " + d.m + " slots by " + metodo[d.metodo] +
    ", whose probe k looks at slot ((h mod m) + p(k)) mod m + 1 with " + regola[d.metodo]) + ", under " + funzione[d.chiave];
  // A name as an open table's question gives it: with its hash, or, under
  // FNV-1a, whose hash no one reduces by hand, with its home slot.
  const conHash = (d, o) => "«" + o.nome + "»" + (d.metodo === "catene" ? "" : d.chiave === "fnv1a" ? " (home slot " + o.cella + ")" : " (hash " + o.hash + ")");
  const operazioni = (d) => elenco(d.prima.map((o) => o.op + " " + conHash(d, o)), ", then ");
  const conSegno = (valori) => valori.map((v, k) => (k === 0 ? String(v) : v < 0 ? " − " + -v : " + " + v)).join("");
  const cifre = { 10: "its last digit", 100: "its last two digits", 1000: "its last three digits" };

  Object.assign(window.FRASI.en, {
    vaiQuiz: "The quiz",
    titoloQuiz: "The quiz",
    introQuiz: (n) => "Rounds of " + n.domandePerGiro + " questions, each worked out by the program's own tables: a name's cell, the slot of a probe, what a search finds, " +
      "the load factor, where a name goes past a tombstone, the slots a probe sequence reaches. A round comes from a number in the page's address " +
      "(quiz=…): whoever opens the same address gets the same round, so a teacher can give one to a class.",
    quizInizia: "A new round",
    quizAncora: "Another round",
    quizRispondi: "Answer",
    quizVedi: "See it in the laboratory",
    quizProssima: "Next question",
    quizPunteggio: "The score",
    quizEtichetta: "Your answer (Enter answers)",
    quizDimentica: "Forget this progress",
    quizGiro: (seme, i, n, giuste, date) => "Round " + seme + ", question " + i + " of " + n + "; right so far: " + giuste + " of " + date + ".",
    quizFinito: (seme, giuste, n) => "Round " + seme + " is over: " + giuste + " right of " + n + ". «Another round» draws a new one; this page's address gives this one again.",

    quizDomanda: {
      cella: (d, valori) => d.chiave === "fnv1a"
        ? "FNV-1a gives «" + d.chiesta.nome + "» the hash " + d.chiesta.hash + ". In a chained table of " + d.m + " cells, which cell does it go to? The cell is the hash mod " + d.m + ", plus 1."
        : d.chiave === "somma"
          ? "Under string2hash, in a chained table of " + d.m + " cells, which cell does «" + d.chiesta.nome + "» go to? string2hash adds its bytes, worth " +
            elenco(valori.map(String)) + " (a byte from 0x80 up counts as negative); the cell is the sum mod " + d.m + ", plus 1."
          : "Under polinomio31, in a chained table of " + d.m + " cells, which cell does «" + d.chiesta.nome + "» go to? From h = 0, each byte b, worth " +
            elenco(valori.map(String)) + " in turn, makes h = h·31 + b; the cell is h mod " + d.m + ", plus 1.",
      sonda: (d) => "By " + metodo[d.metodo] + " in " + d.m + " slots, «" + d.chiesta.nome + "» has the hash " + d.chiesta.hash + ". Which slot does its probe k = " + d.k +
        " look at? Probe k looks at slot ((h mod m) + p(k)) mod m + 1, where " + regola[d.metodo] + "; probe k = 0 is its home slot.",
      raggiunti: (d) => "By " + metodo[d.metodo] + " in " + d.m + " slots, «" + d.chiesta.nome + "» has the hash " + d.chiesta.hash + ". Which slots do its " + d.m +
        " probes, k = 0 to " + (d.m - 1) + ", reach? Probe k looks at slot ((h mod m) + p(k)) mod m + 1, where " + regola[d.metodo] +
        ". Type the slots' numbers, in any order, separated by spaces.",
      ricerca: (d) => "An empty " + tabella(d) + ", goes through " + operazioni(d) + ". Does cerca " + conHash(d, d.chiesta) + " then find the name? Type yes or no.",
      carico: (d) => "An empty " + tabella(d) + ", goes through " + operazioni(d) + ". What is then its load factor α = n/m? A number, such as 0.5 or 0,5, or a fraction, such as 1/2.",
      lapide: (d) => "An empty " + tabella(d) + ", goes through " + operazioni(d) + ". Which slot does ins " + conHash(d, d.chiesta) + " then take?",
    },
    quizNonRisposta: {
      cella: (d) => "That is no cell: type a whole number from 1 to " + d.m + ", then Enter.",
      sonda: (d) => "That is no slot: type a whole number from 1 to " + d.m + ", then Enter.",
      lapide: (d) => "That is no slot: type a whole number from 1 to " + d.m + ", then Enter.",
      ricerca: () => "Type yes or no, then Enter.",
      carico: () => "Type a number, such as 0.25 or 0,25, or a fraction, such as 1/4, then Enter.",
      raggiunti: (d) => "Type the slots' numbers, whole numbers from 1 to " + d.m + " separated by spaces, then Enter.",
    },
    quizGiusto: "Right.",
    quizSbagliato: (risposta) => "Wrong: the answer is " + risposta + ".",

    // The working of each kind of question, from the module's numbers.
    quizLavoro: {
      cella: (d, righe, cella) => {
        const h = d.chiesta.hash;
        const resto = h + " mod " + d.m + " = " + (cella - 1) + ", + 1 = cell " + cella + ".";
        if (d.chiave === "fnv1a") return h + " mod " + d.m + " = " + (cella - 1) + ", " + cifre[d.m] + "; + 1 = cell " + cella + ".";
        if (d.chiave === "somma") return "string2hash adds the bytes of «" + d.chiesta.nome + "»: " + conSegno(righe.map((a) => a.valore)) + " = " + h + "; " + resto;
        let prima = "0";
        const passi = righe.map((a) => { const s = prima + "·31 + " + a.valore + " = " + a.somma; prima = a.somma; return s; });
        return "From h = 0: " + passi.join("; ") + ". " + resto[0].toUpperCase() + resto.slice(1);
      },
      sonda: (d) => "The home slot: " + d.chiesta.hash + " mod " + d.m + " = " + (d.sonde[0] - 1) + ", + 1 = slot " + d.sonde[0] + ". By " + regola[d.metodo] +
        ", probes k = 0 to " + d.k + " look at slots " + elenco(d.sonde.map(String)) + ": probe k = " + d.k + " at slot " + d.posto + ".",
      raggiunti: (d) => "By " + regola[d.metodo] + ", probes k = 0 to " + (d.m - 1) + " look at slots " + d.sonde.join(", ") + ": they reach " +
        (d.raggiunti.length === d.m ? "all " + d.m + " slots." : d.raggiunti.length + " of the " + d.m + " slots, " + elenco(d.raggiunti.map(String)) + "."),
      carico: (d) => "n counts the records in the table: " + d.n + (d.n === 1 ? " record" : " records") + " in m = " + d.m +
        (d.metodo === "catene" ? " cells" : " slots") + ", so α = " + d.n + "/" + d.m + " = " + numero(d.n / d.m, 4) + "." +
        (d.metodo !== "catene" && d.prima.some((o) => o.op === "canc" && o.fatta) ? " A tombstone is no record: n does not count it." : ""),
      dopo: (d) => "Then " + d.chiesta.op + " «" + d.chiesta.nome + "», step by step:",
    },
    // What an operation of a question's table did.
    quizEsito: (o, aperta) => o.op + " «" + o.nome + "» " + (o.op === "canc"
      ? (o.fatta ? "removes it" + (aperta ? ", and leaves a tombstone" : "") : "finds no such name, and changes nothing")
      : o.esito === "rifiutata" ? "refuses it: the name is there already" : o.esito === "senzaPosto" ? "finds no room for it" : "stores it") + ".",

    quizNessunProgresso: "No question answered yet in this browser.",
    quizSenzaMemoria: "This browser keeps nothing for this page: the progress is not kept.",
    quizProgressi: (p) => "Kept by this browser, for this page alone: " + (p.giri === 0 ? "no round finished yet" : p.giri + (p.giri === 1 ? " round" : " rounds") +
      " finished, the last " + p.ultimo + " of " + p.su + ", the best " + p.migliore + " of " + p.su) + ". By kind of question: " +
      elenco(Object.entries(p.perTipo).map(([tipo, [giuste, date]]) => ({ cella: "cells", sonda: "probes", ricerca: "searches", carico: "load factors",
        lapide: "tombstones", raggiunti: "slots reached" })[tipo] + " " + giuste + " of " + date)) + ".",
  });
})();
