// A phone book on TabellaHash: entries keyed by name, with a key class of
// its own. The table stores copies; cerca searches by example, filling in
// the rest of the entry it is given.
#include <schedario/contenitori.h>

#include <iostream>
#include <string>

class Voce {
public:
    std::string nome;
    std::string telefono;
};

// Entries are the same when their names are; the hash is the sum of the
// name's bytes. Equivalent entries must hash alike, and here they do.
class ChiaveNome : public ChiaveHash<Voce> {
public:
    card hash(const Voce& v) override {
        card h = 0;
        for (const char c : v.nome) {
            h = h * 31 + static_cast<unsigned char>(c);
        }
        return h;
    }
    bool equivalenti(const Voce& a, const Voce& b) override { return a.nome == b.nome; }
};

int main() {
    // The key object must outlive the table, which only refers to it.
    ChiaveNome chiave;
    TabellaHash<Voce> rubrica(16, chiave);

    Voce voci[] = {{"Anna", "011 123456"}, {"Bruno", "02 987654"}, {"Carla", "06 555000"}, {"Anna", "000"}};
    for (Voce& v : voci) {
        // ins refuses a name stored already, and then v holds the stored entry.
        if (rubrica.ins(v)) {
            std::cout << "inserita " << v.nome << "\n";
        } else {
            std::cout << "rifiutata " << v.nome << ": c'era gia', con " << v.telefono << "\n";
        }
    }

    for (const char* nome : {"Carla", "Dario"}) {
        Voce cercata;
        cercata.nome = nome;
        if (rubrica.cerca(cercata)) {
            std::cout << nome << ": " << cercata.telefono << "\n";
        } else {
            std::cout << nome << ": non in rubrica\n";
        }
    }
    std::cout << rubrica.n() << " voci in " << rubrica.nCelle() << " celle\n";
    return 0;
}
