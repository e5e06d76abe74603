// Ricostruzione.h: the rebuild of a TabellaAperta, apart from the table:
// the rooms that hold its values, and the new slots that its records move
// into, each into the first vuoto slot of its probes there.
//
// Invariants:
// - A Spazio holds a T exactly while the table, or the rebuild, has built
//   one in it; the room itself builds and destroys nothing.
// - A Ricostruzione of m slots holds m new bytes, vuoto until a record's
//   place is taken (prendi), and the moves worked out so far, in the order
//   of the old slots. Its rooms hold values only once costruisci is done,
//   and then every value that a move names, nuovo's copy too: a copy or a
//   move that throws midway destroys those built, and the old rooms keep
//   every value, whole.
//
// The including file declares card, the unsigned 64-bit type of hashes and
// counts, before including this header. The names below are the table's
// parts, in the namespace tabellaAperta.
#ifndef RICOSTRUZIONE_H
#define RICOSTRUZIONE_H

#include <cassert>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

#include "Giro.h"
#include "Vettore.h"

namespace tabellaAperta {

// The first prime from x on, for x at most INT_MAX, which is one: the
// slot counts of riserva and of growth.
inline card primoDa(card x) {
    for (;; x++) {
        bool primo = x == 2 || (x > 2 && x % 2 != 0);
        for (card d = 3; primo && d * d <= x; d += 2) {
            primo = x % d != 0;
        }
        if (primo) {
            return x;
        }
    }
}

// The rule's slot count for n records at a load of decimi tenths: the
// first prime p, at least 2, at which n / p is within it; 0 when it would
// pass INT_MAX.
inline card postiPer(card n, card decimi) {
    const card almeno = n <= static_cast<card>(INT_MAX) ? std::max<card>(2, (10 * n + decimi - 1) / decimi) : 0;
    return almeno != 0 && almeno <= static_cast<card>(INT_MAX) ? primoDa(almeno) : 0;
}

// The slots that a table of m slots grows into when n records would pass
// the load of decimi tenths, or when a value finds no slot (senzaPosto):
// the first prime above twice as many, within INT_MAX; 0 when it should
// not grow, or cannot.
inline card cresciuta(card m, card n, card decimi, bool senzaPosto) {
    const card voluti = std::min<card>(2 * m + 1, INT_MAX);
    return (senzaPosto || n * 10 > decimi * m) && voluti > m ? primoDa(voluti) : 0;
}

// The slots of m that n records and one more leave, lapidi and vuoto
// slots together: what daRicostruire weighs the lapidi against.
inline card liberiConUnaInPiu(card m, card n) {
    assert(n < m);
    return m - n - 1;
}

// Whether an insertion that takes a vuoto slot of m, where n records and
// lapidi lapidi stand, rebuilds the table first: when the lapidi would
// take su / di of the slots that the records leave, lapidi and vuoto
// slots together. A miss walks past lapidi as past records, so the walks
// stay those of a load halfway from the records' to 1, at su / di of a
// half; a rebuild, O(m), clears (m - n) su / di lapidi, each left by a
// canc, which then pays O(m / (m - n)) = O(1 / (1 - α)) for it.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): counts of the slots, named as the table names them
inline bool daRicostruire(card m, card n, card lapidi, card su, card di) {
    return lapidi > 0 && lapidi * di >= liberiConUnaInPiu(m, n) * su;
}

// Room for one value, which the table builds and destroys in it; the
// room itself never does. T needs no default constructor.
template <class T>
struct Spazio {
    union {
        T valore;
    };
    Spazio() {}
    Spazio(const Spazio&) = delete;  // the room cannot tell whether it holds a value to copy
    Spazio& operator=(const Spazio&) = delete;
    ~Spazio() {}
};

// The values in the slots 1 .. m of the bytes c and the rooms s, read-only,
// in the order of their slots: the table's begin and end, which a
// range-for over it walks. An insertion or a rebuild leaves it stale.
template <class T>
class Percorso {
public:
    typedef std::forward_iterator_tag iterator_category;
    typedef T value_type;
    typedef std::ptrdiff_t difference_type;
    typedef const T* pointer;
    typedef const T& reference;

