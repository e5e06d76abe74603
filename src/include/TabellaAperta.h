// TabellaAperta<T>: a hash table with open addressing, keyed by the same
// ChiaveHash<T> as TabellaHash. Each value sits in a slot of its own, in
// place; a value whose slot is taken probes further, by the scansione
// chosen at construction: lineare, quadratica or doppia.
//
// Invariants:
// - The table owns its slots, 1 .. nCelle(). controlli[i] says in a byte
//   what slot i holds: 0 when it is vuoto, 1 for a lapide, and for a pieno
//   slot the impronta of its value's hash, 0x80 and 7 bits of the hash,
//   so that a walk passes a value of another impronta with no call of the
//   key: equivalent values have equal hashes. spazi[i] is the room for the
//   value, which holds a T built by the table exactly while the slot is
//   pieno. nEl counts the pieno slots, nLapidi the lapidi.
// - ch is bound at construction and not owned: the key object must outlive
//   the table.
// - Equivalent values have equal hashes, and so the same probe sequence. A
//   stored value lies on its sequence with no vuoto slot before it: slots
//   turn vuoto again only all at once, in svuota or in a rebuild, and a
//   deleted value leaves a lapide, which a search walks past. No two pieno
//   slots hold equivalent values.
// - The number of slots is at least 1 and at most INT_MAX. It changes only
//   through ridimensiona; an insertion that rebuilds the table to clear its
//   lapidi keeps it.
// - udito hears every walk as it is made (see Silenzio); the default hears
//   nothing, and costs nothing.
//
// The including file declares card, the unsigned 64-bit type of hashes and
// counts, before including this header.
#ifndef TABELLAAPERTA_H
#define TABELLAAPERTA_H

#include <cassert>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "TabellaHash.h"
#include "Vettore.h"

// How probe k moves away from a value's home slot.
enum class Scansione { lineare, quadratica, doppia };

// What a slot holds.
enum class StatoPosto { vuoto, pieno, lapide };

// How an insertion ended: stored, refused since an equivalent value is
// stored already, or failed since the probes found no slot to take.
enum class Inserimento { fatto, rifiutato, senzaPosto };

// One probe of a walk, as the table tells it: the probe's number k, from
// 0; the slot it looked at; what the slot held; for a pieno slot, the
// impronta of its value's hash (0 for another), beside cercata, that of
// the value sought; whether the two impronte are one, so that the key
// compared the two values; and whether they are equivalent.
struct Visita {
    card k;
    int posto;
    StatoPosto stato;
    unsigned char impronta;
    unsigned char cercata;
    bool confrontato;
    bool uguale;
};

// What a TabellaAperta tells of its work, as it does it, to the Ascolto it
// is given as its second argument; this one, the default, hears nothing,
// and its empty calls compile away. One of one's own has the same calls:
// - hash(a, h): a walk for a begins; h is its hash, which ins, cerca and
//   canc each ask of the key once;
// - visita(v): each probe of the walk, after the comparison that it makes;
// - messa(i, k): ins stored its copy in slot i, probe k of its walk (0
//   when the slot is its home);
// - ricostruita(m): the values now stand in m slots, with no lapide left,
//   moved there by ridimensiona or by an insertion that rebuilt the table;
//   the table then holds them alone, the value that the insertion brings
//   not yet;
// - spostata(i, k): after ricostruita, once for each value moved, in the
//   order of the new slots: a value stands in slot i, probe k of its
//   sequence;
// - then, for an insertion, the walk of its value in the rebuilt table,
//   probe by probe through visita, from its home to the first vuoto slot,
//   which it takes, told by messa. That walk reads the slots' bytes alone
//   and compares nothing, since the walk before the rebuild found no
//   equivalent value; hash is not asked, nor told, again.
template <class T>
struct Silenzio {
    void hash(const T& /*a*/, card /*h*/) {}
    void visita(const Visita& /*v*/) {}
    void messa(int /*i*/, card /*k*/) {}
    void ricostruita(card /*m*/) {}
    void spostata(int /*i*/, card /*k*/) {}
};

