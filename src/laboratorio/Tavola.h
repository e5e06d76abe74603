// Tavola: one table of the web page's laboratory, by one method, behind
// one interface: the program's TabellaHash by chaining (Catene.h), or the
// library's TabellaAperta by one of its probings (Aperta.h). Each
// operation is told as the steps of cronaca/Passi.h, heard from the
// table's own calls; a Tavola works out no cell and walks no probe.
#ifndef TAVOLA_H
#define TAVOLA_H

#include <string>
#include <vector>

#include "TabellaAperta.h"
#include "cronaca/Osservatore.h"
#include "cronaca/Passi.h"

// A key that the laboratory offers: its name, the key, the rows of its
// arithmetic, as its hash works them, and the names it takes, all of them
// when accetta is null.
struct ChiaveDelLaboratorio {
    const char* nome;
    ChiaveHash<Dipendente>& chiave;
    Osservatore::Addendi addendi;
    Funzione funzione;
    bool (*accetta)(const std::string& nome);
};

// What an operation told, and whether it stored, found or removed; an
// insertion that found no room says so.
struct Resoconto {
    std::vector<Passo> passi;
    bool fatto = false;
    bool senzaPosto = false;
};

// One table of the laboratory, by one method: its four operations, each
// told, its records put in untold, another number of cells, and what it
// holds.
class Tavola {
public:
    Tavola() = default;
    // Each implementation binds its table to its own members.
    Tavola(const Tavola&) = delete;
    Tavola& operator=(const Tavola&) = delete;
    virtual ~Tavola() = default;

    virtual Resoconto ins(Dipendente& d) = 0;
    virtual Resoconto cerca(Dipendente& d) = 0;
    virtual Resoconto canc(const Dipendente& d) = 0;
    virtual Resoconto svuota() = 0;
    // d put in, untold: whether it went in, or was refused as a
    // duplicate, or found no room.
    virtual Inserimento metti(Dipendente& d) = 0;
    // The same records in n cells or slots, untold; false, with nothing
    // changed, when they do not fit.
    virtual bool ridimensiona(int n) = 0;
    virtual Tabella foto() = 0;
    // Every record held, in no order.
    virtual std::vector<Dipendente> schede() const = 0;
    virtual card nCelle() const = 0;
};

#endif
