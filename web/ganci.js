// The hooks that the tests use, window.schedario, made from what the page
// holds, which pagina.js hands over: the run of the dialogue, its
// timeline and questions, the laboratory, the quiz, the source's lines,
// whether the module has loaded, and the page's Content-Security-Policy
// violations.
"use strict";

(function () {
  const decodifica = new TextDecoder("utf-8");

  window.creaGanci = function ({ corsa, tempo, domande, laboratorio, quiz, sorgenti, caricato, violazioni, nelLaboratorio }) {
    return {
      // The standard output of the last run, decoded as UTF-8, and byte
      // for byte, in base64.
      uscita: () => decodifica.decode(corsa.ultima.uscita),
      byteDellUscita: () => {
        const u = corsa.ultima.uscita;
        let s = "";
        for (let k = 0; k < u.length; k += 32768) s += String.fromCharCode(...u.subarray(k, k + 32768));
        return btoa(s);
      },
      // True until the program has loaded and shown its first run.
      inCorso: () => !caricato(),
      // The steps of the last run, as the program tells them.
      passi: () => corsa.ultima.passi,
      // The steps of the laboratory's last operation, in the same form.
      passiDelLaboratorio: () => laboratorio.passi,
      // The step shown, and how many there are.
      passo: () => ({ indice: tempo.indice, totale: tempo.totale }),
      violazioni: () => violazioni.slice(),
      // The line of the source that the step shown runs, in the view shown:
      // its file from the project's root, its number and its text; or null.
      riga: () => {
        const r = sorgenti.riga(nelLaboratorio() ? laboratorio.passoMostrato() : corsa.ultima.passi[domande.mostrato()]);
        return r && { file: r.file, riga: r.riga, testo: r.righe[r.riga - 1] };
      },
      // The laboratory's table now: its method, its key, its cells, and
      // each non-empty cell's names, by the cell's number, a tombstone as
      // null.
      laboratorio: () => laboratorio.stato(),
      // The quiz's current question: {tipo, dati, risposta}, its kind, what
      // it gives to work from, and its answer as a learner would type it;
      // or null, with no round or once the round is over.
      quiz: () => quiz.gancio(),
    };
  };
})();
