// The quiz, #quiz: rounds of ten questions that the module draws from a
// seed and works out on the project's tables (Quiz.h), each answered in
// #quiz-risposta and judged in #quiz-esito, a wrong answer with the right
// one and its working; a score closes the round. The learner's progress
// over rounds is kept by the browser, in its localStorage: the page's own
// memory, never the program's. The words are quiz-it.js's and quiz-en.js's.
"use strict";

(function () {
  const { el } = window.disegno;
  const { spiega } = window.passo;
  const $ = (id) => document.getElementById(id);
  const memoria = "schedario.quiz";

  // A word as typed, in either case, with or without its accents.
  const piana = (r) => r.trim().toLowerCase().normalize("NFD").replace(/[\u0300-\u036f]/g, "");

  // What the learner typed, as question d reads it: a whole number; yes
  // or no; a number with a decimal comma or point, or a fraction; whole
  // numbers separated by spaces or commas. null for what is none of them:
  // no answer, which is asked again.
  function leggi(d, testo, t) {
    const s = testo.trim();
    switch (d.tipo) {
      case "ricerca":
        if (t.risposte.si.map(piana).includes(piana(s))) return true;
        return t.risposte.no.map(piana).includes(piana(s)) ? false : null;
      case "carico": {
        const f = s.match(/^(\d+)\s*\/\s*(\d+)$/);
        if (f) return Number(f[2]) > 0 ? { a: Number(f[1]), b: Number(f[2]) } : null;
        return /^(\d+|\d*[.,]\d+)$/.test(s) ? { x: Number(s.replace(",", ".")) } : null;
      }
      case "raggiunti": {
        const pezzi = s.split(/[\s,;]+/).filter((x) => x !== "");
        return pezzi.length > 0 && pezzi.every((x) => /^\d+$/.test(x)) ? pezzi.map(Number) : null;
      }
      default:
        return /^\d+$/.test(s) ? Number(s) : null;
    }
  }

  // Whether v, as leggi read it, is d's answer: a decimal load factor
  // right to two places, a fraction equal to n/m, the slots reached in any
  // order.
  function giusta(d, v) {
    switch (d.tipo) {
      case "ricerca":
        return v === d.trovato;
      case "carico":
        return v.b !== undefined ? v.a * d.m === d.n * v.b : Math.abs(v.x - d.n / d.m) <= 0.005 + 1e-9;
      case "raggiunti": {
        const s = [...new Set(v)].sort((a, b) => a - b);
        return s.length === d.raggiunti.length && s.every((x, k) => x === d.raggiunti[k]);
      }
      default:
        return v === d.posto;
    }
  }

  // d's answer as a learner would type it, in the words t.
  function risposta(d, t) {
    switch (d.tipo) {
      case "ricerca":
        return t.risposte[d.trovato ? "si" : "no"][0];
      case "carico":
        return t.numero(d.n / d.m, 4);
      case "raggiunti":
        return d.raggiunti.join(" ");
      default:
        return String(d.posto);
    }
  }

  // What question d gives to work from, for the tests' hook.
  function dati(d) {
    const operazioni = d.prima.map((o) => [o.op, o.nome]);
    const { metodo, chiave, m } = d;
    switch (d.tipo) {
      case "cella":
        return { nome: d.chiesta.nome, chiave, m };
      case "sonda":
        return { nome: d.chiesta.nome, chiave, hash: d.chiesta.hash, metodo, m, k: d.k };
      case "raggiunti":
        return { nome: d.chiesta.nome, chiave, hash: d.chiesta.hash, metodo, m };
      case "carico":
        return { metodo, chiave, m, operazioni };
      default:
        return { metodo, chiave, m, operazioni, nome: d.chiesta.nome };
    }
  }

  // Question d's table as a moment of the laboratory (laboratorio.js):
  // its cells, key and method, its operations and the one asked of; null
  // for a question on probes alone.
  function momento(d) {
    if (d.tipo === "sonda" || d.tipo === "raggiunti") return null;
    const ops = [...d.prima, ...(d.chiesta.op ? [d.chiesta] : [])].map((o) => o.op + " " + o.nome);
    return ["celle " + d.m, "chiave " + d.chiave, "metodo " + d.metodo, ...ops];
  }

  // The rows of the hash step of the insertion asked of.
  const righe = (d) => (d.passi.find((p) => p.tipo === "hash") || { addendi: [] }).addendi;

  // The working of question d in the words t: what each operation of its
  // table did, then its arithmetic, or the steps that the operation asked
  // of told, each as the laboratory tells it.
  function lavoro(d, t) {
    const aperta = d.metodo !== "catene";
    const parti = [];
    if (d.prima.length > 0) parti.push(el("ul", null, ...d.prima.map((o) => el("li", null, t.quizEsito(o, aperta)))));
    if (d.tipo === "ricerca" || d.tipo === "lapide") {
      const passi = el("ol", { class: "passi-del-quiz" });
      for (const p of d.passi) {
        const li = el("li");
        spiega(li, p, t, true, t.funzioni[d.chiave], aperta);
        passi.append(li);
      }
      parti.push(el("p", null, t.quizLavoro.dopo(d)), passi);
    } else {
      parti.push(el("p", null, d.tipo === "cella" ? t.quizLavoro.cella(d, righe(d), d.posto) : t.quizLavoro[d.tipo](d)));
    }
    return parti;
  }

  // The progress kept: {giri, ultimo, migliore, su, perTipo: {tipo:
  // [right, answered]}}, where su is the last round's questions; a fresh one where none is kept, or what is kept has not
  // that shape, as when another page or a hand wrote it; null where the
  // browser keeps nothing, as some do for a page opened from a file.
  function progressi() {
    let scritto;
    try {
      scritto = localStorage.getItem(memoria);
    } catch (e) {
      return null;
    }
    let p = null;
    try {
      p = JSON.parse(scritto || "null");
    } catch (e) {
      // Not JSON: a fresh progress.
    }
    return benFatti(p) ? p : { giri: 0, ultimo: 0, migliore: 0, su: 0, perTipo: {} };
  }

  function benFatti(p) {
    const conta = (x) => Number.isSafeInteger(x) && x >= 0;
    return p !== null && typeof p === "object" && [p.giri, p.ultimo, p.migliore, p.su].every(conta) &&
      p.perTipo !== null && typeof p.perTipo === "object" && !Array.isArray(p.perTipo) &&
      Object.values(p.perTipo).every((v) => Array.isArray(v) && v.length === 2 && v.every(conta) && v[0] <= v[1]);
  }

  function tieni(p) {
    try {
      if (p) localStorage.setItem(memoria, JSON.stringify(p));
      else localStorage.removeItem(memoria);
    } catch (e) {
      // The browser keeps nothing: the progress shown says so.
    }
  }

  // The quiz, in the page's context: modulo(), prova(fai), t(),
  // aggiorna(), which writes the address, whose fragment holds the seed,
  // and vedi(righe, da), which opens the laboratory at a moment, asked by
  // the element da.
  function QuizDellaPagina(contesto) {
    this.c = contesto;
    this.seme = null;
    this.domande = [];
    this.i = 0;
    this.giuste = 0;
    this.date = 0;
    // The current question's verdict: {giusta}, or {nessuna} for what was
    // no answer; null before an answer.
    this.esito = null;
    $("quiz-inizia").addEventListener("click", () => this.inizia(String(100000 + Math.floor(Math.random() * 900000)), true));
    $("quiz-domanda").addEventListener("submit", (e) => {
      e.preventDefault();
      this.rispondi();
    });
    $("quiz-prossima").addEventListener("click", () => this.prossima());
    // Once answered, the question's table is the laboratory's, step by
    // step, as the tables worked it out.
    $("quiz-vedi").addEventListener("click", (ev) => {
      const d = this.attuale();
      if (d && momento(d)) this.c.vedi(momento(d), ev.currentTarget);
    });
    $("quiz-dimentica").addEventListener("click", () => {
      tieni(null);
      this.mostra();
    });
  }

  const Q = QuizDellaPagina.prototype;

  Q.finito = function () {
    return this.seme !== null && this.i >= this.domande.length;
  };

  Q.attuale = function () {
    return this.seme === null || this.finito() ? null : this.domande[this.i];
  };

  // The round of seme, from its first question; with fuoco, the answer box
  // takes the focus, which brings it into view.
  Q.inizia = function (seme, fuoco) {
    const m = this.c.modulo();
    const domande = m && this.c.prova(() => m.quiz(seme));
    if (!domande) return;
    Object.assign(this, { seme, domande, i: 0, giuste: 0, date: 0, esito: null });
    $("quiz-risposta").value = "";
    this.mostra();
    this.c.aggiorna();
    if (fuoco) $("quiz-risposta").focus();
  };

  Q.rispondi = function () {
    const d = this.attuale();
    if (!d || (this.esito && !this.esito.nessuna)) return;
    const t = this.c.t();
    const v = leggi(d, $("quiz-risposta").value, t);
    if (v === null) {
      this.esito = { nessuna: true };
      this.mostra();
      return;
    }
    const bene = giusta(d, v);
    this.esito = { giusta: bene };
    this.date++;
    if (bene) this.giuste++;
    const p = progressi();
    if (p) {
      const [g, n] = p.perTipo[d.tipo] || [0, 0];
      p.perTipo[d.tipo] = [g + (bene ? 1 : 0), n + 1];
      if (this.i === this.domande.length - 1) {
        p.giri++;
        p.ultimo = this.giuste;
        p.migliore = Math.max(p.migliore, this.giuste);
        p.su = this.domande.length;
      }
      tieni(p);
    }
    this.mostra();
    $("quiz-prossima").focus();
  };

  // The next question, or, after the last, the score.
  Q.prossima = function () {
    if (!this.attuale() || !this.esito || this.esito.nessuna) return;
    this.i++;
    this.esito = null;
    $("quiz-risposta").value = "";
    this.mostra();
    (this.finito() ? $("quiz-inizia") : $("quiz-risposta")).focus();
  };

  // The quiz as it stands, in the words now.
  Q.mostra = function () {
    const t = this.c.t();
    const d = this.attuale();
    const form = $("quiz-domanda");
    $("quiz-inizia").textContent = this.seme === null ? t.quizInizia : t.quizAncora;
    $("quiz-giro").textContent = this.seme === null ? "" : d ? t.quizGiro(this.seme, this.i + 1, this.domande.length, this.giuste, this.date)
      : t.quizFinito(this.seme, this.giuste, this.domande.length);
    form.hidden = !d;
    form.removeAttribute("data-esito");
    $("quiz-prossima").hidden = true;
    $("quiz-vedi").hidden = true;
    if (d) {
      $("quiz-testo").textContent = t.quizDomanda[d.tipo](d, righe(d).map((a) => a.valore));
      const risposto = this.esito && !this.esito.nessuna;
      $("quiz-risposta").disabled = risposto;
      if (!this.esito) {
        $("quiz-esito").replaceChildren();
      } else if (this.esito.nessuna) {
        $("quiz-esito").replaceChildren(el("p", null, t.quizNonRisposta[d.tipo](d)));
      } else {
        form.setAttribute("data-esito", this.esito.giusta ? "giusto" : "sbagliato");
        $("quiz-esito").replaceChildren(el("p", null, this.esito.giusta ? t.quizGiusto : t.quizSbagliato(risposta(d, t))),
          ...(this.esito.giusta ? [] : lavoro(d, t)));
        $("quiz-prossima").hidden = false;
        $("quiz-prossima").textContent = this.i === this.domande.length - 1 ? t.quizPunteggio : t.quizProssima;
        $("quiz-vedi").hidden = momento(d) === null;
      }
    }
    const p = progressi();
    $("quiz-progressi").textContent = !p ? t.quizSenzaMemoria : Object.keys(p.perTipo).length === 0 ? t.quizNessunProgresso : t.quizProgressi(p);
  };

  Q.parole = function () {
    this.mostra();
  };

  // The current question for the tests: {tipo, dati, risposta}, or null.
  Q.gancio = function () {
    const d = this.attuale();
    return d && { tipo: d.tipo, dati: dati(d), risposta: risposta(d, this.c.t()) };
  };

  window.QuizDellaPagina = QuizDellaPagina;
})();