    // On no table, as a forward iterator may be made; equal to no other.
    Percorso() : controlli(nullptr), spazi(nullptr), posto(0) {}
    // On the first pieno slot from slot i on, or past the last.
    Percorso(const Vettore<unsigned char>& c, const Vettore<Spazio<T>>& s, int i) : controlli(&c), spazi(&s), posto(i - 1) {
        ++*this;
    }
    const T& operator*() const { return (*spazi)[posto].valore; }
    const T* operator->() const { return &(*spazi)[posto].valore; }
    Percorso& operator++() {
        do {
            posto++;
        } while (posto <= controlli->imax() && (*controlli)[posto] <= Controllo::lapide);
        return *this;
    }
    // NOLINTNEXTLINE(cert-dcl21-cpp): i++ gives a plain copy, as a forward iterator's must
    Percorso operator++(int) {
        const Percorso prima = *this;
        ++*this;
        return prima;
    }
    bool operator==(const Percorso& p) const { return controlli == p.controlli && posto == p.posto; }
    bool operator!=(const Percorso& p) const { return !(*this == p); }

private:
    const Vettore<unsigned char>* controlli;
    const Vettore<Spazio<T>>* spazi;
    int posto;
};

// Whether slot i of the rooms spazi holds a value equivalent to a, by the
// key ch: what scorri asks of a table.
template <class Chiave, class T>
struct Uguale {
    Chiave& ch;
    const Vettore<Spazio<T>>& spazi;
    const T& a;
    bool operator()(int i) const { return ch.equivalenti(spazi[i].valore, a); }
};

// Where a value goes in a rebuild: its slot, 0 for none, and the probe
// that reaches it.
struct Meta {
    int posto;
    card k;
};

// The slot that an insertion's copy took in a rebuild, which reads vuoto
// until the walk of its value has been told; then, or when what hears the
// walk throws, the slot is pieno, with the byte given, and counted in n.
struct Riservato {
    Vettore<unsigned char>& controlli;
    card& n;
    int posto;
    unsigned char byte;
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the table's bytes, its count, the slot and its byte, as the table names them
    Riservato(Vettore<unsigned char>& c, card& quanti, int p, unsigned char b) : controlli(c), n(quanti), posto(p), byte(b) {}
    Riservato(const Riservato&) = delete;  // a copy would fill the slot and count it twice
    Riservato& operator=(const Riservato&) = delete;
    ~Riservato() {
        controlli[posto] = byte;
        n++;
    }
};

template <class T>
struct Ricostruzione {
    card m;
    Scansione scan;
    Resto casa;
    Resto passo;
    Vettore<unsigned char> controlli;
    Vettore<Spazio<T>> spazi;
    // The new slot of each record, in the order of the old slots, and,
    // when conSonde, the probe that reaches it; nuovo, the value's.
    std::vector<int> dove;
    std::vector<card> sonde;
    bool conSonde;
    Meta nuovo;

    // nuoveCelle is m, as the table's indiceMassimo checked it, and
    // record the records that move.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): counts named as the table names them
    Ricostruzione(card celle, int nuoveCelle, Scansione s, card record, bool sonda)
        : m(celle), scan(s), casa(celle), passo(celle > 1 ? celle - 1 : 1), controlli(1, nuoveCelle), conSonde(sonda),
          nuovo{0, 0} {
        dove.reserve(static_cast<std::size_t>(record));
        if (conSonde) {
            sonde.reserve(static_cast<std::size_t>(record));
        }
    }

    // The first vuoto slot on the probes of hash h among the new slots;
    // slot 0 when there is none. By lineare, eight bytes at once.
    Meta primoLibero(card h) const {
        const card inizio = casa.di(h);
        if (scan == Scansione::lineare) {
            const Cammino c = scorri(&controlli[1], m, inizio, Controllo::vuoto, false, [](int) { return false; });
            return Meta{c.vuoto, c.kVuoto};
        }
        Giro g(inizio, scan == Scansione::doppia ? 1 + passo.di(h) : 1, m, scan);
        for (card k = 0; k < m; k++, g.avanti()) {
            if (controlli[g.posto()] == Controllo::vuoto) {
                return Meta{g.posto(), k};
            }
        }
        return Meta{0, 0};
    }

