// first error: Iteratore<T>: T must be copy-assignable
#include "contenitori.h"

struct Voce {
    const int numero;
};

int main() {
    Iteratore<Voce> it;
    return it.isNull() ? 0 : 1;
}
