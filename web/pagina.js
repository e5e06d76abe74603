// The page: it runs the program compiled from the project's C++
// (schedario.js), shows its standard output as a terminal would, with the
// lines typed, and tells the run step by step on a timeline: the table as
// the program's containers hold it, the console, and what each step did.
//
// The program reads standard input synchronously, and a page cannot block.
// So each time a line is sent the module runs the whole dialogue again on
// all the input typed so far; where it first asks for a byte that has not
// been typed, a terminal would stand waiting, and the module cuts its
// output and its steps there. Once the input is ended, the run goes to
// its end. Going back on the timeline shows the steps recorded: it never
// runs anything again.
//
// The address keeps the input typed, the step shown, the language and the
// view, in its fragment (#in=...&passo=N&lingua=it), so that a link opens
// the same moment.
"use strict";

(function () {
  const { el, evidenza, disegnaTabella, disegnaAritmetica, disegnaStatistiche, disegnaIstogramma, disegnaConfronto, disegnaLegenda, Tempo } = window.disegno;
  const codifica = new TextEncoder();
  const decodifica = new TextDecoder("utf-8");
  const $ = (id) => document.getElementById(id);

  const consoleEl = $("console");
  const ingresso = $("ingresso");
  const statoEl = $("stato");

  // The Content-Security-Policy's violations, for the tests.
  const violazioni = [];
  document.addEventListener("securitypolicyviolation", (e) => violazioni.push(e.violatedDirective + " " + e.blockedURI));

  // --- the language ---

  let lingua = "it";
  let t = window.TESTI.it;

  // The numbers of the program that the texts speak of: the dialogue
  // table's cells and the laboratory's most; until the module has loaded,
  // an ellipsis.
  function numeri() {
    return modulo ? { celle: modulo.celleDellaTabella, celleMassime: modulo.Laboratorio.celleMassime } : { celle: "…", celleMassime: "…" };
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
    labTempo.parole(t);
    domande.parole();
    labDomande.parole();
    mostra();
    mostraLaboratorio();
    confronta();
  }

  // --- the module ---

  let modulo = null;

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
      // The laboratory's boxes: at most as many cells, and as many random
      // names at a time, as the module allows a table.
      $("lab-celle").max = $("lab-quanti").max = String(m.Laboratorio.celleMassime);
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
      lab = null;
      carica().then(() => {
        nuovaSessione();
        if (!$("laboratorio").hidden) nuovoLaboratorio();
      });
      return null;
    }
  }

  // --- the session ---

  // The chunks of input sent, as bytes, each with where in the output it
  // was typed; whether the input is ended; the last run and its steps.
  let inviati = [];
  let chiuso = false;
  let ultima = { uscita: new Uint8Array(0), passi: [], terminata: false };
  // The failure told, until the learner acts again.
  let guasto = "";

  function tutto() {
    // A file is one chunk, which is sent as it is: a copy of a big file
    // would double what the page holds of it.
    if (inviati.length === 1) return inviati[0].byte;
    let n = 0;
    for (const c of inviati) n += c.byte.length;
    const b = new Uint8Array(n);
    let k = 0;
    for (const c of inviati) {
      b.set(c.byte, k);
      k += c.byte.length;
    }
    return b;
  }

  function esegui() {
    if (!modulo) return;
    const r = prova(() => modulo.esegui(tutto(), !chiuso));
    if (!r) return;
    ultima = r;
    daSolo = true;
    tempo.imposta(ultima.passi.length, ultima.passi.length - 1);
    daSolo = false;
    indirizzo();
  }

  function invia(byte, testo) {
    if (!modulo || ultima.terminata || chiuso) return;
    guasto = "";
    inviati.push({ byte, testo, dove: ultima.uscita.length });
    esegui();
  }

  function inviaRiga(riga, aCapo) {
    const s = riga + (aCapo ? "\n" : "");
    invia(codifica.encode(s), s);
  }

  function chiudi() {
    if (!modulo || ultima.terminata || chiuso) return;
    if (ingresso.value !== "") {
      inviaRiga(ingresso.value, false);
      ingresso.value = "";
    }
    chiuso = true;
    esegui();
  }

  function nuovaSessione() {
    domande.azzera();
    inviati = [];
    chiuso = false;
    ingresso.value = "";
    esegui();
  }

  function ricomincia() {
    guasto = "";
    nuovaSessione();
    // The box is enabled before it takes the focus.
    ingresso.focus();
  }

  // Bytes typed as lines: each line sent with its line break, and a last
  // one without it sent as the input ends; ended says whether the input
  // ends after them.
  function digita(byte, ended) {
    guasto = "";
    nuovaSessione();
    let inizio = 0;
    for (let k = 0; k < byte.length; k++) {
      if (byte[k] === 10) {
        const riga = byte.subarray(inizio, k + 1);
        invia(riga, decodifica.decode(riga));
        inizio = k + 1;
      }
    }
    if (inizio < byte.length) {
      const resto = byte.subarray(inizio);
      invia(resto, decodifica.decode(resto));
    }
    if (ended && !ultima.terminata) {
      chiuso = true;
      esegui();
    }
  }

  // A file, whole, as standard input, ended already.
  function daFile(file) {
    file.arrayBuffer().then((b) => {
      guasto = "";
      inviati = [{ byte: new Uint8Array(b), testo: null, file: file.name, dove: 0 }];
      chiuso = true;
      ingresso.value = "";
      esegui();
      if (!guasto) statoEl.textContent = t.fileLetto(file.name, b.byteLength) + " " + statoEl.textContent;
    }, (e) => {
      statoEl.textContent = t.errore(e && e.message ? e.message : String(e));
    });
  }

  function scarica() {
    const a = el("a", { href: URL.createObjectURL(new Blob([ultima.uscita], { type: "application/octet-stream" })), download: "schedario-uscita.txt" });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  // --- what the page shows ---

  // A long line of output, such as a 10 MB name, is shown by its ends.
  function breve(s) {
    if (s.length <= 20000) return s;
    return s.split("\n").map((r) => (r.length > 2000 ? r.slice(0, 1000) + " … [" + r.length.toLocaleString(lingua) + "] … " + r.slice(-200) : r)).join("\n");
  }

  // The console at step p: the output written by then and the lines typed
  // where they were typed, the bytes read by then marked as read.
  function mostraConsole(p, ultimo) {
    const fino = ultimo || !p ? ultima.uscita.length : p.uscita;
    const letto = p ? p.letto : 0;
    const pezzi = [];
    let da = 0;
    let inizio = 0;
    for (const c of inviati) {
      const qui = Math.min(c.dove, fino);
      if (c.dove > fino) break;
      if (qui > da) pezzi.push(breve(decodifica.decode(ultima.uscita.subarray(da, qui))));
      da = Math.max(da, qui);
      if (c.file) {
        pezzi.push(el("span", { class: "eco letto" }, t.file(c.file, c.byte.length) + "\n"));
      } else {
        const n = Math.max(0, Math.min(c.byte.length, letto - inizio));
        const letti = decodifica.decode(c.byte.subarray(0, n));
        const resto = decodifica.decode(c.byte.subarray(n));
        if (letti) pezzi.push(el("span", { class: "eco letto" }, breve(letti)));
        if (resto) pezzi.push(el("span", { class: "eco" }, breve(resto)));
      }
      inizio += c.byte.length;
    }
    if (fino > da) pezzi.push(breve(decodifica.decode(ultima.uscita.subarray(da, fino))));
    consoleEl.replaceChildren(...pezzi);
    consoleEl.scrollTop = consoleEl.scrollHeight;
  }

  // Step p told, in the laboratory with its own words (those of open
  // addressing with aperta), its hash named by the key's function.
  function spiega(div, p, laboratorio, funzione, aperta) {
    if (!p) {
      div.replaceChildren();
      return;
    }
    const proprie = aperta ? t.aperta : t.laboratorio;
    const dire = laboratorio && proprie[p.tipo] ? proprie[p.tipo] : t.passo[p.tipo].bind(t);
    div.replaceChildren(el("p", null, dire(p, t.citato, funzione)));
  }

  // The line of the source that a step runs, with its function's lines:
  // the module finds it in the file's text (sorgenti.js), once for each
  // place that steps name.
  const righe = new Map();

  function rigaDelPasso(p) {
    if (!p || !p.luogo || !modulo) return null;
    const l = p.luogo;
    const chiave = l.file + "\n" + l.funzione + "\n" + l.frammento;
    if (!righe.has(chiave)) {
      const testo = window.SORGENTI[l.file];
      const r = testo === undefined ? null : modulo.rigaDi(testo, l.funzione, l.frammento);
      righe.set(chiave, r && { file: l.file, riga: r.riga, da: r.da, a: r.a, righe: testo.split("\n") });
    }
    return righe.get(chiave);
  }

  function mostraSorgente(div, p) {
    const r = rigaDelPasso(p);
    if (!r) {
      div.replaceChildren();
      return;
    }
    const ol = el("ol", { start: r.da });
    for (let n = r.da; n <= r.a; n++) {
      const acceso = n === r.riga;
      ol.append(el("li", { value: n, class: acceso ? "corrente" : null, "aria-current": acceso ? "true" : null }, el("code", null, r.righe[n - 1])));
    }
    div.replaceChildren(el("p", { class: "dove" }, t.rigaDelSorgente(r.file, r.riga)), ol);
    // The lit line in view inside the panel's own scrolling.
    const c = div.getBoundingClientRect();
    const e = ol.querySelector(".corrente").getBoundingClientRect();
    if (e.top < c.top || e.bottom > c.bottom) div.scrollTop += e.top - c.top - (c.height - e.height) / 2;
  }

  // main's variables at step p, as the program holds them then: d1, and
  // daCercare once main has declared it, each a box of its fields, a field
  // marked where it differs from the step before, prima; and while a walk
  // compares, its cursor it, on its node.
  function mostraVariabili(div, p, prima) {
    const v = p && p.variabili;
    if (!v || !v.conD1) {
      div.replaceChildren();
      return;
    }
    const w = prima && prima.variabili;
    const scatole = [record("d1", v.d1, w && w.d1, v.conDaCercare ? t.nomePrestato : null)];
    scatole.push(v.conDaCercare ? record("daCercare", v.daCercare, w && w.conDaCercare ? w.daCercare : null, null)
      : variabile("daCercare", "daCercare", "Dipendente", el("p", { class: "nota" }, t.nonDichiarata)));
    const k = v.cursore;
    if (k.cella > 0) {
      const nodo = p.tabella.piene.find((c) => c.n === k.cella).nodi[k.posizione - 1];
      const dove = t.cursoreSu(k.posizione, k.cella, t.citato(nodo.nome, nodo.byteDelNome));
      scatole.push(variabile("cursore", "it", "Iteratore<Dipendente>", el("p", null, dove)));
    }
    div.replaceChildren(...scatole);
  }

  // A variable's box, by the name that the tests know it by: its name in
  // the code and its type, then what it holds.
  function variabile(chiave, nome, tipo, ...dentro) {
    const testa = el("p", { class: "testa" }, el("code", null, nome), " ", el("span", { class: "tipo" }, tipo));
    return el("div", { class: "variabile", "data-variabile": chiave }, testa, ...dentro);
  }

  // A record's box: its four fields, each marked where prima held it
  // otherwise, and a note.
  function record(nome, s, prima, nota) {
    const dl = el("dl");
    for (const [campo, valore] of [["codice", s.codice], ["nome", t.citato(s.nome, s.byteDelNome)], ["eta", String(s.eta)], ["salario", s.salario]]) {
      const cambiato = prima && prima[campo] !== s[campo];
      dl.append(el("div", { "data-campo": campo, class: cambiato ? "cambiato" : null }, el("dt", null, campo), el("dd", null, valore)));
    }
    return variabile(nome, nome, "Dipendente", dl, nota && el("p", { class: "nota" }, nota));
  }

  function mostra(allaVista) {
    const passi = ultima.passi;
    const indice = domande.mostrato();
    const p = passi[indice];
    const ultimo = indice >= passi.length - 1;
    mostraConsole(p, ultimo);
    spiega($("spiegazione"), p, false);
    mostraVariabili($("variabili"), p, passi[indice - 1]);
    disegnaAritmetica($("aritmetica"), p || {}, t);
    mostraSorgente($("sorgente"), p);
    // Before the first step, the table is empty: its cells are the
    // program's.
    const tabella = p ? p.tabella : { nCelle: modulo ? modulo.celleDellaTabella : 0, nEl: 0, piene: [], piuLunga: 0, collisioni: 0 };
    if (tabella.nCelle > 0) {
      anima($("celle"), tempo, true);
      disegnaTabella($("celle"), tabella, p ? evidenza(p) : {}, t, true);
      disegnaStatistiche($("statistiche"), tabella, t);
      inVista($("sezione-tabella"), $("celle").querySelector(".corrente"));
    } else {
      $("celle").replaceChildren(el("li", { class: "vuote" }, t.tabellaVuota));
    }
    const finito = ultima.terminata;
    // Once the program has ended and the box is disabled, the console
    // takes the focus, with the record printed in view: an Enter there
    // does nothing, while on the new-session button it would throw the
    // run away.
    const nellaCasella = document.activeElement === ingresso;
    ingresso.disabled = finito || !modulo;
    $("fine").disabled = finito || !modulo;
    $("invia").disabled = finito || !modulo;
    // The status speaks of the step shown; back in time, it says where the
    // run stands at its last step.
    statoEl.textContent = guasto || (!modulo ? t.caricamento : !ultimo ? t.indietroNelTempo(indice, passi.length, finito)
      : finito ? t.terminato : t.aspetta);
    if (finito && (nellaCasella || document.activeElement === document.body)) consoleEl.focus();
    // While the learner types, the box stays in view as the console grows.
    if (document.activeElement === ingresso) ingresso.scrollIntoView({ block: "nearest" });
    else if (allaVista) allaVistaDelCodice($("sorgente"));
  }

  // The learner has stepped: the code panel, and so its lit line, comes
  // into the page's view, below the table where it sticks at the top of a
  // narrow page; once all is drawn, since the table above it may have
  // grown. Scrolled only as far as it must be, the panel, no taller than
  // its style allows, stays put once in view, and so do the timeline's
  // buttons above it.
  function allaVistaDelCodice(div) {
    if (div.firstChild) div.scrollIntoView({ block: "nearest" });
  }

  // A table drawn as the timeline steps is animated: each change lasts a
  // third of the speed's interval, 300 ms at most.
  function anima(ol, tempo, animata) {
    ol.classList.toggle("animata", animata);
    ol.style.setProperty("--durata", Math.min(300, Number(tempo.velocita.value) / 3) + "ms");
  }

  // The step's cell in view inside the table's own scrolling, which at
  // 360 px sticks at the top of the page: the whole cell, or, where its
  // chain is taller than the view, the node that the step marks.
  function inVista(contenitore, cella) {
    if (!cella) return;
    const c = contenitore.getBoundingClientRect();
    const nodo = cella.querySelector(".nodo.nuovo, .nodo.uguale, .nodo.diverso");
    const e = nodo && cella.getBoundingClientRect().height > c.height ? nodo : cella;
    const r = e.getBoundingClientRect();
    if (r.top < c.top || r.bottom > c.bottom) contenitore.scrollTop += r.top - c.top;
  }

  // The fragment of the address: what was typed, whether the input is
  // ended, the step, the language, the view. An input over 64 KB does not
  // go in an address.
  let daScrivere = null;

  function indirizzo() {
    // At most one change of the address in a while: a browser slows a
    // page that changes it too often.
    if (daScrivere === null) daScrivere = setTimeout(scriviIndirizzo, 300);
  }

  function scriviIndirizzo() {
    daScrivere = null;
    const f = new URLSearchParams();
    const b = tutto();
    if (b.length > 0 && b.length <= 65536) {
      let s = "";
      for (const x of b) s += String.fromCharCode(x);
      f.set("in", btoa(s).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, ""));
      if (chiuso) f.set("fine", "1");
      f.set("passo", String(tempo.indice + 1));
    }
    f.set("lingua", lingua);
    if (!$("laboratorio").hidden) f.set("vista", "laboratorio");
    scritto = "#" + f.toString();
    history.replaceState(null, "", scritto);
  }

  // A fragment that the page did not write, as a link pasted into the
  // address of the page already open, is opened as the page opens it.
  let scritto = "";
  window.addEventListener("hashchange", () => {
    if (location.hash === scritto || !modulo) return;
    const f = new URLSearchParams(location.hash.slice(1));
    if (f.get("lingua") && window.TESTI[f.get("lingua")]) lingua = f.get("lingua");
    parole();
    vista(f.get("vista") === "laboratorio");
    dallIndirizzo();
  });

  // An input that is not base64, as a link cut or mistyped, opens the page
  // empty, and the status says so.
  function dallIndirizzo() {
    const f = new URLSearchParams(location.hash.slice(1));
    if (f.has("in")) {
      let s;
      try {
        s = atob(f.get("in").replace(/-/g, "+").replace(/_/g, "/"));
      } catch (e) {
        nuovaSessione();
        guasto = t.collegamentoGuasto;
        mostra();
        return;
      }
      digita(Uint8Array.from(s, (c) => c.charCodeAt(0)), f.get("fine") === "1");
      if (f.has("passo")) tempo.scegli(Number(f.get("passo")) - 1);
    }
  }

  // --- the question mode ---

  // With the mode on, a step whose result can be foreseen is asked for as
  // the timeline reaches it, one step forward: the cell of a hash, the slot
  // of a probe after the first, whether ins stores the record or refuses
  // it, a comparison's result. The step before stays shown until the
  // answer is given with Enter; then the step is, and the score counts it.
  // Each view has its own questions and score.
  let prevedi = false;

  // The hash step that step i follows, or null.
  function hashPrima(passi, i) {
    for (let k = i; k >= 0; k--) if (passi[k].tipo === "hash") return passi[k];
    return null;
  }

  // Step i's question, its answer as the learner would type it, and
  // whether a typed answer is that one; or null.
  function domandaDi(passi, i) {
    const p = passi[i];
    // A word answered as typed, in either case, with or without its accents.
    const piana = (r) => r.toLowerCase().normalize("NFD").replace(/[\u0300-\u036f]/g, "");
    const sceglie = (chiave) => ({ attesa: t.risposte[chiave][0], giusta: (r) => t.risposte[chiave].map(piana).includes(piana(r)) });
    switch (p && p.tipo) {
      case "hash":
        return { testo: t.domandaCella(p.nome.nome, p.nCelle), attesa: String(p.cella), giusta: (r) => Number(r) === p.cella };
      case "inserita":
      case "rifiutata": {
        const h = hashPrima(passi, i);
        return { testo: t.domandaEsito(h ? h.nome.nome : ""), ...sceglie(p.tipo) };
      }
      // The first probe looks at the hash's own slot, asked already.
      case "sonda": {
        const h = hashPrima(passi, i);
        if (p.sonda < 2 || !h) return null;
        return { testo: t.domandaSonda(p.sonda, h.nome.nome, h.nCelle), attesa: String(p.posto), giusta: (r) => Number(r) === p.posto };
      }
      case "confronto":
        return { testo: t.domandaConfronto(p.memorizzata.nome, p.cercata.nome), ...sceglie(p.uguali ? "si" : "no") };
      default:
        return null;
    }
  }

  // The questions of one view: its timeline, its steps, and what to draw.
  function Domande(prefisso, tempo, passi, disegna) {
    this.form = $(prefisso + "domanda");
    this.testo = $(prefisso + "testo-domanda");
    this.risposta = $(prefisso + "risposta");
    this.esito = $(prefisso + "esito");
    this.tempo = tempo;
    this.passi = passi;
    this.disegna = disegna;
    this.azzera();
    this.form.addEventListener("submit", (e) => {
      e.preventDefault();
      this.rispondi();
    });
  }

  // A new run: no question pending, none answered, no score.
  Domande.prototype.azzera = function () {
    this.attesa = null;
    this.ultimo = 0;
    this.risposte = new Set();
    this.giuste = 0;
    this.date = 0;
    this.form.hidden = true;
  };

  // The timeline has gone to step i, by the learner when daSolo is false.
  Domande.prototype.passa = function (i, daSolo) {
    const avanti = i === this.ultimo + 1;
    this.ultimo = i;
    this.attesa = null;
    this.form.hidden = true;
    this.form.removeAttribute("data-esito");
    if (!prevedi || daSolo || !avanti || this.risposte.has(i) || !domandaDi(this.passi(), i)) return;
    this.attesa = i;
    this.tempo.ferma();
    this.risposta.value = "";
    this.esito.textContent = "";
    this.form.hidden = false;
    this.parole();
    this.risposta.focus();
  };

  // The step to show: the one before the question pending.
  Domande.prototype.mostrato = function () {
    return this.attesa === null ? this.tempo.indice : this.attesa - 1;
  };

  Domande.prototype.parole = function () {
    const i = this.attesa === null ? this.ultimo : this.attesa;
    const d = this.form.hidden ? null : domandaDi(this.passi(), i);
    if (d) this.testo.textContent = d.testo;
  };

  Domande.prototype.rispondi = function () {
    if (this.attesa === null) return;
    const d = domandaDi(this.passi(), this.attesa);
    const giusta = d.giusta(this.risposta.value.trim());
    this.risposte.add(this.attesa);
    this.date++;
    if (giusta) this.giuste++;
    this.form.setAttribute("data-esito", giusta ? "giusto" : "sbagliato");
    this.esito.textContent = giusta ? t.giusto(this.giuste, this.date) : t.sbagliato(d.attesa, this.giuste, this.date);
    this.attesa = null;
    this.disegna();
    // The timeline takes the focus back, for the next step.
    this.tempo.contenitore.focus();
  };

  // The mode turned off lets a pending question go, and shows its step.
  Domande.prototype.spegni = function () {
    if (this.attesa === null) return;
    this.attesa = null;
    this.form.hidden = true;
    this.disegna();
  };

  // --- the timeline of the dialogue ---

  // While a run is being made, the timeline moves by itself.
  let daSolo = false;

  const tempo = new Tempo($("tempo"), "", (i) => {
    domande.passa(i, daSolo);
    mostra(!daSolo);
    if (modulo) indirizzo();
  });
  const domande = new Domande("", tempo, () => ultima.passi, () => mostra());

  // --- the laboratory ---

  let lab = null;
  let labPassi = [];
  // The table before its cells or its key last changed, with its key's
  // function, until the next operation: {tabella, funzione}.
  let labPrima = null;

  // A whole number from a number box, within the box's own min and max.
  function numeroDa(casella) {
    const n = Math.round(Number(casella.value) || Number(casella.min));
    return Math.max(Number(casella.min), Math.min(Number(casella.max), n));
  }

  function nuovoLaboratorio() {
    if (!modulo) return;
    if (lab) lab.delete();
    const m = numeroDa($("lab-celle"));
    $("lab-celle").value = String(m);
    lab = new modulo.Laboratorio(m);
    lab.scegliChiave($("lab-chiave").value);
    lab.scegliMetodo($("lab-metodo").value);
    cambiato(t.labNuova(m), null);
  }

  // The laboratory's table changed at once, with no steps to tell: the
  // timeline empties and the status says what changed; prima is the
  // table before its cells or key changed, or null.
  function cambiato(stato, prima) {
    labPassi = [];
    labPrima = prima;
    labDomande.azzera();
    daSolo = true;
    labTempo.imposta(0, 0);
    daSolo = false;
    $("lab-stato").textContent = stato;
    mostraLaboratorio();
    confronta();
  }

  // The same names under the three keys, while the comparison is open.
  function confronta() {
    if (!lab || !$("lab-confronto").open) return;
    disegnaConfronto($("lab-confronti"), ["somma", "polinomio", "fnv1a"].map((chiave) => ({ chiave, tabella: lab.sotto(chiave) })), t);
  }

  // Eight names of the same bytes, which string2hash puts in one cell, in
  // the table emptied, with the comparison open.
  function anagrammi() {
    if (!lab || prova(() => lab.svuota() && lab.riempi(["Rossi", "Sorsi", "Rosis", "Risso", "Sirso", "Ossir", "Siros", "Orsis"])) === null) return;
    $("lab-confronto").open = true;
    const m = lab.tabella().nCelle;
    cambiato(t.labAnagrammiDentro + (31 % m === 1 ? " " + t.labPolinomioComeSomma(m) : ""), null);
  }

  function operazione(nome) {
    if (!lab) return;
    guasto = "";
    const parola = $("lab-nome").value.trim();
    if (nome !== "svuota" && parola === "") {
      $("lab-stato").textContent = t.labNomeVuoto;
      return;
    }
    if (nome !== "svuota" && /\s/.test(parola)) {
      $("lab-stato").textContent = t.labUnaParola;
      return;
    }
    const passi = prova(() => (nome === "svuota" ? lab.svuota() : lab[nome](parola)));
    if (!passi) return;
    labPassi = passi;
    labPrima = null;
    labDomande.azzera();
    $("lab-stato").textContent = "";
    // After an insertion the box is ready for the next name.
    if (nome === "ins") $("lab-nome").value = "";
    daSolo = true;
    labTempo.imposta(labPassi.length, labPassi.length - 1);
    daSolo = false;
    confronta();
  }

  // Random names, from syllables: enough alike that some share a cell.
  function nomiACaso(n) {
    const sillabe = ["ro", "ssi", "bi", "an", "chi", "ve", "rdi", "ne", "ri", "ma", "ria", "lu", "ca", "gio", "va", "nni", "pa", "olo"];
    const nomi = [];
    for (let k = 0; k < n; k++) {
      let s = "";
      const lunghezza = 2 + Math.floor(Math.random() * 3);
      for (let j = 0; j < lunghezza; j++) s += sillabe[Math.floor(Math.random() * sillabe.length)];
      nomi.push(s.charAt(0).toUpperCase() + s.slice(1));
    }
    return nomi;
  }

  function riempi() {
    if (!lab) return;
    const n = numeroDa($("lab-quanti"));
    const nomi = nomiACaso(n);
    const inseriti = prova(() => lab.riempi(nomi));
    if (inseriti === null) return;
    cambiato(t.labRiempita(n, inseriti), null);
  }

  // Another number of cells, key or method: the same names in a table of
  // that many cells under that key and method, shown at once, with the histogram
  // before and after.
  function riporta() {
    if (!lab) return;
    guasto = "";
    const prima = { tabella: lab.tabella(), funzione: t.funzioni[lab.chiave()] };
    const m = prova(() => {
      if (lab.chiave() !== $("lab-chiave").value) lab.scegliChiave($("lab-chiave").value);
      if (lab.metodo() !== $("lab-metodo").value) lab.scegliMetodo($("lab-metodo").value);
      return lab.ridimensiona(numeroDa($("lab-celle")));
    });
    if (m === null) return;
    $("lab-celle").value = String(m);
    // Open addressing holds at most one name a slot: the names past the
    // slots find no room, and the status says how many stay out.
    const fuori = prima.tabella.nEl - lab.tabella().nEl;
    cambiato(t.labRiportata(m, t.funzioni[lab.chiave()], prima.tabella.nEl - fuori) + (fuori > 0 ? " " + t.labFuori(fuori) : ""), prima);
  }

  function mostraLaboratorio(allaVista) {
    if (!lab) return;
    const p = labPassi[labDomande.mostrato()];
    const tabella = p ? p.tabella : lab.tabella();
    const chiave = lab.chiave();
    spiega($("lab-spiegazione"), p, true, t.funzioni[chiave], lab.metodo() !== "catene");
    disegnaAritmetica($("lab-aritmetica"), p || {}, t, chiave);
    mostraSorgente($("lab-sorgente"), p);
    anima($("lab-celle-tabella"), labTempo, true);
    disegnaTabella($("lab-celle-tabella"), tabella, p ? evidenza(p) : {}, t, false);
    inVista($("lab-sezione-tabella"), $("lab-celle-tabella").querySelector(".corrente"));
    disegnaStatistiche($("lab-statistiche"), tabella, t);
    disegnaIstogramma($("lab-istogramma"), tabella, t, labPrima, t.funzioni[chiave]);
    if (allaVista) allaVistaDelCodice($("lab-sorgente"));
  }

  const labTempo = new Tempo($("lab-tempo"), "lab-", (i) => {
    labDomande.passa(i, daSolo);
    mostraLaboratorio(!daSolo);
  });
  const labDomande = new Domande("lab-", labTempo, () => labPassi, () => mostraLaboratorio());

  function vista(laboratorio) {
    $("dialogo").hidden = laboratorio;
    $("laboratorio").hidden = !laboratorio;
    // The introduction speaks of the dialogue's table; the laboratory has its own.
    $("intro").hidden = laboratorio;
    $("vista-dialogo").setAttribute("aria-pressed", String(!laboratorio));
    $("vista-laboratorio").setAttribute("aria-pressed", String(laboratorio));
    if (laboratorio && !lab) nuovoLaboratorio();
    if (modulo) indirizzo();
  }

  // --- input ---

  $("modulo").addEventListener("submit", (e) => {
    e.preventDefault();
    const riga = ingresso.value;
    ingresso.value = "";
    inviaRiga(riga, true);
  });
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
  $("scarica").addEventListener("click", scarica);
  $("lingua").addEventListener("change", () => {
    lingua = $("lingua").value;
    parole();
    if (modulo) indirizzo();
  });
  $("prevedi").addEventListener("click", () => {
    prevedi = !prevedi;
    $("prevedi").setAttribute("aria-pressed", String(prevedi));
    if (!prevedi) {
      domande.spegni();
      labDomande.spegni();
    }
  });
  $("vista-dialogo").addEventListener("click", () => vista(false));
  $("vista-laboratorio").addEventListener("click", () => vista(true));
  $("lab-celle").addEventListener("change", riporta);
  $("lab-chiave").addEventListener("change", riporta);
  $("lab-metodo").addEventListener("change", riporta);
  for (const op of ["ins", "cerca", "canc", "svuota"]) $("lab-" + op).addEventListener("click", () => operazione(op));
  $("lab-nome").addEventListener("keydown", (e) => {
    if (e.key === "Enter") operazione("ins");
  });
  $("lab-riempi").addEventListener("click", riempi);
  $("lab-anagrammi").addEventListener("click", anagrammi);
  $("lab-confronto").addEventListener("toggle", confronta);

  // The scenarios: cases of the dialogue tests, typed a line at a time.
  for (const s of window.SCENARI) {
    const b = el("button", { type: "button", "data-caso": s.caso });
    b.addEventListener("click", () => digita(s.ingresso, true));
    $("scenari").append(b);
  }

  // The hooks that tests use.
  window.schedario = {
    // The standard output of the last run, decoded as UTF-8, and byte for
    // byte, in base64.
    uscita: () => decodifica.decode(ultima.uscita),
    byteDellUscita: () => {
      let s = "";
      for (let k = 0; k < ultima.uscita.length; k += 32768) s += String.fromCharCode(...ultima.uscita.subarray(k, k + 32768));
      return btoa(s);
    },
    // True until the program has loaded and shown its first run.
    inCorso: () => !modulo,
    // The steps of the last run, as the program tells them.
    passi: () => ultima.passi,
    // The step shown, and how many there are.
    passo: () => ({ indice: tempo.indice, totale: tempo.totale }),
    violazioni: () => violazioni.slice(),
    // The line of the source that the step shown runs, in the view shown:
    // its file from the project's root, its number and its text; or null.
    riga: () => {
      const laboratorio = !$("laboratorio").hidden;
      const r = rigaDelPasso(laboratorio ? labPassi[labDomande.mostrato()] : ultima.passi[domande.mostrato()]);
      return r && { file: r.file, riga: r.riga, testo: r.righe[r.riga - 1] };
    },
    // The laboratory's table now: its method, its key, its cells, and
    // each non-empty cell's names, by the cell's number, a tombstone as
    // null.
    laboratorio: () => {
      if (!lab) return null;
      const tabella = lab.tabella();
      const celle = {};
      for (const c of tabella.piene) celle[c.n] = c.nodi.map((s) => s.nome);
      for (const i of tabella.lapidi || []) celle[i] = null;
      return { metodo: lab.metodo(), chiave: lab.chiave(), nCelle: tabella.nCelle, celle };
    },
  };

  // --- start ---

  const f = new URLSearchParams(location.hash.slice(1));
  lingua = f.get("lingua") || ((navigator.language || "").toLowerCase().startsWith("it") ? "it" : "en");
  if (!window.TESTI[lingua]) lingua = "it";
  parole();
  document.documentElement.classList.add("pronta");
  // The legend is open where there is room for it beside the table.
  $("legenda").open = window.matchMedia("(min-width: 761px)").matches;
  new Promise((fatto) => requestAnimationFrame(() => setTimeout(fatto, 0))).then(carica).then(() => {
    ricomincia();
    dallIndirizzo();
    vista(f.get("vista") === "laboratorio");
    parole();
  });
})();
