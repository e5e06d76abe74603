// first error: Lista<T>: T must be copy-constructible
#include <memory>

#include "contenitori.h"

int main() {
    Lista<std::unique_ptr<int>> l;
    l.addInCoda(std::unique_ptr<int>(new int(1)));
    return l.getTesta() != NULL ? 0 : 1;
}
