// Drawing the table's figures: its statistics line, its histogram, and
// the same names side by side under each key.
"use strict";

(function () {
  const { el, indirizzamentoAperto } = window.disegno;
  const { scriviConIdee } = window.idee;

  // Under open addressing a slot holds one record, and a collision is a
  // record that stands beyond its first probe. The load factor, the
  // collisions, the probes and the tombstones link to their ideas.
  function disegnaStatistiche(p, tabella, t) {
    scriviConIdee(p, indirizzamentoAperto(tabella) ? t.statisticheAperte(tabella) : t.statistiche(tabella));
  }

  // The histogram's bars: under chaining, how many cells hold a chain of
  // each length, empty cells included; under open addressing, how many
  // slots are empty, hold a name, or hold a tombstone.
  function barre(tabella, t) {
    const aperta = indirizzamentoAperto(tabella);
    const lapidi = tabella.lapidi.length;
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

  // The histogram of the table; with prima, {tabella, funzione, fuori}, the
  // table before its cells, key or method changed, its histogram and the
  // table's now, under funzione, each named by its cells and its key, and
  // the count of the names that the change left out.
  function disegnaIstogramma(div, tabella, t, prima, funzione) {
    const titolo = el("h3", null, indirizzamentoAperto(tabella) ? t.istogrammaAperto : t.istogramma);
    if (!prima) {
      div.replaceChildren(titolo, barre(tabella, t));
      return;
    }
    div.replaceChildren(titolo,
      el("h4", null, t.istogrammaPrima(prima.tabella.nCelle, prima.funzione, indirizzamentoAperto(prima.tabella))), barre(prima.tabella, t),
      el("h4", null, t.istogrammaDopo(tabella.nCelle, funzione, indirizzamentoAperto(tabella))), barre(tabella, t),
      ...(prima.fuori > 0 ? [el("p", { "data-fuori": String(prima.fuori) }, t.istogrammaFuori(prima.fuori))] : []));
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
      const aperta = indirizzamentoAperto(tabella);
      const piuLunga = aperta ? tabella.sondeMassime : tabella.piuLunga;
      const collisioni = aperta ? tabella.oltreLaPrima : tabella.collisioni;
      return el("section", { "data-chiave": chiave, "data-vuote": vuote, "data-attese": attese, "data-piu-lunga": piuLunga,
        "data-collisioni": collisioni },
      el("h3", null, t.funzioni[chiave]), el("p", null, aperta ? t.cifreDelConfrontoAperto(vuote, piuLunga, collisioni)
        : t.cifreDelConfronto(vuote, attese, piuLunga, collisioni)),
      barre(tabella, t));
    }));
  }

  window.cifre = { disegnaStatistiche, disegnaIstogramma, disegnaConfronto };
})();
