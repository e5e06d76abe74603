// Aperta: the laboratory's table by open addressing, the library's
// TabellaAperta by one of its probings, told by its walks through its
// Ascolto.
#ifndef APERTA_H
#define APERTA_H

#include <algorithm>
#include <cstddef>
#include <memory>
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
    void messa(int i, card k);
    void ricostruita(card m);
    void spostata(int i, card k);
};

// The library's TabellaAperta, by one probing, told by its walks: the
// hash that a walk starts from, each probe, the slot that ins took, and a
// rebuild, with the walk of the new record in the rebuilt table. The steps
// of a walk show the table as the operation found it, or as the rebuild
// left it, and its answer as the operation left it.
//
// Each record's probes, the number of the probe that stored it plus one,
// are kept by slot as the table tells them, stored or moved: a search of
// the record walks as many, since no slot before it on its sequence turns
// vuoto while it stays.
class Aperta : public Tavola {
public:
    Aperta(card n, const ChiaveDelLaboratorio& k, Scansione s, Metodo m)
        : chiave(k), metodo(m), tab(n, k.chiave, s), sonde(static_cast<std::size_t>(n) + 1, 0) {
        tab.ascolto().aperta = this;
    }

    Resoconto ins(Dipendente& d) override {
        inizia(Perche::ins);
        const Inserimento r = tab.ins(d);
        const auto dopo = std::make_shared<const Tabella>(foto());
        if (r == Inserimento::fatto) {
            aggiungi(Inserita{0, messaIn, 1, sondaDellaMessa > 0}, dopo);
        } else if (r == Inserimento::rifiutato) {
            aggiungi(Rifiutata{0, uguale, 1, mostrata(d)}, dopo);
        } else {
            aggiungi(SenzaPosto{tab.nCelle(), mostrata(d), raggiunti, passoDoppio()}, dopo);
        }
        Resoconto e = finisci(r == Inserimento::fatto);
        e.senzaPosto = r == Inserimento::senzaPosto;
        return e;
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
        if (tolta) {
            sonde[static_cast<std::size_t>(uguale)] = 0;
        }
        aggiungi(Cancellata{tolta, uguale}, std::make_shared<const Tabella>(foto()));
        return finisci(tolta);
    }

    Resoconto svuota() override {
        inizia(Perche::ins);
        tab.svuota();
        std::fill(sonde.begin(), sonde.end(), 0);
        aggiungi(Svuotata{}, std::make_shared<const Tabella>(foto()));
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

    // Each pieno slot as a cell of one record, with the probes that a
    // search of it walks, and each lapide by number.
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
                const card n = sonde[static_cast<std::size_t>(i)];
                f.sondeMassime = std::max<std::size_t>(f.sondeMassime, static_cast<std::size_t>(n));
                f.oltreLaPrima += n > 1 ? 1 : 0;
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
        if (zitta) {
            return;
        }
        attesa = Hash{perche, mostrata(d), chiave.addendi(d.nome), 0, h, tab.nCelle(), 0, chiave.funzione};
        attesa.altri = d.nome.size() > addendiMostrati ? d.nome.size() - addendiMostrati : 0;
        cercata = mostrata(d);
        inAttesa = true;
    }

    // The first probe's slot is the one that the hash selects. The first
    // probe after a rebuild begins the new record's walk in the rebuilt
    // table, which the rebuild's step shows.
    void visita(const Visita& v) {
        if (zitta) {
            return;
        }
        if (inAttesa) {
            attesa.cella = v.posto;
            aggiungi(attesa, prima);
            inAttesa = false;
        }
        if (ricostruitaIn != 0) {
            prima = std::make_shared<const Tabella>(foto());
            aggiungi(Ricostruita{ricostruitaIn, tab.n(), lapidiPrima, tabellaAperta::liberiConUnaInPiu(ricostruitaIn, tab.n()),
                                 TabellaAperta<Dipendente>::lapidiSu, TabellaAperta<Dipendente>::lapidiDi},
                     prima);
            ricostruitaIn = 0;
            dopoLaRicostruzione = true;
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
        s.dopoLaRicostruzione = dopoLaRicostruzione;
        s.passo = passoDoppio();
        aggiungi(s, prima);
        if (v.uguale) {
            uguale = v.posto;
        }
        if (!visti[static_cast<std::size_t>(v.posto)]) {
            visti[static_cast<std::size_t>(v.posto)] = true;
            raggiunti++;
        }
    }

    // A record stored or moved, told or not: its probes are kept.
    void messa(int i, card k) {
        sonde[static_cast<std::size_t>(i)] = k + 1;
        messaIn = i;
        sondaDellaMessa = k;
    }

    // The walk that follows is one in the rebuilt table, of m slots: it
    // reaches its slots afresh.
    void ricostruita(card m) {
        sonde.assign(static_cast<std::size_t>(m) + 1, 0);
        visti.assign(static_cast<std::size_t>(m) + 1, false);
        raggiunti = 0;
        if (!zitta) {
            ricostruitaIn = m;
        }
    }

    void spostata(int i, card k) { sonde[static_cast<std::size_t>(i)] = k + 1; }

private:
    // By double hashing, the step of the walk's probes: from the table's
    // first probe to its second, as sonda gives them; 0 by another probing.
    card passoDoppio() const {
        if (tab.scansione() != Scansione::doppia) {
            return 0;
        }
        const card m = tab.nCelle();
        return (static_cast<card>(tab.sonda(attesa.hash, 1)) + m - static_cast<card>(tab.sonda(attesa.hash, 0))) % m;
    }

    // A told operation begins, for p, on the table as it is.
    void inizia(Perche p) {
        perche = p;
        passi.clear();
        prima = std::make_shared<const Tabella>(foto());
        lapidiPrima = tab.lapidi();
        uguale = messaIn = 0;
        sondaDellaMessa = 0;
        ricostruitaIn = 0;
        dopoLaRicostruzione = false;
        visti.assign(static_cast<std::size_t>(tab.nCelle()) + 1, false);
        raggiunti = 0;
    }

    void aggiungi(Evento e, const std::shared_ptr<const Tabella>& t) { passi.push_back(Passo{0, 0, std::move(e), t, Variabili{}}); }

    Resoconto finisci(bool fatto) { return {std::exchange(passi, {}), fatto}; }

    const ChiaveDelLaboratorio& chiave;
    Metodo metodo;
    TabellaAperta<Dipendente, Orecchio> tab;
    std::vector<card> sonde;
    std::vector<Passo> passi;
    std::shared_ptr<const Tabella> prima;
    Perche perche = Perche::ins;
    Hash attesa;
    Scheda cercata;
    bool inAttesa = false;
    bool zitta = false;
    int uguale = 0;
    int messaIn = 0;
    card sondaDellaMessa = 0;
    card ricostruitaIn = 0;
    bool dopoLaRicostruzione = false;
    card lapidiPrima = 0;
    // The slots that the walk has looked at, and how many.
    std::vector<bool> visti;
    card raggiunti = 0;
};

inline void Orecchio::hash(const Dipendente& d, card h) { aperta->hash(d, h); }
inline void Orecchio::visita(const Visita& v) { aperta->visita(v); }
inline void Orecchio::messa(int i, card k) { aperta->messa(i, k); }
inline void Orecchio::ricostruita(card m) { aperta->ricostruita(m); }
inline void Orecchio::spostata(int i, card k) { aperta->spostata(i, k); }

#endif
