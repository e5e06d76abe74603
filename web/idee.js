// The primer, #idee: a short section for each idea, whose example's
// numbers the module works out on its own tables, and the links to the
// ideas that the figures make. The words are idee-it.js's and idee-en.js's.
"use strict";

(function () {
  const { el } = window.disegno;

  // s written into e, each ⟦idea|words⟧ in it a link to #idea-idea. Only
  // the page's own phrases go through here, never a name typed.
  function scriviConIdee(e, s) {
    const pezzi = [];
    let da = 0;
    for (const m of s.matchAll(/⟦([a-z]+)\|([^⟧]*)⟧/g)) {
      pezzi.push(s.slice(da, m.index), el("a", { href: "#idea-" + m[1], class: "idea" }, m[2]));
      da = m.index + m[0].length;
    }
    pezzi.push(s.slice(da));
    e.replaceChildren(...pezzi.filter((p) => p !== ""));
  }

  const passiDi = (passi, tipo) => passi.filter((p) => p.tipo === tipo);
  const cellaDi = (tabella, nome) => tabella.piene.find((c) => c.nodi.some((n) => n.nome === nome)).n;

  // The examples, from the module m: Rossi and Sorsi hashed and stored in
  // the program's table; the two under FNV-1a; the two by linear probing,
  // Rossi then taken out and Sorsi sought; the laboratory's anagrams in 10
  // cells, and in 10 slots by quadratic probing and by double hashing
  // under FNV-1a, where the walks that find no room reach too few slots,
  // beside 11 slots, a prime; and the cost measured, m and three of its
  // points (costo.js).
  function esempi(m, costo, anagrammi) {
    const fatti = [];
    const nuovo = (celle, metodo, chiave) => {
      const l = new m.Laboratorio(celle);
      fatti.push(l);
      if (chiave) l.scegliChiave(chiave);
      if (metodo) l.scegliMetodo(metodo);
      return l;
    };
    try {
      const hashDi = (passi) => {
        const h = passiDi(passi, "hash")[0];
        return { byte: h.addendi.map((a) => a.byte), hash: h.hash, cella: h.cella };
      };
      const catene = nuovo(m.celleDellaTabella);
      const rossi = hashDi(catene.ins("Rossi"));
      const insSorsi = catene.ins("Sorsi");
      const sorsi = Object.assign(hashDi(insSorsi), { posizione: passiDi(insSorsi, "inserita")[0].posizione });
      const sottoFnv = catene.sotto("fnv1a");
      const aperta = nuovo(m.celleDellaTabella, "lineare");
      aperta.ins("Rossi");
      const messaSorsi = aperta.ins("Sorsi");
      aperta.canc("Rossi");
      const sonde = passiDi(aperta.cerca("Sorsi"), "sonda");
      const dieci = nuovo(10);
      dieci.riempi(anagrammi);
      const carico = dieci.tabella();
      // The first anagram that finds no room, and its walk's figures.
      const senzaPosto = (l) => {
        for (const nome of anagrammi) {
          const e = passiDi(l.ins(nome), "senzaPosto")[0];
          if (e) return { nome, dopo: anagrammi.indexOf(nome), m: e.nCelle, raggiunti: e.postiRaggiunti, passo: e.passo };
        }
        return null;
      };
      const quadratica = senzaPosto(nuovo(10, "quadratica"));
      const doppia = senzaPosto(nuovo(10, "doppia", "fnv1a"));
      const primo = nuovo(11, "doppia", "fnv1a");
      const undici = { inseriti: primo.riempi(anagrammi).inseriti, m: primo.tabella().nCelle };
      const punto = (metodo, alfa) => window.costo.punto(costo, metodo, "assente", alfa);
      return {
        m: m.celleDellaTabella,
        rossi,
        sorsi,
        fnv: { rossi: cellaDi(sottoFnv, "Rossi"), sorsi: cellaDi(sottoFnv, "Sorsi") },
        aperto: {
          casa: passiDi(messaSorsi, "sonda")[0].posto,
          posto: passiDi(messaSorsi, "inserita")[0].cella,
          sonde: passiDi(messaSorsi, "sonda").find((s) => s.posto === passiDi(messaSorsi, "inserita")[0].cella).sonda,
          incontro: sonde[0].incontro,
          trovato: sonde[sonde.length - 1].posto,
          sondeDopo: sonde[sonde.length - 1].sonda,
        },
        carico: { n: carico.nEl, m: carico.nCelle, piuLunga: carico.piuLunga },
        primo: { quadratica, doppia, undici },
        regola: { su: m.lapidiSu, di: m.lapidiDi },
        costo: { m: m.postiDelCosto, mezzo: punto("lineare", 0.5), lineare: punto("lineare", 0.9), doppia: punto("doppia", 0.9) },
      };
    } finally {
      for (const l of fatti) l.delete();
    }
  }

  // The ideas that have no stop of their own, and the stop that shows
  // them: why m is best a prime is probing's.
  const tappaDi = { primo: "sonda" };

  // The primer in sezione, in the words of t, from the examples e; or,
  // with no module, its titles alone.
  function disegnaIdee(sezione, e, t) {
    sezione.replaceChildren(el("h2", { id: "titolo-idee" }, t.titoloIdee), el("p", null, t.introIdee(t.idee.length)),
      ...t.idee.map(([id, titolo, testo]) => {
        const p = el("p");
        if (e) scriviConIdee(p, testo(e));
        // Each idea has its stop in the lesson, of its name, or its
        // parent idea's.
        const nome = tappaDi[id] || id;
        const tappa = t.tappe.findIndex(([n]) => n === nome);
        return el("section", { id: "idea-" + id, "aria-labelledby": "titolo-idea-" + id, tabindex: "-1" },
          el("h3", { id: "titolo-idea-" + id }, titolo), p,
          tappa >= 0 ? el("p", { class: "nota" }, el("a", { href: "#tappa-" + nome, class: "idea" }, t.allaTappa(tappa + 1))) : null);
      }));
  }

  window.idee = { scriviConIdee, esempi, disegnaIdee };
})();
