// The model of two Vettori, run by Modello.h's machinery.
#ifndef MODELLOVETTORE_H
#define MODELLOVETTORE_H

#include <climits>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Contato.h"
#include "Modello.h"
#include "Vettore.h"

namespace modelli {

// Two Vettori over random ranges, small ones near the ends of int among
// them, against a std::vector of keys each and the range's lowest index
// (0 stands for a default element). The steps write, re-init, copy,
// assign, and assign one vector to itself.
struct ModelloVettore {
    struct Modello {
        int iMn = 0;
        std::vector<int> v;
    };

    Scelte& s;
    Registro r;
    std::pair<int, int> iniziale;
    Vettore<Contato> primo;
    Vettore<Contato> secondo;
    Vettore<Contato>* vv[2] = {&primo, &secondo};
    Modello mm[2];

    explicit ModelloVettore(Scelte& sc)
        : s(sc), r("Vettore", sc), iniziale(intervallo(sc)), primo(iniziale.first, iniziale.second) {
        mm[0].iMn = iniziale.first;
        mm[0].v.assign(static_cast<std::size_t>(iniziale.second - iniziale.first) + 1, 0);
    }

    // A range of up to six indices, near either end of int or near 0.
    static std::pair<int, int> intervallo(Scelte& s) {
        const int ampiezza = s.tra(6);
        int iMn = 0;
        switch (s.tra(3)) {
            case 0:
                iMn = INT_MIN + s.tra(3);
                break;
            case 1:
                iMn = INT_MAX - ampiezza - s.tra(3);
                break;
            default:
                iMn = s.tra(21) - 10;
                break;
        }
        return {iMn, iMn + ampiezza};
    }

    void verifica() {
        int elementi = 0;
        for (int b = 0; b < 2 && r.ok(); b++) {
            const Vettore<Contato>& w = *vv[b];
            const Modello& mb = mm[b];
            const int nb = static_cast<int>(mb.v.size());
            r.se(w.n() != nb, "n()");
            r.se(w.nullo() != (nb == 0), "nullo()");
            if (nb > 0) {
                r.se(w.imin() != mb.iMn || w.imax() != mb.iMn + (nb - 1), "the range");
            }
            for (int p = 0; p < nb && r.ok(); p++) {
                const Contato& e = w[mb.iMn + p];
                const int k = mb.v[static_cast<std::size_t>(p)];
                if (k == 0 ? !(e == Contato()) : !(e == elemento(k))) {
                    r.errore("index " + std::to_string(mb.iMn + p) + " of vector " + std::to_string(b));
                }
            }
            elementi += nb;
        }
        r.se(Contato::vivi() != elementi, "elements leaked or destroyed twice");
    }

    static void scrivi(ModelloVettore& q) {
        const int a = q.s.tra(2);
        Modello& m = q.mm[a];
        const int n = static_cast<int>(m.v.size());
        if (n > 0) {
            const int p = q.s.tra(n);
            const int k = 1 + q.s.tra(50);
            (*q.vv[a])[m.iMn + p] = elemento(k);
            m.v[static_cast<std::size_t>(p)] = k;
        }
    }
    static void init(ModelloVettore& q) {
        const int a = q.s.tra(2);
        const std::pair<int, int> r = intervallo(q.s);
        q.vv[a]->init(r.first, r.second);
        q.mm[a].iMn = r.first;
        q.mm[a].v.assign(static_cast<std::size_t>(r.second - r.first) + 1, 0);
    }
    static void assegna(ModelloVettore& q) {
        const int a = q.s.tra(2);
        *q.vv[1 - a] = *q.vv[a];
        q.mm[1 - a] = q.mm[a];
    }
    // A copy is deep: changing it leaves the original alone.
    static void copia(ModelloVettore& q) {
        const int a = q.s.tra(2);
        Vettore<Contato> c(*q.vv[a]);
        const int n = static_cast<int>(q.mm[a].v.size());
        if (n > 0) {
            c[q.mm[a].iMn] = elemento(99);
        }
        q.r.se(c.n() != n, "the size of a copy");
    }
    // Assignment to itself leaves the vector as it is.
    static void assegnaASeStesso(ModelloVettore& q) {
        Vettore<Contato>& v = *q.vv[q.s.tra(2)];
        const Vettore<Contato>& stesso = v;
        // cppcheck-suppress selfAssignment
        v = stesso;
    }
};

inline const Operazione<ModelloVettore> operazioniDelVettore[] = {
    {"operator[] written", 2, ModelloVettore::scrivi},
    {"init", 1, ModelloVettore::init},
    {"operator=", 1, ModelloVettore::assegna},
    {"the copy constructor", 1, ModelloVettore::copia},
    {"operator= to itself", 1, ModelloVettore::assegnaASeStesso},
};

inline std::string modelloVettore(Scelte& s) {
    return sequenza("Vettore", s, [&s] {
        ModelloVettore m(s);
        percorri(m, operazioniDelVettore);
        return m.r.esito();
    });
}

}  // namespace modelli

#endif
