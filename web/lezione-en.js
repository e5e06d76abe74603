// The lesson's phrases in English: its stops, each with what to look at
// in the moment it opens, and the guide beside that moment. Every number
// in them is the module's, passed in e (lezione.js): none is written here.
"use strict";

(function () {
  const { numero } = window.FRASI.en;
  const byte = (b) => b.join(" + ");

  Object.assign(window.FRASI.en, {
    vaiLezione: "The lesson",
    titoloLezione: "The lesson",
    introLezione: "Nine stops, in the order a course takes them. Each opens a real moment of the program or of the laboratory, at its step, " +
      "and says what to look at there; the page's address then keeps that moment, so that it can be shared, and Back returns here.",
    // Each stop: its name, its title, what it says, what to look at in its
    // moment, and the words of the button that opens the moment.
    tappe: [
      ["hash", "A hash function", (e) => "A hash function makes a name a number, always the same for the same name. The program's, string2hash, adds up the name's bytes: for «Rossi», " +
        byte(e.idee.rossi.byte) + " = " + e.idee.rossi.hash + ".",
      (e) => "the arithmetic under the step: each byte of «Rossi», its value and the sum after it, up to " + e.idee.rossi.hash +
        "; the code panel lights the line of sommaDeiByte that adds them.", () => "the worked example, at Rossi's hash"],
      ["cella", "The cell: the hash mod m, plus 1", (e) => "The hash picks a cell: its remainder modulo the m cells, plus 1. In the program's " + e.idee.m +
        " cells «Rossi» goes to cell " + e.idee.rossi.cella + "; in a table of " + e.dieci.m + " cells the same " + e.idee.rossi.hash + " gives cell " + e.dieci.cella + ".",
      (e) => "the step's words, " + e.idee.rossi.hash + " mod " + e.dieci.m + " + 1 = " + e.dieci.cella + "; the line of TabellaHash that makes the hash a cell, lit below the key's; and cell " +
        e.dieci.cella + " marked in the table.", (e) => "the laboratory, «Rossi» in " + e.dieci.m + " cells"],
      ["collisione", "A collision", (e) => "Two different names in one cell. «" + e.collisione.secondo + "» has the bytes of «" + e.collisione.primo +
        "» in another order, so the same sum and the same cell: string2hash puts all anagrams in one cell.",
      (e) => "cell " + e.collisione.cella + ": «" + e.collisione.primo + "» is there already, and «" + e.collisione.secondo + "» goes in after it, as node " +
        e.collisione.posizione + " of its chain; the step's words call it a collision.", () => "the anagrams' scenario, at its first collision"],
      ["catena", "Chaining", () => "In TabellaHash each cell holds a list, its chain. A search works out the name's cell, then walks that chain alone, from its head, " +
        "comparing each node's name with the one sought, until it finds it or reaches nullptr.",
      (e) => "the cursor, as you step forward: it goes along the chain of cell " + e.catena.cella + ", a node at a time, with equivalenti's answer at each; «" + e.catena.nome +
        "», the last anagram stored, is node " + e.catena.posizione + ".", (e) => "the laboratory, a search along a chain of " + e.catena.posizione],
      ["carico", "The load factor α = n/m", (e) => "α = n/m is the names per cell, on average. The " + e.idee.carico.n + " anagrams of «Rossi» in " + e.idee.carico.m +
        " cells make α = " + numero(e.idee.carico.n / e.idee.carico.m, 3) + ", yet under string2hash they share one chain of " + e.idee.carico.piuLunga +
        ": α is an average, and says nothing of a hash that crowds its names.",
      (e) => "the statistics above the table, α = " + numero(e.idee.carico.n / e.idee.carico.m, 3) + " and the longest chain " + e.idee.carico.piuLunga +
        "; and below them the three keys side by side, where the polynomial and FNV-1a spread the same names.", (e) => "the laboratory, " + e.idee.carico.n + " anagrams in " + e.idee.carico.m + " cells"],
      ["sonda", "Probing", () => "TabellaAperta keeps each name in a slot of its own. When a name's home slot is taken, it tries others along its probe sequence: " +
        "by linear probing the next slot, then the one after, until one is empty.",
      (e) => "the walk of «Sorsi»: probe 1 looks at slot " + e.idee.aperto.casa + ", its home, taken by «Rossi»; probe " + e.idee.aperto.sonde + " at slot " +
        e.idee.aperto.posto + ", empty, which ins takes.", () => "the laboratory, «Sorsi» by linear probing"],
      ["lapide", "Tombstones", () => "canc leaves a tombstone where it takes a name out, so that the names whose walks went past that slot can still be found; " +
        "ins can reuse it.",
      (e) => "the search for «Sorsi» after canc «Rossi»: probe 1 meets the tombstone in slot " + e.idee.aperto.casa + " and walks past it; probe " + e.idee.aperto.sondeDopo +
        " finds «Sorsi» in slot " + e.idee.aperto.trovato + ".", () => "the laboratory, a search past a tombstone"],
      ["costo", "The cost of a search", () => "A search looks at a few nodes or slots while α stays away from 1, however many names the table holds; " +
        "near 1 the walks of open addressing grow long, linear probing's fastest.",
      (e) => "the figure of the cost measured on real tables of " + e.idee.costo.m + " slots: at α = " + numero(e.idee.costo.lineare.alfa, 2) +
        " a search that fails looks at " + numero(e.idee.costo.lineare.misurate, 1) + " slots by linear probing, " + numero(e.idee.costo.doppia.misurate, 1) +
        " by double hashing.", () => "the laboratory's figure of the cost"],
      ["ricostruzione", "A rebuild into more cells", () => "When α grows, the table is rebuilt into more cells or slots: each name's place is worked out again " +
        "from its hash, modulo the new m, and the chains or the walks grow short again.",
      (e) => "the histograms before and after: " + e.ricostruzione.n + " names by linear probing in " + e.ricostruzione.prima.m + " slots, α = " +
        numero(e.ricostruzione.n / e.ricostruzione.prima.m, 3) + ", go into " + e.ricostruzione.dopo.m + ", α = " + numero(e.ricostruzione.n / e.ricostruzione.dopo.m, 3) +
        "; the statistics' longest probe sequence goes from " + e.ricostruzione.prima.sonde + " to " + e.ricostruzione.dopo.sonde + ".",
      (e) => "the laboratory, from " + e.ricostruzione.prima.m + " slots to " + e.ricostruzione.dopo.m],
    ],
    guarda: "Look at: ",
    apri: "Open: ",
    tappaDi: (k, n, titolo) => "Stop " + k + " of " + n + ": " + titolo,
    tappaPrima: "← Previous stop",
    tappaDopo: "Next stop →",
    tappaLezione: "Back to the lesson",
    allaTappa: (k) => "In the lesson: stop " + k,
  });
})();
