// How the learner goes about the page: the address's fragment opened, as
// the page opens or a link pasted changes it; Back and Forward; the links
// to a place of the page; the views chosen; the lesson's stops, a quiz's
// question's table and the ready scenarios, each opened at its moment.
// pagina.js hands over what it holds: the address, the run and its
// timeline, the laboratory, the quiz, the lesson, and how it draws, shows
// a view, opens an input and sets the language.
"use strict";

(function () {
  const { el } = window.disegno;
  const $ = (id) => document.getElementById(id);

  window.creaNavigazione = function (pagina) {
    const { indirizzo, corsa, tempo, laboratorio, quiz, lezione } = pagina;

    // The page as the address's fragment asks for it: its language, its
    // view, the dialogue's run at its step, the laboratory's moment, the
    // quiz's round and the lesson's stop, whose guide, with inVista, comes
    // into view with the focus.
    function apriIndirizzo(inVista) {
      const f = indirizzo.leggi();
      indirizzo.preso();
      if (f.lingua && window.TESTI[f.lingua]) pagina.lingua(f.lingua);
      pagina.parole();
      pagina.vista(f.laboratorio);
      pagina.dallIndirizzo(f);
      if (f.lab !== null) laboratorio.apri(f.lab, f.labpasso);
      if (f.quiz && f.quiz !== quiz.seme) quiz.inizia(f.quiz, inVista && !f.tappa);
      lezione.guida(f.tappa, inVista);
    }

    // A fragment that the page did not write, as a link pasted into the
    // address of the page already open, is opened as the page opens it.
    window.addEventListener("hashchange", () => {
      if (indirizzo.nostro() || !pagina.caricato()) return;
      apriIndirizzo(true);
    });

    // Back and forward: an entry of another fragment is opened as the page
    // opens it; an entry that keeps where the learner was goes back there;
    // one of a place that the page went to goes there again.
    window.addEventListener("popstate", (ev) => {
      if (!pagina.caricato()) return;
      const ritorno = ev.state && ev.state.ritorno;
      if (!indirizzo.nostro()) apriIndirizzo(!ritorno);
      if (!indirizzo.ritorna(ev.state) && ev.state && ev.state.salto) porta($(ev.state.salto));
    });
    history.scrollRestoration = "manual";

    // A place of the page, brought into view with the focus.
    function porta(dove) {
      if (!dove) return;
      dove.scrollIntoView({ block: "start" });
      dove.focus({ preventScroll: true });
    }

    // A link to a place of the page, the primer, an idea, the lesson, a
    // stop or the quiz, brings it into view with the focus, with the
    // address and the view kept, since the fragment holds the run; the
    // history gains an entry, so that Back returns to where the link was.
    document.addEventListener("click", (ev) => {
      const a = ev.target.closest && ev.target.closest('a[href^="#"]');
      const dove = a && document.getElementById(a.getAttribute("href").slice(1));
      if (!dove) return;
      ev.preventDefault();
      if (pagina.caricato()) {
        indirizzo.segna(a);
        indirizzo.spingi({ salto: dove.id });
      }
      porta(dove);
    });

    // A stop of the lesson, nome, asked for by the element da: its moment
    // opened in its view, at its step, with its guide in view; the history
    // gains an entry, the moment's address, and Back returns to da.
    function apriTappa(nome, da) {
      const m = lezione.momento(nome);
      if (!m) return;
      indirizzo.segna(da);
      pagina.agisce();
      if (m.caso) {
        pagina.vista(false);
        pagina.digita(window.SCENARI.find((s) => s.caso === m.caso).ingresso, true);
        const i = corsa.ultima.passi.findIndex(m.passo);
        if (i >= 0 && !pagina.prevedi()) tempo.scegli(i);
      } else {
        pagina.vista(true);
        if (!m.costo) laboratorio.apri(m.righe.join("\n"), m.passo || null);
      }
      lezione.guida(nome, true);
      indirizzo.spingi({ tappa: nome });
    }

    // A view chosen opens at the top, its heading and its table's
    // statistics in view, wherever the other view had been scrolled to.
    for (const [id, inLaboratorio] of [["vista-dialogo", false], ["vista-laboratorio", true]]) {
      $(id).addEventListener("click", () => {
        const cambia = $("laboratorio").hidden === inLaboratorio;
        pagina.vista(inLaboratorio);
        if (!cambia) return;
        window.scrollTo(0, 0);
        for (const s of ["sezione-tabella", "lab-sezione-tabella"]) $(s).scrollTop = 0;
      });
    }

    // The laboratory at the moment of righe (laboratorio.js), asked for
    // by the element da, as a quiz's question's table: at the last step
    // of its last operation, its timeline in view with the focus; the
    // history gains an entry, and Back returns to da.
    function apriMomento(righe, da) {
      indirizzo.segna(da);
      pagina.agisce();
      pagina.vista(true);
      lezione.guida(null);
      laboratorio.apri(righe.join("\n"), null);
      $("lab-tempo").scrollIntoView({ block: "start" });
      $("lab-tempo").focus({ preventScroll: true });
      indirizzo.spingi({ momento: true });
    }

    // The scenarios: cases of the dialogue tests, typed a line at a time.
    // Each opens at the step it is named for, the first that momenti finds
    // in its steps, from which the learner steps on; at its end without one.
    const momenti = {
      esempio: (s) => s.tipo === "ricerca",
      collisioni_anagrammi: (s) => s.tipo === "inserita" && s.posizione > 1,
      codice_zero_primo_e_dopo: (s) => s.tipo === "offerta" && s.codiceZero,
      nome_ripetuto: (s) => s.tipo === "rifiutata",
      testo_per_eta: (s) => s.tipo === "lettura" && s.esito === "fallito",
      fine_prima_ricerca: (s) => s.tipo === "lettura" && s.causa === "fine",
    };
    // The step then comes into view, its timeline with the focus, so that
    // the arrow keys step on, and its words below it.
    for (const s of window.SCENARI) {
      const b = el("button", { type: "button", "data-caso": s.caso });
      b.addEventListener("click", () => {
        pagina.digita(s.ingresso, true);
        // With the question mode on, the run plays from its start instead.
        const i = corsa.ultima.passi.findIndex(momenti[s.caso] || (() => false));
        if (i >= 0 && !pagina.prevedi()) tempo.scegli(i);
        if (!$("domanda").hidden) return;
        $("titolo-passo").scrollIntoView({ block: "start" });
        tempo.contenitore.focus({ preventScroll: true });
      });
      $("scenari").append(b);
    }
    // The first line's worked example is the scenario's.
    $("inizio-esempio").addEventListener("click", () => $("scenari").querySelector('[data-caso="esempio"]').click());

    return { apriIndirizzo, apriTappa, apriMomento };
  };
})();
