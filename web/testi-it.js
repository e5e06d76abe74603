// The page's phrases in Italian: the labels, and the pieces that testi.js
// puts together to tell each step. The program's own output is never
// translated.
"use strict";

(function () {
  // A number as the page writes it, the same in every engine, whose own
  // formats differ: a comma before the decimals, kept to at most decimali
  // of them, and a point between the thousands of a number of five digits
  // or more.
  const numero = (x, decimali = 0) => {
    const [intera, frazione] = String(Number(x.toFixed(decimali))).split(".");
    const gruppi = intera.replace("-", "").length >= 5 ? intera.replace(/\B(?=(\d{3})+(?!\d))/g, ".") : intera;
    return gruppi + (frazione ? "," + frazione : "");
  };

  // Items in a list, the last after "e".
  const elenco = (voci) => (voci.length < 2 ? voci.join("") : voci.slice(0, -1).join(", ") + " e " + voci[voci.length - 1]);

  // The phrases refer to one another, through their object's name.
  const it = {
    numero,
    titolo: "schedario: la tabella hash, passo per passo",
    descrizione: "Una tabella hash con liste di trabocco, vista passo per passo: il programma C++ vero, compilato in WebAssembly, legge schede, calcola string2hash e cerca un nome, tutto nella pagina.",
    lingua: "Lingua",
    viste: "Vista",
    vistaDialogo: "Il dialogo",
    vistaLaboratorio: "Il laboratorio",
    intro: (n) => "Il programma vero, compilato in WebAssembly. Legge quattro schede in <code>d1</code>, la scheda che si sta leggendo, e le mette in <code>tabDip1</code>, una <code>TabellaHash</code> di " + n.celle + " celle, ciascuna una lista: la cella di un nome è <a href=\"#idea-cella\" class=\"idea\"><code>string2hash(nome) mod " + n.celle + " + 1</code></a>. Poi cerca un nome. Ogni passo qui sotto è un passo dei suoi contenitori.",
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
    domandaPrimoPosto: (nome, posti) => "Da quale posto parte la prima sonda di «" + nome + "»? Un numero da 1 a " + posti + ", poi Invio.",
    datiSomma: (valori, hash, m) => "I suoi byte valgono " + elenco(valori) + ", e string2hash li somma: hash = " + hash + "; m = " + m + ".",
    datiHash: (hash, m) => "hash = " + hash + "; m = " + m + ".",
    domandaEsito: (nome) => "«" + nome + "» sarà inserita o rifiutata? Scrivi inserita o rifiutata, poi Invio.",
    domandaConfronto: (memorizzata, cercata) => "Il nome del nodo, «" + memorizzata + "», è uguale a «" + cercata + "»? Scrivi sì o no, poi Invio.",
    domandaSonda: (k, nome, posti) => "Quale posto guarda la sonda " + k + " di «" + nome + "»? Un numero da 1 a " + posti + ", poi Invio.",
    risposte: { inserita: ["inserita", "i"], rifiutata: ["rifiutata", "r"], si: ["sì", "s"], no: ["no", "n"] },
    giusto: (giuste, date) => "Giusto. Risposte giuste: " + giuste + " su " + date + ".",
    sbagliato: (attesa, giuste, date) => "Sbagliato: era " + attesa + ". Risposte giuste: " + giuste + " su " + date + ".",
    rigaDelSorgente: (file, n) => file + ", riga " + n,
    rigaDellaCella: (file, n) => "poi la cella: " + file + ", riga " + n,
    tempo: "Passi della corsa",
    labTempo: "Passi dell'ultima operazione",
    legenda: "Legenda",
    caricamento: "Il programma si sta caricando…",
    aspetta: "Il programma aspetta una riga.",
    terminato: "Il programma è terminato. «Nuova sessione» ne avvia un altro.",
    errore: (e) => "Il programma WebAssembly si è fermato per un errore interno (" + e + "): la pagina lo ha ricaricato, e una nuova sessione riparte da capo.",
    fileLetto: (nome, n) => "Il file «" + nome + "» (" + numero(n) + " byte) è tutto lo standard input, già chiuso.",
    passoStorto: (testo, i, n) => "Il collegamento chiede il passo «" + testo + "», che non è un passo da 1 a " + n + ": la pagina si apre al passo " + i + ".",
    collegamentoGuasto: "Il collegamento non contiene un ingresso leggibile (in= non è base64): la pagina si apre vuota.",
    tabellaVuota: "tutte le celle vuote",
    legendaConsole: "Nella console, l'ingresso già letto dal programma è verde e sottolineato, quello non ancora letto è azzurro.",
    file: (nome, n) => "[" + nome + ": " + numero(n) + " byte]",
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
    labRiportata: (m, funzione, n, aperto) => "Una tabella nuova di " + it.celleOPosti(m, aperto) + " con " + funzione + ": " +
      (n === 0 ? "non c'è nessun nome da riportarvi." : (n === 1 ? "il nome vi torna" : "i suoi " + n + " nomi vi tornano") +
        ", ciascuno con il suo codice, nell'ordine in cui era entrato, " + (aperto ? "nel primo posto vuoto delle sue sonde." : "nella cella che il suo hash dà.")),
    labChiave: "Chiave",
    sceltaSomma: "somma: string2hash (HashDipN)",
    sceltaPolinomio: "polinomio: h·31 + b (HashDipPolinomio)",
    sceltaFnv1a: "fnv1a: FNV-1a (HashDipFnv1a)",
    sceltaIntero: "intero: il numero che il nome scrive (HashDipIntero)",
    sceltaCatene: "catene: TabellaHash",
    sceltaLineare: "lineare: TabellaAperta, p(k) = k",
    sceltaQuadratica: "quadratica: TabellaAperta, p(k) = k²",
    sceltaDoppia: "doppia: TabellaAperta, p(k) = k·(1 + h mod (m−1))",
    labMetodo: "Metodo",
    labFuori: (nomi) => nomi.map((n) => "«" + n + "»").join(", ") + (nomi.length === 1 ? " non trova posto e resta fuori." : " non trovano posto e restano fuori."),
    labNonPresi: (nomi) => nomi.map((n) => "«" + n + "»").join(", ") + (nomi.length === 1 ? " non è un numero, che la chiave intero prende, e resta fuori." : " non sono numeri, che la chiave intero prende, e restano fuori."),
    labRientrati: (nomi) => nomi.map((n) => "«" + n + "»").join(", ") + (nomi.length === 1 ? " torna nella tabella, con il suo codice." : " tornano nella tabella, con i loro codici."),
    labFuoriDaQui: (nomi) => (nomi.length === 1 ? "Un tuo nome resta fuori da questa tabella: " : "Tuoi nomi che restano fuori da questa tabella: ") +
      nomi.map((n) => "«" + n + "»").join(", ") + ". Una tabella che ha posto " + (nomi.length === 1 ? "per lui lo riprende." : "per loro li riprende."),
    labNonIntero: (nome) => "«" + nome + "» non è un numero intero da 0 a 2⁶⁴ − 1 scritto in cifre, senza segno né zeri davanti: la chiave intero non lo prende, e nulla cambia.",
    labRidimensionata: (m, n) => "ridimensiona porta " + (n === 0 ? "la tabella, senza nomi," : n === 1 ? "il nome" : "i suoi " + n + " nomi") + " in " + m + (m === 1 ? " posto" : " posti") +
      (n === 0 ? ", e le lapidi spariscono." : ", nell'ordine dei loro posti, ciascuno nel primo posto vuoto delle sue sonde, e le lapidi spariscono."),
    labTroppoPochi: (chiesti, m, n) => "In " + chiesti + (chiesti === 1 ? " posto" : " posti") + " non c'è posto per " + (n === 1 ? "il nome" : "tutti e " + n + " i nomi") + ": ridimensiona non cambia nulla, e la tabella tiene i suoi " + m + " posti.",
    lapide: "lapide",
    primaSonda: " Le sonde partono da quel posto.",
    sonda: (k, i) => "Sonda " + k + ", posto " + i,
    postoVuoto: (ins) => ": è vuoto, e il cammino si ferma" + (ins ? "." : ": il nome non c'è."),
    dopoLaRicostruzione: (vuoto) => " della tabella ricostruita: ins ne legge solo il byte di controllo, senza confrontare nomi, perché il cammino di prima non ha trovato il nome" +
      (vuoto ? "; è vuoto, e la scheda va qui." : "; è pieno, e il cammino va avanti."),
    postoLapide: (ins) => ": è una lapide, e il cammino va oltre" + (ins ? "; ins ricorda la prima che incontra." : "."),
    nelPosto: (i, oltre) => "ins mette la scheda nel posto " + i + (oltre ? ", oltre la sua prima sonda." : ", quello della sua prima sonda."),
    stessoNomeNelPosto: (i) => "il posto " + i + " ha già lo stesso nome.",
    senzaPosto: (m) => (m === 1 ? "L'unica sonda non trova posto" : "Le " + m + " sonde non trovano posto") + ": nessun posto vuoto e nessuna lapide; ins non inserisce nulla.",
    senzaPostoRaggiunti: (m, n, perche) => "Le " + m + " sonde non trovano posto, ma guardano solo " + n + " dei " + m + " posti, tutti pieni: " + perche +
      ". Gli altri posti, anche vuoti, restano fuori dalla sua sequenza, e ins non inserisce nulla.",
    percheQuadratica: "k² mod m prende al più (m + 1)/2 valori anche quando m è primo, e meno quando non lo è",
    percheDoppia: (s, m, g, n) => "il passo 1 + h mod (m − 1) = " + s + " ha in comune con m = " + m + " il fattore " + g + ", e le sonde tornano al primo posto dopo " + m + " / " + g + " = " + n + " posti",
    labSenzaPostoIn: (chiesti, nome, m, n, perche) => "In " + chiesti + " posti " + nome + " non trova posto: le sue sonde ne guardano solo " + n + ", perché " + perche +
      ". ridimensiona non cambia nulla, e la tabella tiene i suoi " + m + " posti.",
    equivalentiAperto: (uguali) => "è " + (uguali ? "vero: è lo stesso nome." : "falso: un altro nome, e il cammino va avanti."),
    altraImpronta: (nome, sua, cercata) => ": vi sta " + nome + ", la cui impronta, 0x80 e 7 bit del suo hash, è " + sua + ", non " + cercata + ": un nome d'altro hash, che la chiave non deve confrontare; il cammino va avanti.",
    ricostruita: (m, n, lapidi) => "Schede e lapidi passerebbero i 3/4 dei " + m + " posti, con " + (lapidi === 1 ? "una lapide" : lapidi + " lapidi") + ": prima di inserire, la tabella si ricostruisce nei suoi posti. " +
      (n === 1 ? "La scheda va" : "Le " + n + " schede vanno") + ", nell'ordine dei posti, nel primo posto vuoto delle sue sonde, e non resta nessuna lapide.",
    nonTrovatoAperto: "Il cammino finisce senza il nome: non trovato.",
    lapideLasciata: (i) => "canc libera la scheda del posto " + i + " e vi lascia una lapide, perché le ricerche vadano oltre.",
    nonToglieAperto: "canc non trova il nome: nulla cambia.",
    svuotataAperta: "svuota libera ogni scheda: ogni posto, lapidi comprese, torna vuoto.",
    labConfronto: "Le tre chiavi a confronto",
    labAnagrammi: "Otto anagrammi",
    labAnagrammiDentro: "Otto anagrammi di «Rossi» in una tabella vuota: confronta le tre chiavi.",
    labPolinomioComeSomma: (m) => "Con " + m + " celle, però, 31 mod " + m + " = 1: per nomi così corti il polinomio dà la cella della somma, e li affolla anch'esso.",
    cifreDelConfronto: (vuote, attese, piuLunga, collisioni) => vuote + (vuote === 1 ? " cella vuota" : " celle vuote") + " (" +
      numero(attese, 1) + " attese da un hash uniforme), catena più lunga " + piuLunga + ", collisioni " + collisioni,
    cifreDelConfrontoAperto: (vuote, piuLunga, collisioni) => vuote + (vuote === 1 ? " posto vuoto" : " posti vuoti") +
      " (ogni nome ha il suo posto, qualunque sia la chiave), sequenza di sonde più lunga " + piuLunga + ", collisioni " + collisioni,
    labUnaParola: "Un nome è una parola, senza spazi, come la legge il programma.",
    labRiempita: (n, r) => n + (n === 1 ? " nome a caso offerto a ins: " : " nomi a caso offerti a ins: ") + r.inseriti + (r.inseriti === 1 ? " inserito, " : " inseriti, ") +
      r.presenti + (r.presenti === 1 ? " già presente" : " già presenti") +
      (r.senzaPosto > 0 ? ", " + r.senzaPosto + " senza posto" : "") + (r.nonPresi > 0 ? ", " + r.nonPresi + " che la chiave non prende" : "") + ".",
    labNomeVuoto: "Scrivi un nome, una parola.",
    istogramma: "Lunghezza delle catene",
    istogrammaAperto: "Posti vuoti, pieni e lapidi",
    istogrammaPrima: (m, funzione, aperto) => "Prima: " + it.celleOPosti(m, aperto) + ", " + funzione,
    istogrammaDopo: (m, funzione, aperto) => "Dopo: " + it.celleOPosti(m, aperto) + ", " + funzione,
    istogrammaFuori: (n) => (n === 1 ? "1 nome resta fuori, senza posto." : n + " nomi restano fuori, senza posto."),
    celleOPosti: (m, aperto) => m + (aperto ? (m === 1 ? " posto" : " posti") : m === 1 ? " cella" : " celle"),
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
    postoVuoto: (n) => "posto " + n + ": vuoto",
    nodiPiegati: (n) => "… " + (n === 1 ? "1 nodo piegato" : n + " nodi piegati") + " …",
    catena: (n) => "catena della cella " + n,
    testa: "testa",
    coda: "coda",
    nuovo: "nuovo",
    cursore: "cursore",
    liberato: "liberato",
    statistiche: (s) => "n = " + s.nEl + (s.nEl === 1 ? " scheda" : " schede") + ", m = " + s.nCelle + (s.nCelle === 1 ? " cella" : " celle") + ", ⟦carico|fattore di carico α⟧ = n/m = " +
      numero(s.nEl / s.nCelle, 3) + ", catena più lunga " + s.piuLunga +
      ", ⟦collisione|collisioni⟧ " + s.collisioni + " (schede in una cella già occupata)",
    statisticheAperte: (s) => "n = " + s.nEl + (s.nEl === 1 ? " scheda" : " schede") + ", m = " + s.nCelle + (s.nCelle === 1 ? " posto" : " posti") + ", ⟦carico|fattore di carico α⟧ = n/m = " +
      numero(s.nEl / s.nCelle, 3) + ", ⟦sonda|sequenza di sonde⟧ più lunga " + s.sondeMassime +
      ", ⟦collisione|collisioni⟧ " + s.oltreLaPrima + " (schede oltre la loro prima sonda), ⟦lapide|lapidi⟧ " + s.lapidi.length,
    voci: [
      ["cella", "una cella con la sua catena: il numero della cella, poi i nodi dalla testa alla coda"],
      ["vuote", "celle vuote, raccolte in un intervallo"],
      ["corrente", "la cella che il passo calcola o percorre (bordo blu e «◀»)"],
      ["nuovo", "il nodo appena aggiunto in coda (verde, «nuovo»)"],
      ["diverso", "il nodo sotto il cursore, di un altro nome (giallo, «cursore ≠»)"],
      ["uguale", "il nodo sotto il cursore, dello stesso nome (blu, «cursore =»)"],
      ["freccia", "un puntatore: dalla cella alla testa della sua catena, da ogni nodo al successivo, dall'ultimo a nullptr; «cursore ↓» punta al nodo confrontato"],
      ["cambiato", "un puntatore che il passo ha appena cambiato: addInCoda che aggancia il nodo nuovo, canc che scavalca il nodo tolto (blu)"],
      ["liberato", "un nodo che la distruzione di tabDip1 libera, alla fine (tratteggiato, «liberato»)"],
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
    perDieci: "h = h · 10 + cifra",
    spiegaIntero: "Il nome è un numero scritto in cifre decimali: da h = 0, ogni cifra dà h · 10 più il suo valore, e l'ultima dà il numero stesso, che è l'hash. Non gira mai a 2⁶⁴: la chiave prende solo numeri fino a 2⁶⁴ − 1.",
    spiegaPolinomio: "Ogni byte b conta senza segno, da 0 a 255. Da h = 0, h va per 31 più b, modulo 2⁶⁴: un byte pesa secondo il suo posto.",
    spiegaFnv1a: "Ogni byte b conta senza segno, da 0 a 255. Da h = 14695981039346656037, h xor b va per il primo di FNV, modulo 2⁶⁴.",
    altriByte: (n) => "… e altri " + numero(n) + " byte",
    spiegaByte: "Ogni byte conta come numero a 8 bit con segno: da 0x80 in su è negativo (byte − 256). Il programma lo somma al valore di prima in aritmetica senza segno a 64 bit: una somma che scende sotto lo 0 gira a 2⁶⁴, cioè vale 2⁶⁴ = 18446744073709551616 in più. Poi prende il resto di quella somma modulo nMax = 9223372036854775807, il più grande intero con segno a 64 bit, e va al byte dopo.",
    formulaDaUno: (n) => ", e le celle contano da 1: + 1 = cella " + n + ".",
    nomeVuoto: "il nome vuoto",
    byteInTutto: (n) => numero(n) + " byte",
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
    trovatoNelLab: (codice) => "Trovato: codice " + codice + ": è il " + codice + "° nome memorizzato (un rifiuto o una ricerca non contano).",
    nessunNodo: (cella) => "Nessun nodo della cella " + cella + " ha quel nome",
    nonTrovato: ": non trovato.",
    toglie: (cella) => "canc toglie il nodo dalla cella " + cella + " e lo libera.",
    nonToglie: (cella) => "canc non trova il nome nella cella " + cella + ": nulla cambia.",
    svuotata: "svuota libera ogni nodo: tutte le celle sono vuote, e la tabella resta pronta per altri nomi.",
    fineDelProgramma: (n) => "Il programma è terminato: main ritorna, e distruggere tabDip1 libera ogni nodo della tabella. " +
      (n === 0 ? "Non ne ha nessuno." : n === 1 ? "Il suo nodo, segnato «liberato», è mostrato com'era, per l'ultima volta."
        : "I suoi " + n + " nodi, segnati «liberato», sono mostrati com'erano, per l'ultima volta."),
  };

  window.FRASI = window.FRASI || {};
  window.FRASI.it = it;
})();
