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
  // whether the laboratory is in view, the moment that it shows, lab, or
  // null, with its step labpasso, the lesson's stop whose guide shows, and
  // the quiz's seed, each null when there is none. The history's entries
  // keep where the page was, for Back. An input over 64 KB does not go in
  // an address.
  function Indirizzo(stato) {
    this.stato = stato;
    this.daScrivere = null;
    this.scritto = "";
    // The elements to give the focus back to, by the number that an entry
    // of the history keeps.
    this.tornare = new Map();
    this.contati = 0;
  }

  // At most one change of the address in a while: a browser slows a page
  // that changes it too often.
  Indirizzo.prototype.aggiorna = function () {
    if (this.daScrivere === null) this.daScrivere = setTimeout(() => this.scrivi(), 300);
  };

  // The page's state written in the address, in the entry of the history
  // where it stands, whose own state, where the page keeps the place to
  // come back to, stays, with altro added.
  Indirizzo.prototype.scrivi = function (altro) {
    clearTimeout(this.daScrivere);
    this.daScrivere = null;
    this.scritto = this.frammento();
    history.replaceState(altro ? { ...history.state, ...altro } : history.state, "", this.scritto);
  };

  // The fragment that says the page's state.
  Indirizzo.prototype.frammento = function () {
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
    if (s.laboratorio && s.lab !== null) {
      f.set("lab", s.lab);
      f.set("labpasso", String(s.labpasso + 1));
    }
    if (s.tappa) f.set("tappa", s.tappa);
    if (s.quiz) f.set("quiz", s.quiz);
    return "#" + f.toString();
  };

  // Before the page goes to another place or moment: the entry of the
  // history that it leaves is written as the page stands, and keeps where
  // to come back to, the page's scroll and the element da, which then
  // takes the focus back.
  Indirizzo.prototype.segna = function (da) {
    this.tornare.set(++this.contati, da);
    this.scrivi({ ritorno: { y: window.scrollY, elemento: this.contati, id: da.id || null } });
  };

  // A new entry of the history, for the place or moment that the page has
  // gone to, with its own state.
  Indirizzo.prototype.spingi = function (stato) {
    clearTimeout(this.daScrivere);
    this.daScrivere = null;
    this.scritto = this.frammento();
    history.pushState(stato, "", this.scritto);
  };

  // Back or forward to an entry that keeps where to come back to: the
  // page scrolls there, and its element takes the focus: the one left, if
  // it is still on the page, or the one of its id that the page has drawn
  // since; false for an entry that keeps none.
  Indirizzo.prototype.ritorna = function (stato) {
    if (!stato || !stato.ritorno) return false;
    window.scrollTo(0, stato.ritorno.y);
    const lasciato = this.tornare.get(stato.ritorno.elemento);
    const e = lasciato && lasciato.isConnected ? lasciato : stato.ritorno.id && document.getElementById(stato.ritorno.id);
    if (e) e.focus({ preventScroll: true });
    return true;
  };

  // The fragment in the address, as the page has just opened it, is the
  // page's own.
  Indirizzo.prototype.preso = function () {
    this.scritto = location.hash;
  };

  // Whether the address's fragment is the one the page wrote last.
  Indirizzo.prototype.nostro = function () {
    return location.hash === this.scritto;
  };

  // What the fragment asks for: {lingua, laboratorio, byte, fine, passo,
  // passoStorto, quiz, lab, labpasso, tappa}, byte null where it gives no input, and guasto where its
  // input is not base64, as a link cut or mistyped; passo the step from 0,
  // or null; passoStorto the text of a step that is not a whole number
  // from 1, which opens at the nearest whole step (the first, for no
  // number at all), or null; quiz the seed of the quiz's round, lab a
  // moment of the laboratory (laboratorio.js) and labpasso its step, from
  // 0, tappa the lesson's stop whose guide shows: each null when not given.
  Indirizzo.prototype.leggi = function () {
    const f = new URLSearchParams(location.hash.slice(1));
    const r = { lingua: f.get("lingua"), laboratorio: f.get("vista") === "laboratorio", byte: null, fine: f.get("fine") === "1", passo: null, passoStorto: null, guasto: false,
      quiz: f.get("quiz"), lab: f.get("lab"), labpasso: null, tappa: f.get("tappa") };
    if (/^[0-9]+$/.test(f.get("labpasso") || "") && Number(f.get("labpasso")) >= 1) r.labpasso = Number(f.get("labpasso")) - 1;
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
