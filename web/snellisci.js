// Writes one of the page's own files as the page serves it: its code
// unchanged, without the comments that explain it here, and without blank
// lines or trailing spaces. JavaScript's comments are those that acorn's
// parser finds, so that no "//" inside a string or a regular expression is
// taken for one, and a file that does not parse stops the build; a style
// sheet's are its /* */ outside strings; a page's, its <!-- -->.
//
// usage: node snellisci.js SOURCE OUT
"use strict";
const fs = require("fs");

// text without the ranges [da, a) given, in order.
function senza(testo, tagli) {
  let fuori = "";
  let dopo = 0;
  for (const [da, a] of tagli) {
    fuori += testo.slice(dopo, da);
    dopo = a;
  }
  return fuori + testo.slice(dopo);
}

function commentiDelCodice(testo) {
  const tagli = [];
  require("acorn").parse(testo, { ecmaVersion: "latest", onComment: (blocco, _, da, a) => tagli.push([da, a]) });
  return tagli;
}

function commentiDelloStile(testo) {
  const tagli = [];
  for (let i = 0; i < testo.length; i++) {
    const c = testo[i];
    if (c === '"' || c === "'") {
      i = testo.indexOf(c, i + 1);
      if (i < 0) break;
    } else if (testo.startsWith("/*", i)) {
      const fine = testo.indexOf("*/", i + 2);
      if (fine < 0) throw new Error("a comment that never ends");
      tagli.push([i, fine + 2]);
      i = fine + 1;
    }
  }
  return tagli;
}

function commentiDellaPagina(testo) {
  return [...testo.matchAll(/<!--[\s\S]*?-->/g)].map((m) => [m.index, m.index + m[0].length]);
}

const [origine, uscita] = process.argv.slice(2);
const testo = fs.readFileSync(origine, "utf8");
const tagli = origine.endsWith(".js") ? commentiDelCodice(testo)
  : origine.endsWith(".css") ? commentiDelloStile(testo) : commentiDellaPagina(testo);
const righe = senza(testo, tagli).split("\n").map((r) => r.replace(/\s+$/, "")).filter((r) => r !== "");
fs.writeFileSync(uscita, righe.join("\n") + "\n");
