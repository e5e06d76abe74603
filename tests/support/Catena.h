// The values that a list holds, read node by node from its head: the one
// walk that the tests and the models share.
#ifndef CATENA_H
#define CATENA_H

#include <vector>

#include "Lista.h"

// The values of l from head to tail; codaGiusta tells whether coda is the
// last node, and null on an empty list.
template <class T>
std::vector<T> valori(const Lista<T>& l, bool& codaGiusta) {
    std::vector<T> v;
    const Nodo<T>* ultimo = nullptr;
    for (const Nodo<T>* p = l.getTesta(); p != nullptr; p = p->getNextNodo()) {
        v.push_back(p->getValore());
        ultimo = p;
    }
    codaGiusta = l.getCoda() == ultimo;
    return v;
}

#endif
