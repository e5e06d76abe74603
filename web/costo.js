// The cost of a search, drawn: what the module measured on the real
// tables (Costo.h), a search that finds and one that fails, against the
// load factor α, for each method, beside the formula's curve where there
// is one, which the module gives too. Drawn in SVG by the page, with a
// table of the same numbers and a sentence that says what they show; the
// words come from testi.js.
"use strict";

(function () {
  const { el } = window.disegno;
  const { scriviConIdee } = window.idee;
  const svg = (tag, attributi, ...figli) => {
    const e = document.createElementNS("http://www.w3.org/2000/svg", tag);
    for (const [k, v] of Object.entries(attributi || {})) if (v !== null && v !== undefined) e.setAttribute(k, v);
    for (const f of figli) if (f !== null && f !== undefined) e.append(f);
    return e;
  };

  const metodi = ["catene", "lineare", "quadratica", "doppia"];
  const esiti = ["trovato", "assente"];
  // Each panel's room, in the SVG's own units, and the highest cost it
  // shows: a point above it is drawn on the top edge, marked, its number
  // in the table.
  const largo = 320, alto = 238, sinistra = 34, sotto = 30, sopra = 28, destra = 8;
  const tetto = { trovato: 6, assente: 16 };

  const x = (alfa) => sinistra + alfa * (largo - sinistra - destra);
  const y = (costo, esito) => alto - sotto - Math.min(costo, tetto[esito]) / tetto[esito] * (alto - sotto - sopra);

  // A mark for each method, told apart by shape as well as colour.
  function segno(metodo, cx, cy, attributi) {
    const a = Object.assign({ class: "punto " + metodo }, attributi);
    switch (metodo) {
      case "lineare":
        return svg("rect", Object.assign(a, { x: cx - 3.5, y: cy - 3.5, width: 7, height: 7 }));
      case "quadratica":
        return svg("path", Object.assign(a, { d: `M${cx} ${cy - 4.5}L${cx + 4.5} ${cy + 3.5}L${cx - 4.5} ${cy + 3.5}Z` }));
      case "doppia":
        return svg("path", Object.assign(a, { d: `M${cx} ${cy - 5}L${cx + 5} ${cy}L${cx} ${cy + 5}L${cx - 5} ${cy}Z` }));
      default:
        return svg("circle", Object.assign(a, { cx, cy, r: 3.8 }));
    }
  }

  // One panel: the searches of one outcome, every method's points and
  // curves, on axes of α from 0 to 1 and of cost from 0 to its tetto.
  function pannello(esito, punti, atteso, t) {
    const figura = svg("svg", { viewBox: `0 0 ${largo} ${alto}`, class: "costo-pannello", role: "img", "aria-label": t.costoPannello(esito) });
    const assi = svg("g", { class: "assi", "aria-hidden": "true" });
    for (let a = 0; a <= 10; a += 2) {
      assi.append(svg("line", { x1: x(a / 10), x2: x(a / 10), y1: sopra, y2: alto - sotto, class: "griglia" }),
        svg("text", { x: x(a / 10), y: alto - sotto + 13, "text-anchor": "middle" }, t.numero(a / 10, 1)));
    }
    const passoY = esito === "trovato" ? 1 : 4;
    for (let c = 0; c <= tetto[esito]; c += passoY) {
      assi.append(svg("line", { x1: sinistra, x2: largo - destra, y1: y(c, esito), y2: y(c, esito), class: "griglia" }),
        svg("text", { x: sinistra - 4, y: y(c, esito) + 4, "text-anchor": "end" }, String(c)));
    }
    assi.append(svg("text", { x: largo - destra, y: alto - 2, "text-anchor": "end" }, t.costoAsseX),
      svg("text", { x: 2, y: sopra - 8 }, t.costoAsseY(esito)));
    figura.append(assi);
    for (const metodo of metodi) {
      // The curve, from α 0.1, until it leaves the panel by its top.
      let d = "";
      for (let k = 10; k <= 90; k++) {
        const c = atteso(metodo, esito === "trovato", k / 100);
        if (c === null) break;
        d += (d ? "L" : "M") + x(k / 100).toFixed(1) + " " + y(c, esito).toFixed(1);
        if (c > tetto[esito]) break;
      }
      if (d) figura.append(svg("path", { d, class: "curva " + metodo, "data-metodo": metodo, "data-esito": esito, "aria-hidden": "true" }));
    }
    let tagliati = 0;
    for (const p of punti.filter((q) => q.esito === esito)) {
      const fuori = p.misurate > tetto[esito];
      const s = segno(p.metodo, x(p.alfa), y(p.misurate, esito), {
        "data-metodo": p.metodo, "data-esito": p.esito, "data-alfa": p.alfa.toFixed(4), "data-misurate": p.misurate.toFixed(4),
        "data-attese": p.attese === null ? null : p.attese.toFixed(4), "data-fuori": fuori ? "" : null,
      });
      s.append(svg("title", null, t.costoPunto(p)));
      figura.append(s);
      // A point cut by the top edge shows its number above it, every other
      // one a line higher, so that two near each other do not overlap.
      if (fuori) {
        figura.append(svg("text", { x: x(p.alfa), y: sopra - 7 - 9 * (tagliati % 2), "text-anchor": "middle", class: "numero-fuori",
          "data-metodo": p.metodo, "aria-hidden": "true" }, t.numero(p.misurate, 1)));
        tagliati++;
      }
    }
    return figura;
  }

  // The same numbers, a row for each α, in a box that scrolls sideways
  // where the window is narrow.
  function tabella(punti, t) {
    const alfe = [...new Set(punti.map((p) => p.alfa))];
    const di = new Map(punti.map((p) => [p.metodo + " " + p.esito + " " + p.alfa, p]));
    const cifra = (p) => t.numero(p.misurate, 2) + (p.attese === null ? "" : " (" + t.numero(p.attese, 2) + ")");
    const testa = el("tr", null, el("th", { scope: "col" }, "α"),
      ...metodi.flatMap((m) => esiti.map((e) => el("th", { scope: "col" }, t.costoColonna(m, e)))));
    const righe = alfe.map((a) => el("tr", null, el("th", { scope: "row" }, t.numero(a, 3)),
      ...metodi.flatMap((m) => esiti.map((e) => el("td", null, cifra(di.get(m + " " + e + " " + a)))))));
    return el("div", { class: "scorre", tabindex: "0", role: "region", "aria-label": t.costoTabella },
      el("table", null, el("caption", null, t.costoDidascaliaTabella), el("thead", null, testa), el("tbody", null, ...righe)));
  }

  // Of the module's points, the one of metodo and esito at the load factor
  // nearest alfa, within 0.01.
  const punto = (punti, metodo, esito, alfa) =>
    punti.find((p) => p.metodo === metodo && p.esito === esito && Math.abs(p.alfa - alfa) < 0.01);

  // Of the points with a formula, the one whose measure stands furthest
  // from it, in proportion.
  const scarto = (p) => Math.abs(p.misurate - p.attese) / p.attese;
  const piuLontano = (punti) => punti.filter((p) => p.attese !== null).reduce((a, b) => (scarto(b) > scarto(a) ? b : a));

  // The figure in sezione, from misura, {punti, atteso, posti, tavole}:
  // the module's points, its formulas as atteso(metodo, trovato, alfa),
  // the slots and the tables measured. Its sentence, how it was measured,
  // the legend of the methods, the two panels, and the table in a details
  // element, kept open or shut as it was.
  function disegnaCosto(sezione, misura, t) {
    const { punti, atteso } = misura;
    const aperta = sezione.querySelector("details") ? sezione.querySelector("details").open : false;
    const legenda = el("ul", { class: "costo-legenda" }, ...metodi.map((m) => el("li", null,
      svg("svg", { viewBox: "0 0 12 12", class: "campione-costo", "aria-hidden": "true" }, segno(m, 6, 6)), t.costoMetodo(m))));
    const dettagli = el("details", null, el("summary", null, t.costoNumeri), tabella(punti, t));
    dettagli.open = aperta;
    const come = el("p", { class: "nota" });
    scriviConIdee(come, t.costoCome(misura.posti, misura.tavole));
    sezione.replaceChildren(
      el("h2", { id: "lab-titolo-costo" }, t.costoTitolo),
      el("p", { id: "lab-costo-frase" }, t.costoFrase({
        lineare: punto(punti, "lineare", "assente", 0.9),
        doppia: punto(punti, "doppia", "assente", 0.9), catene: punto(punti, "catene", "assente", 0.9),
      }) + " " + t.costoScarto(piuLontano(punti), misura.posti, misura.tavole)),
      come,
      legenda,
      el("div", { class: "costo-pannelli" }, ...esiti.map((e) => el("figure", null, pannello(e, punti, atteso, t), el("figcaption", null, t.costoPannello(e))))),
      dettagli);
  }

  window.costo = { punto, disegnaCosto };
})();
