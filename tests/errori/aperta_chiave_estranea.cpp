// first error: TabellaAperta<T, Ascolto, Chiave>: Chiave must derive from ChiaveHash<T>
// A key class given as the table's third argument that does not derive
// from ChiaveHash<T>: its two calls have the right names, but the table
// takes only a key that keeps ChiaveHash's contract.
#include "contenitori.h"

struct Numero {
    card hash(const card& v) { return v; }
    bool equivalenti(const card& a, const card& b) { return a == b; }
};

int main() {
    Numero chiave;
    TabellaAperta<card, Silenzio<card>, Numero> t(7, chiave, Scansione::lineare);
    return t.n() == 0 ? 0 : 1;
}
