// Counting the words of a text in a TabellaAperta. trova finds a word
// counted already, whose count changes in place, in one walk; aggiungi
// stores a new word from a temporary. The table starts with 2 slots and
// grows, since it is told to (crescita), into a prime number of slots
// whenever the words would pass 7/10 of them; a range-for walks the
// counts, in the order of the slots; riserva makes room at once, when the
// words to come are known, by the same rule that postiPer gives.
#include <schedario/contenitori.h>

#include <iostream>
#include <string>

struct Parola {
    std::string testo;
    int volte;
};

// final: the table, told this class, calls it directly.
class ChiaveParola final : public ChiaveHash<Parola> {
public:
    card hash(const Parola& p) override {
        card h = 0;
        for (const char c : p.testo) {
            h = h * 31 + static_cast<unsigned char>(c);
        }
        return h;
    }
    bool equivalenti(const Parola& a, const Parola& b) override { return a.testo == b.testo; }
};

int main() {
    ChiaveParola chiave;
    TabellaAperta<Parola, Silenzio<Parola>, ChiaveParola> conte(2, chiave, Scansione::lineare);
    conte.crescita(true);
    std::string parola;
    while (std::cin >> parola) {
        if (Parola* p = conte.trova(Parola{parola, 0})) {
            p->volte++;
        } else if (!conte.aggiungi(Parola{parola, 1})) {
            std::cout << "nessun posto per " << parola << "\n";
            return 1;
        }
    }
    std::cout << conte.n() << " parole diverse in " << conte.nCelle() << " posti\n";
    for (const Parola& p : conte) {
        std::cout << "  " << p.testo << ": " << p.volte << "\n";
    }
    if (conte.riserva(1000)) {
        std::cout << "riserva(1000): " << conte.nCelle() << " posti, come postiPer(1000): "
                  << TabellaAperta<Parola>::postiPer(1000, Scansione::lineare) << "\n";
    }
    return 0;
}