    // Works out where each record of the old slots goes, in their order, by
    // the hash that the key ch gives it, taking its new slot; then where a
    // value of hash hNuovo goes, when valore is given (nuovo, whose slot
    // stays vuoto). False when one finds no room.
    template <class Chiave>
    bool colloca(const Vettore<unsigned char>& vecchi, const Vettore<Spazio<T>>& stanze, Chiave& ch, const T* valore,
                 card hNuovo) {
        for (int i = 1; i <= vecchi.imax(); i++) {
            if (vecchi[i] > Controllo::lapide) {
                const card h = ch.hash(stanze[i].valore);
                const Meta a = primoLibero(h);
                if (a.posto == 0) {
                    return false;
                }
                controlli[a.posto] = Controllo::impronta(h);
                dove.push_back(a.posto);
                if (conSonde) {
                    sonde.push_back(a.k);
                }
            }
        }
        nuovo = valore != nullptr ? primoLibero(hNuovo) : Meta{0, 0};
        return valore == nullptr || nuovo.posto != 0;
    }

    // The new slot of each record, and its probe, in the order of the new
    // slots; conSonde must be true.
    std::vector<Meta> inOrdine() const {
        std::vector<Meta> nuove;
        for (std::size_t j = 0; j < dove.size(); j++) {
            nuove.push_back(Meta{dove[j], sonde[j]});
        }
        std::sort(nuove.begin(), nuove.end(), [](const Meta& x, const Meta& y) { return x.posto < y.posto; });
        return nuove;
    }

    // The values built so far in the new rooms, destroyed with them
    // unless the rooms are kept: valore's copy, in slot copia when it is
    // not 0, and the first quante records.
    struct Costruiti {
        Ricostruzione& r;
        int copia;
        std::size_t quante;
        bool tenuti;
        explicit Costruiti(Ricostruzione& ricostruzione) : r(ricostruzione), copia(0), quante(0), tenuti(false) {}
        Costruiti(const Costruiti&) = delete;  // a copy would destroy the same values twice
        Costruiti& operator=(const Costruiti&) = delete;
        ~Costruiti() {
            if (!tenuti) {
                if (copia != 0) {
                    r.spazi[copia].valore.~T();
                }
                for (std::size_t j = 0; j < quante; j++) {
                    r.spazi[r.dove[j]].valore.~T();
                }
            }
        }
    };

    // Builds the values in new rooms: a copy of valore first, in nuovo's
    // slot, when it is given, then each record of the old rooms, in the
    // order of their slots, moved when T's move cannot throw and copied
    // otherwise. Then the old values are destroyed, and the new bytes and
    // rooms take the old ones' place: nothing that can throw is left by
    // then.
    void costruisci(Vettore<unsigned char>& vecchiControlli, Vettore<Spazio<T>>& vecchiSpazi, const T* valore) {
        spazi.init(1, controlli.imax());
        Costruiti fatti(*this);
        if (valore != nullptr) {
            ::new (static_cast<void*>(&spazi[nuovo.posto].valore)) T(*valore);
            fatti.copia = nuovo.posto;
        }
        for (int i = 1; i <= vecchiControlli.imax(); i++) {
            if (vecchiControlli[i] > Controllo::lapide) {
                ::new (static_cast<void*>(&spazi[dove[fatti.quante]].valore)) T(std::move_if_noexcept(vecchiSpazi[i].valore));
                fatti.quante++;
            }
        }
        fatti.tenuti = true;
        for (int i = 1; i <= vecchiControlli.imax(); i++) {
            if (vecchiControlli[i] > Controllo::lapide) {
                vecchiSpazi[i].valore.~T();
            }
        }
        vecchiControlli.scambia(controlli);
        vecchiSpazi.scambia(spazi);
    }
};

}  // namespace tabellaAperta

#endif
