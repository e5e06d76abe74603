// The ideas behind the page, in English: the primer's sections and the
// figure of the cost of a search. Every number in them is the module's,
// passed in e (idee.js) or in a point of the figure (costo.js): none is
// written here. ⟦idea|words⟧ makes the words a link to that idea.
"use strict";

(function () {
  const { numero } = window.FRASI.en;
  const byte = (b) => b.join(" + ");

  Object.assign(window.FRASI.en, {
    vaiIdee: "The ideas, in brief",
    titoloIdee: "The ideas, in brief",
    introIdee: (n) => n + " ideas, each with the program's own example, whose numbers the module itself works out, on the same tables.",
    idee: [
      ["hash", "A hash function", (e) =>
        "A hash table finds a name without going through them all: a hash function makes the name a number, always the same for the same name, " +
        "and the number says where to look. string2hash, the program's function, adds up the name's bytes: «Rossi» is " + byte(e.rossi.byte) +
        " = " + e.rossi.hash + ". Equal names give the same number; different names can give it too (⟦collisione|a collision⟧)."],
      ["cella", "The cell: the hash mod m, plus 1", (e) =>
        "A hash is a large number: string2hash's stays below nMax = 2⁶³ − 1, FNV-1a's below 2⁶⁴; the cells are m = " + e.m + ", numbered from 1. The remainder of a division by m always lies between 0 and m − 1: " +
        "so every hash has a cell, and a hash that spreads well spreads the names over the cells. The + 1 is there because the program's cells start at 1. " +
        "For «Rossi»: " + e.rossi.hash + " mod " + e.m + " = " + (e.rossi.cella - 1) + ", + 1 = cell " + e.rossi.cella +
        ". A prime number of cells helps when the hashes have a pattern, which a remainder modulo a prime does not repeat."],
      ["collisione", "A collision", (e) =>
        "Two different names in the same cell. «Sorsi» has the bytes of «Rossi» in another order, " + byte(e.sorsi.byte) + ": the sum is still " +
        e.sorsi.hash + ", and the cell still " + e.sorsi.cella + ". So string2hash puts all anagrams in one cell. With many names there are " +
        "always some collisions, even with a good hash; one that weighs each byte by its place, as FNV-1a does, parts the anagrams: " +
        "«Rossi» in cell " + e.fnv.rossi + ", «Sorsi» in cell " + e.fnv.sorsi + ". So a table must hold several names for a cell: " +
        "in ⟦catena|chains⟧, or by ⟦sonda|probing⟧ elsewhere."],
      ["catena", "Chaining", (e) =>
        "In TabellaHash each cell holds a list, its chain: the cell points at the head, each node at the next, the last at nullptr. " +
        "ins first looks the name up in the chain, then appends it at the tail: «Sorsi» goes after «Rossi», node " + e.sorsi.posizione + " of cell " +
        e.sorsi.cella + ". cerca walks that chain alone, from the head, comparing each node's name; canc takes the node out and links " +
        "the one before it to the next. A search looks at the nodes of its chain, not at those of the table."],
      ["carico", "The load factor α = n/m", (e) =>
        "The names per cell, on average: n names in m cells. With chaining it is a chain's average length, and can pass 1; " +
        "with open addressing it is the share of slots taken, never above 1. The " + e.carico.n + " anagrams of «Rossi» in " + e.carico.m +
        " cells make α = " + e.carico.n + "/" + e.carico.m + " = " + numero(e.carico.n / e.carico.m, 3) + "; under string2hash, though, the longest chain holds " +
        e.carico.piuLunga + ": α is an average, and under a hash that crowds the names it says little of any one search. A search's cost depends on α, not on n (⟦costo|the cost⟧)."],
      ["sonda", "Probing: linear, quadratic, double", (e) =>
        "TabellaAperta keeps each name in a slot of its own, with no chains: when the home slot is taken it tries another, by a probe sequence p(k). " +
        "Linear probing tries the next slots, p(k) = k; quadratic probing jumps by k²; double hashing steps by a stride from a second hash, " +
        "1 + h mod (m − 1). By linear probing in " + e.m + " slots, «Rossi» takes slot " + e.aperto.casa + "; «Sorsi» has the same home, " +
        "finds it taken, and takes slot " + e.aperto.posto + ", at probe " + e.aperto.sonde + ". A search follows the same sequence, " +
        "until it finds the name or an empty slot. A sequence, though, may not touch every slot (⟦primo|why m is best a prime⟧)."],
      ["primo", "Why m is best a prime", (e) =>
        "A probe sequence comes back on itself and may not touch every slot. In " + e.primo.quadratica.m +
        " slots quadratic probing takes the anagrams of «Rossi» to " + e.primo.quadratica.raggiunti + " slots alone, and «" + e.primo.quadratica.nome +
        "», after the first " + e.primo.quadratica.dopo + ", finds no room while others are empty: k² mod m takes at most (m + 1)/2 values, even for a prime m, " +
        "which gives all of them. Double hashing touches every slot only when its step has no factor in common with m: under FNV-1a, in " + e.primo.doppia.m +
        " slots «" + e.primo.doppia.nome + "» has the step " + e.primo.doppia.passo + ", and its probes see " + e.primo.doppia.m + " / " +
        e.primo.doppia.m / e.primo.doppia.raggiunti + " = " + e.primo.doppia.raggiunti + " slots. In " + e.primo.undici.m + " slots, a prime, every step from 1 to " +
        (e.primo.undici.m - 1) + " does, and " + e.primo.undici.inseriti + " of the " + e.carico.n + " anagrams find room."],
      ["lapide", "Tombstones", (e) =>
        "Taking «Rossi» out and leaving slot " + e.aperto.casa + " empty would break the search for «Sorsi»: it would stop at that empty slot and say " +
        "it is not there, while it is in slot " + e.aperto.posto + ". So canc leaves a tombstone, a slot that a search walks past and that ins can reuse. " +
        "After canc «Rossi», cerca «Sorsi» probes slot " + e.aperto.casa + ", " + window.FRASI.en.incontroIdea[e.aperto.incontro] + ", and finds the name in slot " +
        e.aperto.trovato + ", at probe " + e.aperto.sondeDopo + ". Tombstones make searches longer, though: when they would be " +
        e.regola.su + "/" + e.regola.di + " of the slots that the records leave free or more, TabellaAperta rebuilds itself before it inserts, and leaves none."],
      ["costo", "The cost of a search", (e) =>
        "With chaining a search that finds looks at 1 + α/2 nodes on average, one that fails at α; by linear probing at ½(1 + 1/(1 − α)) and " +
        "½(1 + 1/(1 − α)²) slots; by double hashing, close to uniform hashing, at (1/α)·ln(1/(1 − α)) and 1/(1 − α). While α stays away from 1 " +
        "a search looks at a few slots, however many names there are. Measured on the real tables in " + e.costo.m + " slots: at α = " +
        numero(e.costo.mezzo.alfa, 2) + " a search that fails looks at " + numero(e.costo.mezzo.misurate, 1) + " slots by linear probing; at α = " +
        numero(e.costo.lineare.alfa, 2) + ", at " + numero(e.costo.lineare.misurate, 1) + ", against " + numero(e.costo.doppia.misurate, 1) +
        " by double hashing. The laboratory draws them all."],
    ],

    incontroIdea: { lapide: "a tombstone", vuoto: "empty", pieno: "taken by another name" },

    costoTitolo: "The cost of a search, measured",
    costoFrase: (f) => "The cost stays small until α nears 1, and linear probing grows fastest: at α = " +
      numero(f.catene.alfa, 2) + " a search that fails looks at " + numero(f.lineare.misurate, 1) + " slots by linear probing, " +
      numero(f.doppia.misurate, 1) + " by double hashing, and " + numero(f.catene.misurate, 1) + " nodes by chaining.",
    costoCome: (m, tavole) => "Measured by the module on real TabellaHash and TabellaAperta tables, in " + m + " slots or cells, under FNV-1a, with names made by a rule, " +
      "averaged over " + tavole + " tables: at each ⟦carico|load factor α⟧, every name stored is sought (found) and as many never stored (fails). " +
      "The curves are the formulas (⟦costo|the cost⟧); quadratic probing has none, and its points stand alone. " +
      "A point above a panel's top is drawn on its edge, outlined in dashes, with its number above it.",
    costoScarto: (p, m, tavole) => "The measure stands furthest from its formula for " + ({ catene: "chaining", lineare: "linear probing", quadratica: "quadratic probing", doppia: "double hashing" })[p.metodo] +
      (p.esito === "trovato" ? " in a search that finds" : " in a search that fails") + " at α = " + numero(p.alfa, 2) + ": " + numero(p.misurate, 1) + " against " + numero(p.attese, 1) +
      ". The formula is an infinite table's, and at a high α a few long runs make most of the cost, so that " + tavole + " tables of " + m +
      " slots give an average that strays far from it, and from one another.",
    costoPannello: (esito) => esito === "trovato" ? "A search that finds: nodes or slots looked at, against α" : "A search that fails: nodes or slots looked at, against α",
    costoAsseX: "α = n/m",
    costoAsseY: (esito) => esito === "trovato" ? "looked at (found)" : "looked at (fails)",
    costoMetodo: (m) => ({ catene: "chaining (nodes)", lineare: "linear probing", quadratica: "quadratic probing", doppia: "double hashing" })[m],
    costoPunto: (p) => ({ catene: "chaining", lineare: "linear", quadratica: "quadratic", doppia: "double hashing" })[p.metodo] + ", " +
      (p.esito === "trovato" ? "found" : "fails") + ", α = " + numero(p.alfa, 3) + ": " + numero(p.misurate, 2) + " measured" +
      (p.attese === null ? "" : ", " + numero(p.attese, 2) + " by the formula"),
    costoColonna: (m, e) => ({ catene: "chaining", lineare: "linear", quadratica: "quadratic", doppia: "double" })[m] + (e === "trovato" ? ", found" : ", fails"),
    costoNumeri: "The figure's numbers",
    costoTabella: "The figure's numbers, in a table",
    costoDidascaliaTabella: "Nodes or slots looked at on average: measured, and the formula in brackets",
  });
})();
