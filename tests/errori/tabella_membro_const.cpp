// first error: TabellaHash<T>: T must be copy-assignable
// A value with a const member can be copied but not assigned, and a hit
// assigns the stored value to the caller's.
#include "contenitori.h"

struct Voce {
    const int numero;
};

class ChiaveNumero : public ChiaveHash<Voce> {
public:
    card hash(const Voce& v) override { return static_cast<card>(v.numero); }
    bool equivalenti(const Voce& a, const Voce& b) override { return a.numero == b.numero; }
};

int main() {
    ChiaveNumero chiave;
    TabellaHash<Voce> t(16, chiave);
    Voce v{7};
    return t.cerca(v) ? 0 : 1;
}
