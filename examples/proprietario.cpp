// A table that outlives the function that fills it. A table can be
// neither copied nor moved, so a function cannot return one by value; it
// returns a std::unique_ptr that owns it, and the pointer moves instead.
// The table refers to its key object, which it does not own: the key must
// be destroyed after the table. Here the caller's key comes first, and a
// local variable declared first is destroyed last.
#include <schedario/contenitori.h>

#include <iostream>
#include <memory>
#include <string>
#include <utility>

class Capitale {
public:
    std::string paese;
    std::string citta;
};

class ChiavePaese : public ChiaveHash<Capitale> {
public:
    card hash(const Capitale& c) override {
        card h = 0;
        for (const char x : c.paese) {
            h = h * 31 + static_cast<unsigned char>(x);
        }
        return h;
    }
    bool equivalenti(const Capitale& a, const Capitale& b) override { return a.paese == b.paese; }
};

// A table of capitals, filled here and owned by the caller from now on.
// It refers to chiave, which the caller keeps alive for as long.
std::unique_ptr<TabellaHash<Capitale>> capitali(ChiavePaese& chiave) {
    std::unique_ptr<TabellaHash<Capitale>> t(new TabellaHash<Capitale>(8, chiave));
    Capitale voci[] = {{"Italia", "Roma"}, {"Francia", "Parigi"}, {"Spagna", "Madrid"}};
    for (Capitale& c : voci) {
        t->ins(c);
    }
    return t;
}

void stampa(TabellaHash<Capitale>& t, const std::string& paese) {
    Capitale c;
    c.paese = paese;
    std::cout << paese << ": " << (t.cerca(c) ? c.citta : "non in tabella") << "\n";
}

int main() {
    ChiavePaese chiave;  // first, so that it outlives every table below
    std::unique_ptr<TabellaHash<Capitale>> t = capitali(chiave);
    stampa(*t, "Francia");

    // The owner changes hands; the table stays where it is.
    const TabellaHash<Capitale>* dove = t.get();
    std::unique_ptr<TabellaHash<Capitale>> altro = std::move(t);
    std::cout << "dopo std::move: " << (t ? "t la tiene ancora" : "t e' vuoto") << ", altro "
              << (altro.get() == dove ? "la stessa tabella" : "un'altra tabella") << ", " << altro->n() << " voci\n";
    stampa(*altro, "Spagna");
    stampa(*altro, "Grecia");

    // reset destroys the table now, while its key is still there.
    altro.reset();
    std::cout << "distrutta: " << (altro ? "no" : "si'") << "\n";
    return 0;
}
