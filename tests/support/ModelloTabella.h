// The model of a TabellaHash, with a real key or a colliding one, run by
// Modello.h's machinery.
#ifndef MODELLOTABELLA_H
#define MODELLOTABELLA_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The type of the table's hashes and counts, which TabellaHash.h uses.
typedef std::uint64_t card;

#include "Catena.h"
#include "Celle.h"
#include "Contato.h"
#include "Modello.h"
#include "TabellaHash.h"

namespace modelli {

// Keyed by chiave alone; the payload is what a hit hands back.
class ChiaveDiContato : public ChiaveHash<Contato> {
public:
    card hash(const Contato& c) override { return static_cast<card>(c.chiave); }
    bool equivalenti(const Contato& a, const Contato& b) override { return a.chiave == b.chiave; }
};

// Every value hashes alike, so every value lands in one chain.
class ChiaveCollidente : public ChiaveDiContato {
public:
    card hash(const Contato&) override { return 42; }
};

// A colliding key whose hash or equivalenti throws Fallimento on the n-th
// call from the moment falliscaAlHash or falliscaAlConfronto is set to n.
class ChiaveFallibile : public ChiaveCollidente {
public:
    int falliscaAlHash = 0;
    int falliscaAlConfronto = 0;

    card hash(const Contato& c) override {
        Contato::conta(falliscaAlHash);
        return ChiaveCollidente::hash(c);
    }
    bool equivalenti(const Contato& a, const Contato& b) override {
        Contato::conta(falliscaAlConfronto);
        return ChiaveCollidente::equivalenti(a, b);
    }
};

// What a test of failures makes fail, a copy or a move of a Contato, a
// hash or a comparison, and the member of a table that it calls.
enum class Guasto { copia, hash, confronto };
enum class Membro { ins, cerca, canc };

// The counter that makes the calls of kind g fail, for fallisciOgniVolta.
inline int& contatoreDel(Guasto g, ChiaveFallibile& ch) {
    return g == Guasto::copia ? Contato::falliscaAllaCopia
           : g == Guasto::hash ? ch.falliscaAlHash
                               : ch.falliscaAlConfronto;
}

// The values of cell i of t, in chain order.
template <class T>
std::vector<T> valoriDellaCella(const TabellaHash<T>& t, int i) {
    bool codaGiusta = false;
    return valori(cellaDi(t, i), codaGiusta);
}

// A TabellaHash of a few cells, against a map from each key to its
// payload and the keys of each cell in the order they went in. With a
// colliding key, every key lands in one cell.
struct ModelloTabella {
    Scelte& s;
    Registro r;
    ChiaveDiContato& ch;
    const int nCelle;
    TabellaHash<Contato> t;
    std::map<int, std::string> m;
    std::vector<std::vector<int>> celle;
    int passo = 0;

    ModelloTabella(Scelte& sc, ChiaveDiContato& chiave, const char* nome)
        : s(sc), r(nome, sc), ch(chiave), nCelle(1 + sc.tra(7)), t(static_cast<card>(nCelle), ch),
          celle(static_cast<std::size_t>(nCelle) + 1) {}

    std::vector<int>& cellaDelModello(int k) {
        return celle[static_cast<std::size_t>(ch.hash(elemento(k)) % static_cast<card>(nCelle) + 1)];
    }

    // A value sought or inserted. Negative keys hash to values near 2^64,
    // far from the cell count.
    Contato valore() {
        passo++;
        return Contato(s.tra(40) - 3, "payload " + std::to_string(passo) + " of a value sought or inserted");
    }

    void verifica() {
        r.se(t.n() != m.size(), "n()");
        r.se(t.nCelle() != static_cast<card>(nCelle), "nCelle()");
        for (int i = 1; i <= nCelle && r.ok(); i++) {
            bool codaGiusta = false;
            const std::vector<Contato> v = valori(cellaDi(t, i), codaGiusta);
            const std::vector<int>& attesi = celle[static_cast<std::size_t>(i)];
            r.se(!codaGiusta, "a cell's coda is not its last node");
            r.se(v.size() != attesi.size(), "the number of values in a cell");
            for (std::size_t q = 0; q < v.size() && r.ok(); q++) {
                r.se(v[q].chiave != attesi[q] || v[q].dato != m[attesi[q]],
                     "a cell out of order, or with a wrong payload");
            }
        }
        // The table's elements, and nothing else.
        r.se(Contato::vivi() != static_cast<int>(m.size()), "elements leaked or destroyed twice");
    }

    static void ins(ModelloTabella& q) {
        Contato c = q.valore();
        const Contato prima = c;
        const auto trovato = q.m.find(c.chiave);
        const bool inserito = q.t.ins(c);
        q.r.se(inserito != (trovato == q.m.end()), "what ins returned");
        if (trovato == q.m.end()) {
            q.m[prima.chiave] = prima.dato;
            q.cellaDelModello(prima.chiave).push_back(prima.chiave);
            q.r.se(!(c == prima), "ins changed the value it inserted");
        } else {
            q.r.se(c.dato != trovato->second, "a refused ins did not hand back the stored value");
        }
    }
    static void cerca(ModelloTabella& q) {
        Contato c = q.valore();
        const Contato prima = c;
        const auto trovato = q.m.find(c.chiave);
        const bool visto = q.t.cerca(c);
        q.r.se(visto != (trovato != q.m.end()), "what cerca returned");
        if (trovato != q.m.end()) {
            q.r.se(c.chiave != prima.chiave || c.dato != trovato->second, "cerca handed back the wrong value");
        } else {
            q.r.se(!(c == prima), "a missed cerca changed its argument");
        }
    }
    static void canc(ModelloTabella& q) {
        const Contato c = q.valore();
        const auto trovato = q.m.find(c.chiave);
        const bool tolto = q.t.canc(c);
        q.r.se(tolto != (trovato != q.m.end()), "what canc returned");
        if (trovato != q.m.end()) {
            q.m.erase(trovato);
            std::vector<int>& cella = q.cellaDelModello(c.chiave);
            for (auto p = cella.begin(); p != cella.end(); ++p) {
                if (*p == c.chiave) {
                    cella.erase(p);
                    break;
                }
            }
        }
    }
    // Rarely, so that the table fills.
    static void svuota(ModelloTabella& q) {
        if (q.s.tra(4) == 0) {
            q.t.svuota();
            q.m.clear();
            for (std::vector<int>& cella : q.celle) {
                cella.clear();
            }
        }
    }
};

inline const Operazione<ModelloTabella> operazioniDellaTabella[] = {
    {"ins", 3, ModelloTabella::ins},
    {"cerca", 2, ModelloTabella::cerca},
    {"canc", 2, ModelloTabella::canc},
    {"svuota", 1, ModelloTabella::svuota},
};

inline std::string modelloTabella(Scelte& s, bool collidente) {
    return sequenza("TabellaHash", s, [&s, collidente] {
        ChiaveDiContato vera;
        ChiaveCollidente sempreUguale;
        ModelloTabella m(s, collidente ? sempreUguale : vera,
                         collidente ? "TabellaHash with a colliding key" : "TabellaHash");
        percorri(m, operazioniDellaTabella);
        return m.r.esito();
    });
}

}  // namespace modelli

#endif