template <class T, class Ascolto = Silenzio<T>>
class TabellaAperta {
    static_assert(std::is_copy_constructible<T>::value,
                  "TabellaAperta<T>: T must be copy-constructible: each insertion and each read copies it");
    static_assert(std::is_copy_assignable<T>::value,
                  "TabellaAperta<T>: T must be copy-assignable: a hit assigns the stored value to the caller's");

protected:
    // Room for one value, which the table builds and destroys in it; the
    // room itself never does. T needs no default constructor.
    struct Spazio {
        union {
            T valore;
        };
        Spazio() {}
        ~Spazio() {}
    };

    Vettore<unsigned char> controlli;
    Vettore<Spazio> spazi;
    card nEl;
    card nLapidi;
    ChiaveHash<T>& ch;
    Scansione scan;
    Ascolto udito;

    // The slot count as the highest index of the slots, whose lowest is 1:
    // the range check of Vettore's init, made here so that its message
    // names the table.
    static int indiceMassimo(card p) {
        assert(p <= static_cast<card>(INT_MAX));
        const int iMn = 1;
        const int iMx = static_cast<int>(p);
        assert(iMx>=iMn);
        return iMx;
    }

    // The bytes of controlli: a vuoto slot's, which Vettore's value-initialised
    // array starts with, and a lapide's; a pieno slot's is its impronta.
    static const unsigned char diVuoto = 0;
    static const unsigned char diLapide = 1;

    // 0x80 and 7 bits of the hash h, from both its halves, so that a hash
    // of 32 bits counts as one of 64.
    static unsigned char impronta(card h) { return static_cast<unsigned char>(0x80 | (((h ^ (h >> 32)) >> 25) & 0x7F)); }

    static StatoPosto statoDi(unsigned char c) {
        return c == diVuoto ? StatoPosto::vuoto : c == diLapide ? StatoPosto::lapide : StatoPosto::pieno;
    }

    // The probes of a value of hash h among m slots, k = 0, 1, ..., one by
    // one: each slot comes from the one before by an addition modulo m,
    // with no division, and is the slot that sonda(h, k) gives. Probe k
    // adds p(k+1) - p(k) to the slot: 1 for lineare, the double hash's step
    // for doppia, and 2k + 1 for quadratica, whose step then grows by 2;
    // each modulo m (1 mod m and 2 mod m written out, with no division).
    class Giro {
    public:
        Giro(card h, card m, Scansione s)
            : celle(m), i(h % m), passo(s == Scansione::doppia && m > 1 ? 1 + h % (m - 1) : m > 1 ? 1 : 0),
              crescita(s == Scansione::quadratica && m > 2 ? 2 : 0) {}

        int posto() const { return static_cast<int>(i + 1); }

        void avanti() {
            i = piu(i, passo);
            passo = piu(passo, crescita);
        }

    private:
        // a + b modulo the slot count, for a and b below it.
        card piu(card a, card b) const { return a + b >= celle ? a + b - celle : a + b; }

        card celle;
        card i;
        card passo;
        card crescita;
    };

    // What a walk met: the slot of the value equivalent to the one sought,
    // the first lapide, and the vuoto slot where the walk stopped, 0 for
    // any that it did not meet; and the probes at which it met the lapide
    // and the vuoto slot.
    struct Cammino {
        int uguale;
        int lapide;
        int vuoto;
        card kLapide;
        card kVuoto;
    };

    // Walks the probes of a, of hash h, k = 0 .. m-1, past every lapide,
    // until a vuoto slot or a value equivalent to a; the key compares a
    // with the values of a's impronta alone. Only the key is called:
    // nothing is copied.
    Cammino cammina(const T& a, card h) {
        udito.hash(a, h);
        const unsigned char cercata = impronta(h);
        const card m = nCelle();
        Cammino c{0, 0, 0, 0, 0};
        Giro g(h, m, scan);
        for (card k = 0; k < m; k++, g.avanti()) {
            const int i = g.posto();
            const unsigned char b = controlli[i];
            const bool confrontato = b == cercata;
            const bool uguale = confrontato && ch.equivalenti(spazi[i].valore, a);
            udito.visita(Visita{k, i, statoDi(b), b > diLapide ? b : diVuoto, cercata, confrontato, uguale});
            if (uguale) {
                c.uguale = i;
                return c;
            }
            if (b == diVuoto) {
                c.vuoto = i;
                c.kVuoto = k;
                return c;
            }
            if (b == diLapide && c.lapide == 0) {
                c.lapide = i;
                c.kLapide = k;
            }
        }
        return c;
    }

