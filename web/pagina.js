// The page: it runs the program compiled from the project's C++
// (schedario.js), shows its standard output as a terminal would, with the
// lines typed, and tells the run step by step on a timeline: the table as
// the program's containers hold it, the console, and what each step did.
//
// This file holds the page together: the language, the module and what a
// failure of it does, the dialogue's view and its controls, and the start.
// The run and the address are corsa.js's, what a step shows passo.js's,
// the questions domande.js's, the laboratory laboratorio.js's, the lesson
// lezione.js's, the quiz quiz.js's, how the learner goes about the page
// (the fragment opened, Back, the links, the stops and the scenarios)
// naviga.js's, and the tests' hooks ganci.js's; each is handed what it
// uses.
"use strict";

(function () {
  const { el, evidenza, disegnaTabella, disegnaLegenda } = window.disegno;
  const { disegnaAritmetica } = window.aritmetica;
  const { disegnaStatistiche } = window.cifre;
  const { mostraConsole, spiega, Sorgenti, mostraVariabili, anima, inVista } = window.passo;
  const $ = (id) => document.getElementById(id);

  const consoleEl = $("console");
  const ingresso = $("ingresso");
  const statoEl = $("stato");

  // The Content-Security-Policy's violations, for the tests.
  const violazioni = [];
  document.addEventListener("securitypolicyviolation", (e) => violazioni.push(e.violatedDirective + " " + e.blockedURI));

  let lingua = "it";
  let t = window.TESTI.it;
  let modulo = null;
  // The cost of a search, as the module measured it, and the primer's
  // examples: null until worked out, after the first prompt.
  let costo = null;
  let esempi = null;
  // The failure told, until the learner acts again.
  let guasto = "";
  // The question mode.
  let prevedi = false;
  // While a run is being made, the dialogue's timeline moves by itself.
  let daSolo = false;

  // What the parts of the page are given to reach the module and the words.
  const contesto = {
    modulo: () => modulo,
    prova: (fai) => prova(fai),
    t: () => t,
    acceso: () => prevedi,
    costo: () => costo,
    sorgenti: new Sorgenti(() => modulo),
    aggiorna: () => {
      if (modulo) indirizzo.aggiorna();
    },
    vedi: (righe, da) => navigazione.apriMomento(righe, da),
  };

  // --- the module ---

  // The module, schedario.js, is asked for once the page has been drawn:
  // its 300 KB never hold up the page's first paint.
  let script = null;

  function carica() {
    if (!script) {
      script = new Promise((fatto, fallito) => {
        const s = el("script", { src: "schedario.js" });
        s.addEventListener("load", fatto);
        s.addEventListener("error", () => fallito(new Error("schedario.js")));
        document.head.append(s);
      });
    }
    return script.then(() => window.creaSchedario()).then((m) => {
      modulo = m;
      laboratorio.carica(m);
    });
  }

  // A run of the module; a failure inside it is told, and a fresh module
  // takes its place, with a new session, until the learner acts again.
  function prova(fai) {
    try {
      return fai();
    } catch (e) {
      guasto = t.errore(e && e.message ? e.message : String(e));
      statoEl.textContent = guasto;
      modulo = null;
      laboratorio.perso();
      carica().then(() => {
        nuovaSessione();
        if (!$("laboratorio").hidden) laboratorio.nuovo();
      });
      return null;
    }
  }

  // --- the run and its timeline ---

  // A run done: the timeline goes to its last step; with the question
  // mode on, its new steps play there from the last one shown before, or
  // go on playing after the question pending.
  const corsa = new window.Corsa((byte, aperto) => (modulo ? prova(() => modulo.esegui(byte, aperto)) : null), (r) => {
    const ultimo = r.passi.length - 1;
    if (domande.inCorso()) {
      tempo.allunga(r.passi.length);
      domande.allunga(ultimo);
    } else {
      const da = Math.min(tempo.indice, ultimo);
      daSolo = true;
      tempo.imposta(r.passi.length, prevedi ? Math.max(0, da) : ultimo);
      daSolo = false;
      if (prevedi) domande.gioca(ultimo, false);
    }
    indirizzo.aggiorna();
  });

  const tempo = new window.Tempo($("tempo"), "", (i) => {
    domande.passa(i, daSolo);
    mostra();
    if (modulo) indirizzo.aggiorna();
  });
  // A play that a line typed started, once its last question is
  // answered, gives the focus back to the box while the program waits for
  // a line, so that the next line typed reaches it.
  const domande = new window.Domande("", tempo, () => corsa.ultima.passi, () => mostra(), contesto, () => true, () => {
    if (!corsa.aperta() || ingresso.disabled) return;
    ingresso.focus({ preventScroll: true });
    ingresso.scrollIntoView({ block: "nearest" });
  });
  const laboratorio = new window.LaboratorioDellaPagina(contesto);
  const quiz = new window.QuizDellaPagina(contesto);
  const lezione = new window.Lezione(contesto, (nome, da) => navigazione.apriTappa(nome, da));

  const indirizzo = new window.Indirizzo(() => ({
    byte: corsa.tutto(), chiuso: corsa.chiuso, passo: tempo.indice, lingua, laboratorio: !$("laboratorio").hidden, quiz: quiz.seme,
    lab: laboratorio.momento, labpasso: laboratorio.tempo.indice, tappa: lezione.tappa,
  }));

  // The learner acts: a failure told before is told no more.
  function agisce() {
    guasto = "";
  }

  function nuovaSessione() {
    domande.azzera();
    ingresso.value = "";
    corsa.nuova();
  }

  function ricomincia() {
    agisce();
    nuovaSessione();
    // The box is enabled before it takes the focus, which scrolls nothing:
    // the page opens at its top, with what to do first in view.
    ingresso.focus({ preventScroll: true });
  }

  function digita(byte, ended) {
    agisce();
    domande.azzera();
    ingresso.value = "";
    corsa.digita(byte, ended);
  }

  // A file, whole, as standard input, ended already.
  function daFile(file) {
    file.arrayBuffer().then((b) => {
      agisce();
      ingresso.value = "";
      corsa.daFile(new Uint8Array(b), file.name);
      if (!guasto) statoEl.textContent = t.fileLetto(file.name, b.byteLength) + " " + statoEl.textContent;
    }, (e) => {
      statoEl.textContent = t.errore(e && e.message ? e.message : String(e));
    });
  }

  // The dialogue's view at the step shown.
  function mostra() {
    const passi = corsa.ultima.passi;
    const indice = domande.mostrato();
    const p = passi[indice];
    const ultimo = indice >= passi.length - 1;
    mostraConsole(consoleEl, corsa.ultima.uscita, corsa.inviati, p, ultimo, t);
    spiega($("spiegazione"), p, t, false);
    mostraVariabili($("variabili"), p, passi[indice - 1], t);
    disegnaAritmetica($("aritmetica"), p || {}, t);
    contesto.sorgenti.mostra($("sorgente"), p, t);
    // Before the first step, the table is empty: its cells are the
    // program's.
    const tabella = p ? p.tabella : { nCelle: modulo ? modulo.celleDellaTabella : 0, nEl: 0, metodo: "catene", piene: [], piuLunga: 0, collisioni: 0, lapidi: [] };
    // The run's last step holds the most records of any.
    $("dialogo").classList.toggle("tenuta", passi.length > 0 && passi[passi.length - 1].tabella.nEl > 0);
    if (tabella.nCelle > 0) {
      anima($("celle"), tempo, true);
      disegnaTabella($("celle"), tabella, p ? evidenza(p) : {}, t, true);
      disegnaStatistiche($("statistiche"), tabella, t);
      inVista($("sezione-tabella"), $("celle").querySelector(".corrente"));
    } else {
      $("celle").replaceChildren(el("li", { class: "vuote" }, t.tabellaVuota));
    }
    const finito = corsa.ultima.terminata;
    // Once the program has ended and the box is disabled, the console
    // takes the focus, with the record printed in view: an Enter there
    // does nothing, while on the new-session button it would throw the
    // run away.
    const nellaCasella = document.activeElement === ingresso;
    ingresso.disabled = finito || !modulo;
    $("fine").disabled = finito || !modulo;
    $("invia").disabled = finito || !modulo;
    // The status speaks of the step shown; back in time, it says where the
    // run stands at its last step; while a question waits, it counts the
    // step asked of, as the timeline does.
    const chiesto = domande.inAttesa();
    statoEl.textContent = guasto || (!modulo ? t.caricamento : chiesto !== null ? t.passoInAttesa(chiesto, passi.length)
      : !ultimo ? t.indietroNelTempo(indice, passi.length, finito) : finito ? t.terminato : t.aspetta);
    // Scrolled by the page's own rule, which keeps the console's heading
    // clear of the table that sticks at the top of a narrow page: the
    // browsers' own scroll on focus does not all follow it.
    if (finito && (nellaCasella || document.activeElement === document.body)) {
      consoleEl.focus({ preventScroll: true });
      // Where the frame has no focus to give, nothing scrolls either.
      if (document.activeElement === consoleEl) consoleEl.scrollIntoView({ block: "nearest" });
    }
    // While the learner types, the box stays in view as the console grows.
    // A step never scrolls the page, so that the timeline's buttons stay
    // under the pointer: the code panel scrolls inside itself.
    if (document.activeElement === ingresso && corsa.inviati.length > 0) ingresso.scrollIntoView({ block: "nearest" });
  }

  // --- the language, the view, the address ---

  // The numbers of the program that the texts speak of: the dialogue
  // table's cells and the laboratory's most; until the module has loaded,
  // an ellipsis.
  function numeri() {
    return modulo ? { celle: modulo.celleDellaTabella, celleMassime: modulo.Laboratorio.celleMassime, domandePerGiro: modulo.domandePerGiro }
      : { celle: "…", celleMassime: "…", domandePerGiro: "…" };
  }

  function parole() {
    t = window.TESTI[lingua];
    document.documentElement.lang = lingua;
    $("lingua").value = lingua;
    for (const e of document.querySelectorAll("[data-testo]")) {
      const testo = t[e.dataset.testo];
      const s = typeof testo === "function" ? testo(numeri()) : testo;
      if (typeof s === "string") {
        if (s.includes("<code>")) e.innerHTML = s;
        else e.textContent = s;
      }
    }
    for (const e of document.querySelectorAll("[data-testo-aria]")) e.setAttribute("aria-label", t[e.dataset.testoAria]);
    document.title = t.titolo;
    document.querySelector('meta[name="description"]').content = t.descrizione;
    disegnaLegenda(document.querySelector("#legenda ul"), t);
    for (const b of $("scenari").children) b.textContent = t.scenari[b.dataset.caso];
    tempo.parole(t);
    domande.parole();
    mostra();
    laboratorio.parole(t);
    quiz.parole();
    lezione.disegna();
    window.idee.disegnaIdee($("idee"), esempi, t);
  }

  // The cost of a search and the primer's examples, from the module: a
  // tenth of a second, once, after the first prompt is on screen.
  function misuraLeIdee() {
    if (!modulo || costo) return;
    costo = prova(() => {
      const m = modulo;
      return { punti: m.costo(), atteso: (metodo, trovato, alfa) => m.costoAtteso(metodo, trovato, alfa), posti: m.postiDelCosto, tavole: m.tavoleDelCosto };
    });
    esempi = costo && prova(() => window.idee.esempi(modulo, costo.punti, window.LaboratorioDellaPagina.anagrammiDiRossi));
    window.idee.disegnaIdee($("idee"), esempi, t);
    lezione.misura(esempi);
    laboratorio.disegnaCosto();
  }

  function vista(inLaboratorio) {
    $("dialogo").hidden = inLaboratorio;
    $("laboratorio").hidden = !inLaboratorio;
    // The introduction and the first line speak of the dialogue; the
    // laboratory has its own.
    $("intro").hidden = inLaboratorio;
    $("inizio").hidden = inLaboratorio;
    $("vista-dialogo").setAttribute("aria-pressed", String(!inLaboratorio));
    $("vista-laboratorio").setAttribute("aria-pressed", String(inLaboratorio));
    if (inLaboratorio && !laboratorio.lab) laboratorio.nuovo();
    if (modulo) indirizzo.aggiorna();
  }

  // The input and the step that the address's fragment f gives. An input
  // that is not base64, as a link cut or mistyped, opens the page empty,
  // and the status says so.
  function dallIndirizzo(f) {
    // A fragment with no input opens an empty session, as the page does.
    if (!f.byte && !f.guasto && corsa.inviati.length > 0 && corsa.tutto().length <= 65536) {
      nuovaSessione();
      return;
    }
    if (f.guasto) {
      nuovaSessione();
      guasto = t.collegamentoGuasto;
      mostra();
      return;
    }
    if (f.byte) {
      digita(f.byte, f.fine);
      if (f.passo !== null) tempo.scegli(f.passo);
      // A step that is no whole number, or past the run, is said, with the
      // step opened in its place.
      if (f.passoStorto !== null || (f.passo !== null && f.passo !== tempo.indice)) {
        guasto = t.passoStorto(f.passoStorto !== null ? f.passoStorto : String(f.passo + 1), tempo.indice + 1, tempo.totale);
        mostra();
      }
    }
  }

  // --- the controls ---

  $("modulo").addEventListener("submit", (e) => {
    e.preventDefault();
    const riga = ingresso.value;
    ingresso.value = "";
    agisce();
    corsa.inviaRiga(riga, true);
  });
  function chiudi() {
    agisce();
    const resto = ingresso.value;
    ingresso.value = "";
    corsa.chiudi(resto);
  }
  ingresso.addEventListener("keydown", (e) => {
    if (e.ctrlKey && (e.key === "d" || e.key === "D")) {
      e.preventDefault();
      chiudi();
    }
  });
  $("fine").addEventListener("click", chiudi);
  $("nuova").addEventListener("click", ricomincia);
  $("carica").addEventListener("change", (e) => {
    if (e.target.files.length > 0) daFile(e.target.files[0]);
    e.target.value = "";
  });
  $("scarica").addEventListener("click", () => corsa.scarica(el));
  $("lingua").addEventListener("change", () => {
    lingua = $("lingua").value;
    parole();
    if (modulo) indirizzo.aggiorna();
  });
  $("prevedi").addEventListener("click", () => {
    prevedi = !prevedi;
    $("prevedi").setAttribute("aria-pressed", String(prevedi));
    if (!prevedi) {
      domande.spegni();
      laboratorio.domande.spegni();
    }
  });

  const navigazione = window.creaNavigazione({
    indirizzo, corsa, tempo, laboratorio, quiz, lezione, parole, vista, dallIndirizzo, digita, agisce,
    lingua: (l) => { lingua = l; },
    caricato: () => modulo !== null,
    prevedi: () => prevedi,
  });

  window.schedario = window.creaGanci({
    corsa, tempo, domande, laboratorio, quiz, violazioni,
    sorgenti: contesto.sorgenti,
    caricato: () => modulo !== null,
    nelLaboratorio: () => !$("laboratorio").hidden,
  });

  // --- start ---

  // The address's language, or, where it names none or one that the page
  // lacks, the browser's.
  const f = indirizzo.leggi();
  lingua = f.lingua && window.TESTI[f.lingua] ? f.lingua : (navigator.language || "").toLowerCase().startsWith("it") ? "it" : "en";
  parole();
  document.documentElement.classList.add("pronta");
  // The legend is open where there is room for it beside the table.
  $("legenda").open = window.matchMedia("(min-width: 761px)").matches;
  new Promise((fatto) => requestAnimationFrame(() => setTimeout(fatto, 0))).then(carica).then(() => {
    ricomincia();
    navigazione.apriIndirizzo(false);
    // A stop or a round given by the address is what the learner came
    // for: its guide, or the round's answer box, takes the focus once the
    // lesson and the primer are drawn.
    setTimeout(() => {
      misuraLeIdee();
      if (f.tappa) lezione.guida(f.tappa, true);
      else if (f.quiz) $("quiz-risposta").focus();
    }, 0);
  });
})();
