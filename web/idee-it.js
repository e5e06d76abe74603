// The ideas behind the page, in Italian: the primer's sections and the
// figure of the cost of a search. Every number in them is the module's,
// passed in e (idee.js) or in a point of the figure (costo.js): none is
// written here. ⟦idea|words⟧ makes the words a link to that idea.
"use strict";

(function () {
  const { numero } = window.FRASI.it;
  const byte = (b) => b.join(" + ");

  Object.assign(window.FRASI.it, {
    vaiIdee: "Le idee, in breve",
    titoloIdee: "Le idee, in breve",
    introIdee: (n) => n + " idee, ciascuna con l'esempio del programma, con i numeri che il modulo stesso calcola sulle stesse tabelle.",
    idee: [
      ["hash", "Una funzione hash", (e) =>
        "Una tabella hash trova un nome senza scorrerli tutti: una funzione hash fa del nome un numero, sempre lo stesso per lo stesso nome, " +
        "e il numero dice dove guardare. string2hash, la funzione del programma, somma i byte del nome: «Rossi» è " + byte(e.rossi.byte) +
        " = " + e.rossi.hash + ". Nomi uguali danno lo stesso numero; anche nomi diversi possono darlo (⟦collisione|una collisione⟧)."],
      ["cella", "La cella: l'hash modulo m, più 1", (e) =>
        "Un hash è un numero grande: quello di string2hash resta sotto nMax = 2⁶³ − 1, quello di FNV-1a sotto 2⁶⁴; le celle sono m = " + e.m + ", numerate da 1. Il resto della divisione per m sta sempre tra 0 e m − 1: " +
        "ogni hash ha così una cella, e un hash che si sparge bene sparge i nomi sulle celle. Il + 1 c'è perché le celle del programma partono da 1. " +
        "Per «Rossi»: " + e.rossi.hash + " mod " + e.m + " = " + (e.rossi.cella - 1) + ", + 1 = cella " + e.rossi.cella +
        ". Un numero primo di celle aiuta quando gli hash hanno una regolarità, che il resto modulo un primo non ripete."],
      ["collisione", "Una collisione", (e) =>
        "Due nomi diversi nella stessa cella. «Sorsi» ha i byte di «Rossi» in un altro ordine, " + byte(e.sorsi.byte) + ": la somma è ancora " +
        e.sorsi.hash + ", e la cella ancora " + e.sorsi.cella + ". string2hash mette così tutti gli anagrammi in una cella. Con molti nomi " +
        "qualche collisione c'è sempre, anche con un buon hash; uno che pesa ogni byte secondo il suo posto, come FNV-1a, separa gli anagrammi: " +
        "«Rossi» nella cella " + e.fnv.rossi + ", «Sorsi» nella " + e.fnv.sorsi + ". Una tabella deve quindi tenere più nomi per cella: " +
        "con le ⟦catena|catene⟧, o ⟦sonda|sondando⟧ altrove."],
      ["catena", "Le catene", (e) =>
        "In TabellaHash ogni cella tiene una lista, la sua catena: la cella punta alla testa, ogni nodo al successivo, l'ultimo a nullptr. " +
        "ins cerca prima il nome nella catena, poi lo aggiunge in coda: «Sorsi» va dopo «Rossi», nodo " + e.sorsi.posizione + " della cella " +
        e.sorsi.cella + ". cerca percorre solo quella catena, dalla testa, e confronta il nome di ogni nodo; canc toglie il nodo e collega " +
        "quello prima al successivo. Una ricerca guarda i nodi della sua catena, non quelli della tabella."],
      ["carico", "Il fattore di carico α = n/m", (e) =>
        "I nomi per cella, in media: n nomi in m celle. Con le catene è la lunghezza media di una catena, e può superare 1; " +
        "con l'indirizzamento aperto è la parte dei posti presi, sempre al più 1. Gli " + e.carico.n + " anagrammi di «Rossi» in " + e.carico.m +
        " celle danno α = " + e.carico.n + "/" + e.carico.m + " = " + numero(e.carico.n / e.carico.m, 3) + "; sotto string2hash, però, la catena più lunga ne ha " +
        e.carico.piuLunga + ": α è una media, e un hash che affolla la rende vana. Il costo di una ricerca dipende da α, non da n (⟦costo|il costo⟧)."],
      ["sonda", "Le sonde: lineare, quadratica, doppia", (e) =>
        "TabellaAperta tiene ogni nome in un posto suo, senza catene: se il posto di casa è preso ne prova un altro, secondo una sequenza di sonde p(k). " +
        "La scansione lineare prova i posti seguenti, p(k) = k; la quadratica salta di k²; il doppio hash avanza di un passo preso da un secondo hash, " +
        "1 + h mod (m − 1). Per scansione lineare in " + e.m + " posti, «Rossi» prende il posto " + e.aperto.casa + "; «Sorsi» ha la stessa casa, " +
        "la trova presa, e prende il posto " + e.aperto.posto + ", alla sonda " + e.aperto.sonde + ". Una ricerca segue la stessa sequenza, " +
        "finché trova il nome o un posto vuoto. Una sequenza, però, può non toccare ogni posto (⟦primo|perché m è meglio primo⟧)."],
      ["primo", "Perché m è meglio primo", (e) =>
        "Una sequenza di sonde torna sui suoi passi e può non toccare ogni posto. In " + e.primo.quadratica.m +
        " posti la quadratica porta gli anagrammi di «Rossi» in " + e.primo.quadratica.raggiunti + " posti soli, e «" + e.primo.quadratica.nome +
        "», dopo i primi " + e.primo.quadratica.dopo + ", non trova posto mentre altri sono vuoti: k² mod m prende al più (m + 1)/2 valori, anche per m primo, " +
        "che però li dà tutti. Il doppio hash tocca ogni posto solo se il passo non ha fattori in comune con m: sotto FNV-1a, in " + e.primo.doppia.m +
        " posti «" + e.primo.doppia.nome + "» ha passo " + e.primo.doppia.passo + ", e le sue sonde vedono " + e.primo.doppia.m + " / " +
        e.primo.doppia.m / e.primo.doppia.raggiunti + " = " + e.primo.doppia.raggiunti + " posti. In " + e.primo.undici.m + " posti, un primo, ogni passo da 1 a " +
        (e.primo.undici.m - 1) + " va, e trovano posto " + e.primo.undici.inseriti + " anagrammi su " + e.carico.n + "."],
      ["lapide", "Le lapidi", (e) =>
        "Togliere «Rossi» e lasciare vuoto il posto " + e.aperto.casa + " romperebbe la ricerca di «Sorsi»: si fermerebbe a quel posto vuoto e direbbe " +
        "che non c'è, mentre è al posto " + e.aperto.posto + ". canc lascia allora una lapide, un posto che la ricerca scavalca e che ins può riusare. " +
        "Dopo canc «Rossi», cerca «Sorsi» sonda il posto " + e.aperto.casa + ", " + window.FRASI.it.incontroIdea[e.aperto.incontro] + ", e trova il nome al posto " +
        e.aperto.trovato + ", alla sonda " + e.aperto.sondeDopo + ". Le lapidi allungano però le ricerche: quando sarebbero almeno " +
        e.regola.su + "/" + e.regola.di + " dei posti che le schede lasciano liberi, TabellaAperta si ricostruisce prima di inserire, e non ne lascia nessuna."],
      ["costo", "Il costo di una ricerca", (e) =>
        "Con le catene una ricerca che trova guarda in media 1 + α/2 nodi, una che fallisce α; per scansione lineare ½(1 + 1/(1 − α)) e " +
        "½(1 + 1/(1 − α)²) posti; con il doppio hash, vicino all'hashing uniforme, (1/α)·ln(1/(1 − α)) e 1/(1 − α). Finché α resta lontano da 1 " +
        "una ricerca guarda pochi posti, per quanti nomi ci siano. Misurato sulle tabelle vere in " + e.costo.m + " posti: con α = " +
        numero(e.costo.mezzo.alfa, 2) + " una ricerca che fallisce guarda " + numero(e.costo.mezzo.misurate, 1) + " posti per scansione lineare; con α = " +
        numero(e.costo.lineare.alfa, 2) + ", " + numero(e.costo.lineare.misurate, 1) + ", contro " + numero(e.costo.doppia.misurate, 1) +
        " del doppio hash. Il laboratorio ne mostra la figura."],
    ],

    incontroIdea: { lapide: "una lapide", vuoto: "vuoto", pieno: "preso da un altro nome" },

    costoTitolo: "Il costo di una ricerca, misurato",
    costoFrase: (f) => "Il costo resta piccolo finché α non si avvicina a 1, e la scansione lineare cresce più in fretta: con α = " +
      numero(f.catene.alfa, 2) + " una ricerca che fallisce guarda " + numero(f.lineare.misurate, 1) + " posti per scansione lineare, " +
      numero(f.doppia.misurate, 1) + " col doppio hash, " + numero(f.catene.misurate, 1) + " nodi con le catene.",
    costoCome: (m, tavole) => "Misurato dal modulo su TabellaHash e TabellaAperta vere, in " + m + " posti o celle, sotto FNV-1a, con nomi fatti da una regola, " +
      "media di " + tavole + " tabelle: per ogni ⟦carico|fattore di carico α⟧, ogni nome memorizzato cercato (trova) e altrettanti mai memorizzati (fallisce). " +
      "Le curve sono le formule (⟦costo|il costo⟧); la scansione quadratica non ne ha, e i suoi punti stanno da soli. " +
      "Un punto oltre il bordo alto di un pannello vi sta sopra, bordato a tratti, con il suo numero sopra di sé.",
    costoScarto: (p, m, tavole) => "La misura si allontana di più dalla sua formula per " + ({ catene: "le catene", lineare: "la scansione lineare", quadratica: "la scansione quadratica", doppia: "il doppio hash" })[p.metodo] +
      (p.esito === "trovato" ? " in una ricerca che trova" : " in una ricerca che fallisce") + " con α = " + numero(p.alfa, 2) + ": " + numero(p.misurate, 1) + " contro " + numero(p.attese, 1) +
      ". La formula è quella di una tabella infinita, e con α alto pochi gruppi lunghi fanno quasi tutto il costo, sicché " + tavole + " tabelle di " + m +
      " posti danno una media che se ne allontana, e che varia molto dall'una all'altra.",
    costoPannello: (esito) => esito === "trovato" ? "Una ricerca che trova: nodi o posti guardati, contro α" : "Una ricerca che fallisce: nodi o posti guardati, contro α",
    costoAsseX: "α = n/m",
    costoAsseY: (esito) => esito === "trovato" ? "guardati (trova)" : "guardati (fallisce)",
    costoMetodo: (m) => ({ catene: "catene (nodi)", lineare: "scansione lineare", quadratica: "scansione quadratica", doppia: "doppio hash" })[m],
    costoPunto: (p) => ({ catene: "catene", lineare: "lineare", quadratica: "quadratica", doppia: "doppio hash" })[p.metodo] + ", " +
      (p.esito === "trovato" ? "trova" : "fallisce") + ", α = " + numero(p.alfa, 3) + ": " + numero(p.misurate, 2) + " misurati" +
      (p.attese === null ? "" : ", " + numero(p.attese, 2) + " dalla formula"),
    costoColonna: (m, e) => ({ catene: "catene", lineare: "lineare", quadratica: "quadratica", doppia: "doppia" })[m] + (e === "trovato" ? ", trova" : ", fallisce"),
    costoNumeri: "I numeri della figura",
    costoTabella: "I numeri della figura, in una tabella",
    costoDidascaliaTabella: "Nodi o posti guardati in media: misurati, e tra parentesi la formula",
  });
})();
