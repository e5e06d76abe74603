// Changing a value that a table holds: a warehouse's stock, keyed by the
// item's name. ins refuses a key that is stored already, and cerca hands
// back a copy, so changing a stored value takes two steps: canc removes
// the old value, then ins stores the new one; in a TabellaHash, and in a
// TabellaAperta, whose results say whether each step was done. A
// TabellaAperta also points at the value it holds (trova), whose quantity,
// which its key does not read, changes in place, in one walk.
#include <schedario/contenitori.h>

#include <iostream>
#include <string>

class Scorta {
public:
    std::string articolo;
    int quantita = 0;
};

class ChiaveArticolo : public ChiaveHash<Scorta> {
public:
    card hash(const Scorta& s) override {
        card h = 0;
        for (const char c : s.articolo) {
            h = h * 31 + static_cast<unsigned char>(c);
        }
        return h;
    }
    bool equivalenti(const Scorta& a, const Scorta& b) override { return a.articolo == b.articolo; }
};

// The quantity stored under articolo, or -1 when there is none.
int quanti(TabellaHash<Scorta>& t, const std::string& articolo) {
    Scorta s;
    s.articolo = articolo;
    return t.cerca(s) ? s.quantita : -1;
}

int quanti(TabellaAperta<Scorta>& t, const std::string& articolo) {
    Scorta s;
    s.articolo = articolo;
    return t.cerca(s) ? s.quantita : -1;
}

int main() {
    ChiaveArticolo chiave;
    TabellaHash<Scorta> magazzino(8, chiave);
    Scorta viti{"viti", 100};
    magazzino.ins(viti);

    // A second ins of the same key is refused, and hands back the stored value.
    Scorta altre{"viti", 250};
    const bool inserita = magazzino.ins(altre);
    std::cout << "ins di nuovo: " << (inserita ? "inserita" : "rifiutata") << ", restano " << altre.quantita << "\n";

    // The change: the old value out, the new one in.
    Scorta nuova{"viti", 250};
    magazzino.canc(nuova);
    magazzino.ins(nuova);
    std::cout << "dopo canc e ins: " << quanti(magazzino, "viti") << " viti, " << magazzino.n() << " articolo\n";

    // The same in open addressing, whose ins, cerca and canc say how they
    // went, and must be heard: a result left unused is a warning. Adding
    // 50 to what is stored takes cerca, canc and ins, each result looked at.
    TabellaAperta<Scorta> scaffale(11, chiave, Scansione::doppia);
    Scorta bulloni{"bulloni", 40};
    if (scaffale.ins(bulloni) != Inserimento::fatto) {
        return 1;
    }
    Scorta trovata{"bulloni", 0};
    if (scaffale.cerca(trovata) && scaffale.canc(trovata)) {
        trovata.quantita += 50;
        const Inserimento esito = scaffale.ins(trovata);
        std::cout << "aperta, +50: " << (esito == Inserimento::fatto ? "fatto" : "non fatto") << ", "
                  << quanti(scaffale, "bulloni") << " bulloni\n";
    }

    // In one walk: the stored value itself, through trova's pointer. Its
    // key, the name, must stay as it is.
    if (Scorta* s = scaffale.trova(Scorta{"bulloni", 0})) {
        s->quantita += 50;
    }
    std::cout << "aperta, trova e +50: " << quanti(scaffale, "bulloni") << " bulloni\n";
    return 0;
}
