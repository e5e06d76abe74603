// first error: Vettore<T>: T must be destructible
// A vector destroys its elements with its array.
#include "contenitori.h"

struct Eterno {
    Eterno() = default;
    ~Eterno() = delete;
};

int main() {
    Vettore<Eterno> v(1, 3);
    return v.n() == 3 ? 0 : 1;
}
