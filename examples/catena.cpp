// A chain of Nodo built by hand, as Lista builds its own: each node holds a
// copy of its value and a link that it does not own, so whoever links the
// nodes frees them.
#include <schedario/contenitori.h>

#include <iostream>

int main() {
    Nodo<int>* terzo = new Nodo<int>(30, NULL);
    Nodo<int>* secondo = new Nodo<int>(20, terzo);
    Nodo<int>* primo = new Nodo<int>(10, secondo);

    // getValore gives a copy: changing it leaves the node's value alone.
    int v = primo->getValore();
    v++;
    secondo->setValore(25);

    std::cout << "copia cambiata: " << v << "\n";
    for (Nodo<int>* p = primo; p != NULL; p = p->getNextNodo()) {
        std::cout << p->getValore() << (p->getNextNodo() != NULL ? " -> " : "\n");
    }

    while (primo != NULL) {
        Nodo<int>* dopo = primo->getNextNodo();
        delete primo;
        primo = dopo;
    }
    return 0;
}
