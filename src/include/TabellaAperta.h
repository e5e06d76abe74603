// TabellaAperta<T>: a hash table with open addressing, keyed by the same
// ChiaveHash<T> as TabellaHash. Each value sits in a slot of its own; a
// value whose slot is taken probes further, by the scansione chosen at
// construction: lineare, quadratica or doppia.
//
// Invariants:
// - The table owns its slots, tab[1] .. tab[nCelle()]. A slot is vuoto,
//   pieno or a lapide; its valore points to a copy owned by the table
//   exactly while it is pieno, and is null otherwise. nEl counts the pieno
//   slots.
// - ch is bound at construction and not owned: the key object must outlive
//   the table.
// - Equivalent values have equal hashes, and so the same probe sequence. A
//   stored value lies on its sequence with no vuoto slot before it, since
//   slots only turn vuoto all at once, in svuota; a deleted value leaves a
//   lapide, so that a search walks past it. No two pieno slots hold
//   equivalent values.
// - The number of slots is fixed at construction, at least 1 and at most
//   INT_MAX; the table never grows or rehashes.
//
// The including file declares card, the unsigned 64-bit type of hashes and
// counts, before including this header.
#ifndef TABELLAAPERTA_H
#define TABELLAAPERTA_H

#include <cassert>
#include <climits>
#include <type_traits>
#include <utility>

#include "TabellaHash.h"
#include "Vettore.h"

// How probe k moves away from a value's home slot.
enum class Scansione { lineare, quadratica, doppia };

// What a slot holds.
enum class StatoPosto { vuoto, pieno, lapide };

// How an insertion ended: stored, refused since an equivalent value is
// stored already, or failed since the probes found no slot to take.
enum class Inserimento { fatto, rifiutato, senzaPosto };

template <class T>
class TabellaAperta {
    static_assert(std::is_copy_constructible<T>::value,
                  "TabellaAperta<T>: T must be copy-constructible: each insertion and each read copies it");
    static_assert(std::is_copy_assignable<T>::value,
                  "TabellaAperta<T>: T must be copy-assignable: a hit assigns the stored value to the caller's");

protected:
    struct Posto {
        StatoPosto stato = StatoPosto::vuoto;
        T* valore = nullptr;
    };

    Vettore<Posto> tab;
    card nEl;
    ChiaveHash<T>& ch;
    Scansione scan;

    // The slot count as an index, for building tab. A count of 0 is
    // refused by Vettore's own range check.
    static int indiceMassimo(card p) {
        assert(p <= static_cast<card>(INT_MAX));
        return static_cast<int>(p);
    }

    // The slot of the stored value equivalent to a, walking its probes past
    // every lapide until a vuoto slot or m probes; 0 when there is none.
    // Only the key is called: nothing is copied.
    int trova(const T& a) {
        const card h = ch.hash(a);
        for (card k = 0; k < nCelle(); k++) {
            const int i = sonda(h, k);
            const Posto& p = tab[i];
            if (p.stato == StatoPosto::vuoto) {
                return 0;
            }
            if (p.stato == StatoPosto::pieno && ch.equivalenti(*p.valore, a)) {
                return i;
            }
        }
        return 0;
    }

public:
    TabellaAperta(card p, ChiaveHash<T>& vch, Scansione s)
        : tab(1, indiceMassimo(p)), nEl(0), ch(vch), scan(s) {}

    // The slots own their values through pointers: a copy of them would
    // free each value twice.
    TabellaAperta(const TabellaAperta<T>&) = delete;
    TabellaAperta<T>& operator=(const TabellaAperta<T>&) = delete;

    // Frees every stored value; tab then frees the slots.
    ~TabellaAperta() { svuota(); }

    card nCelle() const { return static_cast<card>(tab.n()); }
    Scansione scansione() const { return scan; }

    // The slot of probe k, from 0, for a value of hash h: with m slots,
    // ((h mod m) + p(k)) mod m, plus 1, where p(k) is k, k*k, or
    // k*(1 + h mod (m-1)) (k when m is 1). Every term is reduced mod m
    // before it is multiplied: each factor is then below m <= INT_MAX <
    // 2^31, so a product stays below 2^62 and never wraps at 2^64, and the
    // slot is right for any k.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a hash and a probe number, h before k as in the rule
    int sonda(card h, card k) const {
        const card m = nCelle();
        const card km = k % m;
        card passo = km;
        if (scan == Scansione::quadratica) {
            passo = km * km % m;
        } else if (scan == Scansione::doppia && m > 1) {
            passo = km * (1 + h % (m - 1)) % m;
        }
        return static_cast<int>((h % m + passo) % m + 1);
    }

    // The slot of probe k for a.
    int posto(const T& a, card k) { return sonda(ch.hash(a), k); }

    // Walks the probes of a, k = 0 .. m-1: an equivalent value refuses the
    // insertion, and a then comes back holding it; the walk remembers the
    // first lapide and stops at the first vuoto slot. A copy of a goes into
    // that lapide, or else that vuoto slot; with neither, there is no room.
    Inserimento ins(T& a) {
        const card h = ch.hash(a);
        int lapide = 0;
        int libero = 0;
        for (card k = 0; k < nCelle() && libero == 0; k++) {
            const int i = sonda(h, k);
            const Posto& p = tab[i];
            if (p.stato == StatoPosto::vuoto) {
                libero = i;
            } else if (p.stato == StatoPosto::lapide) {
                lapide = lapide != 0 ? lapide : i;
            } else if (ch.equivalenti(*p.valore, a)) {
                T trovato(*p.valore);
                a = std::move(trovato);
                return Inserimento::rifiutato;
            }
        }
        const int dove = lapide != 0 ? lapide : libero;
        if (dove == 0) {
            return Inserimento::senzaPosto;
        }
        tab[dove].valore = new T(a);
        tab[dove].stato = StatoPosto::pieno;
        nEl++;
        return Inserimento::fatto;
    }

    // Walks the probes of a until a vuoto slot, an equivalent value or m
    // probes; on a hit, copies the stored value into a. Stored values are
    // never changed by a search.
    bool cerca(T& a) {
        const int i = trova(a);
        if (i == 0) {
            return false;
        }
        T trovato(*tab[i].valore);
        a = std::move(trovato);
        return true;
    }

    // Frees the stored value equivalent to a, if there is one, and leaves a
    // lapide in its slot.
    bool canc(const T& a) {
        const int i = trova(a);
        if (i == 0) {
            return false;
        }
        delete tab[i].valore;
        tab[i].valore = nullptr;
        tab[i].stato = StatoPosto::lapide;
        nEl--;
        return true;
    }

    // Frees every stored value and turns every slot, lapidi too, vuoto.
    void svuota() {
        for (int i = 1; i <= static_cast<int>(nCelle()); i++) {
            delete tab[i].valore;
            tab[i].valore = nullptr;
            tab[i].stato = StatoPosto::vuoto;
        }
        nEl = 0;
    }

    card n() const { return nEl; }

    // What slot i holds, 1 <= i <= nCelle().
    StatoPosto stato(int i) const { return tab[i].stato; }

    // The value in slot i, which must be pieno.
    const T& valore(int i) const {
        assert(tab[i].stato == StatoPosto::pieno);
        return *tab[i].valore;
    }
};

#endif
