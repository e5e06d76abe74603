// The page's own words, in Italian and in English: the labels, and how a
// step of the run is told. The steps come from the program (Cronaca.h),
// which decides every reason; these functions only word them. The
// program's own output is never translated.
//
// Each language is only its phrases (testi-it.js and testi-en.js, loaded
// before this file, in window.FRASI); how a step is told, which phrase for
// which case and what goes in it, is written once, in detto, for every
// language. The numbers that the program knows, such
// as the table's cells, come as arguments: a text that needs them is a
// function of them.
"use strict";

(function () {
  // How much of a name the page shows: a longer one is cut, in the table
  // and in the words alike.
  const caratteriMostrati = 300;
  const nomeMostrato = (s) => (s.length > caratteriMostrati ? s.slice(0, caratteriMostrati) + "…" : s);
  const codifica = new TextEncoder();

  // The words of a language: its phrases, and every step told with them.
  function detto(f) {
    // A name as the page quotes it, of byte bytes in all (a step holds
    // the first 4096 of them): a long name cut, with its length in bytes;
    // the empty name says so; a name whose text cannot tell its bytes
    // apart, with them in hexadecimal, esadecimale, as the step gives them.
    const citato = (n, byte, esadecimale) => {
      if (n === "") return "«» (" + f.nomeVuoto + ")";
      const bytes = esadecimale ? " (" + f.byteEsadecimali(esadecimale) + ")" : "";
      if (n.length <= caratteriMostrati) return "«" + n + "»" + bytes;
      return "«" + nomeMostrato(n) + "» (" + f.byteInTutto(byte !== undefined ? byte : codifica.encode(n).length) + ")" + bytes;
    };
    // A name as a step gives it, with its length in bytes and, where its
    // text cannot tell them, its bytes in hexadecimal, quoted.
    const nomeCitato = (s) => citato(s.nome, s.byteDelNome, s.esadecimale);
    // What a read left on its line, or met, as a step keeps it: cut short,
    // it ends with "…" and says its whole length.
    const restoCitato = (p) => (p.byteDelResto > codifica.encode(p.resto).length
      ? "«" + p.resto + "…» (" + f.byteInTutto(p.byteDelResto) + ")" : citato(p.resto));
    const scheda = (s) => "codice " + s.codice + ", nome " + nomeCitato(s) + ", eta " + s.eta + ", salario " + s.salario;
    const formula = (h) => h.hash + " mod " + h.nCelle + " + 1 = " + h.cella;
    const nodiDellaCella = (p) => p.tabella.piene.find((x) => x.n === p.cella).nodi;
    // The name read, with its bytes where its text cannot tell them, as the
    // record that holds it now shows them.
    const valoreLetto = (p) => (p.campo === "nome" ? citato(p.valore, p.byteDelValore, p.variabili.d1.esadecimale) : p.valore);
    const esa = (b) => "0x" + b.toString(16).toUpperCase();

    const passo = {
      lettura(p) {
        const chi = p.scheda === 0 ? f.laRicerca : f.laScheda(p.scheda);
        if (p.esito === "saltato") return f.saltata;
        if (p.esito === "fallito" && p.causa === "testo") return f.nonUnNumero(chi, p.campo, restoCitato(p), p.valore);
        if (p.esito === "fallito" && p.causa === "intervallo") {
          return f.fuoriIntervallo(chi, p.campo, citato(p.preso.trim()), p.minimo, p.massimo, p.valore);
        }
        if (p.esito === "fallito") return f.finitoPrima(chi, p.campo) + (p.campo === "cercato" ? f.nessunCercato : f.tieneAncora(p.campo, valoreLetto(p)));
        let s = p.campo === "cercato" ? f.leggeIlCercato(citato(p.valore, p.byteDelValore, p.variabili.daCercare.esadecimale)) : f.legge(chi, p.campo, valoreLetto(p));
        if (p.giro) s += f.negativo(citato(p.preso.trim()), p.preso.trim().replace("-", "−"), p.valore);
        if (p.resto) s += f.siFerma(restoCitato(p));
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
      hash(p, funzione = "string2hash") {
        let s = f.calcola[p.perche] + nomeCitato(p.nome) + ": " + funzione + " = " + p.hash + ", " + formula(p) + ".";
        const n = p.tabella.piene.find((x) => x.n === p.cella);
        if (p.perche !== "ins") s += n ? f.percorre(f.nodi(n.nodi.length)) : f.cellaVuota;
        return s;
      },
      confronto(p) {
        return f.sulNodo(p.posizione, p.cella) + ": equivalenti(" + nomeCitato(p.memorizzata) + ", " +
          nomeCitato(p.cercata) + ") " + f.equivalenti(p.uguali);
      },
      inserita(p) {
        let s = f.inCoda(p.cella, p.posizione);
        const nodi = nodiDellaCella(p);
        if (p.collisione) {
          const altri = nodi.slice(0, p.posizione - 1).map(nomeCitato);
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
      fine: (p) => f.fineDelProgramma(p.liberati),
    };
    // In the laboratory, a record is a name, and its code counts the insertions.
    const laboratorio = {
      ricerca: (p) => (p.trovato ? f.trovatoNelLab(p.trovata.codice) : f.nessunNodo(p.cella) + f.nonTrovato),
      rifiutata: (p) => f.rifiutaIlNome + f.stessoNome(p.posizione, p.cella),
    };
    // In the laboratory's open addressing, a cell is a slot of one record,
    // reached by probes.
    const aperta = {
      hash: (p, funzione = "string2hash") => f.calcola[p.perche] + nomeCitato(p.nome) + ": " + funzione + " = " + p.hash + ", " + formula(p) + "." + f.primaSonda,
      sonda(p) {
        const s = f.sonda(p.sonda, p.posto);
        if (p.dopoLaRicostruzione) return s + f.dopoLaRicostruzione(p.incontro === "vuoto");
        if (p.incontro === "vuoto") return s + f.sondaVuota(p.perche === "ins");
        if (p.incontro === "lapide") return s + f.sondaLapide(p.perche === "ins");
        const memorizzata = nomeCitato(p.memorizzata);
        if (!p.confrontata) return s + f.altraImpronta(memorizzata, esa(p.improntaMemorizzata), esa(p.improntaCercata));
        return s + ": equivalenti(" + memorizzata + ", " + nomeCitato(p.cercata) + ") " + f.equivalentiAperto(p.uguali);
      },
      ricostruita: (p) => f.ricostruita(p.nCelle, p.schede, p.lapidi, p.liberi, p.lapidiSu, p.lapidiDi),
      inserita: (p) => f.nelPosto(p.cella, p.collisione),
      rifiutata: (p) => f.rifiutaIlNome + f.stessoNomeNelPosto(p.cella),
      senzaPosto: (p) => (p.postiRaggiunti < p.nCelle ? f.senzaPostoRaggiunti(p.nCelle, p.postiRaggiunti, perche(p)) : f.senzaPosto(p.nCelle)),
      ricerca: (p) => (p.trovato ? f.trovatoNelLab(p.trovata.codice) : f.nonTrovatoAperto),
      cancellata: (p) => (p.tolta ? f.lapideLasciata(p.cella) : f.nonToglieAperto),
      svuotata: () => f.svuotataAperta,
    };
    // Why a walk that finds no room reaches only some slots: by quadratic
    // probing, what k² mod m reaches; by double hashing, the factor that
    // its step shares with m, which makes the m / that factor slots it
    // reaches.
    const perche = (p) => (p.passo > 0 ? f.percheDoppia(p.passo, p.nCelle, p.nCelle / p.postiRaggiunti, p.postiRaggiunti) : f.percheQuadratica);
    const formulaLunga = (h, funzione) => funzione + " = " + h.hash + "; " + h.hash + " mod " + h.nCelle + " = " + (h.cella - 1) + f.formulaDaUno(h.cella);
    // The C++ function of each key of the laboratory.
    const funzioni = { somma: "string2hash", polinomio: "polinomio31", fnv1a: "fnv1a", intero: "intero" };
    return { ...f, nomeCitato, nomeMostrato, scheda, formula, formulaLunga, passo, laboratorio, aperta, funzioni, perche };
  }

  window.TESTI = { it: detto(window.FRASI.it), en: detto(window.FRASI.en) };
})();
