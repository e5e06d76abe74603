// TabellaAperta<T>: a hash table with open addressing, keyed by the same
// ChiaveHash<T> as TabellaHash. Each value sits in a slot of its own, in
// place; a value whose slot is taken probes further, by the scansione
// chosen at construction: lineare, quadratica or doppia. Its walk's parts
// are in Giro.h, its rooms' and its rebuild's in Ricostruzione.h.
//
// Invariants:
// - The table owns its slots, 1 .. nCelle(): controlli[i] is slot i's byte
//   (Giro.h's Controllo), spazi[i] holds a T exactly while it is pieno.
//   nEl counts the pieno slots, nLapidi the lapidi.
// - ch, a Chiave, is bound at construction and not owned: the key object
//   must outlive the table.
// - Equivalent values have equal hashes, and so the same probe sequence. A
//   stored value lies on its sequence with no vuoto slot before it: slots
//   turn vuoto again only all at once, in svuota or in a rebuild, and a
//   deleted value leaves a lapide, which a search walks past. No two pieno
//   slots hold equivalent values.
// - The slot count m is from 1 to INT_MAX; resto divides by m, restoDelPasso
//   by m - 1. udito hears every walk (see Silenzio); the default, nothing.
//
// The including file declares card, the unsigned 64-bit type of hashes and
// counts, before including this header.
#ifndef TABELLAAPERTA_H
#define TABELLAAPERTA_H

#include <cassert>
#include <algorithm>
#include <climits>
#include <new>
#include <type_traits>
#include <utility>

#include "Giro.h"
#include "Ricostruzione.h"
#include "TabellaHash.h"
#include "Vettore.h"

// How an insertion ended: stored, refused since an equivalent value is
// stored already, or failed since the probes found no slot to take.
enum class Inserimento { fatto, rifiutato, senzaPosto };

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

template <class T, class Ascolto = Silenzio<T>, class Chiave = ChiaveHash<T>>
class TabellaAperta {
    static_assert(std::is_copy_constructible<T>::value,
                  "TabellaAperta<T>: T must be copy-constructible: each insertion and each read copies it");
    static_assert(std::is_copy_assignable<T>::value,
                  "TabellaAperta<T>: T must be copy-assignable: a hit assigns the stored value to the caller's");
    static_assert(std::is_base_of<ChiaveHash<T>, Chiave>::value,
                  "TabellaAperta<T, Ascolto, Chiave>: Chiave must derive from ChiaveHash<T>");

public:
    // The rule, read here by the reference and the page: postiPer, riserva
    // and growth keep the records within decimiLineare tenths of the slots
    // by lineare, decimiAltre by the others; an insertion taking a vuoto slot
    // first rebuilds once lapidi would be lapidiSu/lapidiDi of those free.
    static constexpr card decimiLineare = 7;
    static constexpr card decimiAltre = 8;
    static constexpr card lapidiSu = 1;
    static constexpr card lapidiDi = 2;

    static constexpr card decimiDelCarico(Scansione s) { return s == Scansione::lineare ? decimiLineare : decimiAltre; }

    // What aggiungi did, and the value that it leaves stored: its copy, or
    // the one that refused it; nullptr with no room. if tests fatto.
    struct Aggiunta {
        Inserimento esito;
        T* valore;
        explicit operator bool() const { return esito == Inserimento::fatto; }
    };

    typedef tabellaAperta::Percorso<T> Percorso;

protected:
    Vettore<unsigned char> controlli;
    Vettore<tabellaAperta::Spazio<T>> spazi;
    card nEl;
    card nLapidi;
    Chiave& ch;
    Scansione scan;
    tabellaAperta::Resto resto;
    tabellaAperta::Resto restoDelPasso;
    bool cresce;
    Ascolto udito;

    static const bool silenzioso = std::is_same<Ascolto, Silenzio<T>>::value;
    static const unsigned char diVuoto = tabellaAperta::Controllo::vuoto;
    static const unsigned char diLapide = tabellaAperta::Controllo::lapide;

    // The slot count as the highest index of the slots, whose lowest is 1:
    // Vettore's range check, made here so that its message names the table.
    static int indiceMassimo(card p) {
        assert(p <= static_cast<card>(INT_MAX));
        [[maybe_unused]] const int iMn = 1;
        const int iMx = static_cast<int>(p);
        assert(iMx>=iMn);
        return iMx;
    }

    static StatoPosto statoDi(unsigned char c) {
        return c == diVuoto ? StatoPosto::vuoto : c == diLapide ? StatoPosto::lapide : StatoPosto::pieno;
    }

    // The walk of h from its home, h mod m plus 1; by doppia, of step 1 + h mod (m - 1).
    tabellaAperta::Giro giroDi(card h) const {
        return tabellaAperta::Giro(resto.di(h), scan == Scansione::doppia ? 1 + restoDelPasso.di(h) : 1, nCelle(), scan);
    }

