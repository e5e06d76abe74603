// The question mode: with the mode on, a step whose result can be
// foreseen is asked for as the timeline reaches it, one step forward: the
// cell of a hash, the slot of a probe after the first, whether ins stores
// the record or refuses it, a comparison's result. The step before stays
// shown until the answer is given with Enter; then the step is, and the
// score counts it. Each view has its own questions and score.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);

  // The hash step that step i follows, or null.
  function hashPrima(passi, i) {
    for (let k = i; k >= 0; k--) if (passi[k].tipo === "hash") return passi[k];
    return null;
  }

  // Step i's question in the words t, its answer as the learner would type
  // it, and whether a typed answer is that one; or null.
  function domandaDi(passi, i, t) {
    const p = passi[i];
    // A word answered as typed, in either case, with or without its accents.
    const piana = (r) => r.toLowerCase().normalize("NFD").replace(/[\u0300-\u036f]/g, "");
    const sceglie = (chiave) => ({ attesa: t.risposte[chiave][0], giusta: (r) => t.risposte[chiave].map(piana).includes(piana(r)) });
    switch (p && p.tipo) {
      case "hash":
        return { testo: t.domandaCella(p.nome.nome, p.nCelle), attesa: String(p.cella), giusta: (r) => Number(r) === p.cella };
      case "inserita":
      case "rifiutata": {
        const h = hashPrima(passi, i);
        return { testo: t.domandaEsito(h ? h.nome.nome : ""), ...sceglie(p.tipo) };
      }
      // The first probe looks at the hash's own slot, asked already.
      case "sonda": {
        const h = hashPrima(passi, i);
        if (p.sonda < 2 || !h) return null;
        return { testo: t.domandaSonda(p.sonda, h.nome.nome, h.nCelle), attesa: String(p.posto), giusta: (r) => Number(r) === p.posto };
      }
      case "confronto":
        return { testo: t.domandaConfronto(p.memorizzata.nome, p.cercata.nome), ...sceglie(p.uguali ? "si" : "no") };
      default:
        return null;
    }
  }

  // The questions of one view, whose elements' ids begin with prefisso: its
  // timeline, its steps, what to draw, and the page's context: the words
  // now, t(), and whether the mode is on, acceso().
  function Domande(prefisso, tempo, passi, disegna, contesto) {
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
    this.ultimo = 0;
    this.risposte = new Set();
    this.giuste = 0;
    this.date = 0;
    this.form.hidden = true;
  };

  // The timeline has gone to step i, by the learner when daSolo is false.
  Domande.prototype.passa = function (i, daSolo) {
    const avanti = i === this.ultimo + 1;
    this.ultimo = i;
    this.attesa = null;
    this.form.hidden = true;
    this.form.removeAttribute("data-esito");
    if (!this.contesto.acceso() || daSolo || !avanti || this.risposte.has(i) || !domandaDi(this.passi(), i, this.contesto.t())) return;
    this.attesa = i;
    this.tempo.ferma();
    this.risposta.value = "";
    this.esito.textContent = "";
    this.form.hidden = false;
    this.parole();
    this.risposta.focus();
  };

  // The step to show: the one before the question pending.
  Domande.prototype.mostrato = function () {
    return this.attesa === null ? this.tempo.indice : this.attesa - 1;
  };

  Domande.prototype.parole = function () {
    const i = this.attesa === null ? this.ultimo : this.attesa;
    const d = this.form.hidden ? null : domandaDi(this.passi(), i, this.contesto.t());
    if (d) this.testo.textContent = d.testo;
  };

  Domande.prototype.rispondi = function () {
    if (this.attesa === null) return;
    const t = this.contesto.t();
    const d = domandaDi(this.passi(), this.attesa, t);
    const giusta = d.giusta(this.risposta.value.trim());
    this.risposte.add(this.attesa);
    this.date++;
    if (giusta) this.giuste++;
    this.form.setAttribute("data-esito", giusta ? "giusto" : "sbagliato");
    this.esito.textContent = giusta ? t.giusto(this.giuste, this.date) : t.sbagliato(d.attesa, this.giuste, this.date);
    this.attesa = null;
    this.disegna();
    // The timeline takes the focus back, for the next step.
    this.tempo.contenitore.focus();
  };

  // The mode turned off lets a pending question go, and shows its step.
  Domande.prototype.spegni = function () {
    if (this.attesa === null) return;
    this.attesa = null;
    this.form.hidden = true;
    this.disegna();
  };

  window.Domande = Domande;
})();
