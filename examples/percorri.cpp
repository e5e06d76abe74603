// Going through every value that a table holds: the table has no iterator
// of its own, and cellaDi (Celle.h, included by contenitori.h) gives each
// cell as a read-only list, walked from its head. The values come cell by
// cell, and in insertion order within a cell.
#include <schedario/contenitori.h>

#include <iostream>
#include <string>

class Voto {
public:
    std::string studente;
    int voto = 0;
};

// A deliberately poor hash, the name's length, so that some names share a cell.
class ChiaveStudente : public ChiaveHash<Voto> {
public:
    card hash(const Voto& v) override { return v.studente.size(); }
    bool equivalenti(const Voto& a, const Voto& b) override { return a.studente == b.studente; }
};

int main() {
    ChiaveStudente chiave;
    TabellaHash<Voto> registro(4, chiave);
    Voto voti[] = {{"Anna", 28}, {"Bruno", 30}, {"Ciro", 24}, {"Dora", 27}, {"Elisabetta", 30}};
    for (Voto& v : voti) {
        registro.ins(v);
    }

    int somma = 0;
    for (int i = 1; i <= static_cast<int>(registro.nCelle()); i++) {
        for (const Nodo<Voto>* p = cellaDi(registro, i).getTesta(); p != nullptr; p = p->getNextNodo()) {
            const Voto v = p->getValore();
            std::cout << "cella " << i << ": " << v.studente << " " << v.voto << "\n";
            somma += v.voto;
        }
    }
    std::cout << registro.n() << " voti, somma " << somma << "\n";
    return 0;
}