    // Walks a's probes, of hash h, past every lapide, to a vuoto slot or an
    // equivalent value, compared if of a's impronta, copying nothing: when
    // unheard by lineare, Giro.h's scorri, seeking a lapide if lapidi; else
    // probe by probe, as an Ascolto hears it.
    tabellaAperta::Cammino cammina(const T& a, card h, bool lapidi) {
        if (silenzioso && scan == Scansione::lineare) {
            const unsigned char cercata = tabellaAperta::Controllo::impronta(h);
            return tabellaAperta::scorri(&controlli[1], nCelle(), resto.di(h), cercata, lapidi, confronto(a));
        }
        return sondaPerSonda(a, h);
    }

    tabellaAperta::Cammino sondaPerSonda(const T& a, card h) {
        udito.hash(a, h);
        const unsigned char cercata = tabellaAperta::Controllo::impronta(h);
        const card m = nCelle();
        tabellaAperta::Cammino c{0, 0, 0, 0, 0};
        tabellaAperta::Giro g = giroDi(h);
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

    tabellaAperta::Uguale<Chiave, T> confronto(const T& a) { return tabellaAperta::Uguale<Chiave, T>{ch, spazi, a}; }

    // The slot of the stored value equivalent to a, 0 for none: cammina's
    // walk, written out so that the unheard lineare one inlines in a lookup.
    int doveSta(const T& a) {
        const card h = ch.hash(a);
        if (silenzioso && scan == Scansione::lineare) {
            const unsigned char cercata = tabellaAperta::Controllo::impronta(h);
            return tabellaAperta::scorri(&controlli[1], nCelle(), resto.di(h), cercata, false, confronto(a)).uguale;
        }
        return sondaPerSonda(a, h).uguale;
    }

    // Moves every record, in the order of the slots, then a copy of nuovo,
    // of hash hNuovo, if given (its slot in *dove), into m slots, each into
    // the first vuoto slot of its probes there. False, with nothing changed,
    // when one finds no room (Ricostruzione.h). Then it tells the rebuild,
    // each record's new slot, and nuovo's walk to its slot, vuoto until told.
    bool ricostruisci(card m, const T* nuovo, card hNuovo, int* dove) {
        tabellaAperta::Ricostruzione<T> r(m, indiceMassimo(m), scan, nEl, !silenzioso);
        if (!r.colloca(controlli, spazi, ch, nuovo, hNuovo)) {
            return false;
        }
        r.costruisci(controlli, spazi, nuovo);
        nLapidi = 0;
        resto = r.casa;
        restoDelPasso = r.passo;
        if (nuovo == nullptr) {
            raccontaLaRicostruzione(m, r);
            return true;
        }
        *dove = r.nuovo.posto;
        {
            const tabellaAperta::Riservato riservato{controlli, nEl, r.nuovo.posto, tabellaAperta::Controllo::impronta(hNuovo)};
            raccontaLaRicostruzione(m, r);
            raccontaIlVuoto(hNuovo);
        }
        udito.messa(r.nuovo.posto, r.nuovo.k);
        return true;
    }

    // Tells the probes of h to the first vuoto slot, by the bytes alone.
    void raccontaIlVuoto(card h) {
        const unsigned char cercata = tabellaAperta::Controllo::impronta(h);
        tabellaAperta::Giro g = giroDi(h);
        for (card k = 0; k < nCelle(); k++, g.avanti()) {
            const unsigned char b = controlli[g.posto()];
            udito.visita(Visita{k, g.posto(), statoDi(b), b > diLapide ? b : diVuoto, cercata, false, false});
            if (b == diVuoto) {
                return;
            }
        }
    }

    // Tells a rebuild into m slots, and each record's new slot, in order.
    void raccontaLaRicostruzione(card m, const tabellaAperta::Ricostruzione<T>& r) {
        udito.ricostruita(m);
        if (!silenzioso) {
            for (const tabellaAperta::Meta& j : r.inOrdine()) {
                udito.spostata(j.posto, j.k);
            }
        }
    }

    // Walks the probes of a: an equivalent value refuses it. Otherwise a
    // goes, copied or moved from a T&&, into the walk's first lapide or the
    // vuoto slot where it stopped; with neither, there is no room. First a
    // rebuild may take a's copy, into more slots (cresciuta, with crescita
    // on) or these (daRicostruire), unless it has no room for them all.
    template <class V>
    Aggiunta aggiunta(V&& a) {
        const card h = ch.hash(a);
        const tabellaAperta::Cammino c = cammina(a, h, true);
        if (c.uguale != 0) {
            return Aggiunta{Inserimento::rifiutato, &spazi[c.uguale].valore};
        }
        const bool senzaPosto = c.lapide == 0 && c.vuoto == 0;
        int dove = 0;
        const card m = nCelle();
        const card piu = cresce ? tabellaAperta::cresciuta(m, nEl + 1, decimiDelCarico(scan), senzaPosto) : 0;
        if ((piu != 0 && ricostruisci(piu, &a, h, &dove)) ||
            (!senzaPosto && c.lapide == 0 && tabellaAperta::daRicostruire(m, nEl, nLapidi, lapidiSu, lapidiDi) &&
             ricostruisci(m, &a, h, &dove))) {
            return Aggiunta{Inserimento::fatto, &spazi[dove].valore};
        }
        if (senzaPosto) {
            return Aggiunta{Inserimento::senzaPosto, nullptr};
        }
        dove = c.lapide != 0 ? c.lapide : c.vuoto;
        ::new (static_cast<void*>(&spazi[dove].valore)) T(std::forward<V>(a));
        if (controlli[dove] == diLapide) {
            nLapidi--;
        }
        controlli[dove] = tabellaAperta::Controllo::impronta(h);
        nEl++;
        udito.messa(dove, c.lapide != 0 ? c.kLapide : c.kVuoto);
        return Aggiunta{Inserimento::fatto, &spazi[dove].valore};
    }

public:
    TabellaAperta(card p, Chiave& vch, Scansione s)
        : controlli(1, indiceMassimo(p)), spazi(1, indiceMassimo(p)), nEl(0), nLapidi(0), ch(vch), scan(s),
          resto(static_cast<card>(controlli.n())), restoDelPasso(controlli.n() > 1 ? static_cast<card>(controlli.n() - 1) : 1),
          cresce(false), udito() {}

    // A copy would build each value again in slots of its own: none.
    TabellaAperta(const TabellaAperta&) = delete;
    TabellaAperta& operator=(const TabellaAperta&) = delete;

    ~TabellaAperta() { svuota(); }

    card nCelle() const { return static_cast<card>(controlli.n()); }
    Scansione scansione() const { return scan; }

    // The rule's slot count for n records by s (tabellaAperta::postiPer).
    static card postiPer(card n, Scansione s) { return tabellaAperta::postiPer(n, decimiDelCarico(s)); }

    // The slot of probe k, from 0, for hash h, by Giro.h's sonda (posto: for a).
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a hash and a probe number, h before k as in the rule
    int sonda(card h, card k) const { return tabellaAperta::sonda(h, k, nCelle(), scan); }

    int posto(const T& a, card k) { return sonda(ch.hash(a), k); }

    // aggiunta's insertion of a copy; refused, a gets the stored value.
    [[nodiscard]] Inserimento ins(T& a) {
        const Aggiunta r = aggiunta(static_cast<const T&>(a));
        if (r.esito == Inserimento::rifiutato) {
            T trovato(*r.valore);
            a = std::move(trovato);
        }
        return r.esito;
    }

    // aggiunta's insertion, a left alone unless a temporary moves in.
    [[nodiscard]] Aggiunta aggiungi(const T& a) { return aggiunta(a); }
    [[nodiscard]] Aggiunta aggiungi(T&& a) { return aggiunta(std::move(a)); }

    // The stored value equivalent to a, or nullptr: one walk, no copy. What
    // the key reads of it must not change through the pointer, which an
    // insertion or a rebuild may leave dangling.
    [[nodiscard]] T* trova(const T& a) {
        const int i = doveSta(a);
        return i != 0 ? &spazi[i].valore : nullptr;
    }

    // On a hit, copies the stored value into a; it changes no stored value.
    [[nodiscard]] bool cerca(T& a) {
        const int i = doveSta(a);
        if (i == 0) {
            return false;
        }
        T trovato(spazi[i].valore);
        a = std::move(trovato);
        return true;
    }

    // Destroys the stored value equivalent to a, leaving a lapide.
    [[nodiscard]] bool canc(const T& a) {
        const int i = doveSta(a);
        if (i == 0) {
            return false;
        }
        spazi[i].valore.~T();
        controlli[i] = diLapide;
        nEl--;
        nLapidi++;
        return true;
    }

    // Moves every value into m slots, as ricostruisci. False, with nothing
    // changed, when one finds no room: at once when m is below n() or past
    // INT_MAX. An m of 0 breaks the precondition, which indiceMassimo
    // asserts; with NDEBUG, it is refused.
    [[nodiscard]] bool ridimensiona(card m) {
        if (m == 0) {
            static_cast<void>(indiceMassimo(m));
            return false;
        }
        return m <= static_cast<card>(INT_MAX) && m >= nEl && ricostruisci(m, nullptr, 0, nullptr);
    }

    // Room for n records, or n(), at the rule's load: into postiPer's slots
    // unless the table has as many. True when it then has them.
    [[nodiscard]] bool riserva(card n) {
        const card p = postiPer(std::max(n, nEl), scan);
        return p != 0 && (p <= nCelle() || ridimensiona(p));
    }

    // Whether an insertion may grow the table (aggiunta); off, as built.
    void crescita(bool si) { cresce = si; }
    bool crescita() const { return cresce; }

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

    Percorso begin() const { return Percorso(controlli, spazi, 1); }
    Percorso end() const { return Percorso(controlli, spazi, static_cast<int>(nCelle()) + 1); }

    // What slot i holds, 1 <= i <= nCelle().
    StatoPosto stato(int i) const { return statoDi(controlli[i]); }

    // The value in slot i, which must be pieno.
    const T& valore(int i) const {
        assert(stato(i) == StatoPosto::pieno);
        return spazi[i].valore;
    }

    Ascolto& ascolto() { return udito; }
};

#endif
