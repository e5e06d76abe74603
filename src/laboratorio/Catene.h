// Catene: the laboratory's table by chaining, the program's TabellaHash,
// told by its key's calls through an Osservatore.
#ifndef CATENE_H
#define CATENE_H

#include <algorithm>
#include <memory>
#include <vector>

#include "Celle.h"
#include "TabellaHash.h"
#include "Metodi.h"
#include "Tavola.h"
#include "cronaca/Osservatore.h"
#include "cronaca/Passi.h"

// The program's TabellaHash, told by the key's calls.
class Catene : public Tavola {
public:
    // The key has to be set on k.chiave before nuova runs, since nuova hands it to the table that
    // it builds.
    Catene(card n, const ChiaveDelLaboratorio& k) : addendi(k.addendi), funzione(k.funzione) {
        chiave.osserva(k.chiave);
        nuova(n);
    }

    // The purpose is set before the table is touched, because the steps are gathered while
    // tab->ins calls the key. The answer is added last, and prendi then hands over the steps.
    Resoconto ins(Dipendente& d) override {
        osservatore->per(Perche::ins);
        const bool inserita = tab->ins(d);
        osservatore->rispostaDiIns(0, inserita, d);
        return {osservatore->prendi().passi, inserita};
    }

    Resoconto cerca(Dipendente& d) override {
        osservatore->per(Perche::ricerca);
        const bool trovato = tab->cerca(d);
        osservatore->aggiungi(osservatore->rispostaDiCerca(true, trovato, d));
        return {osservatore->prendi().passi, trovato};
    }

    Resoconto canc(const Dipendente& d) override {
        osservatore->per(Perche::canc);
        const bool tolta = tab->canc(d);
        if (tolta) {
            // Told only on a real removal; a failed one leaves the table as it was, and its step
            // carries position 0.
            osservatore->cambiata();
        }
        osservatore->aggiungi(Cancellata{tolta, osservatore->ultimaCella(), tolta ? osservatore->ultimaPosizione() : 0});
        return {osservatore->prendi().passi, tolta};
    }

    Resoconto svuota() override {
        tab->svuota();
        osservatore->cambiata();
        osservatore->aggiungi(Svuotata{});
        return {osservatore->prendi().passi, true};
    }

    // Stores d without telling steps: the observer is detached for the insertion, then attached
    // again. It heard nothing meanwhile, so cambiata has to tell it that the table changed.
    Inserimento metti(Dipendente& d) override {
        chiave.osservataDa(nullptr);
        const Inserimento r = comeInserimento(tab->ins(d));
        chiave.osservataDa(osservatore.get());
        osservatore->cambiata();
        return r;
    }

    // A table of n cells in place of this one, the records inserted again
    // in the order of their codes: a chained table never lacks room.
    bool ridimensiona(int n) override {
        // Copied out by value first, since nuova destroys the table that holds the records.
        std::vector<Dipendente> tutte = schede();
        // Sorting makes the insertion order independent of the old cells: codes read out as 30,
        // 10, 20 go back in as 10, 20, 30.
        std::sort(tutte.begin(), tutte.end(), [](const Dipendente& a, const Dipendente& b) { return a.codice < b.codice; });
        nuova(static_cast<card>(n));
        for (Dipendente& d : tutte) {
            metti(d);
        }
        return true;
    }

    Tabella foto() override { return *osservatore->foto(); }

    std::vector<Dipendente> schede() const override {
        std::vector<Dipendente> tutte;
        for (int i = 1; i <= static_cast<int>(tab->nCelle()); i++) {
            for (const Nodo<Dipendente>* p = cellaDi(*tab, i).getTesta(); p != nullptr; p = p->getNextNodo()) {
                tutte.push_back(p->getValore());
            }
        }
        return tutte;
    }

    card nCelle() const override { return tab->nCelle(); }

private:
    // The order matters: the key lets go of the observer before it is destroyed, and the observer
    // goes before the table that it was built on. The new pair is then built table first.
    void nuova(card n) {
        chiave.osservataDa(nullptr);
        osservatore.reset();
        tab = std::make_unique<TabellaHash<Dipendente>>(n, chiave);
        osservatore = std::make_unique<Osservatore>(*tab, addendi, funzione);
        chiave.osservataDa(osservatore.get());
    }

    Osservatore::Addendi addendi;
    Funzione funzione;
    ChiaveOsservata chiave;
    // Declared after chiave and before osservatore: members are destroyed in reverse, so the
    // observer goes first, then the table, then the key.
    std::unique_ptr<TabellaHash<Dipendente>> tab;
    std::unique_ptr<Osservatore> osservatore;
};

#endif
