// The quiz's phrases in Italian: its questions, its verdicts with their
// working, and the progress kept. Every number in them is the module's,
// in a question of Quiz.h (d) or in the steps it told: none is worked out
// here. quiz.js puts them together.
"use strict";

(function () {
  const { numero } = window.FRASI.it;
  const elenco = (voci, e = " e ") => (voci.length < 2 ? voci.join("") : voci.slice(0, -1).join(", ") + e + voci[voci.length - 1]);
  const metodo = { catene: "catene", lineare: "scansione lineare", quadratica: "scansione quadratica", doppia: "doppio hash" };
  const regola = { lineare: "p(k) = k", quadratica: "p(k) = k²", doppia: "p(k) = k·(1 + h mod (m − 1))" };
  const funzione = { somma: "string2hash", polinomio: "polinomio31", fnv1a: "FNV-1a" };
  // A table as a question names it: "tabella a catene di 8 celle" or
  // "tabella di 7 posti a doppio hash", under its key.
  // An open table's question says its probes' rule.
  const tabella = (d) => (d.metodo === "catene" ? "tabella a catene di " + d.m + " celle" : "tabella di " + d.m + " posti a " + metodo[d.metodo] +
    ", la cui sonda k guarda il posto ((h mod m) + p(k)) mod m + 1 con " + regola[d.metodo]) + ", sotto " + funzione[d.chiave];
  // A name as an open table's question gives it: with its hash, or, under
  // FNV-1a, whose hash no one reduces by hand, with its home slot.
  const conHash = (d, o) => "«" + o.nome + "»" + (d.metodo === "catene" ? "" : d.chiave === "fnv1a" ? " (posto di casa " + o.cella + ")" : " (hash " + o.hash + ")");
  const operazioni = (d) => elenco(d.prima.map((o) => o.op + " " + conHash(d, o)), " e poi ");
  const conSegno = (valori) => valori.map((v, k) => (k === 0 ? String(v) : v < 0 ? " − " + -v : " + " + v)).join("");
  const cifre = { 10: "la sua ultima cifra", 100: "le sue ultime due cifre", 1000: "le sue ultime tre cifre" };

  Object.assign(window.FRASI.it, {
    vaiQuiz: "Il quiz",
    titoloQuiz: "Il quiz",
    introQuiz: (n) => "Giri di " + n.domandePerGiro + " domande, ciascuna calcolata dalle tabelle stesse del programma: la cella di un nome, il posto di una sonda, che cosa trova una ricerca, " +
      "il fattore di carico, dove va un nome oltre una lapide, i posti che una sequenza di sonde raggiunge. Un giro nasce da un numero nell'indirizzo della pagina " +
      "(quiz=…): chi apre lo stesso indirizzo ha lo stesso giro, così un insegnante può darne uno a una classe.",
    quizInizia: "Un giro nuovo",
    quizAncora: "Un altro giro",
    quizRispondi: "Rispondi",
    quizVedi: "Guardalo nel laboratorio",
    quizProssima: "Domanda seguente",
    quizPunteggio: "Il punteggio",
    quizEtichetta: "La tua risposta (Invio risponde)",
    quizDimentica: "Dimentica questi progressi",
    quizGiro: (seme, i, n, giuste, date) => "Giro " + seme + ", domanda " + i + " di " + n + "; giuste finora: " + giuste + " su " + date + ".",
    quizFinito: (seme, giuste, n) => "Il giro " + seme + " è finito: " + giuste + " giuste su " + n + ". «Un altro giro» ne estrae uno nuovo; l'indirizzo di questa pagina ridà questo.",

    quizDomanda: {
      cella: (d, valori) => d.chiave === "fnv1a"
        ? "FNV-1a dà a «" + d.chiesta.nome + "» l'hash " + d.chiesta.hash + ". In una tabella a catene di " + d.m + " celle, in quale cella va? La cella è l'hash modulo " + d.m + ", più 1."
        : d.chiave === "somma"
          ? "Sotto string2hash, in una tabella a catene di " + d.m + " celle, in quale cella va «" + d.chiesta.nome + "»? string2hash ne somma i byte, che valgono " +
            elenco(valori.map(String)) + " (un byte da 0x80 in su conta come negativo); la cella è la somma modulo " + d.m + ", più 1."
          : "Sotto polinomio31, in una tabella a catene di " + d.m + " celle, in quale cella va «" + d.chiesta.nome + "»? Da h = 0, ogni byte b, che vale via via " +
            elenco(valori.map(String)) + ", fa h = h·31 + b; la cella è h modulo " + d.m + ", più 1.",
      sonda: (d) => "Per " + metodo[d.metodo] + " in " + d.m + " posti, «" + d.chiesta.nome + "» ha l'hash " + d.chiesta.hash + ". Quale posto guarda la sua sonda k = " + d.k +
        "? La sonda k guarda il posto ((h mod m) + p(k)) mod m + 1, dove " + regola[d.metodo] + "; la sonda k = 0 è il suo posto di casa.",
      raggiunti: (d) => "Per " + metodo[d.metodo] + " in " + d.m + " posti, «" + d.chiesta.nome + "» ha l'hash " + d.chiesta.hash + ". Quali posti raggiungono le sue " + d.m +
        " sonde, da k = 0 a " + (d.m - 1) + "? La sonda k guarda il posto ((h mod m) + p(k)) mod m + 1, dove " + regola[d.metodo] +
        ". Scrivi i numeri dei posti, in qualunque ordine, separati da spazi.",
      ricerca: (d) => "Una " + tabella(d) + ", vuota, riceve " + operazioni(d) + ". cerca " + conHash(d, d.chiesta) + " trova poi il nome? Scrivi sì o no.",
      carico: (d) => "Una " + tabella(d) + ", vuota, riceve " + operazioni(d) + ". Qual è poi il suo fattore di carico α = n/m? Un numero, come 0,5 o 0.5, o una frazione, come 1/2.",
      lapide: (d) => "Una " + tabella(d) + ", vuota, riceve " + operazioni(d) + ". Quale posto prende poi ins " + conHash(d, d.chiesta) + "?",
    },
    quizNonRisposta: {
      cella: (d) => "Non è una cella: scrivi un numero intero da 1 a " + d.m + ", poi Invio.",
      sonda: (d) => "Non è un posto: scrivi un numero intero da 1 a " + d.m + ", poi Invio.",
      lapide: (d) => "Non è un posto: scrivi un numero intero da 1 a " + d.m + ", poi Invio.",
      ricerca: () => "Scrivi sì o no, poi Invio.",
      carico: () => "Scrivi un numero, come 0,25 o 0.25, o una frazione, come 1/4, poi Invio.",
      raggiunti: (d) => "Scrivi i numeri dei posti, numeri interi da 1 a " + d.m + " separati da spazi, poi Invio.",
    },
    quizGiusto: "Giusto.",
    quizSbagliato: (risposta) => "Sbagliato: la risposta è " + risposta + ".",

    // The working of each kind of question, from the module's numbers.
    quizLavoro: {
      cella: (d, righe, cella) => {
        const h = d.chiesta.hash;
        const resto = h + " mod " + d.m + " = " + (cella - 1) + ", + 1 = cella " + cella + ".";
        if (d.chiave === "fnv1a") return h + " mod " + d.m + " = " + (cella - 1) + ", " + cifre[d.m] + "; + 1 = cella " + cella + ".";
        if (d.chiave === "somma") return "string2hash somma i byte di «" + d.chiesta.nome + "»: " + conSegno(righe.map((a) => a.valore)) + " = " + h + "; " + resto;
        let prima = "0";
        const passi = righe.map((a) => { const s = prima + "·31 + " + a.valore + " = " + a.somma; prima = a.somma; return s; });
        return "Da h = 0: " + passi.join("; ") + ". " + resto;
      },
      sonda: (d) => "Il posto di casa: " + d.chiesta.hash + " mod " + d.m + " = " + (d.sonde[0] - 1) + ", + 1 = posto " + d.sonde[0] + ". Con " + regola[d.metodo] +
        ", le sonde da k = 0 a " + d.k + " guardano i posti " + elenco(d.sonde.map(String)) + ": la sonda k = " + d.k + " il posto " + d.posto + ".",
      raggiunti: (d) => "Con " + regola[d.metodo] + ", le sonde da k = 0 a " + (d.m - 1) + " guardano i posti " + d.sonde.join(", ") + ": raggiungono " +
        (d.raggiunti.length === d.m ? "tutti e " + d.m + " i posti." : d.raggiunti.length + " posti su " + d.m + ", " + elenco(d.raggiunti.map(String)) + "."),
      carico: (d) => "n conta i record nella tabella: " + d.n + " record in m = " + d.m +
        (d.metodo === "catene" ? " celle" : " posti") + ", quindi α = " + d.n + "/" + d.m + " = " + numero(d.n / d.m, 4) + "." +
        (d.metodo !== "catene" && d.prima.some((o) => o.op === "canc" && o.fatta) ? " Una lapide non è un record: n non la conta." : ""),
      dopo: (d) => "Poi " + d.chiesta.op + " «" + d.chiesta.nome + "», passo per passo:",
    },
    // What an operation of a question's table did.
    quizEsito: (o, aperta) => o.op + " «" + o.nome + "» " + (o.op === "canc"
      ? (o.fatta ? "lo toglie" + (aperta ? ", e lascia una lapide" : "") : "non trova il nome, e non cambia nulla")
      : o.esito === "rifiutata" ? "lo rifiuta: il nome c'è già" : o.esito === "senzaPosto" ? "non trova posto per il nome" : "lo memorizza") + ".",

    quizNessunProgresso: "Nessuna domanda ancora risposta in questo browser.",
    quizSenzaMemoria: "Questo browser non tiene nulla per questa pagina: i progressi non restano.",
    quizProgressi: (p) => "Tenuti da questo browser, per questa pagina sola: " + (p.giri === 0 ? "nessun giro ancora finito" : p.giri + (p.giri === 1 ? " giro finito" : " giri finiti") +
      ", l'ultimo " + p.ultimo + " su " + p.su + ", il migliore " + p.migliore + " su " + p.su) + ". Per tipo di domanda: " +
      elenco(Object.entries(p.perTipo).map(([tipo, [giuste, date]]) => ({ cella: "celle", sonda: "sonde", ricerca: "ricerche", carico: "fattori di carico",
        lapide: "lapidi", raggiunti: "posti raggiunti" })[tipo] + " " + giuste + " su " + date)) + ".",
  });
})();
