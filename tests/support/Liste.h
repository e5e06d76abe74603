// Helpers for the tests of lists of ints.
#ifndef LISTE_H
#define LISTE_H

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "Lista.h"

// Appends the values to l, in order.
inline void riempi(Lista<int>& l, std::initializer_list<int> v) {
    for (int x : v) {
        l.addInCoda(x);
    }
}

// The values from head to tail, checking on the way that coda is the last
// node, and null on an empty list.
inline std::vector<int> valori(const Lista<int>& l) {
    std::vector<int> v;
    const Nodo<int>* ultimo = nullptr;
    for (const Nodo<int>* p = l.getTesta(); p != nullptr; p = p->getNextNodo()) {
        v.push_back(p->getValore());
        ultimo = p;
    }
    EXPECT_EQ(l.getCoda(), ultimo) << "coda is not the last node";
    return v;
}

#endif
