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

  // Whether element e stands whole in the page's view, below the top's
  // scroll padding, which at 360 px keeps it clear of the table.
  function inVista(e) {
    const r = e.getBoundingClientRect();
    const sopra = parseFloat(getComputedStyle(document.documentElement).scrollPaddingTop) || 0;
    return r.top >= sopra - 1 && r.bottom <= window.innerHeight + 1;
  }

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

  // Whether the hash at step i is a name's whose cell a hash before it in
  // the run gave already, as cerca's inside ins or another offer of it.
  const giaVista = (passi, i) => passi.slice(0, i).some((q) => q.tipo === "hash" && q.nome.nome === passi[i].nome.nome && q.cella === passi[i].cella);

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
        // A name's cell is asked once in a run. The search of a name whose
        // cell is known asks at its hash, before its walk, whether it will
        // find the name, as the search step after it says.
        if (giaVista(passi, i)) {
          const r = p.perche === "ricerca" && passi.slice(i).find((q) => q.tipo === "ricerca");
          return r ? { testo: t.domandaTrovato(p.nome.nome), ...sceglie(r.trovato ? "si" : "no", r.trovato ? "no" : "si") } : null;
        }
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
      // A search that read a name finds it, or not: asked here when its
      // hash asked for the cell instead.
      case "ricerca": {
        const h = hashPrima(passi, i);
        if (!p.letta || !h || giaVista(passi, passi.indexOf(h))) return null;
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
  // finita, if given, is told when a play ends with its last question
  // answered.
  function Domande(prefisso, tempo, passi, disegna, contesto, somma, finita) {
    this.somma = somma;
    this.finita = finita;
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
    // The verdict shown: the step asked of, whether it was right, and the
    // score then; null while none shows.
    this.verdetto = null;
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
      this.verdetto = null;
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
    // The question and its box come into view by the page's own scroll,
    // clear of the table that sticks at the top of a narrow page, in every
    // engine: the browsers' own scroll on focus does not all do it. The
    // view is drawn first, with the step before the question and the
    // status that says the question waits, so that nothing above the
    // question moves it once it is in view.
    this.disegna();
    this.risposta.focus({ preventScroll: true });
    this.form.scrollIntoView({ block: "nearest" });
    // Firefox, a moment after a line typed is sent, scrolls back to the
    // box it was typed in: for a while the question is brought back into
    // view whenever the page scrolls it out.
    const fino = performance.now() + 1000;
    const tieni = () => {
      if (performance.now() > fino || this.form.hidden || document.activeElement !== this.risposta) {
        window.removeEventListener("scroll", tieni);
      } else if (!inVista(this.form)) {
        this.form.scrollIntoView({ block: "nearest" });
      }
    };
    window.addEventListener("scroll", tieni, { passive: true });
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

  // The question shown, and its verdict, in the words now.
  Domande.prototype.parole = function () {
    const d = this.form.hidden || this.chiesta === null ? null : this.domanda(this.chiesta);
    if (d) this.testo.textContent = d.testo;
    if (this.verdetto && !this.form.hidden) this.esito.textContent = this.dettoDel(this.verdetto);
  };

  // A verdict's words: right, or wrong with the answer; and the score.
  Domande.prototype.dettoDel = function (v) {
    const t = this.contesto.t();
    return v.giusta ? t.giusto(v.giuste, v.date) : t.sbagliato(this.domanda(v.i).attesa, v.giuste, v.date);
  };

  // The step whose question waits for its answer, or null.
  Domande.prototype.inAttesa = function () {
    return this.attesa;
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
    this.verdetto = { i: this.attesa, giusta, giuste: this.giuste, date: this.date };
    this.esito.textContent = this.dettoDel(this.verdetto);
    this.attesa = null;
    this.disegna();
    // The timeline takes the focus back, for the next step; once a play
    // has answered its last question, whoever gave finita takes it.
    this.tempo.contenitore.focus({ preventScroll: true });
    this.tempo.contenitore.scrollIntoView({ block: "nearest" });
    const giocava = this.meta !== null;
    this.avanza();
    if (giocava && this.attesa === null && this.finita) this.finita();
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
