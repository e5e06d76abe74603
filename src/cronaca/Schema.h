// Schema: the fields of each kind of step of Passi.h, listed once, with
// the form each takes. Whoever shows the steps goes through these lists
// with a writer of its own: the web page's module, which hands JavaScript
// objects; the native tool that prints a run's steps as JSON; the tests'
// summary of a run; and the check of docs/passi.md. A writer w is called
// as w(name, field) for each field, and knows each form.
#ifndef SCHEMA_H
#define SCHEMA_H

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "Passi.h"

// The forms a field takes, beside true or false (a bool), one of an
// enumeration's names (its Voci), a record, cell, table or row (a struct
// with campi of its own) and an array of any of them (a std::vector):
// a number; a number that a JavaScript number cannot hold, as a decimal
// string; and bytes as text.
struct Numero {
    template <class N>
    explicit Numero(N x) : n(static_cast<long long>(x)) {}
    long long n;
};

struct Decimale {
    template <class N>
    explicit Decimale(N x) : n(std::to_string(x)) {}
    std::string n;
};

struct Testo {
    const std::string& s;
};

// Numbers of a std::vector, each as a Numero.
inline std::vector<Numero> numeri(const std::vector<int>& v) { return std::vector<Numero>(v.begin(), v.end()); }

// Each struct's fields, in the order a step shows them: w(name, field) for
// each. A kind of step's tipo comes first, as a field of the step (see
// Passo's).

template <class W>
void campi(W& w, const Scheda& s) {
    w("codice", Decimale(s.d.codice));
    w("nome", Testo{s.d.nome});
    w("byteDelNome", Numero(s.byteDelNome));
    w("eta", Numero(s.d.eta));
    w("salario", Decimale(s.d.salario));
    w("esadecimale", Testo{s.esadecimale});
}

template <class W>
void campi(W& w, const Cella& c) {
    w("n", Numero(c.n));
    w("nodi", c.nodi);
}

template <class W>
void campi(W& w, const Tabella& t) {
    w("nCelle", Numero(t.nCelle));
    w("nEl", Numero(t.nEl));
    w("metodo", t.metodo);
    w("piene", t.piene);
    w("piuLunga", Numero(t.piuLunga));
    w("collisioni", Numero(t.collisioni));
    w("lapidi", numeri(t.lapidi));
    w("sondeMassime", Numero(t.sondeMassime));
    w("oltreLaPrima", Numero(t.oltreLaPrima));
}

template <class W>
void campi(W& w, const Cursore& c) {
    w("cella", Numero(c.cella));
    w("posizione", Numero(c.posizione));
}

template <class W>
void campi(W& w, const Variabili& v) {
    w("conD1", v.conD1);
    w("d1", v.d1);
    w("conDaCercare", v.conDaCercare);
    w("daCercare", v.daCercare);
    w("cursore", v.cursore);
}

template <class W>
void campi(W& w, const Lettura& e) {
    w("scheda", Numero(e.scheda));
    w("campo", e.campo);
    w("esito", e.esito);
    w("causa", e.causa);
    w("da", Numero(e.da));
    w("a", Numero(e.a));
    w("preso", Testo{e.preso});
    w("valore", Testo{e.valore});
    w("byteDelValore", Numero(e.byteDelValore));
    w("resto", Testo{e.resto});
    w("byteDelResto", Numero(e.byteDelResto));
    w("minimo", Testo{e.minimo});
    w("massimo", Testo{e.massimo});
    w("giro", e.giro);
}

template <class W>
void campi(W& w, const Offerta& e) {
    w("scheda", Numero(e.scheda));
    w("d1", e.d1);
    w("codiceZero", e.codiceZero);
    w("giaFallita", e.giaFallita);
    w("ripresi", e.ripresi);
}

template <class W>
void campi(W& w, const Addendo& a) {
    w("byte", Numero(a.byte));
    w("valore", Numero(a.valore));
    w("piena", Decimale(a.piena));
    w("giro", a.giro);
    w("somma", Decimale(a.somma));
    w("ridotto", a.ridotto);
}

template <class W>
void campi(W& w, const Hash& e) {
    w("perche", e.perche);
    w("nome", e.nome);
    w("addendi", e.addendi);
    w("altri", Numero(e.altri));
    w("hash", Decimale(e.hash));
    w("nCelle", Numero(e.nCelle));
    w("cella", Numero(e.cella));
    w("funzione", e.funzione);
}

template <class W>
void campi(W& w, const Confronto& e) {
    w("perche", e.perche);
    w("cella", Numero(e.cella));
    w("posizione", Numero(e.posizione));
    w("memorizzata", e.memorizzata);
    w("cercata", e.cercata);
    w("uguali", e.uguali);
}

