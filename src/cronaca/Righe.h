// Righe: the line of the project's source that each kind of step runs.
//
// A step names its line by the file, from the project's root, a fragment
// of the line that opens its function, and a fragment of the line itself.
// The line's number is found in the file's text, so that a line added
// above it moves it with no change here: the fragment must stand on
// exactly one line of the function.
#ifndef RIGHE_H
#define RIGHE_H

#include <cstddef>
#include <string>
#include <variant>

#include "Passi.h"
#include "Schema.h"

struct Luogo {
    const char* file;
    const char* funzione;  // on the line that opens the function
    const char* frammento;  // on the line that the step runs
};

namespace righe {

const char* const tabella = "src/include/TabellaHash.h";
const char* const dialogo = "src/Dialogo.h";
const char* const record = "src/Dipendente.h";
const char* const principale = "src/Main.cpp";
const char* const chiavi = "src/laboratorio/Chiavi.h";

// Each field of a record is read on a line of the input operator of its
// own; the name searched for, by cercaScheda.
inline Luogo luogo(const Lettura& e) {
    const char* const op = "operator>>(std::istream& ci, Dipendente& d)";
    switch (e.campo) {
        case Campo::codice:
            return {record, op, "ci >> d.codice;"};
        case Campo::nome:
            return {record, op, "ci >> d.nome;"};
        case Campo::eta:
            return {record, op, "ci >> d.eta;"};
        case Campo::salario:
            return {record, op, "ci >> d.salario;"};
        case Campo::cercato:
            break;
    }
    return {dialogo, "void cercaScheda(", "ci >> buff"};
}

inline Luogo luogo(const Offerta&) { return {dialogo, "void leggiSchede(", "tabDip1.ins(d1)"}; }

// Every hash is asked for by cella, which takes its remainder.
// A hash runs its key's function: under string2hash, the line of
// sommaDeiByte that adds the name's first bytes, a word of eight below
// 0x80 at once, a word with a byte from 0x80 byte by byte, and a name
// shorter than a word a byte at a time; under the other keys, the line of
// one byte's step.
inline Luogo luogo(const Hash& e) {
    switch (e.funzione) {
        case Funzione::polinomio:
            return {chiavi, "inline card passoDelPolinomio(", "return h * 31 + b;"};
        case Funzione::fnv1a:
            return {chiavi, "inline card passoDiFnv1a(", "return (h ^ b) * fnvPrimo;"};
        case Funzione::intero:
            return {chiavi, "inline card passoDellIntero(", "return h * 10 + static_cast<card>(cifra - '0');"};
        case Funzione::somma:
            break;
    }
    const char* const somma = "inline card sommaDeiByte(const std::string& s)";
    const std::string& s = e.nome.d.nome;
    if (s.empty()) {
        return {dialogo, somma, "return C;"};
    }
    if (s.size() < 8) {
        return {dialogo, somma, "C = passoDelHash(C, static_cast<unsigned char>(s[i]));"};
    }
    for (std::size_t k = 0; k < 8; k++) {
        if (static_cast<unsigned char>(s[k]) >= 0x80) {
            return {dialogo, somma, "C = passoDelHash(C, static_cast<unsigned char>(s[k]));"};
        }
    }
    return {dialogo, somma, "C += sommaDellaParola(w);"};
}

// Where the table turns a hash into a cell: the remainder, plus one.
inline Luogo luogoDellaCella(const Hash&) { return {tabella, "int cella(const T& a)", "% nCelle() + 1"}; }

inline Luogo luogo(const Confronto& e) {
    if (e.perche == Perche::canc) {
        return {tabella, "bool canc(const T& a)", "ch.equivalenti("};
    }
    return {tabella, "bool cerca(T& a)", "ch.equivalenti("};
}

inline Luogo luogo(const Inserita&) { return {tabella, "bool ins(T& a)", "addInCoda(a);"}; }

inline Luogo luogo(const Rifiutata&) { return {tabella, "bool ins(T& a)", "return false;"}; }

// A hit copies the stored record into the one searched for; a miss
// returns; a name that could not be read is never searched for.
inline Luogo luogo(const Ricerca& e) {
    if (!e.letta) {
        return {dialogo, "void cercaScheda(", "letta && tabDip1.cerca(daCercare)"};
    }
    if (e.trovato) {
        return {tabella, "bool cerca(T& a)", "a = it.getCurrentValue();"};
    }
    return {tabella, "bool cerca(T& a)", "return trovato;"};
}

inline Luogo luogo(const Cancellata& e) {
    return {tabella, "bool canc(const T& a)", e.tolta ? "it.CancellaCorrente();" : "return false;"};
}

inline Luogo luogo(const Svuotata&) { return {tabella, "void svuota()", "tab[i].svuota();"}; }

inline Luogo luogo(const Fine&) { return {principale, "int main(", "return esito();"}; }

}  // namespace righe

// Where the line l names stands in its file's text: its number, from 1,
// and the function's first and last lines. All three are 0 when the
// function does not open on exactly one line, or the fragment does not
// stand on exactly one of its lines.
struct Riga {
    int riga = 0;
    int da = 0;
    int a = 0;
};

