// The lesson, #lezione: nine stops in the order a course teaches them,
// each a short text with a button that opens a real moment, of the
// dialogue at its step or of the laboratory with its names, method and
// key, and what to look at there; and the guide, #guida, beside the moment
// opened, from one stop to the next. Every number that a stop quotes is
// the module's, worked out once after the first prompt, as the primer's
// are (idee.js). The words are lezione-it.js's and lezione-en.js's.
"use strict";

(function () {
  const { el } = window.disegno;
  const $ = (id) => document.getElementById(id);
  const anagrammi = window.LaboratorioDellaPagina.anagrammiDiRossi;

  // The names that a rebuild moves: six in seven slots by linear probing
  // under FNV-1a, then in thirteen.
  const daRicostruire = ["Rossi", "Bianchi", "Verdi", "Neri", "Gialli", "Sorsi"];

  // The moment of each stop, for a table of m cells, the program's: in
  // the dialogue, a scenario at the first step that passo finds; in the
  // laboratory, the lines of a moment (laboratorio.js) and, in the steps
  // of its last operation, the first that passo finds, or its last step;
  // costo, the laboratory's figure of the cost.
  function momenti(m) {
    const tabella = (celle, chiave, metodo) => ["celle " + celle, "chiave " + chiave, "metodo " + metodo];
    const ins = (nomi) => nomi.map((n) => "ins " + n);
    return {
      hash: { caso: "esempio", passo: (s) => s.tipo === "hash" },
      cella: { righe: [...tabella(10, "somma", "catene"), "ins Rossi"], passo: (s) => s.tipo === "hash" },
      collisione: { caso: "collisioni_anagrammi", passo: (s) => s.tipo === "inserita" && s.collisione },
      catena: { righe: [...tabella(10, "somma", "catene"), ...ins(anagrammi), "cerca " + anagrammi[anagrammi.length - 1]], passo: (s) => s.tipo === "confronto" },
      carico: { righe: [...tabella(10, "somma", "catene"), ...ins(anagrammi), "confronto"] },
      sonda: { righe: [...tabella(m, "somma", "lineare"), "ins Rossi", "ins Sorsi"], passo: (s) => s.tipo === "sonda" },
      lapide: { righe: [...tabella(m, "somma", "lineare"), "ins Rossi", "ins Sorsi", "canc Rossi", "cerca Sorsi"], passo: (s) => s.tipo === "sonda" },
      costo: { righe: [], costo: true },
      ricostruzione: { righe: [...tabella(7, "fnv1a", "lineare"), ...ins(daRicostruire), "celle 13"] },
    };
  }

  // What a moment of the laboratory leaves, in a laboratory of the module
  // m of its own: the table, and the steps of its last operation.
  function nelModulo(m, righe) {
    const comandi = window.LaboratorioDellaPagina.righe(righe.join("\n"));
    const scelta = (c, d) => (comandi.find(([k]) => k === c) || [c, d])[1];
    const l = new m.Laboratorio(Number(scelta("celle", "10")));
    try {
      l.scegliChiave(scelta("chiave", "somma"));
      l.scegliMetodo(scelta("metodo", "catene"));
      let passi = [];
      let prima = null;
      let nomi = false;
      for (const [c, x] of comandi) {
        if (c === "ins" || c === "cerca" || c === "canc") {
          passi = l[c](x);
          nomi = true;
        } else if (c === "celle" && nomi) {
          prima = l.tabella();
          l.ridimensiona(Number(x));
        }
      }
      return { tabella: l.tabella(), prima, passi };
    } finally {
      l.delete();
    }
  }

  // The numbers that the stops quote beyond the primer's, idee: Rossi in
  // ten cells; the anagrams' first collision; the search along their
  // chain; the rebuild's slots and longest walks before and after.
  function esempi(m, idee) {
    const mo = momenti(m.celleDellaTabella);
    const ingresso = window.SCENARI.find((s) => s.caso === "collisioni_anagrammi").ingresso;
    const passi = m.esegui(ingresso, false).passi;
    const c = passi.find(mo.collisione.passo);
    const nodi = c.tabella.piene.find((x) => x.n === c.cella).nodi;
    const dieci = nelModulo(m, mo.cella.righe).passi.find((s) => s.tipo === "hash");
    const cercata = nelModulo(m, mo.catena.righe).passi.find((s) => s.tipo === "ricerca");
    const r = nelModulo(m, mo.ricostruzione.righe);
    return {
      idee,
      dieci: { m: dieci.nCelle, cella: dieci.cella },
      collisione: { cella: c.cella, posizione: c.posizione, primo: nodi[0].nome, secondo: nodi[c.posizione - 1].nome },
      catena: { cella: cercata.cella, posizione: cercata.posizione, nome: cercata.trovata.nome },
      ricostruzione: { n: r.tabella.nEl, prima: { m: r.prima.nCelle, sonde: r.prima.sondeMassime }, dopo: { m: r.tabella.nCelle, sonde: r.tabella.sondeMassime } },
    };
  }

  // The lesson, in the page's context: modulo(), prova(fai) and t();
  // apri(nome, da) opens stop nome's moment, da the element that asked.
  function Lezione(contesto, apri) {
    this.c = contesto;
    this.apri = apri;
    this.e = null;
    // The stop whose guide shows, or null.
    this.tappa = null;
    $("guida-prima").addEventListener("click", (ev) => this.accanto(-1, ev.currentTarget));
    $("guida-dopo").addEventListener("click", (ev) => this.accanto(1, ev.currentTarget));
    $("lezione").addEventListener("click", (ev) => {
      const b = ev.target.closest && ev.target.closest("button[data-apri]");
      if (b) this.apri(b.dataset.apri, b);
    });
  }

  const Z = Lezione.prototype;

  Z.nomi = function () {
    return this.c.t().tappe.map(([nome]) => nome);
  };

  // The moment of stop nome, or null.
  Z.momento = function (nome) {
    const m = this.c.modulo();
    return (m && this.e && momenti(m.celleDellaTabella)[nome]) || null;
  };

  // The stops' numbers, from the module, once it has loaded.
  Z.misura = function (idee) {
    const m = this.c.modulo();
    if (m && idee && !this.e) this.e = this.c.prova(() => esempi(m, idee));
    this.disegna();
  };

  // The stops in #lezione, in the words now; with no numbers yet, their
  // titles alone, and no button.
  Z.disegna = function () {
    const t = this.c.t();
    const n = t.tappe.length;
    const e = this.e;
    $("lezione").replaceChildren(el("h2", { id: "titolo-lezione" }, t.titoloLezione), el("p", null, t.introLezione),
      el("ol", { class: "tappe" }, ...t.tappe.map(([nome, titolo, testo, guarda, pulsante], k) =>
        el("li", { "data-tappa": nome, id: "tappa-" + nome, tabindex: "-1", "aria-labelledby": "titolo-tappa-" + nome },
          el("h3", { id: "titolo-tappa-" + nome }, t.tappaDi(k + 1, n, titolo)),
          ...(e ? [el("p", null, testo(e)), el("p", { class: "guarda", id: "guarda-" + nome }, el("strong", null, t.guarda), guarda(e)),
            el("button", { type: "button", id: "apri-" + nome, "data-apri": nome, "aria-describedby": "guarda-" + nome }, t.apri + pulsante(e))] : [])))));
    this.mostraGuida();
  };

  // The guide of stop nome, or none for null: beside the moment, above its
  // view's timeline, or, for the cost, above the laboratory's figure. With
  // inVista, it comes into view with the focus, the moment below it.
  Z.guida = function (nome, inVista) {
    this.tappa = nome && this.nomi().includes(nome) ? nome : null;
    this.mostraGuida();
    if (this.tappa && inVista) {
      const g = $("guida");
      g.focus({ preventScroll: true });
      g.scrollIntoView({ block: "start" });
    }
  };

  Z.mostraGuida = function () {
    const g = $("guida");
    const t = this.c.t();
    const k = this.nomi().indexOf(this.tappa);
    g.hidden = k < 0 || !this.e;
    if (g.hidden) return;
    const [nome, titolo, , guarda] = t.tappe[k];
    const m = momenti(0)[nome];
    if (m.costo) $("lab-comandi").append(g);
    else (m.caso ? $("tempo") : $("lab-tempo")).before(g);
    $("guida-titolo").textContent = t.tappaDi(k + 1, t.tappe.length, titolo);
    $("guida-testo").replaceChildren(el("strong", null, t.guarda), guarda(this.e));
    $("guida-prima").textContent = t.tappaPrima;
    $("guida-dopo").textContent = t.tappaDopo;
    $("guida-prima").disabled = k === 0;
    $("guida-dopo").disabled = k === t.tappe.length - 1;
    const torna = $("guida-lezione");
    torna.textContent = t.tappaLezione;
    torna.setAttribute("href", "#tappa-" + nome);
  };

  // The stop before or after the one shown.
  Z.accanto = function (verso, da) {
    const nomi = this.nomi();
    const k = nomi.indexOf(this.tappa) + verso;
    if (k >= 0 && k < nomi.length) this.apri(nomi[k], da);
  };

  window.Lezione = Lezione;
})();
