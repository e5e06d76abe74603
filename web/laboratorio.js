// The laboratory: the program's TabellaHash, or the library's TabellaAperta
// by probing, worked by the module's Laboratorio with any names, in 1 to
// 1,000 cells, under four keys; each operation told as steps on a
// timeline of its own, with questions of its own.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const { evidenza, indirizzamentoAperto, disegnaTabella } = window.disegno;
  const { disegnaAritmetica } = window.aritmetica;
  const { disegnaStatistiche, disegnaIstogramma, disegnaConfronto } = window.cifre;
  const { spiega, anima, inVista } = window.passo;

  // A whole number from a number box, within the box's own min and max.
  function numeroDa(casella) {
    const n = Math.round(Number(casella.value) || Number(casella.min));
    return Math.max(Number(casella.min), Math.min(Number(casella.max), n));
  }

  // Random names, from syllables: enough alike that some share a cell;
  // under the integer key, random numbers below 1,000, as a textbook's.
  function nomiACaso(n, interi) {
    if (interi) return Array.from({ length: n }, () => String(Math.floor(Math.random() * 1000)));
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

  // The eight anagrams of Rossi, which string2hash puts in one cell; the
  // primer counts them too.
  const anagrammiDiRossi = ["Rossi", "Sorsi", "Rosis", "Risso", "Sirso", "Ossir", "Siros", "Orsis"];

  // The laboratory's view, in the page's context: modulo(), the module or
  // null; prova(fai), fai run on the module, its failure told (null then);
  // t(), the words now; acceso(), whether the question mode is on; and
  // sorgenti, the source's lines.
  function LaboratorioDellaPagina(contesto) {
    this.c = contesto;
    this.lab = null;
    this.passi = [];
    // The table as the laboratory holds it now, between two operations.
    this.adesso = null;
    // The table before its cells, key or method last changed, with its
    // key's function, until the next operation: {tabella, funzione}.
    this.prima = null;
    // While an operation is being told, the timeline moves by itself.
    this.daSolo = false;
    // The moment that the address keeps, while the table is the one that
    // it opened (apri); null once the learner changes it.
    this.momento = null;
    this.tempo = new window.Tempo($("lab-tempo"), "lab-", (i) => {
      this.domande.passa(i, this.daSolo);
      this.mostra();
      if (this.momento !== null) this.c.aggiorna();
    });
    this.domande = new window.Domande("lab-", this.tempo, () => this.passi, () => this.mostra(), contesto,
      () => this.lab !== null && this.lab.chiave() === "somma");
    $("lab-celle").addEventListener("change", () => this.riporta());
    $("lab-chiave").addEventListener("change", () => this.riporta());
    $("lab-metodo").addEventListener("change", () => this.riporta());
    for (const op of ["ins", "cerca", "canc", "svuota"]) $("lab-" + op).addEventListener("click", () => this.operazione(op));
    $("lab-nome").addEventListener("keydown", (e) => {
      if (e.key === "Enter") this.operazione("ins");
    });
    $("lab-riempi").addEventListener("click", () => this.riempi());
    $("lab-anagrammi").addEventListener("click", () => this.anagrammi());
    $("lab-confronto").addEventListener("toggle", () => this.confronta());
  }

  const L = LaboratorioDellaPagina.prototype;

  // The module has loaded: at most as many cells, and as many random
  // names at a time, as it allows a table.
  L.carica = function (m) {
    $("lab-celle").max = $("lab-quanti").max = String(m.Laboratorio.celleMassime);
  };

  // The module failed, and its laboratory with it.
  L.perso = function () {
    this.lab = null;
  };

  L.nuovo = function () {
    const m = this.c.modulo();
    if (!m) return;
    if (this.lab) this.lab.delete();
    const celle = numeroDa($("lab-celle"));
    $("lab-celle").value = String(celle);
    this.lab = new m.Laboratorio(celle);
    this.lab.scegliChiave($("lab-chiave").value);
    this.lab.scegliMetodo($("lab-metodo").value);
    this.cambiato(this.c.t().labNuova(celle), null);
  };

  // The table changed at once, with no steps to tell: the timeline empties
  // and the status says what changed; prima is the table before its cells
  // or key changed, or null.
  L.cambiato = function (stato, prima) {
    this.momento = null;
    this.passi = [];
    this.adesso = this.lab.tabella();
    this.prima = prima;
    this.domande.azzera();
    this.daSolo = true;
    this.tempo.imposta(0, 0);
    this.daSolo = false;
    $("lab-stato").textContent = stato;
    this.dettiFuori();
    this.mostra();
    this.confronta();
  };

  // The learner's names that the table leaves out, said under its figures.
  L.dettiFuori = function () {
    if (!this.lab) return;
    const fuori = this.lab.fuori();
    $("lab-fuori").textContent = fuori.length > 0 ? this.c.t().labFuoriDaQui(fuori) : "";
  };

  // The same names under the three keys of names, while the comparison is
  // open: the integer key takes numbers alone.
  L.confronta = function () {
    if (!this.lab || !$("lab-confronto").open) return;
    disegnaConfronto($("lab-confronti"), ["somma", "polinomio", "fnv1a"].map((chiave) => ({ chiave, tabella: this.lab.sotto(chiave) })), this.c.t());
  };

  // Eight names of the same bytes, which string2hash puts in one cell, in
  // the table emptied, with the comparison open.
  L.anagrammi = function () {
    if (!this.lab || this.c.prova(() => this.lab.svuota() && this.lab.riempi(anagrammiDiRossi)) === null) return;
    $("lab-confronto").open = true;
    const t = this.c.t();
    const m = this.lab.tabella().nCelle;
    this.cambiato(t.labAnagrammiDentro + (31 % m === 1 ? " " + t.labPolinomioComeSomma(m) : ""), null);
  };

  L.operazione = function (nome) {
    if (!this.lab) return;
    const t = this.c.t();
    const parola = $("lab-nome").value.trim();
    if (nome !== "svuota" && parola === "") {
      $("lab-stato").textContent = t.labNomeVuoto;
      return;
    }
    if (nome !== "svuota" && /\s/.test(parola)) {
      $("lab-stato").textContent = t.labUnaParola;
      return;
    }
    if (nome !== "svuota" && !this.lab.accetta(parola)) {
      $("lab-stato").textContent = t.labNonIntero(parola);
      return;
    }
    const passi = this.c.prova(() => (nome === "svuota" ? this.lab.svuota() : this.lab[nome](parola)));
    if (!passi) return;
    this.momento = null;
    this.passi = passi;
    this.adesso = passi[passi.length - 1].tabella;
    this.prima = null;
    this.domande.azzera();
    $("lab-stato").textContent = "";
    this.dettiFuori();
    // After an insertion the box is ready for the next name.
    if (nome === "ins") $("lab-nome").value = "";
    // With the question mode on, the steps play from the first, whose
    // question comes before any step is shown.
    const acceso = this.c.acceso();
    this.daSolo = true;
    this.tempo.imposta(this.passi.length, acceso ? 0 : this.passi.length - 1);
    this.daSolo = false;
    if (acceso) this.domande.gioca(this.passi.length - 1, true);
    this.confronta();
  };

  L.riempi = function () {
    if (!this.lab) return;
    const n = numeroDa($("lab-quanti"));
    const esito = this.c.prova(() => this.lab.riempi(nomiACaso(n, this.lab.chiave() === "intero")));
    if (esito === null) return;
    this.cambiato(this.c.t().labRiempita(n, esito), null);
  };

  // Another number of cells, key or method: the same names in a table of
  // that many cells under that key and method, shown at once, with the
  // histogram before and after. A new key or method makes a new table;
  // another number of slots of open addressing is its ridimensiona, which
  // changes nothing when the slots are too few.
  L.riporta = function () {
    if (!this.lab) return;
    const t = this.c.t();
    const lab = this.lab;
    const prima = { tabella: lab.tabella(), funzione: t.funzioni[lab.chiave()] };
    const chieste = numeroDa($("lab-celle"));
    const cambi = this.c.prova(() => {
      const c = [];
      if (lab.chiave() !== $("lab-chiave").value) c.push(lab.scegliChiave($("lab-chiave").value));
      if (lab.metodo() !== $("lab-metodo").value) c.push(lab.scegliMetodo($("lab-metodo").value));
      if (chieste !== lab.tabella().nCelle) c.push(lab.ridimensiona(chieste));
      return c;
    });
    if (cambi === null) return;
    if (cambi.length === 0) {
      $("lab-celle").value = String(chieste);
      return;
    }
    const tabella = lab.tabella();
    const m = tabella.nCelle;
    $("lab-celle").value = String(m);
    // The last change's names left out are the table's; the names back in,
    // any change's that the next did not leave out again.
    const ultimo = cambi[cambi.length - 1];
    const fuori = ultimo.fuori;
    const rientrati = [...new Set(cambi.flatMap((c) => c.rientrati))].filter((n) => !fuori.includes(n));
    prima.fuori = fuori.length;
    const respinto = cambi.find((c) => !c.fatto);
    const funzione = t.funzioni[lab.chiave()];
    const perche = respinto && respinto.senzaPosto[0];
    const detto = perche ? t.labSenzaPostoIn(chieste, t.nomeCitato(perche.cercata), m, perche.postiRaggiunti, t.perche(perche))
      : respinto ? t.labTroppoPochi(chieste, m, tabella.nEl)
        : indirizzamentoAperto(tabella) && cambi.length === 1 && prima.tabella.metodo === tabella.metodo && prima.funzione === funzione ? t.labRidimensionata(m, tabella.nEl)
          : t.labRiportata(m, funzione, tabella.nEl, indirizzamentoAperto(tabella));
    const senzaPosto = fuori.filter((n) => lab.accetta(n));
    const nonPresi = fuori.filter((n) => !lab.accetta(n));
    this.cambiato([detto, !respinto && senzaPosto.length > 0 ? t.labFuori(senzaPosto) : "", !respinto && nonPresi.length > 0 ? t.labNonPresi(nonPresi) : "",
      rientrati.length > 0 ? t.labRientrati(rientrati) : ""].filter((s) => s !== "").join(" "), prima);
  };

  L.mostra = function () {
    if (!this.lab) return;
    const t = this.c.t();
    // Before the first step, while its question is pending, the table is
    // as the operation found it.
    const i = this.domande.mostrato();
    const p = this.passi[i];
    const tabella = p ? p.tabella : i < 0 && this.passi.length > 0 ? this.passi[0].tabella : this.adesso;
    $("laboratorio").classList.toggle("tenuta", this.adesso.nEl > 0 || (this.passi.length > 0 && this.passi[0].tabella.nEl > 0));
    const chiave = this.lab.chiave();
    spiega($("lab-spiegazione"), p, t, true, t.funzioni[chiave], indirizzamentoAperto(tabella));
    disegnaAritmetica($("lab-aritmetica"), p || {}, t, chiave);
    this.c.sorgenti.mostra($("lab-sorgente"), p, t);
    // The walk told is the one that an Ascolto hears; by linear probing a
    // table that nobody hears walks otherwise, and the note says how.
    $("lab-nota-codice").textContent = tabella.metodo === "lineare" ? t.notaAscolto : "";
    anima($("lab-celle-tabella"), this.tempo, true);
    disegnaTabella($("lab-celle-tabella"), tabella, p ? evidenza(p) : {}, t, false);
    inVista($("lab-sezione-tabella"), $("lab-celle-tabella").querySelector(".corrente"));
    disegnaStatistiche($("lab-statistiche"), tabella, t);
    disegnaIstogramma($("lab-istogramma"), tabella, t, this.prima, t.funzioni[chiave]);
  };

  // The words changed.
  // The cost of a search, drawn once the module has measured it.
  L.disegnaCosto = function () {
    const misura = this.c.costo();
    if (misura) window.costo.disegnaCosto($("lab-costo"), misura, this.c.t());
  };

  L.parole = function (t) {
    this.disegnaCosto();
    this.tempo.parole(t);
    this.domande.parole();
    this.dettiFuori();
    this.mostra();
    this.confronta();
  };

  // A moment of the laboratory, as an address keeps it: a command a line,
  // first "celle N", "chiave NOME" and "metodo NOME", then operations on
  // names, "ins NOME", "cerca NOME" and "canc NOME", each done as its
  // button does it and the last one told on the timeline, at step passo,
  // from 0, or at the first step for which passo(step) holds; "celle N"
  // after them changes the table as #lab-celle does, with its histogram,
  // and "confronto" opens the three keys side by side. The moment stays in
  // the address until the learner changes the table.
  // A line that is none of these, as in an address mistyped, is left out.
  const comandi = ["celle", "chiave", "metodo", "ins", "cerca", "canc", "confronto"];
  LaboratorioDellaPagina.righe = (testo) => testo.split("\n").map((r) => r.trim().split(/\s+/))
    .filter(([c, x]) => comandi.includes(c) && (c === "confronto" || x !== undefined));

  L.apri = function (testo, passo) {
    if (!this.c.modulo()) return;
    const righe = LaboratorioDellaPagina.righe(testo);
    const operazioni = ["ins", "cerca", "canc"];
    const primo = righe.findIndex(([c]) => operazioni.includes(c));
    const dopo = primo < 0 ? righe.length : primo;
    for (const [c, x] of righe.slice(0, dopo)) {
      const casella = { celle: "lab-celle", chiave: "lab-chiave", metodo: "lab-metodo" }[c];
      if (casella) $(casella).value = x;
    }
    this.nuovo();
    const ultima = righe.map(([c]) => operazioni.includes(c)).lastIndexOf(true);
    righe.forEach(([c, x], k) => {
      if (k < dopo) return;
      if (k === ultima) {
        $("lab-nome").value = x;
        this.operazione(c);
      } else if (operazioni.includes(c)) {
        this.c.prova(() => this.lab[c](x));
      } else if (c === "celle") {
        $("lab-celle").value = x;
        this.riporta();
      } else if (c === "confronto") {
        $("lab-confronto").open = true;
        this.confronta();
      }
    });
    if (ultima >= 0 && !this.c.acceso()) {
      const i = typeof passo === "function" ? this.passi.findIndex(passo) : passo === null ? -1 : passo;
      this.tempo.scegli(i >= 0 ? i : this.passi.length - 1);
    }
    this.momento = righe.map((r) => r.join(" ")).join("\n");
  };

  // The step shown, as its view shows it.
  L.passoMostrato = function () {
    return this.passi[this.domande.mostrato()];
  };

  // The table now: its method, its key, its cells, and each non-empty
  // cell's names, by the cell's number, a tombstone as null.
  L.stato = function () {
    if (!this.lab) return null;
    const tabella = this.lab.tabella();
    const celle = {};
    for (const c of tabella.piene) celle[c.n] = c.nodi.map((s) => s.nome);
    for (const i of tabella.lapidi) celle[i] = null;
    return { metodo: this.lab.metodo(), chiave: this.lab.chiave(), nCelle: tabella.nCelle, celle };
  };

  LaboratorioDellaPagina.anagrammiDiRossi = anagrammiDiRossi;
  window.LaboratorioDellaPagina = LaboratorioDellaPagina;
})();
