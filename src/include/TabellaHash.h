// ChiaveHash<T> and TabellaHash<T>: a hash table with separate chaining
// whose key behaviour comes from a caller-supplied ChiaveHash<T>.
//
// Invariants:
// - The table owns its cells, tab[1] .. tab[nCelle()], and through them
//   every stored copy. Values in one cell are chained in insertion order.
// - ch is bound at construction and not owned: the key object must outlive
//   the table.
// - Equivalent values have equal hashes, so a value is looked for only in
//   the cell that its hash selects; no cell holds two equivalent values.
// - The number of cells is fixed at construction, at least 1 and at most
//   INT_MAX; the table never grows or rehashes.
//
// The including file declares card, the unsigned 64-bit type of hashes and
// counts, before including this header.
#ifndef TABELLAHASH_H
#define TABELLAHASH_H

#include <cassert>
#include <climits>
#include <type_traits>

#include "Iteratore.h"
#include "Lista.h"
#include "Vettore.h"

// The key functions of T. The table only calls the two operations; the
// destructor is virtual so that a key object owned through this class is
// destroyed whole.
template <class T>
class ChiaveHash {
public:
    virtual ~ChiaveHash() = default;
    virtual card hash(const T&) = 0;
    virtual bool equivalenti(const T&, const T&) = 0;
};

template <class T>
class TabellaHash {
    static_assert(std::is_copy_constructible<T>::value,
                  "TabellaHash<T>: T must be copy-constructible: each insertion and each read copies it");
    static_assert(std::is_copy_assignable<T>::value,
                  "TabellaHash<T>: T must be copy-assignable: a hit assigns the stored value to the caller's");

protected:
    Vettore<Lista<T>> tab;
    card nEl;
    ChiaveHash<T>& ch;

    // The cell count as the highest index of tab, whose lowest is 1: the
    // range check of Vettore's init, made here so that its message names
    // the table.
    static int indiceMassimo(card p) {
        assert(p <= static_cast<card>(INT_MAX));
        [[maybe_unused]] const int iMn = 1;
        const int iMx = static_cast<int>(p);
        assert(iMx>=iMn);
        return iMx;
    }

public:
    TabellaHash(card p, ChiaveHash<T>& vch) : tab(1, indiceMassimo(p)), nEl(0), ch(vch) {}

    // The cells are lists, which cannot be copied.
    TabellaHash(const TabellaHash<T>&) = delete;
    TabellaHash<T>& operator=(const TabellaHash<T>&) = delete;

    // Each cell frees its own nodes as tab is destroyed.
    ~TabellaHash() = default;

    card nCelle() const { return static_cast<card>(tab.n()); }

    // The cell of a: its hash modulo the number of cells, plus 1. The
    // remainder is taken on unsigned 64-bit numbers, so the cell always
    // lies between 1 and nCelle().
    int cella(const T& a) { return static_cast<int>(ch.hash(a) % nCelle() + 1); }

    // Inserts a copy of a unless an equivalent value is stored already;
    // then a comes back holding that stored value.
    bool ins(T& a) {
        int i = cella(a);
        if (cerca(a)) {
            return false;
        }
        tab[i].addInCoda(a);
        nEl++;
        return true;
    }

    // On a hit, copies the first equivalent stored value into a. Stored
    // values are never changed by a search.
    bool cerca(T& a) {
        Iteratore<T> it(tab[cella(a)]);
        bool trovato = false;
        it.VaiInTesta();
        while (!it.isNull() && !trovato) {
            if (ch.equivalenti(it.getCurrentValue(), a)) {
                a = it.getCurrentValue();
                trovato = true;
            } else {
                it.MoveNext();
            }
        }
        return trovato;
    }

    // Removes the stored value equivalent to a, if there is one.
    bool canc(const T& a) {
        Iteratore<T> it(tab[cella(a)]);
        while (!it.isNull()) {
            if (ch.equivalenti(it.getCurrentValue(), a)) {
                it.CancellaCorrente();
                nEl--;
                return true;
            }
            it.MoveNext();
        }
        return false;
    }

    void svuota() {
        for (int i = 1; i <= static_cast<int>(nCelle()); i++) {
            tab[i].svuota();
        }
        nEl = 0;
    }

    card n() const { return nEl; }
};

#endif
