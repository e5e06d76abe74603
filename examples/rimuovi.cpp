// Removing values during a walk, from a list and from a table.
//
// A list is walked with a cursor, whose CancellaCorrente removes the
// current node and moves on to the next one. A table is walked cell by
// cell through cellaDi, and canc frees exactly the node of the value it
// removes: the walk takes the next node before it removes the current
// one, since the current node no longer exists once canc returns.
#include <schedario/contenitori.h>

#include <iostream>
#include <string>

class Voto {
public:
    std::string studente;
    int voto = 0;
};

// The name's length, so that some names share a cell.
class ChiaveStudente : public ChiaveHash<Voto> {
public:
    card hash(const Voto& v) override { return v.studente.size(); }
    bool equivalenti(const Voto& a, const Voto& b) override { return a.studente == b.studente; }
};

int main() {
    Lista<std::string> spesa;
    for (const char* s : {"pane", "latte", "uova", "lattuga", "sale"}) {
        spesa.addInCoda(s);
    }
    // Everything that starts with "l" is bought already.
    Iteratore<std::string> it(spesa);
    while (!it.isNull()) {
        if (it.getCurrentValue()[0] == 'l') {
            it.CancellaCorrente();
        } else {
            it.MoveNext();
        }
    }
    for (const Nodo<std::string>* p = spesa.getTesta(); p != nullptr; p = p->getNextNodo()) {
        std::cout << "da comprare: " << p->getValore() << "\n";
    }

    ChiaveStudente chiave;
    TabellaHash<Voto> registro(4, chiave);
    Voto voti[] = {{"Anna", 18}, {"Bruno", 30}, {"Ciro", 24}, {"Dora", 27}, {"Elisabetta", 15}};
    for (Voto& v : voti) {
        registro.ins(v);
    }
    // Every mark below 25 goes.
    for (int i = 1; i <= static_cast<int>(registro.nCelle()); i++) {
        const Nodo<Voto>* p = cellaDi(registro, i).getTesta();
        while (p != nullptr) {
            const Nodo<Voto>* dopo = p->getNextNodo();
            const Voto v = p->getValore();
            if (v.voto < 25) {
                registro.canc(v);
            }
            p = dopo;
        }
    }
    for (int i = 1; i <= static_cast<int>(registro.nCelle()); i++) {
        for (const Nodo<Voto>* p = cellaDi(registro, i).getTesta(); p != nullptr; p = p->getNextNodo()) {
            std::cout << "cella " << i << ": " << p->getValore().studente << " " << p->getValore().voto << "\n";
        }
    }
    std::cout << registro.n() << " voti restano\n";
    return 0;
}
