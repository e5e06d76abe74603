// Drawing the table, for the dialogue and the laboratory alike: a picture
// of its cells and chains, or of its slots, at one step, and the legend of
// its marks. Everything drawn comes from a step that the program told
// (Cronaca.h); the words come from testi.js. aritmetica.js draws a hash's
// arithmetic, cifre.js the table's figures, tempo.js a timeline.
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
  // points at, with its mark; at the end, every node, freed.
  function evidenza(p) {
    switch (p.tipo) {
      case "hash":
        return { cella: p.cella };
      case "cancellata":
        return { cella: p.cella, ricollegata: p.posizione || 0 };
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
      case "fine":
        return { liberati: true };
      default:
        return {};
    }
  }

  const segni = { nuovo: (t) => t.nuovo, uguale: () => "=", diverso: () => "≠" };

  // A table of open addressing keeps its records in slots, by one of its
  // probings; the chained table in chains.
  const indirizzamentoAperto = (tabella) => tabella.metodo !== "catene";

  function span(classe, testo) {
    const e = document.createElement("span");
    e.className = classe;
    e.textContent = testo;
    return e;
  }

  // A pointer, as an arrow: from da (a cell, "cella N", a node's name, or
  // the cursor) to a (a node's name, or nullptr), marked cambiato when the
  // step has just set it. The list of nodes already says their order to a
  // screen reader, so the arrow is for the eye alone.
  function puntatore(da, a, cambiato, testo) {
    const f = span("freccia" + (cambiato ? " cambiato" : ""), testo);
    f.setAttribute("aria-hidden", "true");
    f.dataset.puntatore = "";
    f.dataset.da = da;
    f.dataset.a = a;
    return f;
  }

  const versoNullptr = "→ nullptr";
  const freccia = (da, a, cambiato) => puntatore(da, a, cambiato, a === "nullptr" ? versoNullptr : "→");

  // A node: in a chain, first the pointer that leads to it, from da (the
  // node before, or the cell), then a box with its marks (head, tail, and
  // the step's mark), its name and, with campi, the rest of its record. A
  // pointer stands with the node it points at, so that, however the chain
  // wraps, each arrow ends at its node. A table can hold a thousand nodes,
  // so they are built plainly.
  function nodo(s, k, n, ev, t, campi, aperta, liberati, da, cambiato) {
    const segnato = ev.posizione === k + 1;
    const li = document.createElement("li");
    li.className = "nodo" + (segnato ? " " + ev.segno : "") + (liberati ? " liberato" : "");
    li.dataset.nome = s.nome;
    if (liberati) li.dataset.liberato = "";
    const scatola = span("scatola", "");
    const marche = span("marche", "");
    const tutte = [];
    // A slot of open addressing holds one record, in no chain.
    if (k === 0 && !aperta) tutte.push(span("marca", t.testa));
    if (k === n - 1 && !aperta) tutte.push(span("marca", t.coda));
    if (segnato && ev.segno === "nuovo") tutte.push(span("marca segno-nuovo", t.nuovo));
    else if (segnato) {
      // The cursor stands on this node: its pointer points down at it.
      const m = span("marca segno-" + ev.segno, t.cursore + " ");
      if (!aperta) m.append(puntatore("cursore", s.nome, false, "↓"), " ");
      m.append(segni[ev.segno](t));
      tutte.push(m);
    }
    if (liberati) tutte.push(span("marca", t.liberato));
    tutte.forEach((m, j) => marche.append(...(j > 0 ? [" · ", m] : [m])));
    scatola.append(marche, span("nome", t.nomeMostrato(s.nome)));
    // A name that its text cannot tell apart shows its bytes too.
    if (s.esadecimale) scatola.append(span("esadecimale", s.esadecimale));
    if (campi) scatola.append(span("campi", "codice " + s.codice + " · eta " + s.eta + " · salario " + s.salario));
    if (!aperta) li.append(freccia(da, s.nome, cambiato));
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

  // The pointers that the step has just set, each by the node it leaves
  // from, -1 for the cell's: addInCoda sets the one into the new tail and
  // the tail's own, nullptr; canc sets the one that passed over the node
  // taken out, at ev.ricollegata.
  function cambiati(ev) {
    if (ev.segno === "nuovo" && ev.posizione > 0) return new Set([ev.posizione - 2, ev.posizione - 1]);
    if (ev.ricollegata > 0) return new Set([ev.ricollegata - 2]);
    return new Set();
  }

  // The chain of cell i, from the cell's pointer to its head, which
  // leads the first node, to the last node's to nullptr, after it. Its
  // pointers keep to the nodes' real names across a fold: the node before
  // it points to the first node folded, which the fold stands for, and the
  // last node folded to the node after it, which that pointer leads.
  function catenaDi(i, nodi, ev, t, campi, aperta, liberati) {
    const catena = el("ol", { class: "catena", "aria-label": aperta ? t.posto(i) : t.catena(i) });
    const nomeDi = (k) => (k < 0 ? "cella " + i : k < nodi.length ? nodi[k].nome : "nullptr");
    const nuovi = cambiati(ev);
    let dopo = 0;
    for (const [da, a] of tenuti(nodi.length, ev.posizione || 0)) {
      if (da > dopo) {
        const piega = el("li", { class: "piegati", "data-piegati": String(da - dopo) });
        piega.append(freccia(nomeDi(dopo - 1), nomeDi(dopo), nuovi.has(dopo - 1)), " ", span("piega", t.nodiPiegati(da - dopo)));
        catena.append(piega);
      }
      for (let k = da; k < a; k++) catena.append(nodo(nodi[k], k, nodi.length, ev, t, campi, aperta, liberati, nomeDi(k - 1), nuovi.has(k - 1)));
      dopo = a;
    }
    if (!aperta && nodi.length > 0) catena.append(el("li", { class: "a-nullptr", "aria-hidden": "true" }, freccia(nomeDi(nodi.length - 1), "nullptr", nuovi.has(nodi.length - 1))));
    return catena;
  }

  // More slots than these are drawn small, by their state alone: a
  // thousand slots then fit a glance, their names said to whoever reads
  // the list and shown by the step's words.
  const postiFitti = 100;

  // The table at one step: runs of empty cells folded, each other cell
  // with its number and its chain from head to tail, the step's cell and
  // node marked. With campi false, a node shows its name alone. Under open
  // addressing the cells are slots, each holding a record or empty, every
  // one drawn, marked data-posto, in rows that show the runs of taken
  // slots that probing builds; each tombstone is marked data-lapide.
  //
  // Each row has a key that says all it shows; a row whose key the list
  // drew last time is kept as it is, so that a step of a walk, which moves
  // the mark from one slot to the next in a thousand, builds and lays out
  // two rows, not a thousand.
  function disegnaTabella(ol, tabella, ev, t, campi) {
    const aperta = indirizzamentoAperto(tabella);
    ol.classList.toggle("posti", aperta);
    ol.classList.toggle("fitti", aperta && tabella.nCelle > postiFitti);
    const piene = new Map(tabella.piene.map((c) => [c.n, c.nodi]));
    for (const i of tabella.lapidi || []) piene.set(i, null);
    const righe = [];
    for (let i = 1; i <= tabella.nCelle;) {
      if (aperta && !piene.has(i) && i !== ev.cella) {
        const n = i;
        righe.push({ chiave: "posto " + n, crea: () => el("li", { class: "posto-vuoto", "data-posto": String(n) }, el("span", { class: "numero" }, t.postoVuoto(n))) });
        i++;
        continue;
      }
      if (!piene.has(i) && i !== ev.cella) {
        let f = i;
        while (f < tabella.nCelle && !piene.has(f + 1) && f + 1 !== ev.cella) f++;
        const da = i;
        righe.push({ chiave: "vuote " + da + " " + f, crea: () => el("li", { class: "vuote" }, t.celleVuote(da, f)) });
        i = f + 1;
        continue;
      }
      righe.push(riga(i, piene.get(i), i === ev.cella ? ev : null, t, campi, aperta, ev.liberati === true));
      i++;
    }
    const disegnate = ol.children;
    const stesse = righeDi.get(ol);
    const tenute = stesse && stesse.t === t && stesse.campi === campi ? stesse.chiavi : new Map();
    if (disegnate.length === righe.length && tenute.size > 0) {
      righe.forEach((r, k) => {
        if (chiaveDi.get(disegnate[k]) !== r.chiave) ol.replaceChild(crea(r), disegnate[k]);
      });
    } else {
      ol.replaceChildren(...righe.map((r) => tenute.get(r.chiave) || crea(r)));
    }
    righeDi.set(ol, { t, campi, chiavi: new Map([...ol.children].map((e) => [chiaveDi.get(e), e])) });
  }

  // The key of each row drawn, and the rows of each list, by key.
  const chiaveDi = new WeakMap();
  const righeDi = new WeakMap();

  function crea(r) {
    const e = r.crea();
    chiaveDi.set(e, r.chiave);
    return e;
  }

  // The row of cell i, holding nodi (null for a tombstone), marked by ev
  // when it is the step's cell, its nodes marked freed with liberati.
  function riga(i, nodi, ev, t, campi, aperta, liberati) {
    const lapide = nodi === null;
    const tutti = nodi || [];
    const chiave = ["cella", i, lapide, aperta, liberati, ev ? JSON.stringify(ev) : "",
      ...tutti.map((s) => campi ? JSON.stringify(s) : s.nome)].join("\u0001");
    return {
      chiave,
      crea: () => {
        // Only the step's cell has a node marked.
        const catena = catenaDi(i, tutti, ev || {}, t, campi, aperta, liberati);
        const numero = aperta ? t.posto(i) + (lapide ? " · " + t.lapide : "")
          : t.cella(i) + (tutti.length > 0 ? " · " + t.nodi(tutti.length) : "");
        // An empty cell's head pointer is nullptr: the step's cell says so.
        const testa = !aperta && tutti.length === 0 && ev ? freccia("cella " + i, "nullptr", cambiati(ev).has(-1)) : null;
        return el("li", { "data-cella": tutti.length > 0 || lapide ? String(i) : null, "data-lapide": lapide ? "" : null,
          "data-posto": aperta ? String(i) : null, class: "cella" + (ev ? " corrente" : "") },
          el("span", { class: "numero" }, numero + (ev ? " ◀" : "")), testa ? " " : null, testa,
          tutti.length > 0 ? catena : null);
      },
    };
  }

  function disegnaLegenda(ul, t) {
    ul.replaceChildren(...t.voci.map(([classe, testo]) =>
      el("li", null, el("span", { class: "campione " + classe, "aria-hidden": "true" }), testo)));
  }

  window.disegno = { el, span, evidenza, indirizzamentoAperto, disegnaTabella, disegnaLegenda };
})();
