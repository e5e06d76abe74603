// The question mode: with the mode on, a step whose result can be
// foreseen is asked for as the timeline reaches it, one step forward: the
// cell of a hash, the slot of a probe after the first, whether ins stores
// the record or refuses it, a comparison's result, whether a search finds
// its name. An answer that is none, no number where a number is asked or
// no word of those asked, is asked again and not scored. The step before stays
// shown until the answer is given with Enter; then the step is, and the
// score counts it. New steps, of a line typed or an operation, play
// forward one at a time, stopping at each question until it is answered.
// Each view has its own questions and score.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);

  // The hash step that step i follows, or null.
  function hashPrima(passi, i) {
    for (let k = i; k >= 0; k--) if (passi[k].tipo === "hash") return passi[k];
    return null;
  }

  // What a cell is worked out from, as the hash step tells it: under the
  // byte sum, the value of each byte that string2hash adds, while they are
  // all shown; under another key, or past them, the hash.
  function datiDelHash(p, somma, t) {
    const valori = (p.addendi || []).map((a) => a.valore);
    return somma && p.altri === 0 && valori.length > 0 ? t.datiSomma(valori, p.hash, p.nCelle) : t.datiHash(p.hash, p.nCelle);
  }

  // Step i's question in the words t, its answer as the learner would type
  // it, and whether a typed answer is that one; or null. somma says that
  // the key is the byte sum.
  function domandaDi(passi, i, t, somma) {
    const p = passi[i];
    // A word answered as typed, in either case, with or without its accents.
    const piana = (r) => r.toLowerCase().normalize("NFD").replace(/[\u0300-\u036f]/g, "");
    // A choice between two answers: the right one, and the other.
    const sceglie = (chiave, altra) => ({
      attesa: t.risposte[chiave][0], giusta: (r) => t.risposte[chiave].map(piana).includes(piana(r)),
      valida: (r) => [...t.risposte[chiave], ...t.risposte[altra]].map(piana).includes(piana(r)), come: t.unaDelle([t.risposte[chiave][0], t.risposte[altra][0]].sort()),
    });
    const numero = (n) => ({ attesa: String(n), giusta: (r) => Number(r) === n, valida: (r) => /^[0-9]+$/.test(r), come: t.unNumero });
    switch (p && p.tipo) {
      case "hash": {
        // The same name's hash just before it gave the cell already, and
        // it is still on screen.
        const prima = passi[i - 1];
        if (prima && prima.tipo === "hash" && prima.nome.nome === p.nome.nome && prima.cella === p.cella) return null;
        // By open addressing, the hash's cell is the slot of the first probe.
        const domanda = p.tabella.metodo === "catene" ? t.domandaCella : t.domandaPrimoPosto;
        return { testo: domanda(p.nome.nome, p.nCelle) + " " + datiDelHash(p, somma, t), ...numero(p.cella) };
      }
      case "inserita":
      case "rifiutata": {
        const h = hashPrima(passi, i);
        return { testo: t.domandaEsito(h ? h.nome.nome : ""), ...sceglie(p.tipo, p.tipo === "inserita" ? "rifiutata" : "inserita") };
      }
      // The first probe looks at the hash's own slot, asked already; by
      // double hashing, the question gives the hash and its step.
      case "sonda": {
        const h = hashPrima(passi, i);
        if (p.sonda < 2 || !h) return null;
        return { testo: t.domandaSonda(p.sonda, h.nome.nome, h.nCelle) + (p.passo > 0 ? " " + t.datiDoppia(h.hash, p.passo, h.nCelle) : ""), ...numero(p.posto) };
      }
      case "confronto":
        return { testo: t.domandaConfronto(p.memorizzata.nome, p.cercata.nome), ...sceglie(p.uguali ? "si" : "no", p.uguali ? "no" : "si") };
      // A search that read a name finds it, or not.
      case "ricerca": {
        const h = hashPrima(passi, i);
        if (!p.letta || !h) return null;
        return { testo: t.domandaTrovato(h.nome.nome), ...sceglie(p.trovato ? "si" : "no", p.trovato ? "no" : "si") };
      }
      default:
        return null;
    }
  }

  // The questions of one view, whose elements' ids begin with prefisso: its
  // timeline, its steps, what to draw, the page's context (the words now,
  // t(), and whether the mode is on, acceso()), and somma(), whether the
  // key is the byte sum.
  function Domande(prefisso, tempo, passi, disegna, contesto, somma) {
    this.somma = somma;
    this.form = $(prefisso + "domanda");
    this.testo = $(prefisso + "testo-domanda");
    this.risposta = $(prefisso + "risposta");
    this.esito = $(prefisso + "esito");
    this.tempo = tempo;
    this.passi = passi;
    this.disegna = disegna;
    this.contesto = contesto;
    this.azzera();
    this.form.addEventListener("submit", (e) => {
      e.preventDefault();
      this.rispondi();
    });
  }

  // A new run: no question pending, none answered, no score.
  Domande.prototype.azzera = function () {
    this.attesa = null;
    this.chiesta = null;
    this.meta = null;
    this.giocando = false;
    this.ultimo = 0;
    this.risposte = new Set();
    this.giuste = 0;
    this.date = 0;
    this.form.hidden = true;
  };

  Domande.prototype.domanda = function (i) {
    return domandaDi(this.passi(), i, this.contesto.t(), this.somma());
  };

  // The timeline has gone to step i, by the learner when daSolo is false.
  // A step chosen by the learner, not by a play, ends the play, and lets
  // the last verdict go; a play keeps it in view until the next answer.
  Domande.prototype.passa = function (i, daSolo) {
    const avanti = i === this.ultimo + 1;
    if (!this.giocando && !daSolo) this.meta = null;
    this.ultimo = i;
    this.attesa = null;
    if (!this.giocando || !this.form.hasAttribute("data-esito")) {
      this.form.hidden = true;
      this.form.removeAttribute("data-esito");
      this.esito.textContent = "";
    }
    if (!this.contesto.acceso() || daSolo || !avanti) return;
    this.chiedi(i);
  };

  // Step i's question, unless it has been answered or there is none.
  Domande.prototype.chiedi = function (i) {
    if (this.risposte.has(i) || !this.domanda(i)) return;
    this.attesa = i;
    this.chiesta = i;
    this.tempo.ferma();
    this.risposta.value = "";
    this.risposta.disabled = false;
    this.form.hidden = false;
    this.parole();
    this.risposta.focus();
  };

  // With the mode on, the steps after the one shown play forward to step
  // a, one at a time, stopping at each question; from the first, with
  // daPrimo, whose question is asked before any step is shown. An answer
  // plays on. Off, the timeline goes to step a.
  Domande.prototype.gioca = function (a, daPrimo) {
    if (!this.contesto.acceso()) {
      this.tempo.scegli(a);
      return;
    }
    this.meta = a;
    if (daPrimo) {
      this.ultimo = 0;
      this.chiedi(0);
    }
    this.avanza();
  };

  Domande.prototype.avanza = function () {
    while (this.meta !== null && this.attesa === null && this.tempo.indice < this.meta) {
      this.giocando = true;
      this.tempo.scegli(this.tempo.indice + 1);
      this.giocando = false;
    }
    if (this.attesa === null) this.meta = null;
  };

  // A play under way goes on to step a: the run has grown.
  Domande.prototype.allunga = function (a) {
    if (this.meta !== null || this.attesa !== null) this.meta = a;
  };

  // Whether a question is pending or a play is under way.
  Domande.prototype.inCorso = function () {
    return this.attesa !== null || this.meta !== null;
  };

  // The step to show: the one before the question pending, -1 for the
  // state before the first step.
  Domande.prototype.mostrato = function () {
    return this.attesa === null ? this.tempo.indice : this.attesa - 1;
  };

  // The question shown, in the words now.
  Domande.prototype.parole = function () {
    const d = this.form.hidden || this.chiesta === null ? null : this.domanda(this.chiesta);
    if (d) this.testo.textContent = d.testo;
  };

  Domande.prototype.rispondi = function () {
    if (this.attesa === null) return;
    const t = this.contesto.t();
    const d = this.domanda(this.attesa);
    const data = this.risposta.value.trim();
    if (!d.valida(data)) {
      this.esito.textContent = t.nonUnaRisposta(d.come);
      this.risposta.select();
      return;
    }
    const giusta = d.giusta(data);
    this.risposte.add(this.attesa);
    this.date++;
    if (giusta) this.giuste++;
    this.form.setAttribute("data-esito", giusta ? "giusto" : "sbagliato");
    // Answered: the box waits for the next question.
    this.risposta.disabled = true;
    this.esito.textContent = giusta ? t.giusto(this.giuste, this.date) : t.sbagliato(d.attesa, this.giuste, this.date);
    this.attesa = null;
    this.disegna();
    // The timeline takes the focus back, for the next step.
    this.tempo.contenitore.focus({ preventScroll: true });
    this.tempo.contenitore.scrollIntoView({ block: "nearest" });
    this.avanza();
  };

  // The mode turned off lets a pending question go, and shows its step.
  Domande.prototype.spegni = function () {
    this.meta = null;
    if (this.attesa === null) return;
    this.attesa = null;
    this.form.hidden = true;
    this.disegna();
  };

  window.Domande = Domande;
})();