template <class W>
void campi(W& w, const Inserita& e) {
    w("scheda", Numero(e.scheda));
    w("cella", Numero(e.cella));
    w("posizione", Numero(e.posizione));
    w("collisione", e.collisione);
}

template <class W>
void campi(W& w, const Rifiutata& e) {
    w("scheda", Numero(e.scheda));
    w("cella", Numero(e.cella));
    w("posizione", Numero(e.posizione));
    w("ripresa", e.ripresa);
}

template <class W>
void campi(W& w, const Ricerca& e) {
    w("letta", e.letta);
    w("trovato", e.trovato);
    w("cella", Numero(e.cella));
    w("posizione", Numero(e.posizione));
    w("trovata", e.trovata);
}

template <class W>
void campi(W& w, const Cancellata& e) {
    w("tolta", e.tolta);
    w("cella", Numero(e.cella));
    w("posizione", Numero(e.posizione));
}

template <class W>
void campi(W& w, const Sonda& e) {
    w("perche", e.perche);
    w("sonda", Numero(e.sonda));
    w("posto", Numero(e.posto));
    w("incontro", e.incontro);
    w("cercata", e.cercata);
    w("memorizzata", e.memorizzata);
    w("improntaMemorizzata", Numero(e.improntaMemorizzata));
    w("improntaCercata", Numero(e.improntaCercata));
    w("confrontata", e.confrontata);
    w("uguali", e.uguali);
    w("nCelle", Numero(e.nCelle));
    w("dopoLaRicostruzione", e.dopoLaRicostruzione);
    w("passo", Numero(e.passo));
}

template <class W>
void campi(W& w, const SenzaPosto& e) {
    w("nCelle", Numero(e.nCelle));
    w("cercata", e.cercata);
    w("postiRaggiunti", Numero(e.postiRaggiunti));
    w("passo", Numero(e.passo));
}

template <class W>
void campi(W& w, const Ricostruita& e) {
    w("nCelle", Numero(e.nCelle));
    w("schede", Numero(e.schede));
    w("lapidi", Numero(e.lapidi));
    w("liberi", Numero(e.liberi));
    w("lapidiSu", Numero(e.lapidiSu));
    w("lapidiDi", Numero(e.lapidiDi));
}

template <class W>
void campi(W& /*w*/, const Svuotata& /*e*/) {}

template <class W>
void campi(W& w, const Fine& e) {
    w("liberati", Numero(e.liberati));
}

// A step: its kind's tipo and fields, then where the run stood, the
// table and the variables.
template <class W>
void campi(W& w, const Passo& p) {
    std::visit(
        [&w](const auto& e) {
            w("tipo", Testo{std::string(e.tipo)});
            campi(w, e);
        },
        p.evento);
    w("uscita", Numero(p.uscita));
    w("letto", Numero(p.letto));
    w("tabella", *p.tabella);
    w("variabili", p.variabili);
}

// Bytes in hexadecimal, two digits a byte, in capitals, spaced: EF BB.
inline std::string esadecimale(const std::string& s) {
    const char* const cifre = "0123456789ABCDEF";
    std::string x;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        x += x.empty() ? "" : " ";
        x += cifre[b >> 4];
        x += cifre[b & 0xF];
    }
    return x;
}

// Bytes as UTF-8 text: well-formed UTF-8 as it is, and each maximal part
// of a sequence that is not (a stray byte, a sequence cut short, an
// overlong form, a surrogate, past U+10FFFF) as U+FFFD, as a browser's
// TextDecoder shows it.
inline std::string comeUtf8(const std::string& s) {
    std::string t;
    std::size_t k = 0;
    while (k < s.size()) {
        const auto b = static_cast<unsigned char>(s[k]);
        const std::size_t n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        // The bytes that may follow the first: the second is narrower
        // after E0, ED, F0 and F4.
        std::size_t j = n == 0 ? 0 : 1;
        while (j > 0 && j < n && k + j < s.size()) {
            const auto c = static_cast<unsigned char>(s[k + j]);
            const unsigned char basso = j == 1 && b == 0xE0 ? 0xA0 : j == 1 && b == 0xF0 ? 0x90 : 0x80;
            const unsigned char alto = j == 1 && b == 0xED ? 0x9F : j == 1 && b == 0xF4 ? 0x8F : 0xBF;
            if (c < basso || c > alto) {
                break;
            }
            j++;
        }
        if (j == n && n > 0) {
            t.append(s, k, n);
            k += n;
        } else {
            t += "\xEF\xBF\xBD";
            k += j == 0 ? 1 : j;
        }
    }
    return t;
}

#endif
