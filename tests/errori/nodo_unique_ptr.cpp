// first error: Nodo<T>: T must be copy-constructible
#include <memory>

#include "contenitori.h"

int main() {
    Nodo<std::unique_ptr<int>> n(std::unique_ptr<int>(new int(1)));
    return n.getNextNodo() == NULL ? 0 : 1;
}
