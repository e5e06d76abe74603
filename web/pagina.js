// The page: it runs the program compiled from the project's C++ (schedario.js)
// and shows its standard output as a terminal would, with the lines typed,
// and the table as the program's own containers hold it.
//
// The program reads standard input synchronously, and a page cannot block.
// So each time a line is sent, a fresh instance of the program runs on all
// the input typed so far. When it asks for a byte that has not been typed,
// that point is where a terminal would stand waiting: the output and the
// steps up to there are what the page shows. The run then sees the end of
// its input and finishes, and what it writes after that point is dropped.
// Once the input is ended, the last run goes to the end for real.
"use strict";

(function () {
  const codifica = new TextEncoder();
  const decodifica = new TextDecoder("utf-8");

  const consoleEl = document.getElementById("console");
  const ingresso = document.getElementById("ingresso");
  const modulo = document.getElementById("modulo");
  const fine = document.getElementById("fine");
  const nuova = document.getElementById("nuova");
  const statoEl = document.getElementById("stato");
  const cronaca = document.getElementById("cronaca");
  const celleEl = document.getElementById("celle");
  const conteggio = document.getElementById("conteggio");

  // The session: the chunks of input sent, as bytes, and where in the
  // output each one was typed; whether the input is ended; the last run.
  let inviati = [];
  let chiuso = false;
  let ultima = { uscita: new Uint8Array(0), passi: [], terminato: false };
  let coda = Promise.resolve();
  let inCorso = 0;

  // One run of the program on the bytes given. With aperto, the input is
  // still open: the run is cut where it first finds no byte to read.
  function esegui(byte, aperto) {
    const uscita = [];
    const passi = [];
    let pos = 0;
    let attesa = null;
    return creaSchedario({
      passo: (p) => passi.push(p),
      print: () => {},
      printErr: () => {},
      preRun: [(m) => {
        m.FS.init(() => null, (b) => { if (b !== null) uscita.push(b & 0xff); }, () => {});
        // Standard input: the bytes typed, as many as each read asks for.
        m.FS.getStream(0).stream_ops.read = (stream, buffer, offset, length) => {
          if (pos >= byte.length) {
            if (aperto && attesa === null) {
              attesa = { uscita: uscita.length, passi: passi.length };
            }
            return 0;
          }
          const n = Math.min(length, byte.length - pos);
          buffer.set(byte.subarray(pos, pos + n), offset);
          pos += n;
          return n;
        };
      }],
    }).then((m) => {
      m.callMain([]);
      if (attesa !== null) {
        return { uscita: Uint8Array.from(uscita.slice(0, attesa.uscita)), passi: passi.slice(0, attesa.passi), terminato: false };
      }
      return { uscita: Uint8Array.from(uscita), passi, terminato: true };
    });
  }

  function tutto() {
    let n = 0;
    for (const c of inviati) n += c.byte.length;
    const b = new Uint8Array(n);
    let k = 0;
    for (const c of inviati) { b.set(c.byte, k); k += c.byte.length; }
    return b;
  }

  // Runs again on everything sent, one run after another.
  function riesegui() {
    inCorso++;
    const byte = tutto();
    const aperto = !chiuso;
    coda = coda.then(() => esegui(byte, aperto)).then((r) => {
      ultima = r;
      mostra();
    }).catch((e) => {
      statoEl.textContent = "Errore: " + e;
    }).finally(() => { inCorso--; });
    return coda;
  }

  function invia(testo, aCapo) {
    if (ultima.terminato || chiuso) return;
    const byte = codifica.encode(testo + (aCapo ? "\n" : ""));
    // The line is echoed where the program stood waiting when it was typed.
    inviati.push({ byte, dove: ultima.uscita.length, testo: testo + (aCapo ? "\n" : "") });
    riesegui();
  }

  function chiudi() {
    if (ultima.terminato || chiuso) return;
    if (ingresso.value !== "") {
      invia(ingresso.value, false);
      ingresso.value = "";
    }
    chiuso = true;
    riesegui();
  }

  function ricomincia() {
    inviati = [];
    chiuso = false;
    ingresso.value = "";
    riesegui();
    ingresso.focus();
  }

  // --- what the page shows ---

  function testo(b) { return decodifica.decode(b); }

  function mostraConsole() {
    consoleEl.textContent = "";
    let da = 0;
    for (const c of inviati) {
      const fino = Math.min(c.dove, ultima.uscita.length);
      if (fino > da) consoleEl.append(testo(ultima.uscita.subarray(da, fino)));
      da = Math.max(da, fino);
      const eco = document.createElement("span");
      eco.className = "eco";
      eco.textContent = c.testo;
      consoleEl.append(eco);
    }
    if (ultima.uscita.length > da) consoleEl.append(testo(ultima.uscita.subarray(da)));
    consoleEl.scrollTop = consoleEl.scrollHeight;
  }

  function el(tag, attributi, ...figli) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributi || {})) e.setAttribute(k, v);
    for (const f of figli) e.append(f);
    return e;
  }

  // A name as the chronicle quotes it.
  function citato(n) { return "«" + n + "»"; }

  function citati(nomi) { return nomi.map(citato).join(", "); }

  function descriviScheda(s) {
    return "codice " + s.codice + ", nome " + citato(s.nome) + ", eta " + s.eta + ", salario " + s.salario;
  }

  const cause = {
    numero: "il testo lì non è un numero",
    intervallo: "il numero è fuori dall'intervallo del campo",
    fine: "l'ingresso è finito",
  };

  const seguito = " Da qui in poi nessuna lettura estrae più nulla, e le domande che restano arrivano tutte subito.";

  function voce(p) {
    const li = el("li");
    if (p.tipo === "scheda") {
      li.append("Scheda " + p.i + ": ");
      if (p.giaFallita) {
        li.append("l'ingresso era già fallito: nessun campo è letto, e d1 tiene ancora " + descriviScheda(p.offerto) + ". ");
      } else if (p.lettura) {
        li.append("lettura fallita al campo " + p.lettura.campo + ": " + cause[p.lettura.causa] + "." + seguito +
          " d1 ora tiene " + descriviScheda(p.offerto) + ". ");
      } else if (p.offerto.codice === "0") {
        li.append("codice 0: gli altri campi non sono letti, e d1 tiene ancora nome " +
          citato(p.offerto.nome) + ", eta " + p.offerto.eta + ", salario " + p.offerto.salario + ". ");
      } else {
        li.append("letta " + descriviScheda(p.offerto) + ". ");
      }
      if (p.offerto.codice === "0") li.append("Con il codice 0 il programma scrive «codice non valido», e offre la scheda lo stesso a ins. ");
      li.append("string2hash(" + citato(p.offerto.nome) + ") = " + p.hash + " → cella " + p.cella + ". ");
      if (p.inserita) {
        li.append(p.offerto.nome === ""
          ? "ins la memorizza, con il nome vuoto, nella cella " + p.cella + ", dove nessuna ricerca può arrivare."
          : "ins la memorizza in coda alla cella " + p.cella + ".");
      } else {
        li.append("ins la rifiuta: il nome " + citato(p.ripreso.nome) + " è già nella tabella, e d1 riprende la scheda memorizzata (" +
          descriviScheda(p.ripreso) + ").");
      }
      if (p.confronti.length > 0) li.append(" Confrontata con: " + citati(p.confronti) + ".");
    } else {
      li.append("Ricerca: ");
      if (!p.letta) {
        li.append("nessun nome letto (" + (p.giaFallita ? "l'ingresso era già fallito" : "l'ingresso è finito") +
          "), quindi nessuna ricerca: «Non trovato!!!».");
      } else {
        li.append("string2hash(" + citato(p.nome) + ") = " + p.hash + " → cella " + p.cella + ". ");
        li.append(p.confronti.length === 0
          ? "La cella è vuota. "
          : "Il cursore confronta: " + citati(p.confronti) + ". ");
        li.append(p.trovato ? "Trovato: " + descriviScheda(p.scheda) + "." : "Non trovato.");
      }
    }
    return li;
  }

  function mostraTabella() {
    let nCelle = 0;
    let celle = [];
    let nEl = 0;
    let ricerca = null;
    for (const p of ultima.passi) {
      if (p.tipo === "tabella") nCelle = p.nCelle;
      else if (p.tipo === "scheda") { celle = p.celle; nEl = p.nEl; }
      else if (p.letta) ricerca = p;
    }
    conteggio.textContent = (nEl === 1 ? "1 scheda" : nEl + " schede") + " in " + nCelle + " celle";
    celleEl.textContent = "";
    const piene = new Map(celle.map((c) => [c.n, c.nodi]));
    for (let i = 1; i <= nCelle;) {
      if (!piene.has(i)) {
        let f = i;
        while (f < nCelle && !piene.has(f + 1)) f++;
        celleEl.append(el("li", { class: "vuote" }, f === i ? "cella " + i + ": vuota" : "celle " + i + "–" + f + ": vuote"));
        i = f + 1;
        continue;
      }
      const nodi = piene.get(i);
      const cercata = ricerca !== null && ricerca.cella === i;
      const catena = el("ol", { class: "catena", "aria-label": "catena della cella " + i });
      nodi.forEach((s, k) => {
        const li = el("li", { "data-nome": s.nome }, el("span", { class: "nome" }, s.nome),
          " codice " + s.codice + ", eta " + s.eta + ", salario " + s.salario);
        if (cercata && k < ricerca.confronti.length) {
          li.classList.add(ricerca.trovato && k === ricerca.confronti.length - 1 ? "trovato" : "confrontato");
        }
        catena.append(li);
      });
      celleEl.append(el("li", { "data-cella": String(i), class: cercata ? "cercata" : "" },
        "cella " + i + " (" + (nodi.length === 1 ? "1 nodo" : nodi.length + " nodi") + ")", catena));
      i++;
    }
  }

  function mostra() {
    mostraConsole();
    cronaca.textContent = "";
    for (const p of ultima.passi) if (p.tipo !== "tabella") cronaca.append(voce(p));
    mostraTabella();
    const finito = ultima.terminato;
    // The box loses the focus once disabled: the new-session button takes it.
    const nellaCasella = document.activeElement === ingresso;
    ingresso.disabled = finito;
    fine.disabled = finito;
    document.getElementById("invia").disabled = finito;
    statoEl.textContent = finito
      ? "Il programma è terminato. «Nuova sessione» ne avvia un altro."
      : "Il programma aspetta una riga.";
    if (finito && nellaCasella) nuova.focus();
  }

  // --- input ---

  modulo.addEventListener("submit", (e) => {
    e.preventDefault();
    const riga = ingresso.value;
    ingresso.value = "";
    invia(riga, true);
  });
  ingresso.addEventListener("keydown", (e) => {
    if (e.ctrlKey && (e.key === "d" || e.key === "D")) {
      e.preventDefault();
      chiudi();
    }
  });
  fine.addEventListener("click", chiudi);
  nuova.addEventListener("click", ricomincia);

  // The hooks that tests use.
  window.schedario = {
    // The standard output so far, decoded as UTF-8.
    uscita: () => testo(ultima.uscita),
    // True while a run has yet to be shown.
    inCorso: () => inCorso > 0,
  };

  ricomincia();
})();