// The function runs from the line that opens it to the line where its
// braces close. No brace of these functions stands in a literal or a
// comment.
inline Riga rigaDi(const std::string& testo, const Luogo& l) {
    const std::string funzione = l.funzione;
    const std::string frammento = l.frammento;
    Riga trovata;
    Riga nessuna;
    int n = 0;
    int profondita = 0;
    bool dentro = false;
    bool aperta = false;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string::npos) {
            fine = testo.size();
        }
        const std::string riga = testo.substr(inizio, fine - inizio);
        n++;
        if (riga.find(funzione) != std::string::npos) {
            if (trovata.da != 0) {
                return nessuna;
            }
            trovata.da = n;
            dentro = true;
        }
        if (dentro) {
            if (riga.find(frammento) != std::string::npos) {
                if (trovata.riga != 0) {
                    return nessuna;
                }
                trovata.riga = n;
            }
            for (const char c : riga) {
                profondita += c == '{' ? 1 : c == '}' ? -1 : 0;
                aperta = aperta || c == '{';
            }
            if (aperta && profondita == 0) {
                trovata.a = n;
                dentro = false;
            }
        }
        inizio = fine + 1;
    }
    return trovata.riga != 0 && trovata.a != 0 ? trovata : nessuna;
}

// --- the laboratory's open addressing ---

// The laboratory's TabellaAperta tells the same kinds of step as the
// chained table, and one for each probe, each at its own line of
// TabellaAperta.h: the probes are walked in sondaPerSonda, for ins, cerca
// and canc alike, probe by probe, as the laboratory's table, which its
// Orecchio hears, walks them.
namespace righe {

const char* const aperta = "src/include/TabellaAperta.h";

// A hash runs its key's function, as in the chained table; the first
// probe's slot is the remainder of the hash, where giroDi starts the walk.
inline Luogo inAperta(const Hash& e) { return luogo(e); }
inline Luogo dellaCellaInAperta(const Hash&) { return {aperta, "tabellaAperta::Giro giroDi(card h) const", "resto.di(h)"}; }

// The walk in a rebuilt table reads each slot's byte on one line.
inline Luogo inAperta(const Sonda& e) {
    if (e.dopoLaRicostruzione) {
        return {aperta, "void raccontaIlVuoto(card h)", "udito.visita("};
    }
    const char* const cammina = "tabellaAperta::Cammino sondaPerSonda(const T& a, card h)";
    switch (e.incontro) {
        case Incontro::vuoto:
            return {aperta, cammina, "c.vuoto = i;"};
        case Incontro::lapide:
            return {aperta, cammina, "c.lapide = i;"};
        case Incontro::pieno:
            break;
    }
    return {aperta, cammina, "ch.equivalenti("};
}

// ins's insertion is aggiunta's, which aggiungi shares.
const char* const aggiunta = "Aggiunta aggiunta(V&& a)";
inline Luogo inAperta(const Inserita&) { return {aperta, aggiunta, "T(std::forward<V>(a));"}; }
inline Luogo inAperta(const Rifiutata&) { return {aperta, aggiunta, "Inserimento::rifiutato"}; }
inline Luogo inAperta(const SenzaPosto&) { return {aperta, aggiunta, "Inserimento::senzaPosto"}; }

inline Luogo inAperta(const Ricostruita&) {
    return {aperta, "void raccontaLaRicostruzione(card m, const tabellaAperta::Ricostruzione<T>& r)", "udito.ricostruita(m);"};
}

inline Luogo inAperta(const Ricerca& e) {
    return {aperta, "bool cerca(T& a)", e.trovato ? "a = std::move(trovato);" : "return false;"};
}

inline Luogo inAperta(const Cancellata& e) {
    return {aperta, "bool canc(const T& a)", e.tolta ? "controlli[i] = diLapide;" : "return false;"};
}

inline Luogo inAperta(const Svuotata&) { return {aperta, "void svuota()", "controlli[i] = diVuoto;"}; }

// The steps that open addressing does not tell, no step of its own: the
// dialogue's, whose lines are the chained table's, and the chained walk's
// comparison.
template <class E>
Luogo inAperta(const E& e) {
    return luogo(e);
}

// A probe, a table with no room and a rebuild are open addressing's alone.
inline Luogo luogo(const Sonda& e) { return inAperta(e); }
inline Luogo luogo(const SenzaPosto& e) { return inAperta(e); }
inline Luogo luogo(const Ricostruita& e) { return inAperta(e); }

}  // namespace righe

// The line of a step: the chained table's, or, where the step's table
// keeps its records in slots, open addressing's.
inline Luogo luogo(const Passo& p) {
    if (p.tabella->metodo == Metodo::catene) {
        return std::visit([](const auto& e) { return righe::luogo(e); }, p.evento);
    }
    return std::visit([](const auto& e) { return righe::inAperta(e); }, p.evento);
}

// A step as the page's module hands it, through the writers of Schema.h:
// its fields, then its line's luogo.
struct PassoNelCodice {
    const Passo& p;
};

template <class W>
void campi(W& w, const Luogo& l) {
    w("file", Testo{std::string(l.file)});
    w("funzione", Testo{std::string(l.funzione)});
    w("frammento", Testo{std::string(l.frammento)});
}

template <class W>
void campi(W& w, const PassoNelCodice& x) {
    campi(w, x.p);
    w("luogo", luogo(x.p));
    // A hash is also where its cell is worked out, on a line of the table.
    if (const Hash* h = std::get_if<Hash>(&x.p.evento)) {
        w("luogoDellaCella", x.p.tabella->metodo == Metodo::catene ? righe::luogoDellaCella(*h) : righe::dellaCellaInAperta(*h));
    }
}

#endif