    // The slot of the stored value equivalent to a; 0 when there is none.
    int trova(const T& a) { return cammina(a, ch.hash(a)).uguale; }

    // Whether an insertion that takes a vuoto slot, leaving usati slots
    // taken by records and lapidi, rebuilds the table first: when more
    // than 3/4 of the slots would be taken, and at least 1/8 are lapidi.
    // Past 3/4, a search that misses walks 4 slots on average when probes
    // spread evenly (1/(1 - 3/4)), and 8.5 by lineare, whose runs cluster
    // (1/2 (1 + 1/(1 - 3/4)^2)); the rebuild brings the walks back to what
    // the records alone make them. Since it costs O(m), it waits for m/8
    // lapidi, each left by a canc: a rebuild then costs O(1) for each canc
    // that made one, and a table full of records with few lapidi is not
    // rebuilt for nothing at each insertion.
    bool daRicostruire(card usati) const {
        const card m = nCelle();
        return usati * 4 > m * 3 && nLapidi * 8 >= m;
    }

    // Where a value goes in a rebuild: its slot, 0 for none, and the probe
    // that reaches it.
    struct Meta {
        int posto;
        card k;
    };

    // The first vuoto slot on the probes of hash h among the m slots of
    // the bytes c; slot 0 when there is none.
    Meta primoLibero(Vettore<unsigned char>& c, card m, card h) const {
        Giro g(h, m, scan);
        for (card k = 0; k < m; k++, g.avanti()) {
            if (c[g.posto()] == diVuoto) {
                return Meta{g.posto(), k};
            }
        }
        return Meta{0, 0};
    }

    // The values built so far in a new array of rooms, destroyed with it
    // unless the array is kept: a copy that throws midway leaves no value
    // behind.
    struct Costruiti {
        Vettore<Spazio>& spazi;
        std::vector<int> posti;
        bool tenuti;
        ~Costruiti() {
            if (!tenuti) {
                for (const int i : posti) {
                    spazi[i].valore.~T();
                }
            }
        }
    };

    // The slot that an insertion's copy took in a rebuild, which reads
    // vuoto until the walk of its value has been told; then, or when what
    // hears the walk throws, the slot is pieno and counted.
    struct Riservato {
        TabellaAperta& t;
        int posto;
        unsigned char byte;
        ~Riservato() {
            t.controlli[posto] = byte;
            t.nEl++;
        }
    };

