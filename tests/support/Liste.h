// Helpers for the tests of lists of ints, and of lists of Contato.
#ifndef LISTE_H
#define LISTE_H

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "Catena.h"
#include "Contato.h"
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
    bool codaGiusta = false;
    std::vector<int> v = valori(l, codaGiusta);
    EXPECT_TRUE(codaGiusta) << "coda is not the last node";
    return v;
}

// The keys from head to tail, checking coda as valori does.
inline std::vector<int> chiavi(const Lista<Contato>& l) {
    bool codaGiusta = false;
    std::vector<int> k;
    for (const Contato& c : valori(l, codaGiusta)) {
        k.push_back(c.chiave);
    }
    EXPECT_TRUE(codaGiusta) << "coda is not the last node";
    return k;
}

#endif
