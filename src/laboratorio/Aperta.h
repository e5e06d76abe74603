// Aperta: the laboratory's table by open addressing, the library's
// TabellaAperta by one of its probings, told by its walks through its
// Ascolto.
#ifndef APERTA_H
#define APERTA_H

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "TabellaAperta.h"
#include "Metodi.h"
#include "Tavola.h"
#include "cronaca/Osservatore.h"
#include "cronaca/Passi.h"

class Aperta;

// What the open table tells of its walks, passed on to the Aperta that
// holds it.
struct Orecchio {
    Aperta* aperta = nullptr;
    void hash(const Dipendente& d, card h);
    void visita(const Visita& v);
    void messa(int i);
    void ricostruita(card m);
};

// The library's TabellaAperta, by one probing, told by its walks: the
// hash that a walk starts from, each probe, the slot that ins took, and a
// rebuild. The steps of a walk show the table as the operation found it,
// and its answer as it left it.
class Aperta : public Tavola {
public:
    Aperta(card n, const ChiaveDelLaboratorio& k, Scansione s, Metodo m) : chiave(k), metodo(m), tab(n, k.chiave, s) {
        tab.ascolto().aperta = this;
    }

    Resoconto ins(Dipendente& d) override {
        inizia(Perche::ins);
        const Inserimento r = tab.ins(d);
        const Tabella dopo = foto();
        if (ricostruitaIn != 0) {
            aggiungi(Ricostruita{ricostruitaIn, dopo.nEl - 1, lapidiPrima}, dopo);
        }
        if (r == Inserimento::fatto) {
            aggiungi(Inserita{0, messaIn, 1, messaIn != casa}, dopo);
        } else if (r == Inserimento::rifiutato) {
            aggiungi(Rifiutata{0, uguale, 1, mostrata(d)}, dopo);
        } else {
            aggiungi(SenzaPosto{tab.nCelle(), mostrata(d)}, dopo);
        }
        return finisci(r == Inserimento::fatto);
    }

    Resoconto cerca(Dipendente& d) override {
        inizia(Perche::ricerca);
        const bool trovato = tab.cerca(d);
        aggiungi(Ricerca{true, trovato, uguale, trovato ? 1 : 0, mostrata(d)}, prima);
        return finisci(trovato);
    }

    Resoconto canc(const Dipendente& d) override {
        inizia(Perche::canc);
        const bool tolta = tab.canc(d);
        aggiungi(Cancellata{tolta, uguale}, foto());
        return finisci(tolta);
    }

    Resoconto svuota() override {
        inizia(Perche::ins);
        tab.svuota();
        aggiungi(Svuotata{}, foto());
        return finisci(true);
    }

    Inserimento metti(Dipendente& d) override {
        zitta = true;
        const Inserimento r = tab.ins(d);
        zitta = false;
        return r;
    }

    bool ridimensiona(int n) override {
        zitta = true;
        const bool fatto = tab.ridimensiona(static_cast<card>(n));
        zitta = false;
        return fatto;
    }

    // Each pieno slot as a cell of one record, and each lapide by number;
    // each record's probes counted on a search of it, walked by the table,
    // which this one hears without telling it.
    Tabella foto() override {
        Tabella f;
        f.nCelle = tab.nCelle();
        f.nEl = tab.n();
        f.metodo = metodo;
        for (int i = 1; i <= static_cast<int>(tab.nCelle()); i++) {
            if (tab.stato(i) == StatoPosto::lapide) {
                f.lapidi.push_back(i);
            } else if (tab.stato(i) == StatoPosto::pieno) {
                f.piene.push_back(Cella{i, {mostrata(tab.valore(i))}});
                Dipendente d = tab.valore(i);
                contate = 0;
                contando = true;
                static_cast<void>(tab.cerca(d));
                contando = false;
                f.sondeMassime = std::max<std::size_t>(f.sondeMassime, contate);
                f.oltreLaPrima += contate > 1 ? 1 : 0;
            }
        }
        return f;
    }

    std::vector<Dipendente> schede() const override {
        std::vector<Dipendente> tutte;
        for (int i = 1; i <= static_cast<int>(tab.nCelle()); i++) {
            if (tab.stato(i) == StatoPosto::pieno) {
                tutte.push_back(tab.valore(i));
            }
        }
        return tutte;
    }

    card nCelle() const override { return tab.nCelle(); }

    // --- what the table tells, through its Orecchio ---

    void hash(const Dipendente& d, card h) {
        if (zitta || contando) {
            return;
        }
        attesa = Hash{perche, mostrata(d), chiave.addendi(d.nome), 0, h, tab.nCelle(), 0, chiave.funzione};
        attesa.altri = d.nome.size() > addendiMostrati ? d.nome.size() - addendiMostrati : 0;
        cercata = mostrata(d);
        inAttesa = true;
    }

    // The first probe's slot is the one that the hash selects.
    void visita(const Visita& v) {
        if (contando) {
            contate++;
            return;
        }
        if (zitta) {
            return;
        }
        if (inAttesa) {
            attesa.cella = v.posto;
            casa = v.posto;
            aggiungi(attesa, prima);
            inAttesa = false;
        }
        Sonda s;
        s.perche = perche;
        s.sonda = static_cast<int>(v.k) + 1;
        s.posto = v.posto;
        s.incontro = incontroDi(v.stato);
        s.cercata = cercata;
        if (v.stato == StatoPosto::pieno) {
            s.memorizzata = mostrata(tab.valore(v.posto));
            s.improntaMemorizzata = v.impronta;
        }
        s.improntaCercata = v.cercata;
        s.confrontata = v.confrontato;
        s.uguali = v.uguale;
        s.nCelle = tab.nCelle();
        aggiungi(s, prima);
        if (v.uguale) {
            uguale = v.posto;
        }
    }

    void messa(int i) {
        if (!zitta && !contando) {
            messaIn = i;
        }
    }

    void ricostruita(card m) {
        if (!zitta && !contando) {
            ricostruitaIn = m;
        }
    }

private:
    // A told operation begins, for p, on the table as it is.
    void inizia(Perche p) {
        perche = p;
        passi.clear();
        prima = foto();
        lapidiPrima = tab.lapidi();
        uguale = messaIn = casa = 0;
        ricostruitaIn = 0;
    }

    void aggiungi(Evento e, const Tabella& t) { passi.push_back(Passo{0, 0, std::move(e), t, Variabili{}}); }

    Resoconto finisci(bool fatto) { return {std::exchange(passi, {}), fatto}; }

    const ChiaveDelLaboratorio& chiave;
    Metodo metodo;
    TabellaAperta<Dipendente, Orecchio> tab;
    std::vector<Passo> passi;
    Tabella prima;
    Perche perche = Perche::ins;
    Hash attesa;
    Scheda cercata;
    bool inAttesa = false;
    bool zitta = false;
    bool contando = false;
    std::size_t contate = 0;
    int uguale = 0;
    int messaIn = 0;
    int casa = 0;
    card ricostruitaIn = 0;
    card lapidiPrima = 0;
};

inline void Orecchio::hash(const Dipendente& d, card h) { aperta->hash(d, h); }
inline void Orecchio::visita(const Visita& v) { aperta->visita(v); }
inline void Orecchio::messa(int i) { aperta->messa(i); }
inline void Orecchio::ricostruita(card m) { aperta->ricostruita(m); }

#endif
