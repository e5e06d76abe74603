// Drawing, for the dialogue and the laboratory alike: the table as a
// picture of its cells and chains at one step, the arithmetic of a hash,
// the table's figures, and the controls of a timeline. Everything drawn
// comes from a step that the program told (Cronaca.h); the words come
// from testi.js.
"use strict";

(function () {
  function el(tag, attributi, ...figli) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributi || {})) {
      if (v !== null && v !== undefined && v !== false) e.setAttribute(k, v);
    }
    for (const f of figli) if (f !== null && f !== undefined) e.append(f);
    return e;
  }

  // What a step marks in the table: the cell it works on, and the node it
  // points at, with its mark.
  function evidenza(p) {
    switch (p.tipo) {
      case "hash":
      case "cancellata":
        return { cella: p.cella };
      case "confronto":
        return { cella: p.cella, posizione: p.posizione, segno: p.uguali ? "uguale" : "diverso" };
      case "inserita":
        return { cella: p.cella, posizione: p.posizione, segno: "nuovo" };
      case "rifiutata":
        return { cella: p.cella, posizione: p.posizione, segno: "uguale" };
      case "sonda":
        return { cella: p.posto, posizione: p.incontro === "pieno" ? 1 : 0, segno: p.uguali ? "uguale" : "diverso" };
      case "ricerca":
        return p.letta ? { cella: p.cella, posizione: p.posizione, segno: "uguale" } : {};
      default:
        return {};
    }
  }

  const segni = { nuovo: (t) => t.nuovo, uguale: () => "=", diverso: () => "≠" };

  // A table of open addressing lists its tombstones, lapidi, none or more;
  // a chained table has no such list.
  const indirizzamentoAperto = (tabella) => Boolean(tabella.lapidi);

  function span(classe, testo) {
    const e = document.createElement("span");
    e.className = classe;
    e.textContent = testo;
    return e;
  }

  // A node: an arrow from the one before it, then a box with its marks
  // (head, tail, and the step's mark), its name and, with campi, the rest
  // of its record. A table can hold a thousand of them, so they are built
  // plainly.
  function nodo(s, k, n, ev, t, campi, aperta) {
    const segnato = ev.posizione === k + 1;
    const li = document.createElement("li");
    li.className = segnato ? "nodo " + ev.segno : "nodo";
    li.dataset.nome = s.nome;
    if (k > 0) {
      const f = span("freccia", "→");
      f.setAttribute("aria-hidden", "true");
      li.append(f);
    }
    const scatola = span("scatola", "");
    const marche = span("marche", "");
    const tutte = [];
    // A slot of open addressing holds one record, in no chain.
    if (k === 0 && !aperta) tutte.push(span("marca", t.testa));
    if (k === n - 1 && !aperta) tutte.push(span("marca", t.coda));
    if (segnato) tutte.push(span("marca segno-" + ev.segno, (ev.segno === "nuovo" ? "" : t.cursore + " ") + segni[ev.segno](t)));
    tutte.forEach((m, j) => marche.append(...(j > 0 ? [" · ", m] : [m])));
    scatola.append(marche, span("nome", t.nomeMostrato(s.nome)));
    if (campi) scatola.append(span("campi", "codice " + s.codice + " · eta " + s.eta + " · salario " + s.salario));
    li.append(scatola);
    return li;
  }

  // A chain longer than catenaLunga is drawn by its ends, margine nodes
  // each, and the step's node with margine nodes on either side; the nodes
  // between them are folded, with their count. A step then draws as many
  // nodes in a chain of any length.
  const catenaLunga = 40;
  const margine = 3;

  // The runs [da, a) of the chain's n nodes that are drawn, in order.
  function tenuti(n, posizione) {
    if (n <= catenaLunga) return [[0, n]];
    const runs = [[0, margine], [n - margine, n]];
    if (posizione > 0) runs.push([Math.max(0, posizione - 1 - margine), Math.min(n, posizione + margine)]);
    runs.sort((x, y) => x[0] - y[0]);
    const uniti = [runs[0]];
    for (const [da, a] of runs.slice(1)) {
      const ultimo = uniti[uniti.length - 1];
      if (da <= ultimo[1]) ultimo[1] = Math.max(ultimo[1], a);
      else uniti.push([da, a]);
    }
    return uniti;
  }

  function catenaDi(i, nodi, ev, t, campi, aperta) {
    const catena = el("ol", { class: "catena", "aria-label": aperta ? t.posto(i) : t.catena(i) });
    let dopo = 0;
    for (const [da, a] of tenuti(nodi.length, ev.posizione || 0)) {
      if (da > dopo) catena.append(el("li", { class: "piegati", "data-piegati": String(da - dopo) }, t.nodiPiegati(da - dopo)));
      for (let k = da; k < a; k++) catena.append(nodo(nodi[k], k, nodi.length, ev, t, campi, aperta));
      dopo = a;
    }
    return catena;
  }

  // The table at one step: runs of empty cells folded, each other cell
  // with its number and its chain from head to tail, the step's cell and
  // node marked. With campi false, a node shows its name alone. Under open
  // addressing the cells are slots, each holding a record, and each
  // tombstone is drawn as a slot of its own, marked data-lapide.
  function disegnaTabella(ol, tabella, ev, t, campi) {
    const aperta = indirizzamentoAperto(tabella);
    const piene = new Map(tabella.piene.map((c) => [c.n, c.nodi]));
    for (const i of tabella.lapidi || []) piene.set(i, null);
    const righe = [];
    for (let i = 1; i <= tabella.nCelle;) {
      if (!piene.has(i) && i !== ev.cella) {
        let f = i;
        while (f < tabella.nCelle && !piene.has(f + 1) && f + 1 !== ev.cella) f++;
        righe.push(el("li", { class: "vuote" }, aperta ? t.postiVuoti(i, f) : t.celleVuote(i, f)));
        i = f + 1;
        continue;
      }
      const lapide = piene.get(i) === null;
      const nodi = piene.get(i) || [];
      const corrente = i === ev.cella;
      // Only the step's cell has a node marked.
      const catena = catenaDi(i, nodi, corrente ? ev : {}, t, campi, aperta);
      const numero = aperta ? t.posto(i) + (lapide ? " · " + t.lapide : "")
        : t.cella(i) + (nodi.length > 0 ? " · " + t.nodi(nodi.length) : "");
      righe.push(el("li", { "data-cella": nodi.length > 0 || lapide ? String(i) : null, "data-lapide": lapide ? "" : null, class: "cella" + (corrente ? " corrente" : "") },
        el("span", { class: "numero" }, numero + (corrente ? " ◀" : "")),
        nodi.length > 0 ? catena : null));
      i++;
    }
    ol.replaceChildren(...righe);
  }

  // The bytes of a name, grouped in UTF-8 characters where they form one.
  function caratteri(addendi) {
    const gruppi = [];
    for (let k = 0; k < addendi.length;) {
      const b = addendi[k].byte;
      let n = b < 0x80 ? 1 : b >= 0xf0 && b < 0xf8 ? 4 : b >= 0xe0 ? 3 : b >= 0xc2 && b < 0xe0 ? 2 : 1;
      for (let j = 1; j < n; j++) {
        if (k + j >= addendi.length || (addendi[k + j].byte & 0xc0) !== 0x80) n = 1;
      }
      gruppi.push(addendi.slice(k, k + n));
      k += n;
    }
    return gruppi;
  }

  const controllo = { 0: "NUL", 9: "TAB", 10: "LF", 13: "CR", 32: "␠" };

  function carattere(gruppo) {
    const b = gruppo.map((a) => a.byte);
    if (b.length === 1 && (b[0] < 0x21 || b[0] === 0x7f)) return controllo[b[0]] || "0x" + b[0].toString(16);
    if (b.length === 1 && b[0] >= 0x80) return "�";
    return new TextDecoder().decode(new Uint8Array(b));
  }

  const esadecimale = (b) => b.toString(16).toUpperCase().padStart(2, "0");
  const conSegno = (v) => (v < 0 ? "−" + -v : String(v));

  // The columns of a key's rows after the byte: each with its heading, its
  // class, what a row shows there, and, on the column whose value can
  // wrap at 2^64, what a wrap is called.
  const colonne = {
    somma: (t) => [[t.valore, "valore", (a) => conSegno(a.valore)], [t.somma, "piena", (a) => a.piena, t.giro], [t.ridotto, "resto", (a) => a.somma]],
    polinomio: (t) => [[t.valore, "valore", (a) => a.valore], [t.perTrentuno, "resto", (a) => a.somma, t.giroProdotto]],
    fnv1a: (t) => [[t.valore, "valore", (a) => a.valore], ["h xor b", "piena", (a) => a.piena], [t.perPrimo, "resto", (a) => a.somma, t.giroProdotto]],
  };
  const spiegazioni = { somma: "spiegaByte", polinomio: "spiegaPolinomio", fnv1a: "spiegaFnv1a" };

  // The hash of a name, byte by byte, as the key worked it, string2hash
  // unless chiave names another: for string2hash, each byte's signed
  // value, the unsigned 64-bit sum, with its wrap at 2^64 where the
  // program met one, and the remainder modulo nMax, marked where it
  // changed the sum; for the other keys, the values that each step takes.
  // Then the cell: hash mod nCelle + 1. A character of several bytes spans
  // their rows.
  function disegnaAritmetica(div, p, t, chiave = "somma") {
    if (p.tipo !== "hash") {
      div.replaceChildren();
      return;
    }
    const cc = colonne[chiave](t);
    const corpo = el("tbody");
    for (const g of caratteri(p.addendi)) {
      g.forEach((a, k) => corpo.append(el("tr", { class: a.ridotto ? "ridotto" : null },
        k === 0 ? el("th", { scope: "row", rowspan: g.length > 1 ? String(g.length) : null }, carattere(g)) : null,
        el("td", { class: "byte" }, esadecimale(a.byte)),
        ...cc.map(([, classe, valore, giro]) => el("td", { class: classe }, valore(a) + (giro && a.giro ? " (" + giro + ")" : ""))))));
    }
    const tutte = String(cc.length + 2);
    if (p.altri > 0) corpo.append(el("tr", null, el("td", { colspan: tutte }, t.altriByte(p.altri))));
    if (p.addendi.length === 0) corpo.append(el("tr", null, el("td", { colspan: tutte }, t.nessunByte)));
    const funzione = t.funzioni[chiave];
    const tabella = el("table", null,
      el("caption", null, funzione + "(" + t.citato(p.nome.nome, p.nome.byteDelNome) + ")"),
      el("thead", null, el("tr", null, ...[t.carattere, t.byte, ...cc.map(([titolo]) => titolo)].map((s) => el("th", { scope: "col" }, s)))),
      corpo);
    div.replaceChildren(el("h3", null, t.aritmetica(funzione)), el("p", { class: "nota" }, t[spiegazioni[chiave]]),
      // A table wider than a narrow view scrolls, from the keyboard too.
      el("div", { class: "scorre", tabindex: "0", role: "region", "aria-label": t.aritmetica(funzione) }, tabella),
      el("p", { class: "formula" }, t.formula(p)), el("p", null, t.formulaLunga(p, funzione)));
  }

  // Under open addressing a slot holds one record, and a collision is a
  // record that stands beyond its first probe.
  function disegnaStatistiche(p, tabella, t) {
    p.textContent = indirizzamentoAperto(tabella) ? t.statisticheAperte(tabella) : t.statistiche(tabella);
  }

  // The histogram's bars: under chaining, how many cells hold a chain of
  // each length, empty cells included; under open addressing, how many
  // slots are empty, hold a name, or hold a tombstone.
  function barre(tabella, t) {
    const aperta = indirizzamentoAperto(tabella);
    const lapidi = aperta ? tabella.lapidi.length : 0;
    const vuote = tabella.nCelle - tabella.piene.length - lapidi;
    const conteggi = new Map(vuote > 0 ? [[0, vuote]] : []);
    for (const c of tabella.piene) conteggi.set(c.nodi.length, (conteggi.get(c.nodi.length) || 0) + 1);
    const voci = [...conteggi.keys()].sort((a, b) => a - b);
    if (lapidi > 0) {
      conteggi.set("lapide", lapidi);
      voci.push("lapide");
    }
    const massimo = Math.max(...conteggi.values());
    return el("ul", { class: "istogramma" }, ...voci.map((n) => {
      const barra = el("span", { class: "barra", "aria-hidden": "true" });
      barra.style.width = (100 * conteggi.get(n) / massimo) + "%";
      const etichetta = aperta ? t.postiDellIstogramma(n, conteggi.get(n)) : t.celleConCatena(n, conteggi.get(n));
      return el("li", null, el("span", { class: "etichetta" }, etichetta), barra);
    }));
  }

  // The histogram of the table; with prima, {tabella, funzione}, the table
  // before its cells or key changed, its histogram and the table's now,
  // under funzione, each named by its cells and its key.
  function disegnaIstogramma(div, tabella, t, prima, funzione) {
    const titolo = el("h3", null, indirizzamentoAperto(tabella) ? t.istogrammaAperto : t.istogramma);
    if (!prima) {
      div.replaceChildren(titolo, barre(tabella, t));
      return;
    }
    div.replaceChildren(titolo,
      el("h4", null, t.istogrammaPrima(prima.tabella.nCelle, prima.funzione)), barre(prima.tabella, t),
      el("h4", null, t.istogrammaDopo(tabella.nCelle, funzione)), barre(tabella, t));
  }

  // The same names under each key, [{chiave, tabella}]: for each, its
  // empty cells beside the m(1 - 1/m)^n that a key spreading n names
  // evenly over m cells leaves empty on average, its longest chain, its
  // collisions, and its histogram; the figures in data- attributes too.
  // Open addressing gives each name a slot of its own whatever the key:
  // m - n empty, beside no expectation.
  function disegnaConfronto(div, sotto, t) {
    div.replaceChildren(...sotto.map(({ chiave, tabella }) => {
      const m = tabella.nCelle;
      const vuote = m - tabella.piene.length;
      const attese = m * Math.pow(1 - 1 / m, tabella.nEl);
      return el("section", { "data-chiave": chiave, "data-vuote": vuote, "data-attese": attese, "data-piu-lunga": tabella.piuLunga,
        "data-collisioni": tabella.collisioni },
      el("h3", null, t.funzioni[chiave]), el("p", null, indirizzamentoAperto(tabella) ? t.cifreDelConfrontoAperto(vuote, tabella.piuLunga, tabella.collisioni)
        : t.cifreDelConfronto(vuote, attese, tabella.piuLunga, tabella.collisioni)),
      barre(tabella, t));
    }));
  }

  function disegnaLegenda(ul, t) {
    ul.replaceChildren(...t.voci.map(([classe, testo]) =>
      el("li", null, el("span", { class: "campione " + classe, "aria-hidden": "true" }), testo)));
  }

  // The controls of a timeline over a run's steps, in contenitore, with
  // ids from prefisso: first, back, play or pause, forward, last, the
  // speed, a slider and where it stands. The arrow keys step while the
  // timeline has the focus. vai is told each step chosen.
  function Tempo(contenitore, prefisso, vai) {
    this.indice = 0;
    this.totale = 0;
    this.vai = vai;
    this.contenitore = contenitore;
    this.timer = null;
    const b = (id, testo) => el("button", { type: "button", id: prefisso + id, "aria-label": "" }, testo);
    this.primo = b("primo", "⇤");
    this.indietro = b("indietro", "←");
    this.riproduci = b("riproduci", "▶");
    this.riproduci.setAttribute("aria-pressed", "false");
    this.avanti = b("avanti", "→");
    this.ultimo = b("ultimo", "⇥");
    this.velocita = el("select", { id: prefisso + "velocita" },
      el("option", { value: "1500" }), el("option", { value: "800", selected: "selected" }), el("option", { value: "300" }));
    this.etichettaVelocita = el("label", { for: prefisso + "velocita" });
    this.passo = el("input", { type: "range", id: prefisso + "passo", min: "0", max: "0", value: "0" });
    this.etichettaPasso = el("label", { for: prefisso + "passo", class: "nascosta" });
    this.dove = el("output", { for: prefisso + "passo", id: prefisso + "dove" });
    contenitore.replaceChildren(
      el("div", { class: "pulsanti" }, this.primo, this.indietro, this.riproduci, this.avanti, this.ultimo,
        this.etichettaVelocita, this.velocita),
      el("div", { class: "cursore" }, this.etichettaPasso, this.passo, this.dove));
    this.primo.addEventListener("click", () => this.scegli(0));
    this.indietro.addEventListener("click", () => this.scegli(this.indice - 1));
    this.avanti.addEventListener("click", () => this.scegli(this.indice + 1));
    this.ultimo.addEventListener("click", () => this.scegli(this.totale - 1));
    this.riproduci.addEventListener("click", () => (this.timer ? this.ferma() : this.parti()));
    this.passo.addEventListener("input", () => this.scegli(Number(this.passo.value)));
    // A speed chosen during play takes effect at once: the next step comes
    // after the new interval.
    this.velocita.addEventListener("change", () => {
      if (this.timer) this.avvia();
    });
    contenitore.addEventListener("keydown", (e) => {
      if (e.target === this.passo || e.target === this.velocita) return;
      const verso = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 }[e.key];
      if (verso !== undefined) {
        e.preventDefault();
        this.scegli(this.indice + verso);
      } else if (e.key === "Home" || e.key === "End") {
        e.preventDefault();
        this.scegli(e.key === "Home" ? 0 : this.totale - 1);
      }
    });
  }

  Tempo.prototype.parole = function (t) {
    for (const [nome, testo] of [["primo", t.primo], ["indietro", t.indietro], ["avanti", t.avanti], ["ultimo", t.ultimo]]) {
      this[nome].setAttribute("aria-label", testo);
      this[nome].title = testo;
    }
    this.t = t;
    this.riproduci.setAttribute("aria-label", this.timer ? t.pausa : t.riproduci);
    this.riproduci.title = this.riproduci.getAttribute("aria-label");
    this.etichettaVelocita.textContent = t.velocita;
    [t.lento, t.normale, t.veloce].forEach((s, k) => { this.velocita.options[k].textContent = s; });
    this.etichettaPasso.textContent = t.scorri;
    this.dove.textContent = t.passoDi(this.indice, this.totale);
  };

  // A run's steps have changed: there are totale of them, and the one
  // shown is indice.
  Tempo.prototype.imposta = function (totale, indice) {
    this.ferma();
    this.totale = totale;
    this.passo.max = String(Math.max(0, totale - 1));
    this.scegli(indice, true);
  };

  Tempo.prototype.scegli = function (i, sempre) {
    const j = Math.max(0, Math.min(this.totale - 1, i));
    if (j === this.indice && !sempre) return;
    this.indice = Math.max(0, j);
    this.passo.value = String(this.indice);
    const inizio = this.indice === 0;
    const fine = this.indice >= this.totale - 1;
    // A button that the step disables gives the focus back to the timeline.
    const fuoco = document.activeElement;
    this.primo.disabled = inizio;
    this.indietro.disabled = inizio;
    this.avanti.disabled = fine;
    this.ultimo.disabled = fine;
    this.riproduci.disabled = this.totale < 2;
    this.passo.disabled = this.totale < 2;
    if (fuoco && fuoco.disabled && this.contenitore.contains(fuoco)) this.contenitore.focus();
    if (this.t) this.dove.textContent = this.t.passoDi(this.indice, this.totale);
    this.vai(this.indice);
    if (fine) this.ferma();
  };

  Tempo.prototype.parti = function () {
    if (this.indice >= this.totale - 1) this.scegli(0);
    this.avvia();
    this.riproduci.textContent = "❚❚";
    this.riproduci.setAttribute("aria-pressed", "true");
    if (this.t) this.parole(this.t);
  };

  // The steps go on at the speed chosen.
  Tempo.prototype.avvia = function () {
    clearInterval(this.timer);
    this.timer = setInterval(() => this.scegli(this.indice + 1), Number(this.velocita.value));
  };

  Tempo.prototype.ferma = function () {
    if (!this.timer) return;
    clearInterval(this.timer);
    this.timer = null;
    this.riproduci.textContent = "▶";
    this.riproduci.setAttribute("aria-pressed", "false");
    if (this.t) this.parole(this.t);
  };

  window.disegno = { el, evidenza, disegnaTabella, disegnaAritmetica, disegnaStatistiche, disegnaIstogramma, disegnaConfronto, disegnaLegenda, Tempo };
})();
