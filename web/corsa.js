// The run of the dialogue, and the address that keeps it.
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
  const codifica = new TextEncoder();
  const decodifica = new TextDecoder("utf-8");

  // A session of the dialogue. esegui runs the module on the bytes given,
  // with the input open or not, and gives {uscita, passi, terminata}, or
  // null where it could not, as while the module loads; eseguita is told
  // of each run made.
  function Corsa(esegui, eseguita) {
    this.eseguiModulo = esegui;
    this.eseguita = eseguita;
    this.pronta = false;
    this.nuova();
  }

  // No input yet: the chunks sent, as bytes, each with where in the output
  // it was typed; whether the input is ended; the last run.
  Corsa.prototype.nuova = function () {
    this.inviati = [];
    this.chiuso = false;
    this.ultima = { uscita: new Uint8Array(0), passi: [], terminata: false };
    this.esegui();
  };

  // Every byte sent. A file is one chunk, which is given as it is: a copy
  // of a big file would double what the page holds of it.
  Corsa.prototype.tutto = function () {
    if (this.inviati.length === 1) return this.inviati[0].byte;
    let n = 0;
    for (const c of this.inviati) n += c.byte.length;
    const b = new Uint8Array(n);
    let k = 0;
    for (const c of this.inviati) {
      b.set(c.byte, k);
      k += c.byte.length;
    }
    return b;
  };

  Corsa.prototype.esegui = function () {
    const r = this.eseguiModulo(this.tutto(), !this.chiuso);
    this.pronta = r !== null;
    if (!r) return;
    this.ultima = r;
    this.eseguita(r);
  };

  // Whether the program has run, and can still take input.
  Corsa.prototype.aperta = function () {
    return this.pronta && !this.ultima.terminata && !this.chiuso;
  };

  Corsa.prototype.invia = function (byte, testo) {
    if (!this.aperta()) return;
    this.inviati.push({ byte, testo, dove: this.ultima.uscita.length });
    this.esegui();
  };

  Corsa.prototype.inviaRiga = function (riga, aCapo) {
    const s = riga + (aCapo ? "\n" : "");
    this.invia(codifica.encode(s), s);
  };

  // The input ended, after resto, what is in the box without its line break.
  Corsa.prototype.chiudi = function (resto) {
    if (!this.aperta()) return;
    if (resto !== "") this.inviaRiga(resto, false);
    this.chiuso = true;
    this.esegui();
  };

  // Bytes typed as lines: each line sent with its line break, and a last
  // one without it sent as the input ends; ended says whether the input
  // ends after them.
  Corsa.prototype.digita = function (byte, ended) {
    this.nuova();
    let inizio = 0;
    for (let k = 0; k < byte.length; k++) {
      if (byte[k] === 10) {
        const riga = byte.subarray(inizio, k + 1);
        this.invia(riga, decodifica.decode(riga));
        inizio = k + 1;
      }
    }
    if (inizio < byte.length) {
      const resto = byte.subarray(inizio);
      this.invia(resto, decodifica.decode(resto));
    }
    if (ended && !this.ultima.terminata) {
      this.chiuso = true;
      this.esegui();
    }
  };

  // The bytes b of the file named nome, whole, as standard input, ended already.
  Corsa.prototype.daFile = function (b, nome) {
    this.inviati = [{ byte: b, testo: null, file: nome, dove: 0 }];
    this.chiuso = true;
    this.esegui();
  };

  // The standard output saved as a file.
  Corsa.prototype.scarica = function (el) {
    const a = el("a", { href: URL.createObjectURL(new Blob([this.ultima.uscita], { type: "application/octet-stream" })), download: "schedario-uscita.txt" });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  };

  // The fragment of the address, written from stato(), which gives the
  // bytes typed, whether the input is ended, the step, the language,
  // whether the laboratory is in view, and the quiz's seed, or null. An input over 64 KB does not go in
  // an address.
  function Indirizzo(stato) {
    this.stato = stato;
    this.daScrivere = null;
    this.scritto = "";
  }

  // At most one change of the address in a while: a browser slows a page
  // that changes it too often.
  Indirizzo.prototype.aggiorna = function () {
    if (this.daScrivere === null) this.daScrivere = setTimeout(() => this.scrivi(), 300);
  };

  Indirizzo.prototype.scrivi = function () {
    this.daScrivere = null;
    const s = this.stato();
    const f = new URLSearchParams();
    if (s.byte.length > 0 && s.byte.length <= 65536) {
      let x = "";
      for (const b of s.byte) x += String.fromCharCode(b);
      f.set("in", btoa(x).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, ""));
      if (s.chiuso) f.set("fine", "1");
      f.set("passo", String(s.passo + 1));
    }
    f.set("lingua", s.lingua);
    if (s.laboratorio) f.set("vista", "laboratorio");
    if (s.quiz) f.set("quiz", s.quiz);
    this.scritto = "#" + f.toString();
    // The entry's own state, where the page keeps the place to come back
    // to, stays.
    history.replaceState(history.state, "", this.scritto);
  };

  // Whether the address's fragment is the one the page wrote last.
  Indirizzo.prototype.nostro = function () {
    return location.hash === this.scritto;
  };

  // What the fragment asks for: {lingua, laboratorio, byte, fine, passo,
  // passoStorto, quiz}, byte null where it gives no input, and guasto where its
  // input is not base64, as a link cut or mistyped; passo the step from 0,
  // or null; passoStorto the text of a step that is not a whole number
  // from 1, which opens at the nearest whole step (the first, for no
  // number at all), or null; quiz the seed of the quiz's round, or null.
  Indirizzo.prototype.leggi = function () {
    const f = new URLSearchParams(location.hash.slice(1));
    const r = { lingua: f.get("lingua"), laboratorio: f.get("vista") === "laboratorio", byte: null, fine: f.get("fine") === "1", passo: null, passoStorto: null, guasto: false,
      quiz: f.get("quiz") };
    if (f.has("in")) {
      try {
        const s = atob(f.get("in").replace(/-/g, "+").replace(/_/g, "/"));
        r.byte = Uint8Array.from(s, (c) => c.charCodeAt(0));
      } catch (e) {
        r.guasto = true;
      }
    }
    if (f.has("passo")) {
      const testo = f.get("passo");
      const n = Number(testo);
      const intero = /^[0-9]+$/.test(testo) && n >= 1;
      r.passo = (intero ? n : Number.isFinite(n) && testo.trim() !== "" ? Math.round(n) : 1) - 1;
      if (!intero) r.passoStorto = testo;
    }
    return r;
  };

  window.Corsa = Corsa;
  window.Indirizzo = Indirizzo;
})();
