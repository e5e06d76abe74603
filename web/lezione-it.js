// The lesson's phrases in Italian: its stops, each with what to look at
// in the moment it opens, and the guide beside that moment. Every number
// in them is the module's, passed in e (lezione.js): none is written here.
"use strict";

(function () {
  const { numero } = window.FRASI.it;
  const byte = (b) => b.join(" + ");

  Object.assign(window.FRASI.it, {
    vaiLezione: "La lezione",
    titoloLezione: "La lezione",
    introLezione: "Nove tappe, nell'ordine di un corso. Ciascuna apre un momento vero del programma o del laboratorio, al suo passo, " +
      "e dice che cosa guardarvi; l'indirizzo della pagina tiene poi quel momento, così che lo si possa condividere, e Indietro torna qui.",
    // Each stop: its name, its title, what it says, what to look at in its
    // moment, and the words of the button that opens the moment.
    tappe: [
      ["hash", "Una funzione hash", (e) => "Una funzione hash fa di un nome un numero, sempre lo stesso per lo stesso nome. Quella del programma, string2hash, somma i byte del nome: per «Rossi», " +
        byte(e.idee.rossi.byte) + " = " + e.idee.rossi.hash + ".",
      (e) => "l'aritmetica sotto il passo: ogni byte di «Rossi», il suo valore e la somma dopo di esso, fino a " + e.idee.rossi.hash +
        "; il riquadro del codice accende la riga di sommaDeiByte che li somma.", () => "l'esempio svolto, all'hash di Rossi"],
      ["cella", "La cella: l'hash modulo m, più 1", (e) => "L'hash sceglie una cella: il suo resto modulo le m celle, più 1. Nella tabella del programma, di " + e.idee.m +
        " celle, «Rossi» va nella cella " + e.idee.rossi.cella + "; in una tabella di " + e.dieci.m + " celle lo stesso " + e.idee.rossi.hash + " dà la cella " + e.dieci.cella + ".",
      (e) => "le parole del passo, " + e.idee.rossi.hash + " mod " + e.dieci.m + " + 1 = " + e.dieci.cella + "; la riga di TabellaHash che fa dell'hash una cella, accesa sotto quella della chiave; e la cella " +
        e.dieci.cella + " segnata nella tabella.", (e) => "il laboratorio, «Rossi» in " + e.dieci.m + " celle"],
      ["collisione", "Una collisione", (e) => "Due nomi diversi in una cella. «" + e.collisione.secondo + "» ha i byte di «" + e.collisione.primo +
        "» in un altro ordine, quindi la stessa somma e la stessa cella: string2hash mette tutti gli anagrammi in una cella.",
      (e) => "la cella " + e.collisione.cella + ": «" + e.collisione.primo + "» c'è già, e «" + e.collisione.secondo + "» entra dopo di lui, come nodo " +
        e.collisione.posizione + " della sua catena; le parole del passo la chiamano collisione.", () => "lo scenario degli anagrammi, alla prima collisione"],
      ["catena", "Le catene", () => "In TabellaHash ogni cella tiene una lista, la sua catena. Una ricerca calcola la cella del nome, poi percorre quella catena sola, dalla testa, " +
        "confrontando il nome di ogni nodo con quello cercato, finché lo trova o arriva a nullptr.",
      (e) => "il cursore, passo dopo passo: scorre la catena della cella " + e.catena.cella + ", un nodo per volta, con la risposta di equivalenti a ciascuno; «" + e.catena.nome +
        "», l'ultimo anagramma memorizzato, è il nodo " + e.catena.posizione + ".", (e) => "il laboratorio, una ricerca lungo una catena di " + e.catena.posizione],
      ["carico", "Il fattore di carico α = n/m", (e) => "α = n/m sono i nomi per cella, in media. Con " + e.idee.carico.n + " anagrammi di «Rossi» in " + e.idee.carico.m +
        " celle, α = " + numero(e.idee.carico.n / e.idee.carico.m, 3) + ", eppure sotto string2hash stanno tutti in una catena di " + e.idee.carico.piuLunga +
        ": α è una media, e non dice nulla di un hash che affolla i suoi nomi.",
      (e) => "le statistiche sopra la tabella, α = " + numero(e.idee.carico.n / e.idee.carico.m, 3) + " e la catena più lunga " + e.idee.carico.piuLunga +
        "; e sotto, le tre chiavi a confronto, dove il polinomio e FNV-1a spargono gli stessi nomi.",
      (e) => "il laboratorio, " + e.idee.carico.n + " anagrammi in " + e.idee.carico.m + " celle"],
      ["sonda", "Le sonde", () => "TabellaAperta tiene ogni nome in un posto suo. Quando il posto di casa di un nome è preso, ne prova altri lungo la sua sequenza di sonde: " +
        "per scansione lineare il posto seguente, poi quello dopo, finché uno è vuoto.",
      (e) => "il cammino di «Sorsi»: la sonda 1 guarda il posto " + e.idee.aperto.casa + ", la sua casa, preso da «Rossi»; la sonda " + e.idee.aperto.sonde + " il posto " +
        e.idee.aperto.posto + ", vuoto, che ins prende.", () => "il laboratorio, «Sorsi» per scansione lineare"],
      ["lapide", "Le lapidi", () => "canc lascia una lapide dove toglie un nome, così che i nomi i cui cammini passavano per quel posto si trovino ancora; " +
        "ins la può riusare.",
      (e) => "la ricerca di «Sorsi» dopo canc «Rossi»: la sonda 1 incontra la lapide nel posto " + e.idee.aperto.casa + " e la scavalca; la sonda " + e.idee.aperto.sondeDopo +
        " trova «Sorsi» nel posto " + e.idee.aperto.trovato + ".", () => "il laboratorio, una ricerca oltre una lapide"],
      ["costo", "Il costo di una ricerca", () => "Una ricerca guarda pochi nodi o posti finché α resta lontano da 1, per quanti nomi tenga la tabella; " +
        "vicino a 1 i cammini dell'indirizzamento aperto si allungano, quelli della scansione lineare più in fretta.",
      (e) => "la figura del costo misurato su tabelle vere di " + e.idee.costo.m + " posti: con α = " + numero(e.idee.costo.lineare.alfa, 2) +
        " una ricerca che fallisce guarda " + numero(e.idee.costo.lineare.misurate, 1) + " posti per scansione lineare, " + numero(e.idee.costo.doppia.misurate, 1) +
        " col doppio hash.", () => "la figura del costo, nel laboratorio"],
      ["ricostruzione", "Una ricostruzione in più celle", () => "Quando α cresce, la tabella si ricostruisce in più celle o posti: il posto di ogni nome si calcola di nuovo " +
        "dal suo hash, modulo il nuovo m, e le catene o i cammini tornano corti.",
      (e) => "gli istogrammi prima e dopo: " + e.ricostruzione.n + " nomi per scansione lineare in " + e.ricostruzione.prima.m + " posti, α = " +
        numero(e.ricostruzione.n / e.ricostruzione.prima.m, 3) + ", vanno in " + e.ricostruzione.dopo.m + ", α = " + numero(e.ricostruzione.n / e.ricostruzione.dopo.m, 3) +
        "; la sequenza di sonde più lunga, nelle statistiche, passa da " + e.ricostruzione.prima.sonde + " a " + e.ricostruzione.dopo.sonde + ".",
      (e) => "il laboratorio, da " + e.ricostruzione.prima.m + " posti a " + e.ricostruzione.dopo.m],
    ],
    guarda: "Da guardare: ",
    apri: "Apri: ",
    tappaDi: (k, n, titolo) => "Tappa " + k + " di " + n + ": " + titolo,
    tappaPrima: "← Tappa precedente",
    tappaDopo: "Tappa seguente →",
    tappaLezione: "Torna alla lezione",
    allaTappa: (k) => "Nella lezione: tappa " + k,
  });
})();