    // Moves every value, in the order of the slots, and then a copy of
    // nuovo, of hash hNuovo, when it is given, into m slots, each into the
    // first vuoto slot of its probes there; no lapide is left. True once
    // done. False, with nothing changed, when a value finds no room there.
    // Where each value goes is worked out first, by its hash alone, in the
    // bytes of the new slots, so that a hash that throws or a value with no
    // room leaves the table as it was. The values then go into a new array
    // of rooms, moved when T's move cannot throw and copied otherwise,
    // nuovo's copy first: whatever throws, the old array still holds every
    // value. The new arrays take the old ones' place once every value is in.
    // Then the rebuild is told, and each value's new slot; then nuovo's
    // walk in the new slots, to the one that its copy holds, which reads
    // vuoto until the walk is told: nothing that can throw is left by then
    // but what hears the walk.
    bool ricostruisci(card m, const T* nuovo, card hNuovo) {
        const int nuoveCelle = indiceMassimo(m);
        Vettore<unsigned char> nuoviControlli(1, nuoveCelle);
        std::vector<Meta> dove(static_cast<std::size_t>(nCelle()) + 1, Meta{0, 0});
        for (int i = 1; i <= static_cast<int>(nCelle()); i++) {
            if (controlli[i] > diLapide) {
                const card h = ch.hash(spazi[i].valore);
                const Meta j = primoLibero(nuoviControlli, m, h);
                if (j.posto == 0) {
                    return false;
                }
                nuoviControlli[j.posto] = impronta(h);
                dove[static_cast<std::size_t>(i)] = j;
            }
        }
        const Meta doveNuovo = nuovo != nullptr ? primoLibero(nuoviControlli, m, hNuovo) : Meta{0, 0};
        if (nuovo != nullptr && doveNuovo.posto == 0) {
            return false;
        }
        Vettore<Spazio> nuoviSpazi(1, nuoveCelle);
        Costruiti fatti{nuoviSpazi, {}, false};
        fatti.posti.reserve(static_cast<std::size_t>(nEl) + 1);
        if (nuovo != nullptr) {
            ::new (static_cast<void*>(&nuoviSpazi[doveNuovo.posto].valore)) T(*nuovo);
            fatti.posti.push_back(doveNuovo.posto);
        }
        for (int i = 1; i <= static_cast<int>(nCelle()); i++) {
            if (controlli[i] > diLapide) {
                const int j = dove[static_cast<std::size_t>(i)].posto;
                ::new (static_cast<void*>(&nuoviSpazi[j].valore)) T(std::move_if_noexcept(spazi[i].valore));
                fatti.posti.push_back(j);
            }
        }
        fatti.tenuti = true;
        for (int i = 1; i <= static_cast<int>(nCelle()); i++) {
            if (controlli[i] > diLapide) {
                spazi[i].valore.~T();
            }
        }
        controlli.scambia(nuoviControlli);
        spazi.scambia(nuoviSpazi);
        nLapidi = 0;
        if (nuovo == nullptr) {
            raccontaLaRicostruzione(m, dove);
            return true;
        }
        {
            Riservato riservato{*this, doveNuovo.posto, impronta(hNuovo)};
            raccontaLaRicostruzione(m, dove);
            raccontaIlVuoto(hNuovo);
        }
        udito.messa(doveNuovo.posto, doveNuovo.k);
        return true;
    }

    // Tells the probes of hash h up to the first vuoto slot, as a rebuild
    // finds the slot of an insertion's copy: by the slots' bytes alone,
    // comparing nothing, since the walk before the rebuild found no value
    // equivalent to it.
    void raccontaIlVuoto(card h) {
        const unsigned char cercata = impronta(h);
        Giro g(h, nCelle(), scan);
        for (card k = 0; k < nCelle(); k++, g.avanti()) {
            const unsigned char b = controlli[g.posto()];
            udito.visita(Visita{k, g.posto(), statoDi(b), b > diLapide ? b : diVuoto, cercata, false, false});
            if (b == diVuoto) {
                return;
            }
        }
    }

    // Tells a rebuild into m slots, and the new slot of each value moved,
    // in their order: dove gives it for each old slot.
    void raccontaLaRicostruzione(card m, const std::vector<Meta>& dove) {
        udito.ricostruita(m);
        std::vector<Meta> mosse;
        for (const Meta& j : dove) {
            if (j.posto != 0) {
                mosse.push_back(j);
            }
        }
        std::sort(mosse.begin(), mosse.end(), [](const Meta& x, const Meta& y) { return x.posto < y.posto; });
        for (const Meta& j : mosse) {
            udito.spostata(j.posto, j.k);
        }
    }

public:
    TabellaAperta(card p, ChiaveHash<T>& vch, Scansione s)
        : controlli(1, indiceMassimo(p)), spazi(1, indiceMassimo(p)), nEl(0), nLapidi(0), ch(vch), scan(s), udito() {}

    // A copy would have to build each value again in slots of its own, as
    // TabellaHash's would in lists of its own: the table has none.
    TabellaAperta(const TabellaAperta&) = delete;
    TabellaAperta& operator=(const TabellaAperta&) = delete;

    // Destroys every stored value; the slots then go with their arrays.
    ~TabellaAperta() { svuota(); }

    card nCelle() const { return static_cast<card>(controlli.n()); }
    Scansione scansione() const { return scan; }

