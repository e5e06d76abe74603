// first error: Vettore<T>: T must be default-constructible
// A vector builds all its elements at once, before any is given a value.
#include "contenitori.h"

struct Misura {
    explicit Misura(double v) : valore(v) {}
    double valore;
};

int main() {
    Vettore<Misura> misure(1, 12);
    return misure.n() == 12 ? 0 : 1;
}
