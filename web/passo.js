// What the page shows of one step, in the dialogue and in the laboratory
// alike: the console as the run had written it, the step's words, the line
// of the source that it runs, main's variables, and the table in view.
// Each function is given what it draws from.
"use strict";

(function () {
  const { el } = window.disegno;
  const decodifica = new TextDecoder("utf-8");

  // A long line of output, such as a 10 MB name, is shown by its ends,
  // with its length in the words t.
  function breve(s, t) {
    if (s.length <= 20000) return s;
    return s.split("\n").map((r) => (r.length > 2000 ? r.slice(0, 1000) + " … [" + t.numero(r.length) + "] … " + r.slice(-200) : r)).join("\n");
  }

  // The console at step p of the run whose output is uscita and whose input
  // came in the chunks inviati: the output written by then and the lines
  // typed where they were typed, the bytes read by then marked as read, in
  // the words t.
  function mostraConsole(pre, uscita, inviati, p, ultimo, t) {
    const fino = ultimo || !p ? uscita.length : p.uscita;
    const letto = p ? p.letto : 0;
    const pezzi = [];
    let da = 0;
    let inizio = 0;
    for (const c of inviati) {
      const qui = Math.min(c.dove, fino);
      if (c.dove > fino) break;
      if (qui > da) pezzi.push(breve(decodifica.decode(uscita.subarray(da, qui)), t));
      da = Math.max(da, qui);
      if (c.file) {
        pezzi.push(el("span", { class: "eco letto" }, t.file(c.file, c.byte.length) + "\n"));
      } else {
        const n = Math.max(0, Math.min(c.byte.length, letto - inizio));
        const letti = decodifica.decode(c.byte.subarray(0, n));
        const resto = decodifica.decode(c.byte.subarray(n));
        if (letti) pezzi.push(el("span", { class: "eco letto" }, breve(letti, t)));
        if (resto) pezzi.push(el("span", { class: "eco" }, breve(resto, t)));
      }
      inizio += c.byte.length;
    }
    if (fino > da) pezzi.push(breve(decodifica.decode(uscita.subarray(da, fino)), t));
    pre.replaceChildren(...pezzi);
    pre.scrollTop = pre.scrollHeight;
  }

  // Step p told, in the laboratory with its own words (those of open
  // addressing under aperta), its hash named by the key's function.
  function spiega(div, p, t, laboratorio, funzione, aperta) {
    if (!p) {
      div.replaceChildren();
      return;
    }
    const proprie = aperta ? t.aperta : t.laboratorio;
    const dire = laboratorio && proprie[p.tipo] ? proprie[p.tipo] : t.passo[p.tipo].bind(t);
    div.replaceChildren(el("p", null, dire(p, funzione)));
  }

  // The lines of the source that the steps run, with their functions' lines:
  // the module finds each in its file's text (sorgenti.js), once for each
  // place that steps name. modulo gives the module, or null while it loads.
  function Sorgenti(modulo) {
    this.modulo = modulo;
    this.righe = new Map();
  }

  // Step p's line: {file, riga, da, a, righe}, or null; with quale
  // "luogoDellaCella", a hash step's second line, where the table makes it
  // a cell.
  Sorgenti.prototype.riga = function (p, quale = "luogo") {
    const m = this.modulo();
    if (!p || !p[quale] || !m) return null;
    const l = p[quale];
    const chiave = l.file + "\n" + l.funzione + "\n" + l.frammento;
    if (!this.righe.has(chiave)) {
      const testo = window.SORGENTI[l.file];
      const r = testo === undefined ? null : m.rigaDi(testo, l.funzione, l.frammento);
      this.righe.set(chiave, r && { file: l.file, riga: r.riga, da: r.da, a: r.a, righe: testo.split("\n") });
    }
    return this.righe.get(chiave);
  };

  // A function's lines, da to a, line riga lit: the step's own line as
  // the current one, another with secondaria.
  function funzione(r, secondaria) {
    const ol = el("ol", { start: r.da });
    for (let n = r.da; n <= r.a; n++) {
      const acceso = n === r.riga;
      const li = el("li", { value: n, class: acceso ? (secondaria ? "anche" : "corrente") : null,
        "aria-current": acceso && !secondaria ? "true" : null }, el("code", null, r.righe[n - 1]));
      // A long line wraps, and what it wraps to starts under its first
      // character past the indentation.
      const rientro = r.righe[n - 1].length - r.righe[n - 1].trimStart().length;
      li.style.paddingLeft = rientro + "ch";
      li.style.textIndent = -rientro + "ch";
      ol.append(li);
    }
    return ol;
  }

  // Step p's function in div, its line lit, in view inside the panel's own
  // scrolling; for a hash, the key's function, then the table's line that
  // makes the hash a cell, lit too.
  Sorgenti.prototype.mostra = function (div, p, t) {
    const r = this.riga(p);
    if (!r) {
      div.replaceChildren();
      return;
    }
    const ol = funzione(r, false);
    const cella = this.riga(p, "luogoDellaCella");
    div.replaceChildren(el("p", { class: "dove" }, t.rigaDelSorgente(r.file, r.riga)), ol,
      ...(cella ? [el("p", { class: "dove" }, t.rigaDellaCella(cella.file, cella.riga)), funzione(cella, true)] : []));
    const c = div.getBoundingClientRect();
    const e = ol.querySelector(".corrente").getBoundingClientRect();
    if (e.top < c.top || e.bottom > c.bottom) div.scrollTop += e.top - c.top - (c.height - e.height) / 2;
  };

  // A variable's box, by the name that the tests know it by: its name in
  // the code and its type, then what it holds.
  function variabile(chiave, nome, tipo, ...dentro) {
    const testa = el("p", { class: "testa" }, el("code", null, nome), " ", el("span", { class: "tipo" }, tipo));
    return el("div", { class: "variabile", "data-variabile": chiave }, testa, ...dentro);
  }

  // A record's box: its four fields, each marked where prima held it
  // otherwise, and a note.
  function record(nome, s, prima, nota, t) {
    const dl = el("dl");
    for (const [campo, valore] of [["codice", s.codice], ["nome", t.nomeCitato(s)], ["eta", String(s.eta)], ["salario", s.salario]]) {
      const cambiato = prima && prima[campo] !== s[campo];
      dl.append(el("div", { "data-campo": campo, class: cambiato ? "cambiato" : null }, el("dt", null, campo), el("dd", null, valore)));
    }
    return variabile(nome, nome, "Dipendente", dl, nota && el("p", { class: "nota" }, nota));
  }

  // main's variables at step p, as the program holds them then: d1, and
  // daCercare once main has declared it, each a box of its fields, a field
  // marked where it differs from the step before, prima; and while a walk
  // compares, its cursor it, on its node.
  function mostraVariabili(div, p, prima, t) {
    const v = p && p.variabili;
    if (!v || !v.conD1) {
      div.replaceChildren();
      return;
    }
    const w = prima && prima.variabili;
    const scatole = [record("d1", v.d1, w && w.d1, v.conDaCercare ? t.nomePrestato : null, t)];
    scatole.push(v.conDaCercare ? record("daCercare", v.daCercare, w && w.conDaCercare ? w.daCercare : null, null, t)
      : variabile("daCercare", "daCercare", "Dipendente", el("p", { class: "nota" }, t.nonDichiarata)));
    const k = v.cursore;
    if (k.cella > 0) {
      const nodo = p.tabella.piene.find((c) => c.n === k.cella).nodi[k.posizione - 1];
      const dove = t.cursoreSu(k.posizione, k.cella, t.nomeCitato(nodo));
      scatole.push(variabile("cursore", "it", "Iteratore<Dipendente>", el("p", null, dove)));
    }
    div.replaceChildren(...scatole);
  }

  // A table drawn as the timeline steps is animated: each change lasts a
  // third of the speed's interval, 300 ms at most.
  function anima(ol, tempo, animata) {
    ol.classList.toggle("animata", animata);
    ol.style.setProperty("--durata", Math.min(300, Number(tempo.velocita.value) / 3) + "ms");
  }

  // The step's cell in view inside the table's own scrolling, which at
  // 360 px sticks at the top of the page: the whole cell, or, where its
  // chain is taller than the view, the node that the step marks. It
  // scrolls no more than it must, so that the heading and the statistics
  // above the cells stay in view while the cell fits below them.
  function inVista(contenitore, cella) {
    if (!cella) return;
    const c = contenitore.getBoundingClientRect();
    const nodo = cella.querySelector(".nodo.nuovo, .nodo.uguale, .nodo.diverso");
    const e = nodo && cella.getBoundingClientRect().height > c.height ? nodo : cella;
    const r = e.getBoundingClientRect();
    if (r.top < c.top) contenitore.scrollTop += r.top - c.top;
    else if (r.bottom > c.bottom) contenitore.scrollTop += Math.min(r.top - c.top, r.bottom - c.bottom);
  }

  window.passo = { mostraConsole, spiega, Sorgenti, mostraVariabili, anima, inVista };
})();