    // The slot of probe k, from 0, for a value of hash h: with m slots,
    // ((h mod m) + p(k)) mod m, plus 1, where p(k) is k, k*k, or
    // k*(1 + h mod (m-1)) (k when m is 1). Every term is reduced mod m
    // before it is multiplied: each factor is then below m <= INT_MAX <
    // 2^31, so a product stays below 2^62 and never wraps at 2^64, and the
    // slot is right for any k. The walks reach the same slots one by one.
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

    // Walks the probes of a: an equivalent value refuses the insertion, and
    // a then comes back holding it. The walk remembers the first lapide and
    // stops at the first vuoto slot; a copy of a goes into that lapide, or
    // else that vuoto slot; with neither, there is no room. An insertion
    // that would take a vuoto slot while lapidi are many (daRicostruire)
    // rebuilds the table first, in its slots, with the copy of a among its
    // values; when the rebuild finds no room for them all, which quadratica
    // and a doppia of too few steps can meet, the table stays as it was and
    // the insertion goes ahead in it.
    [[nodiscard]] Inserimento ins(T& a) {
        const card h = ch.hash(a);
        const Cammino c = cammina(a, h);
        if (c.uguale != 0) {
            T trovato(spazi[c.uguale].valore);
            a = std::move(trovato);
            return Inserimento::rifiutato;
        }
        if (c.lapide == 0 && c.vuoto == 0) {
            return Inserimento::senzaPosto;
        }
        if (c.lapide == 0 && nLapidi > 0 && daRicostruire(nEl + nLapidi + 1) && ricostruisci(nCelle(), &a, h)) {
            return Inserimento::fatto;
        }
        const int dove = c.lapide != 0 ? c.lapide : c.vuoto;
        ::new (static_cast<void*>(&spazi[dove].valore)) T(a);
        if (controlli[dove] == diLapide) {
            nLapidi--;
        }
        controlli[dove] = impronta(h);
        nEl++;
        udito.messa(dove, c.lapide != 0 ? c.kLapide : c.kVuoto);
        return Inserimento::fatto;
    }

    // Walks the probes of a until a vuoto slot, an equivalent value or m
    // probes; on a hit, copies the stored value into a. Stored values are
    // never changed by a search.
    [[nodiscard]] bool cerca(T& a) {
        const int i = trova(a);
        if (i == 0) {
            return false;
        }
        T trovato(spazi[i].valore);
        a = std::move(trovato);
        return true;
    }

    // Destroys the stored value equivalent to a, if there is one, and
    // leaves a lapide in its slot.
    [[nodiscard]] bool canc(const T& a) {
        const int i = trova(a);
        if (i == 0) {
            return false;
        }
        spazi[i].valore.~T();
        controlli[i] = diLapide;
        nEl--;
        nLapidi++;
        return true;
    }

    // Moves every value into a table of m slots, in the order of the slots,
    // each into the first vuoto slot of its probes there, and leaves no
    // lapide; m may be the slot count that the table has. False, with
    // nothing changed, when a value finds no room in m slots: always when m
    // is below n(), and sometimes above it by quadratica or doppia.
    [[nodiscard]] bool ridimensiona(card m) { return ricostruisci(m, nullptr, 0); }

    // Destroys every stored value and turns every slot, lapidi too, vuoto.
    void svuota() {
        for (int i = 1; i <= static_cast<int>(nCelle()); i++) {
            if (controlli[i] > diLapide) {
                spazi[i].valore.~T();
            }
            controlli[i] = diVuoto;
        }
        nEl = 0;
        nLapidi = 0;
    }

    card n() const { return nEl; }
    card lapidi() const { return nLapidi; }

    // What slot i holds, 1 <= i <= nCelle().
    StatoPosto stato(int i) const { return statoDi(controlli[i]); }

    // The value in slot i, which must be pieno.
    const T& valore(int i) const {
        assert(stato(i) == StatoPosto::pieno);
        return spazi[i].valore;
    }

    // What hears the table's walks.
    Ascolto& ascolto() { return udito; }
};

#endif
