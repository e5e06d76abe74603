// Drawing the arithmetic of a hash, byte by byte, as the key worked it,
// and the cell that it selects. Everything drawn comes from a hash step
// that the program told.
"use strict";

(function () {
  const { el } = window.disegno;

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
    intero: (t) => [[t.valore, "valore", (a) => a.valore], [t.perDieci, "resto", (a) => a.somma]],
  };
  const spiegazioni = { somma: "spiegaByte", polinomio: "spiegaPolinomio", fnv1a: "spiegaFnv1a", intero: "spiegaIntero" };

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
      el("caption", null, funzione + "(" + t.nomeCitato(p.nome) + ")"),
      el("thead", null, el("tr", null, ...[t.carattere, t.byte, ...cc.map(([titolo]) => titolo)].map((s) => el("th", { scope: "col" }, s)))),
      corpo);
    div.replaceChildren(el("h3", null, t.aritmetica(funzione)), el("p", { class: "nota" }, t[spiegazioni[chiave]]),
      // A table wider than a narrow view scrolls, from the keyboard too.
      el("div", { class: "scorre", tabindex: "0", role: "region", "aria-label": t.aritmetica(funzione) }, tabella),
      el("p", { class: "formula" }, el("a", { href: "#idea-cella", class: "idea" }, t.formula(p))), el("p", null, t.formulaLunga(p, funzione)));
  }

  window.aritmetica = { disegnaAritmetica };
})();
