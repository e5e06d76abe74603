// Open addressing with TabellaAperta: the same numbers go into 7 slots by
// each probe sequence, and a deletion leaves a lapide, which a later
// search walks past; ridimensiona moves the values into another number of
// slots. Each number is its own hash, so that where it goes can be worked
// out by hand. ins, cerca, canc and ridimensiona say how they went, and a
// result left unused is a warning.
#include <schedario/contenitori.h>

#include <iostream>

class ChiaveNumero : public ChiaveHash<card> {
public:
    card hash(const card& v) override { return v; }
    bool equivalenti(const card& a, const card& b) override { return a == b; }
};

// Each slot as one character: '.' vuoto, 'x' a lapide, or the last digit
// of the value it holds.
void mostra(const TabellaAperta<card>& t) {
    for (int i = 1; i <= static_cast<int>(t.nCelle()); i++) {
        const StatoPosto s = t.stato(i);
        if (s == StatoPosto::pieno) {
            std::cout << t.valore(i) % 10;
        } else {
            std::cout << (s == StatoPosto::vuoto ? '.' : 'x');
        }
    }
    std::cout << "\n";
}

int main() {
    ChiaveNumero chiave;
    const Scansione scansioni[] = {Scansione::lineare, Scansione::quadratica, Scansione::doppia};
    const char* nomi[] = {"lineare", "quadratica", "doppia"};
    for (int s = 0; s < 3; s++) {
        TabellaAperta<card> t(7, chiave, scansioni[s]);
        // 3, 10, 17 and 24 all start at slot 4 (their hash mod 7 is 3).
        std::cout << nomi[s] << ", sonde di 10:";
        card dieci = 10;
        for (card k = 0; k < t.nCelle(); k++) {
            std::cout << " " << t.posto(dieci, k);
        }
        std::cout << "\n";
        for (card v : {3, 10, 17, 24, 31}) {
            if (t.ins(v) == Inserimento::senzaPosto) {
                std::cout << "  " << v << ": senza posto\n";
            }
        }
        std::cout << "  posti: ";
        mostra(t);

        // Deleting 10 leaves a lapide: 17, stored past it, is still found,
        // and still refuses a second 17. In 11 slots the values go where
        // their probes there take them, and the lapide is gone.
        if (s == 0) {
            std::cout << "  canc(10): " << (t.canc(10) ? "tolto" : "non c'era") << ", dopo: ";
            mostra(t);
            card cercato = 17;
            card doppione = 17;
            std::cout << "  cerca(17): " << (t.cerca(cercato) ? "trovato" : "non trovato") << "\n";
            std::cout << "  ins(17): " << (t.ins(doppione) == Inserimento::rifiutato ? "rifiutato" : "inserito")
                      << "\n";
            if (t.ridimensiona(11)) {
                std::cout << "  ridimensiona(11): ";
                mostra(t);
            }
        }
    }
    return 0;
}
