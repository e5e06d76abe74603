// The page's own words, in Italian and in English: the labels, and how a
// step of the run is told. The steps come from the program (Cronaca.h),
// which decides every reason; these functions only word them. The
// program's own output is never translated.
//
// Each language is only its phrases (frasi.it, frasi.en); how a step is
// told, which phrase for which case and what goes in it, is written once,
// in detto, for every language. The numbers that the program knows, such
// as the table's cells, come as arguments: a text that needs them is a
// function of them.
"use strict";

(function () {
  // How much of a name the page shows: a longer one is cut, in the table
  // and in the words alike.
  const caratteriMostrati = 300;
  const nomeMostrato = (s) => (s.length > caratteriMostrati ? s.slice(0, caratteriMostrati) + "…" : s);
  const codifica = new TextEncoder();

  const it = {
    titolo: "schedario: la tabella hash, passo per passo",
    descrizione: "Una tabella hash con liste di trabocco, vista passo per passo: il programma C++ vero, compilato in WebAssembly, legge schede, calcola string2hash e cerca un nome, tutto nella pagina.",
    lingua: "Lingua",
    viste: "Vista",
    vistaDialogo: "Il dialogo",
    vistaLaboratorio: "Il laboratorio",
    intro: (n) => "Il programma vero, compilato in WebAssembly. Legge quattro schede in <code>d1</code>, la scheda che si sta leggendo, e le mette in <code>tabDip1</code>, una <code>TabellaHash</code> di " + n.celle + " celle, ciascuna una lista: la cella di un nome è <code>string2hash(nome) mod " + n.celle + " + 1</code>. Poi cerca un nome. Ogni passo qui sotto è un passo dei suoi contenitori.",
    titoloConsole: "Console",
    console: "Uscita del programma",
    etichettaIngresso: "Riga da inviare (Invio la invia, Ctrl-D chiude l'ingresso)",
    invia: "Invia",
    fine: "Fine dell'ingresso",
    nuova: "Nuova sessione",
    carica: "Un file come standard input",
    scegliFile: "Scegli un file…",
    scarica: "Salva lo standard output",
    titoloScenari: "Scenari pronti",
    titoloPasso: "Passo per passo",
    titoloSorgente: "Il codice che il passo esegue",
    titoloVariabili: "Le variabili di main",
    nonDichiarata: "Non ancora dichiarata: main la dichiara dopo le letture, per la ricerca.",
    nomePrestato: "Il suo nome è passato a buff, che vi legge la parola da cercare.",
    cursoreSu: (posizione, cella, nome) => "Sul nodo " + posizione + " della cella " + cella + ": " + nome + ".",
    prevedi: "Prevedi, poi verifica",
    domandaCella: (nome, celle) => "In quale cella va «" + nome + "»? Un numero da 1 a " + celle + ", poi Invio.",
    domandaEsito: (nome) => "«" + nome + "» sarà inserita o rifiutata? Scrivi inserita o rifiutata, poi Invio.",
    domandaConfronto: (memorizzata, cercata) => "Il nome del nodo, «" + memorizzata + "», è uguale a «" + cercata + "»? Scrivi sì o no, poi Invio.",
    domandaSonda: (k, nome, posti) => "Quale posto guarda la sonda " + k + " di «" + nome + "»? Un numero da 1 a " + posti + ", poi Invio.",
    risposte: { inserita: ["inserita", "i"], rifiutata: ["rifiutata", "r"], si: ["sì", "s"], no: ["no", "n"] },
    giusto: (giuste, date) => "Giusto. Risposte giuste: " + giuste + " su " + date + ".",
    sbagliato: (attesa, giuste, date) => "Sbagliato: era " + attesa + ". Risposte giuste: " + giuste + " su " + date + ".",
    rigaDelSorgente: (file, n) => file + ", riga " + n,
    tempo: "Passi della corsa",
    labTempo: "Passi dell'ultima operazione",
    legenda: "Legenda",
    caricamento: "Il programma si sta caricando…",
    aspetta: "Il programma aspetta una riga.",
    terminato: "Il programma è terminato. «Nuova sessione» ne avvia un altro.",
    errore: (e) => "Il programma WebAssembly si è fermato per un errore interno (" + e + "): la pagina lo ha ricaricato, e una nuova sessione riparte da capo.",
    fileLetto: (nome, n) => "Il file «" + nome + "» (" + n.toLocaleString("it") + " byte) è tutto lo standard input, già chiuso.",
    collegamentoGuasto: "Il collegamento non contiene un ingresso leggibile (in= non è base64): la pagina si apre vuota.",
    tabellaVuota: "tutte le celle vuote",
    legendaConsole: "Nella console, l'ingresso già letto dal programma è verde e sottolineato, quello non ancora letto è azzurro.",
    file: (nome, n) => "[" + nome + ": " + n.toLocaleString("it") + " byte]",
    indietroNelTempo: (i, n, finito) => "Passo " + (i + 1) + " di " + n + ": il programma, all'ultimo passo, " + (finito ? "è terminato." : "aspetta una riga."),
    nessunByte: "nessun byte: la somma resta 0",
    titoloLab: "Il laboratorio",
    introLab: "La stessa <code>TabellaHash&lt;Dipendente&gt;</code> del programma, o la <code>TabellaAperta&lt;Dipendente&gt;</code> della libreria, con la chiave <code>HashDipN</code> o con un'altra, con quanti nomi e quante celle si vuole: così crescono le catene, o le sequenze di sonde.",
    labCelle: (n) => "Celle (da 1 a " + n.celleMassime + ")",
    labNome: "Nome",
    labQuanti: "Nomi a caso",
    labRiempi: "Inserisci",
    labTabella: "La tabella del laboratorio",
    labNuova: (m) => "Una tabella nuova, vuota, di " + m + (m === 1 ? " cella" : " celle") + ".",
    labRiportata: (m, funzione, n) => "Una tabella nuova di " + m + (m === 1 ? " cella" : " celle") + " con " + funzione + ": " +
      (n === 1 ? "il nome vi torna" : "gli " + n + " nomi vi tornano") + ", ciascuno con il suo codice, nell'ordine in cui era entrato, nella cella che il suo hash dà.",
    labChiave: "Chiave",
    labMetodo: "Metodo",
    labFuori: (n) => (n === 1 ? "Un nome non trova posto e resta fuori." : n + " nomi non trovano posto e restano fuori."),
    lapide: "lapide",
    primaSonda: " Le sonde partono da quel posto.",
    sonda: (k, i) => "Sonda " + k + ", posto " + i,
    postoVuoto: (ins) => ": è vuoto, e il cammino si ferma" + (ins ? "." : ": il nome non c'è."),
    postoLapide: (ins) => ": è una lapide, e il cammino va oltre" + (ins ? "; ins ricorda la prima che incontra." : "."),
    nelPosto: (i, oltre) => "ins mette la scheda nel posto " + i + (oltre ? ", oltre la sua prima sonda." : ", quello della sua prima sonda."),
    stessoNomeNelPosto: (i) => "il posto " + i + " ha già lo stesso nome.",
    senzaPosto: (m) => (m === 1 ? "L'unica sonda non trova posto" : "Le " + m + " sonde non trovano posto") + ": nessun posto vuoto e nessuna lapide; ins non inserisce nulla.",
    equivalentiAperto: (uguali) => "è " + (uguali ? "vero: è lo stesso nome." : "falso: un altro nome, e il cammino va avanti."),
    nonTrovatoAperto: "Il cammino finisce senza il nome: non trovato.",
    lapideLasciata: (i) => "canc libera la scheda del posto " + i + " e vi lascia una lapide, perché le ricerche vadano oltre.",
    nonToglieAperto: "canc non trova il nome: nulla cambia.",
    svuotataAperta: "svuota libera ogni scheda: ogni posto, lapidi comprese, torna vuoto.",
    labConfronto: "Le tre chiavi a confronto",
    labAnagrammi: "Otto anagrammi",
    labAnagrammiDentro: "Otto anagrammi di «Rossi» in una tabella vuota: confronta le tre chiavi.",
    labPolinomioComeSomma: (m) => "Con " + m + " celle, però, 31 mod " + m + " = 1: per nomi così corti il polinomio dà la cella della somma, e li affolla anch'esso.",
    cifreDelConfronto: (vuote, attese, piuLunga, collisioni) => vuote + (vuote === 1 ? " cella vuota" : " celle vuote") + " (" +
      attese.toLocaleString("it", { maximumFractionDigits: 1 }) + " attese da un hash uniforme), catena più lunga " + piuLunga + ", collisioni " + collisioni,
    cifreDelConfrontoAperto: (vuote, piuLunga, collisioni) => vuote + (vuote === 1 ? " posto vuoto" : " posti vuoti") +
      " (ogni nome ha il suo posto, qualunque sia la chiave), sequenza di sonde più lunga " + piuLunga + ", collisioni " + collisioni,
    labUnaParola: "Un nome è una parola, senza spazi, come la legge il programma.",
    labRiempita: (n, k) => n + " nomi a caso offerti a ins: " + k + " inseriti, " + (n - k) + " già presenti.",
    labNomeVuoto: "Scrivi un nome, una parola.",
    istogramma: "Lunghezza delle catene",
    istogrammaAperto: "Posti vuoti, pieni e lapidi",
    istogrammaPrima: (m, funzione) => "Prima: " + m + (m === 1 ? " cella" : " celle") + ", " + funzione,
    istogrammaDopo: (m, funzione) => "Dopo: " + m + (m === 1 ? " cella" : " celle") + ", " + funzione,
    celleConCatena: (n, k) => k + (k === 1 ? " cella" : " celle") + " con " + n + (n === 1 ? " nodo" : " nodi"),
    postiDellIstogramma: (n, k) => k + (n === "lapide" ? (k === 1 ? " lapide" : " lapidi") : n === 0 ? (k === 1 ? " posto vuoto" : " posti vuoti")
      : (k === 1 ? " posto con un nome" : " posti con un nome")),
    primo: "Primo passo",
    indietro: "Passo indietro",
    riproduci: "Riproduci",
    pausa: "Pausa",
    avanti: "Passo avanti",
    ultimo: "Ultimo passo",
    velocita: "Velocità",
    lento: "lenta",
    normale: "normale",
    veloce: "veloce",
    scorri: "Passo",
    passoDi: (i, n) => (n === 0 ? "nessun passo" : "passo " + (i + 1) + " di " + n),
    scenari: {
      esempio: "L'esempio",
      collisioni_anagrammi: "Collisioni: anagrammi",
      codice_zero_primo_e_dopo: "Codice 0, prima e dopo",
      nome_ripetuto: "Un nome ripetuto",
      testo_per_eta: "Una lettura fallita",
      fine_prima_ricerca: "La fine dell'ingresso",
    },
    cella: (n) => "cella " + n,
    celleVuote: (a, b) => (a === b ? "cella " + a + ": vuota" : "celle " + a + "–" + b + ": vuote"),
    nodi: (n) => (n === 1 ? "1 nodo" : n + " nodi"),
    posto: (n) => "posto " + n,
    postiVuoti: (a, b) => (a === b ? "posto " + a + ": vuoto" : "posti " + a + "–" + b + ": vuoti"),
    nodiPiegati: (n) => "… " + (n === 1 ? "1 nodo piegato" : n + " nodi piegati") + " …",
    catena: (n) => "catena della cella " + n,
    testa: "testa",
    coda: "coda",
    nuovo: "nuovo",
    cursore: "cursore",
    statistiche: (s) => "n = " + s.nEl + (s.nEl === 1 ? " scheda" : " schede") + ", m = " + s.nCelle + (s.nCelle === 1 ? " cella" : " celle") + ", α = n/m = " +
      (s.nEl / s.nCelle).toLocaleString("it", { maximumFractionDigits: 3 }) + ", catena più lunga " + s.piuLunga +
      ", collisioni " + s.collisioni + " (schede in una cella già occupata)",
    statisticheAperte: (s) => "n = " + s.nEl + (s.nEl === 1 ? " scheda" : " schede") + ", m = " + s.nCelle + (s.nCelle === 1 ? " posto" : " posti") + ", α = n/m = " +
      (s.nEl / s.nCelle).toLocaleString("it", { maximumFractionDigits: 3 }) + ", sequenza di sonde più lunga " + s.piuLunga +
      ", collisioni " + s.collisioni + " (schede oltre la loro prima sonda)",
    voci: [
      ["cella", "una cella con la sua catena: il numero della cella, poi i nodi dalla testa alla coda"],
      ["vuote", "celle vuote, raccolte in un intervallo"],
      ["corrente", "la cella che il passo calcola o percorre (bordo blu e «◀»)"],
      ["nuovo", "il nodo appena aggiunto in coda (verde, «nuovo»)"],
      ["diverso", "il nodo sotto il cursore, di un altro nome (giallo, «cursore ≠»)"],
      ["uguale", "il nodo sotto il cursore, dello stesso nome (blu, «cursore =»)"],
    ],
    campi: { codice: "codice", nome: "nome", eta: "eta", salario: "salario", cercato: "il nome da cercare" },
    aritmetica: (funzione) => "L'aritmetica di " + funzione,
    carattere: "carattere",
    byte: "byte (esadecimale)",
    valore: "valore",
    somma: "somma a 64 bit",
    giro: "sotto lo 0: + 2⁶⁴",
    ridotto: "resto modulo nMax",
    perTrentuno: "h = h · 31 + b, modulo 2⁶⁴",
    perPrimo: "h = (h xor b) · 1099511628211, modulo 2⁶⁴",
    giroProdotto: "oltre 2⁶⁴: ne resta il resto",
    spiegaPolinomio: "Ogni byte b conta senza segno, da 0 a 255. Da h = 0, h va per 31 più b, modulo 2⁶⁴: un byte pesa secondo il suo posto.",
    spiegaFnv1a: "Ogni byte b conta senza segno, da 0 a 255. Da h = 14695981039346656037, h xor b va per il primo di FNV, modulo 2⁶⁴.",
    altriByte: (n) => "… e altri " + n.toLocaleString("it") + " byte",
    spiegaByte: "Ogni byte conta come numero a 8 bit con segno: da 0x80 in su è negativo (byte − 256). Il programma lo somma al valore di prima in aritmetica senza segno a 64 bit: una somma che scende sotto lo 0 gira a 2⁶⁴, cioè vale 2⁶⁴ = 18446744073709551616 in più. Poi prende il resto di quella somma modulo nMax = 9223372036854775807, il più grande intero con segno a 64 bit, e va al byte dopo.",
    formulaDaUno: (n) => ", e le celle contano da 1: + 1 = cella " + n + ".",
    nomeVuoto: "il nome vuoto",
    byteInTutto: (n) => n.toLocaleString("it") + " byte",
    // A field after "di", which joins the article of "il nome da cercare".
    diCampo: (k) => (k === "cercato" ? "del nome da cercare" : "di " + it.campi[k]),
    // How each step is told: the phrases, which the steps' logic below joins.
    laRicerca: "La ricerca",
    laScheda: (n) => "Scheda " + n,
    leggeIlCercato: (nome) => "Il programma chiede il nome da cercare e legge " + nome + " in daCercare.nome.",
    legge: (chi, k, valore) => chi + ": legge " + it.campi[k] + " in d1: " + valore + ".",
    negativo: (preso, meno, valore) => " " + preso + " è negativo, e codice è un card, senza segno: il numero gira a 2⁶⁴, e d1.codice vale " +
      meno + " + 2⁶⁴ = " + valore + ".",
    saltata: "La ricerca non legge nulla: lo stream è già in errore, e nessun nome è cercato.",
    nonUnNumero: (chi, k, resto, valore) => chi + ": la lettura " + it.diCampo(k) + " fallisce, perché al posto di un numero trova " + resto +
      ". d1." + k + " vale ora " + valore + ", e " + it.inErrore + ".",
    fuoriIntervallo: (chi, k, preso, minimo, massimo, valore) => chi + ": " + preso + " è fuori dall'intervallo " + it.diCampo(k) + ", da " + minimo +
      " a " + massimo + ": d1." + k + " vale l'estremo, " + valore + ", e " + it.inErrore + ".",
    inErrore: "lo stream resta in errore: da qui nessuna lettura estrae più nulla",
    finitoPrima: (chi, k) => chi + ": l'ingresso è finito prima " + it.diCampo(k),
    nessunCercato: ": nessun nome è cercato.",
    tieneAncora: (k, valore) => ": d1." + k + " tiene ancora " + valore + ", e lo stream resta in errore.",
    siFerma: (resto) => " La lettura si ferma prima di " + resto + ", che la lettura seguente incontra.",
    giaFallita: "lo stream era già in errore: nessun campo è letto. ",
    codiceZero: "il codice è 0: il programma scrive «codice non valido», non legge gli altri campi, e offre d1 lo stesso. ",
    riceve: (scheda) => "ins(d1) riceve " + scheda + ".",
    dallaNascita: (uno) => (uno ? " è il valore" : " sono i valori") + " con cui d1 è nato: nessuna scheda " + (uno ? "l'ha ancora letto." : "li ha ancora letti."),
    dallaSchedaDiPrima: (uno) => (uno ? " è quello della scheda di prima, rimasto" : " sono quelli della scheda di prima, rimasti") + " in d1.",
    calcola: { ins: "ins calcola la cella di ", cercaInIns: "ins chiama cerca, che calcola di nuovo la cella di ",
               ricerca: "cerca calcola la cella di ", canc: "canc calcola la cella di " },
    percorre: (nodi) => " Percorre solo la catena di quella cella, " + nodi + ", dalla testa.",
    cellaVuota: " La cella è vuota: non c'è nulla da confrontare.",
    sulNodo: (posizione, cella) => "Il cursore è sul nodo " + posizione + " della cella " + cella,
    equivalenti: (uguali) => "è " + (uguali ? "vero: è lo stesso nome." : "falso: un altro nome, e il cursore va avanti."),
    inCoda: (cella, posizione) => "ins aggiunge la scheda in coda alla cella " + cella + ", come nodo " + posizione + ".",
    collisione: (altri, uno, m, catena) => " È una collisione: la cella aveva già " + altri + (uno
      ? ", un nome diverso con la stessa cella, perché il suo string2hash dà"
      : ", nomi diversi con la stessa cella, perché il loro string2hash dà") + " lo stesso resto modulo " + m + ". La catena ora ha " + catena + ".",
    dalNomeVuoto: " È la scheda dal nome vuoto: nessuna ricerca la raggiunge, perché il nome cercato non è mai vuoto.",
    rifiutaLaScheda: "ins rifiuta la scheda: ",
    rifiutaIlNome: "ins rifiuta il nome: ",
    stessoNome: (posizione, cella) => "il nodo " + posizione + " della cella " + cella + " ha lo stesso nome.",
    copiaInD1: (scheda) => " cerca copia quel nodo in d1, che ora tiene " + scheda + ".",
    nessunNomeLetto: "Nessun nome letto: il programma scrive «Non trovato!!!».",
    trovato: (scheda) => "Trovato: cerca copia la scheda in daCercare, e il programma la stampa: " + scheda + ".",
    trovatoNelLab: (codice) => "Trovato: codice " + codice + ", il numero del suo inserimento.",
    nessunNodo: (cella) => "Nessun nodo della cella " + cella + " ha quel nome",
    nonTrovato: ": non trovato.",
    toglie: (cella) => "canc toglie il nodo dalla cella " + cella + " e lo libera.",
    nonToglie: (cella) => "canc non trova il nome nella cella " + cella + ": nulla cambia.",
    svuotata: "svuota libera ogni nodo: tutte le celle sono vuote, e la tabella resta pronta per altri nomi.",
    fineDelProgramma: "Il programma è terminato: main ritorna, e distruggere tabDip1 libera ogni nodo. Le celle restano, vuote, finché la tabella non è distrutta del tutto.",
  };

  const en = {
    titolo: "schedario: the hash table, step by step",
    descrizione: "A hash table with separate chaining, step by step: the real C++ program, compiled to WebAssembly, reads records, works out string2hash and looks a name up, all in the page.",
    lingua: "Language",
    viste: "View",
    vistaDialogo: "The dialogue",
    vistaLaboratorio: "The laboratory",
    intro: (n) => "The real program, compiled to WebAssembly. It reads four records into <code>d1</code>, the record being read, and puts them in <code>tabDip1</code>, a <code>TabellaHash</code> of " + n.celle + " cells, each a list: a name's cell is <code>string2hash(name) mod " + n.celle + " + 1</code>. Then it looks a name up. Every step below is a step of its containers.",
    titoloConsole: "Console",
    console: "The program's output",
    etichettaIngresso: "Line to send (Enter sends it, Ctrl-D ends the input)",
    invia: "Send",
    fine: "End of input",
    nuova: "New session",
    carica: "A file as standard input",
    scegliFile: "Choose a file…",
    scarica: "Save standard output",
    titoloScenari: "Ready scenarios",
    titoloPasso: "Step by step",
    titoloSorgente: "The code the step runs",
    titoloVariabili: "main's variables",
    nonDichiarata: "Not declared yet: main declares it after the reads, for the search.",
    nomePrestato: "Its name has gone to buff, which reads the word to look up into it.",
    cursoreSu: (posizione, cella, nome) => "On node " + posizione + " of cell " + cella + ": " + nome + ".",
    prevedi: "Predict, then check",
    domandaCella: (nome, celle) => "Which cell does «" + nome + "» go to? A number from 1 to " + celle + ", then Enter.",
    domandaEsito: (nome) => "Will «" + nome + "» be inserted or refused? Type inserted or refused, then Enter.",
    domandaConfronto: (memorizzata, cercata) => "Is the node's name, «" + memorizzata + "», equal to «" + cercata + "»? Type yes or no, then Enter.",
    domandaSonda: (k, nome, posti) => "Which slot does probe " + k + " of «" + nome + "» look at? A number from 1 to " + posti + ", then Enter.",
    risposte: { inserita: ["inserted", "i"], rifiutata: ["refused", "r"], si: ["yes", "y"], no: ["no", "n"] },
    giusto: (giuste, date) => "Right. Right answers: " + giuste + " of " + date + ".",
    sbagliato: (attesa, giuste, date) => "Wrong: it was " + attesa + ". Right answers: " + giuste + " of " + date + ".",
    rigaDelSorgente: (file, n) => file + ", line " + n,
    tempo: "Steps of the run",
    labTempo: "Steps of the last operation",
    legenda: "Legend",
    caricamento: "The program is loading…",
    aspetta: "The program waits for a line.",
    terminato: "The program has ended. «New session» starts another.",
    errore: (e) => "The WebAssembly program stopped on an internal error (" + e + "): the page has reloaded it, and a new session starts afresh.",
    fileLetto: (nome, n) => "The file «" + nome + "» (" + n.toLocaleString("en") + " bytes) is the whole standard input, ended already.",
    collegamentoGuasto: "The link holds no input that can be read (in= is not base64): the page opens empty.",
    tabellaVuota: "every cell empty",
    legendaConsole: "In the console, the input that the program has read is green and underlined, the input not read yet is light blue.",
    file: (nome, n) => "[" + nome + ": " + n.toLocaleString("en") + " bytes]",
    indietroNelTempo: (i, n, finito) => "Step " + (i + 1) + " of " + n + ": at the last step, the program " + (finito ? "has ended." : "waits for a line."),
    nessunByte: "no byte: the sum stays 0",
    titoloLab: "The laboratory",
    introLab: "The program's own <code>TabellaHash&lt;Dipendente&gt;</code>, or the library's <code>TabellaAperta&lt;Dipendente&gt;</code>, with the program's key <code>HashDipN</code> or another, with as many names and cells as you like, so that chains grow, or probe sequences.",
    labCelle: (n) => "Cells (1 to " + n.celleMassime + ")",
    labNome: "Name",
    labQuanti: "Random names",
    labRiempi: "Insert",
    labTabella: "The laboratory's table",
    labNuova: (m) => "A new, empty table of " + m + (m === 1 ? " cell" : " cells") + ".",
    labRiportata: (m, funzione, n) => "A new table of " + m + (m === 1 ? " cell" : " cells") + " with " + funzione + ": " +
      (n === 1 ? "the name goes" : "the " + n + " names go") + " into it, each with its code, in the order it first went in, into the cell that its hash gives.",
    labChiave: "Key",
    labMetodo: "Method",
    labFuori: (n) => (n === 1 ? "One name finds no room and stays out." : n + " names find no room and stay out."),
    lapide: "tombstone",
    primaSonda: " The probes start from that slot.",
    sonda: (k, i) => "Probe " + k + ", slot " + i,
    postoVuoto: (ins) => ": it is empty, and the walk stops" + (ins ? "." : ": the name is not there."),
    postoLapide: (ins) => ": it is a tombstone, and the walk goes on" + (ins ? "; ins remembers the first it meets." : "."),
    nelPosto: (i, oltre) => "ins puts the record in slot " + i + (oltre ? ", beyond its first probe." : ", that of its first probe."),
    stessoNomeNelPosto: (i) => "slot " + i + " holds the same name already.",
    senzaPosto: (m) => (m === 1 ? "The only probe finds no room" : "The " + m + " probes find no room") + ": no empty slot and no tombstone; ins stores nothing.",
    equivalentiAperto: (uguali) => "is " + (uguali ? "true: it is the same name." : "false: another name, and the walk goes on."),
    nonTrovatoAperto: "The walk ends without the name: not found.",
    lapideLasciata: (i) => "canc frees the record of slot " + i + " and leaves a tombstone there, so that searches walk past it.",
    nonToglieAperto: "canc does not find the name: nothing changes.",
    svuotataAperta: "svuota frees every record: every slot, tombstones too, is empty again.",
    labConfronto: "The three keys side by side",
    labAnagrammi: "Eight anagrams",
    labAnagrammiDentro: "Eight anagrams of «Rossi» in an empty table: compare the three keys.",
    labPolinomioComeSomma: (m) => "With " + m + " cells, though, 31 mod " + m + " = 1: for names this short the polynomial gives the sum's cell, and crowds them too.",
    cifreDelConfronto: (vuote, attese, piuLunga, collisioni) => vuote + (vuote === 1 ? " empty cell" : " empty cells") + " (" +
      attese.toLocaleString("en", { maximumFractionDigits: 1 }) + " expected of an even hash), longest chain " + piuLunga + ", collisions " + collisioni,
    cifreDelConfrontoAperto: (vuote, piuLunga, collisioni) => vuote + (vuote === 1 ? " empty slot" : " empty slots") +
      " (each name has a slot of its own, whatever the key), longest probe sequence " + piuLunga + ", collisions " + collisioni,
    labUnaParola: "A name is one word, without spaces, as the program reads it.",
    labRiempita: (n, k) => n + " random names offered to ins: " + k + " inserted, " + (n - k) + " there already.",
    labNomeVuoto: "Type a name, one word.",
    istogramma: "Chain lengths",
    istogrammaAperto: "Empty slots, full slots and tombstones",
    istogrammaPrima: (m, funzione) => "Before: " + m + (m === 1 ? " cell" : " cells") + ", " + funzione,
    istogrammaDopo: (m, funzione) => "After: " + m + (m === 1 ? " cell" : " cells") + ", " + funzione,
    celleConCatena: (n, k) => k + (k === 1 ? " cell" : " cells") + " with " + n + (n === 1 ? " node" : " nodes"),
    postiDellIstogramma: (n, k) => k + (n === "lapide" ? (k === 1 ? " tombstone" : " tombstones") : n === 0 ? (k === 1 ? " empty slot" : " empty slots")
      : (k === 1 ? " slot with a name" : " slots with a name")),
    primo: "First step",
    indietro: "Step back",
    riproduci: "Play",
    pausa: "Pause",
    avanti: "Step forward",
    ultimo: "Last step",
    velocita: "Speed",
    lento: "slow",
    normale: "normal",
    veloce: "fast",
    scorri: "Step",
    passoDi: (i, n) => (n === 0 ? "no step" : "step " + (i + 1) + " of " + n),
    scenari: {
      esempio: "The worked example",
      collisioni_anagrammi: "Collisions: anagrams",
      codice_zero_primo_e_dopo: "Code 0, first and later",
      nome_ripetuto: "A repeated name",
      testo_per_eta: "A failed read",
      fine_prima_ricerca: "The end of the input",
    },
    cella: (n) => "cell " + n,
    celleVuote: (a, b) => (a === b ? "cell " + a + ": empty" : "cells " + a + "–" + b + ": empty"),
    nodi: (n) => (n === 1 ? "1 node" : n + " nodes"),
    posto: (n) => "slot " + n,
    postiVuoti: (a, b) => (a === b ? "slot " + a + ": empty" : "slots " + a + "–" + b + ": empty"),
    nodiPiegati: (n) => "… " + (n === 1 ? "1 node folded" : n + " nodes folded") + " …",
    catena: (n) => "chain of cell " + n,
    testa: "head",
    coda: "tail",
    nuovo: "new",
    cursore: "cursor",
    statistiche: (s) => "n = " + s.nEl + (s.nEl === 1 ? " record" : " records") + ", m = " + s.nCelle + (s.nCelle === 1 ? " cell" : " cells") + ", α = n/m = " +
      (s.nEl / s.nCelle).toLocaleString("en", { maximumFractionDigits: 3 }) + ", longest chain " + s.piuLunga +
      ", collisions " + s.collisioni + " (records put in a cell already taken)",
    statisticheAperte: (s) => "n = " + s.nEl + (s.nEl === 1 ? " record" : " records") + ", m = " + s.nCelle + (s.nCelle === 1 ? " slot" : " slots") + ", α = n/m = " +
      (s.nEl / s.nCelle).toLocaleString("en", { maximumFractionDigits: 3 }) + ", longest probe sequence " + s.piuLunga +
      ", collisions " + s.collisioni + " (records beyond their first probe)",
    voci: [
      ["cella", "a cell with its chain: the cell's number, then its nodes from head to tail"],
      ["vuote", "empty cells, gathered in a range"],
      ["corrente", "the cell that the step works out or walks (blue border and «◀»)"],
      ["nuovo", "the node just appended at the tail (green, «new»)"],
      ["diverso", "the node under the cursor, of another name (yellow, «cursor ≠»)"],
      ["uguale", "the node under the cursor, of the same name (blue, «cursor =»)"],
    ],
    campi: { codice: "codice", nome: "nome", eta: "eta", salario: "salario", cercato: "the name to look up" },
    aritmetica: (funzione) => "The arithmetic of " + funzione,
    carattere: "character",
    byte: "byte (hex)",
    valore: "value",
    somma: "64-bit sum",
    giro: "below 0: + 2⁶⁴",
    ridotto: "remainder modulo nMax",
    perTrentuno: "h = h · 31 + b, modulo 2⁶⁴",
    perPrimo: "h = (h xor b) · 1099511628211, modulo 2⁶⁴",
    giroProdotto: "past 2⁶⁴: its remainder stays",
    spiegaPolinomio: "Each byte b counts unsigned, 0 to 255. From h = 0, h times 31 plus b, modulo 2⁶⁴: a byte weighs by its place.",
    spiegaFnv1a: "Each byte b counts unsigned, 0 to 255. From h = 14695981039346656037, h xor b times the FNV prime, modulo 2⁶⁴.",
    altriByte: (n) => "… and " + n.toLocaleString("en") + " more bytes",
    spiegaByte: "Each byte counts as a signed 8-bit number: from 0x80 up it is negative (byte − 256). The program adds it to the value before in unsigned 64-bit arithmetic: a sum that goes below 0 wraps round 2⁶⁴, so that it is 2⁶⁴ = 18446744073709551616 more. Then it takes that sum's remainder modulo nMax = 9223372036854775807, the largest signed 64-bit integer, and goes on to the next byte.",
    formulaDaUno: (n) => ", and cells count from 1: + 1 = cell " + n + ".",
    nomeVuoto: "the empty name",
    byteInTutto: (n) => n.toLocaleString("en") + " bytes",
    diCampo: (k) => "of " + en.campi[k],
    laRicerca: "The search",
    laScheda: (n) => "Record " + n,
    leggeIlCercato: (nome) => "The program asks for the name to look up and reads " + nome + " into daCercare.nome.",
    legge: (chi, k, valore) => chi + ": reads " + en.campi[k] + " into d1: " + valore + ".",
    negativo: (preso, meno, valore) => " " + preso + " is negative, and codice is a card, with no sign: the number wraps round 2⁶⁴, and d1.codice holds " +
      meno + " + 2⁶⁴ = " + valore + ".",
    saltata: "The search reads nothing: the stream has failed already, and no name is looked up.",
    nonUnNumero: (chi, k, resto, valore) => chi + ": the read " + en.diCampo(k) + " fails, since it meets " + resto + " where a number should be. d1." +
      k + " now holds " + valore + ", and " + en.inErrore + ".",
    fuoriIntervallo: (chi, k, preso, minimo, massimo, valore) => chi + ": " + preso + " is out of the range " + en.diCampo(k) + ", " + minimo + " to " +
      massimo + ": d1." + k + " holds the end of the range, " + valore + ", and " + en.inErrore + ".",
    inErrore: "the stream stays failed: from here on no read extracts anything",
    finitoPrima: (chi, k) => chi + ": the input ended before " + en.campi[k],
    nessunCercato: ": no name is looked up.",
    tieneAncora: (k, valore) => ": d1." + k + " still holds " + valore + ", and the stream stays failed.",
    siFerma: (resto) => " The read stops before " + resto + ", which the next read meets.",
    giaFallita: "the stream had failed already: no field is read. ",
    codiceZero: "the code is 0: the program writes «codice non valido», reads no other field, and offers d1 all the same. ",
    riceve: (scheda) => "ins(d1) is given " + scheda + ".",
    dallaNascita: (uno) => (uno ? " is the value" : " are the values") + " d1 was born with: no record has read " + (uno ? "it" : "them") + " yet.",
    dallaSchedaDiPrima: (uno) => (uno ? " is" : " are") + " the previous record's, left in d1.",
    calcola: { ins: "ins works out the cell of ", cercaInIns: "ins calls cerca, which works out again the cell of ",
               ricerca: "cerca works out the cell of ", canc: "canc works out the cell of " },
    percorre: (nodi) => " It walks only that cell's chain, " + nodi + ", from the head.",
    cellaVuota: " The cell is empty: there is nothing to compare.",
    sulNodo: (posizione, cella) => "The cursor is on node " + posizione + " of cell " + cella,
    equivalenti: (uguali) => "is " + (uguali ? "true: it is the same name." : "false: another name, and the cursor moves on."),
    inCoda: (cella, posizione) => "ins appends the record at the tail of cell " + cella + ", as node " + posizione + ".",
    collisione: (altri, uno, m, catena) => " It is a collision: the cell held " + altri + (uno
      ? " already, a different name with the same cell, since its string2hash leaves"
      : " already, different names with the same cell, since their string2hash leaves") + " the same remainder modulo " + m + ". The chain now has " + catena + ".",
    dalNomeVuoto: " It is the record with the empty name: no search reaches it, since the name sought is never empty.",
    rifiutaLaScheda: "ins refuses the record: ",
    rifiutaIlNome: "ins refuses the name: ",
    stessoNome: (posizione, cella) => "node " + posizione + " of cell " + cella + " has the same name.",
    copiaInD1: (scheda) => " cerca copies that node into d1, which now holds " + scheda + ".",
    nessunNomeLetto: "No name read: the program writes «Non trovato!!!».",
    trovato: (scheda) => "Found: cerca copies the record into daCercare, and the program prints it: " + scheda + ".",
    trovatoNelLab: (codice) => "Found: codice " + codice + ", the number of its insertion.",
    nessunNodo: (cella) => "No node of cell " + cella + " has that name",
    nonTrovato: ": not found.",
    toglie: (cella) => "canc removes the node from cell " + cella + " and frees it.",
    nonToglie: (cella) => "canc does not find the name in cell " + cella + ": nothing changes.",
    svuotata: "svuota frees every node: every cell is empty, and the table is ready for more names.",
    fineDelProgramma: "The program has ended: main returns, and destroying tabDip1 frees every node. The cells stay, empty, until the table itself is gone.",
  };

  // The phrases of each language.
  const frasi = { it, en };

  // The words of a language: its phrases, and every step told with them.
  function detto(f) {
    // A name as the page quotes it, of byte bytes in all (a step holds
    // the first 4096 of them): a long name cut, with its length in bytes;
    // the empty name says so.
    const citato = (n, byte) => {
      if (n === "") return "«» (" + f.nomeVuoto + ")";
      if (n.length <= caratteriMostrati) return "«" + n + "»";
      return "«" + nomeMostrato(n) + "» (" + f.byteInTutto(byte !== undefined ? byte : codifica.encode(n).length) + ")";
    };
    const scheda = (s) => "codice " + s.codice + ", nome " + citato(s.nome, s.byteDelNome) + ", eta " + s.eta + ", salario " + s.salario;
    const formula = (h) => h.hash + " mod " + h.nCelle + " + 1 = " + h.cella;
    const nodiDellaCella = (p) => p.tabella.piene.find((x) => x.n === p.cella).nodi;
    const valoreLetto = (p) => (p.campo === "nome" ? citato(p.valore, p.byteDelValore) : p.valore);

    const passo = {
      lettura(p) {
        const chi = p.scheda === 0 ? f.laRicerca : f.laScheda(p.scheda);
        if (p.esito === "saltato") return f.saltata;
        if (p.esito === "fallito" && p.causa === "testo") return f.nonUnNumero(chi, p.campo, citato(p.resto), p.valore);
        if (p.esito === "fallito" && p.causa === "intervallo") {
          return f.fuoriIntervallo(chi, p.campo, citato(p.preso.trim()), p.minimo, p.massimo, p.valore);
        }
        if (p.esito === "fallito") return f.finitoPrima(chi, p.campo) + (p.campo === "cercato" ? f.nessunCercato : f.tieneAncora(p.campo, valoreLetto(p)));
        let s = p.campo === "cercato" ? f.leggeIlCercato(citato(p.valore, p.byteDelValore)) : f.legge(chi, p.campo, valoreLetto(p));
        if (p.giro) s += f.negativo(citato(p.preso.trim()), p.preso.trim().replace("-", "−"), p.valore);
        if (p.resto) s += f.siFerma(citato(p.resto));
        return s;
      },
      offerta(p) {
        let s = f.laScheda(p.scheda) + ": ";
        if (p.giaFallita) s += f.giaFallita;
        else if (p.codiceZero) s += f.codiceZero;
        s += f.riceve(scheda(p.d1));
        if (p.ripresi.length > 0) {
          const uno = p.ripresi.length === 1;
          s += " " + p.ripresi.map((k) => f.campi[k]).join(", ") + (p.scheda === 1 ? f.dallaNascita(uno) : f.dallaSchedaDiPrima(uno));
        }
        return s;
      },
      hash(p, citato, funzione = "string2hash") {
        let s = f.calcola[p.perche] + citato(p.nome.nome, p.nome.byteDelNome) + ": " + funzione + " = " + p.hash + ", " + formula(p) + ".";
        const n = p.tabella.piene.find((x) => x.n === p.cella);
        if (p.perche !== "ins") s += n ? f.percorre(f.nodi(n.nodi.length)) : f.cellaVuota;
        return s;
      },
      confronto(p) {
        return f.sulNodo(p.posizione, p.cella) + ": equivalenti(" + citato(p.memorizzata.nome, p.memorizzata.byteDelNome) + ", " +
          citato(p.cercata.nome, p.cercata.byteDelNome) + ") " + f.equivalenti(p.uguali);
      },
      inserita(p) {
        let s = f.inCoda(p.cella, p.posizione);
        const nodi = nodiDellaCella(p);
        if (p.collisione) {
          const altri = nodi.slice(0, p.posizione - 1).map((n) => citato(n.nome, n.byteDelNome));
          s += f.collisione(altri.join(", "), altri.length === 1, p.tabella.nCelle, f.nodi(p.posizione));
        }
        if (nodi[p.posizione - 1].nome === "") s += f.dalNomeVuoto;
        return s;
      },
      rifiutata: (p) => f.rifiutaLaScheda + f.stessoNome(p.posizione, p.cella) + f.copiaInD1(scheda(p.ripresa)),
      ricerca(p) {
        if (!p.letta) return f.nessunNomeLetto;
        return p.trovato ? f.trovato(scheda(p.trovata)) : f.nessunNodo(p.cella) + ": «Non trovato!!!».";
      },
      cancellata: (p) => (p.tolta ? f.toglie(p.cella) : f.nonToglie(p.cella)),
      svuotata: () => f.svuotata,
      fine: () => f.fineDelProgramma,
    };
    // In the laboratory, a record is a name, and its code counts the insertions.
    const laboratorio = {
      ricerca: (p) => (p.trovato ? f.trovatoNelLab(p.trovata.codice) : f.nessunNodo(p.cella) + f.nonTrovato),
      rifiutata: (p) => f.rifiutaIlNome + f.stessoNome(p.posizione, p.cella),
    };
    // In the laboratory's open addressing, a cell is a slot of one record,
    // reached by probes.
    const aperta = {
      hash: (p, citato, funzione = "string2hash") => f.calcola[p.perche] + citato(p.nome.nome, p.nome.byteDelNome) + ": " + funzione + " = " + p.hash + ", " + formula(p) + "." + f.primaSonda,
      sonda(p) {
        const s = f.sonda(p.sonda, p.posto);
        if (p.incontro === "vuoto") return s + f.postoVuoto(p.perche === "ins");
        if (p.incontro === "lapide") return s + f.postoLapide(p.perche === "ins");
        return s + ": equivalenti(" + citato(p.memorizzata.nome, p.memorizzata.byteDelNome) + ", " + citato(p.cercata.nome, p.cercata.byteDelNome) + ") " + f.equivalentiAperto(p.uguali);
      },
      inserita: (p) => f.nelPosto(p.cella, p.collisione),
      rifiutata: (p) => f.rifiutaIlNome + f.stessoNomeNelPosto(p.cella),
      senzaPosto: (p) => f.senzaPosto(p.nCelle),
      ricerca: (p) => (p.trovato ? f.trovatoNelLab(p.trovata.codice) : f.nonTrovatoAperto),
      cancellata: (p) => (p.tolta ? f.lapideLasciata(p.cella) : f.nonToglieAperto),
      svuotata: () => f.svuotataAperta,
    };
    const formulaLunga = (h, funzione) => funzione + " = " + h.hash + "; " + h.hash + " mod " + h.nCelle + " = " + (h.cella - 1) + f.formulaDaUno(h.cella);
    // The C++ function of each key of the laboratory.
    const funzioni = { somma: "string2hash", polinomio: "polinomio31", fnv1a: "fnv1a" };
    return { ...f, citato, nomeMostrato, scheda, formula, formulaLunga, passo, laboratorio, aperta, funzioni };
  }

  window.TESTI = { it: detto(frasi.it), en: detto(frasi.en) };
})();
