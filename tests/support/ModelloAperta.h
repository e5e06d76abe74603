// The model of a TabellaAperta, for each scansione, with a real key or a
// colliding one, run by Modello.h's machinery. The model keeps its own
// slots and walks its own probes, worked out from the rules of open
// addressing with the small numbers of a few slots, and the table must
// agree with it slot by slot after every step: an insertion that would take
// a vuoto slot while lapidi stand rebuilds the table first when the lapidi
// would be half the slots that the records leave, or more; growth, when it
// is on, into the first prime above twice the slots, for a record that would
// pass 7/10 of the slots by lineare or 8/10 by the others, or that finds no
// slot; riserva, into the first prime at those loads; ridimensiona into 1
// to 8 slots, or past INT_MAX; each rebuild moving the records in the order
// of their slots, and then the new value. aggiungi and trova point at the
// slots that the model says, and a value changed through trova's pointer
// stays changed; the table's walk through its values is its slots' order.
#ifndef MODELLOAPERTA_H
#define MODELLOAPERTA_H

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The type of the table's hashes and counts, which TabellaAperta.h uses.
typedef std::uint64_t card;

#include "Contato.h"
#include "Modello.h"
#include "ModelloTabella.h"
#include "TabellaAperta.h"

namespace modelli {

inline const char* nomeDi(Scansione s) {
    return s == Scansione::lineare ? "lineare" : s == Scansione::quadratica ? "quadratica" : "doppia";
}

// Each slot of the model: its state, and the key and payload of a pieno one.
struct PostoDelModello {
    StatoPosto stato = StatoPosto::vuoto;
    int chiave = 0;
    std::string dato;
};

// The slots that the probes of hash h visit in m slots, 1-based, k = 0 ..
// m-1, each step worked out directly: with m a few dozen at most, k*k and
// k*(1 + h mod (m-1)) are small.
inline std::vector<int> sondeDelModello(Scansione s, card h, card m) {
    std::vector<int> sonde;
    for (card k = 0; k < m; k++) {
        card p = k;
        if (s == Scansione::quadratica) {
            p = k * k;
        } else if (s == Scansione::doppia && m > 1) {
            p = k * (1 + h % (m - 1));
        }
        sonde.push_back(static_cast<int>((h % m + p) % m + 1));
    }
    return sonde;
}

// The first prime from x on, by trial division.
inline int primoDelModello(int x) {
    for (;; x++) {
        bool primo = x >= 2;
        for (int d = 2; primo && d * d <= x; d++) {
            primo = x % d != 0;
        }
        if (primo) {
            return x;
        }
    }
}

struct ModelloAperta {
    Scelte& s;
    Registro r;
    ChiaveDiContato& ch;
    const Scansione scan;
    int nCelle;
    TabellaAperta<Contato> t;
    std::vector<PostoDelModello> posti;  // posti[1] .. posti[nCelle]
    int passo = 0;
    bool cresce = false;

    ModelloAperta(Scelte& sc, ChiaveDiContato& chiave, Scansione sn, const char* nome)
        : s(sc), r(nome, sc), ch(chiave), scan(sn), nCelle(1 + sc.tra(8)), t(static_cast<card>(nCelle), ch, sn),
          posti(static_cast<std::size_t>(nCelle) + 1) {}

    std::vector<int> sonde(int chiave, int m) {
        return sondeDelModello(scan, ch.hash(Contato(chiave, "")), static_cast<card>(m));
    }
    std::vector<int> sonde(int chiave) { return sonde(chiave, nCelle); }
    PostoDelModello& in(int i) { return posti[static_cast<std::size_t>(i)]; }

    // The slot of the pieno value of key chiave on its probes before the
    // first vuoto slot, or 0.
    int trova(int chiave) {
        for (const int i : sonde(chiave)) {
            if (in(i).stato == StatoPosto::vuoto) {
                return 0;
            }
            if (in(i).stato == StatoPosto::pieno && in(i).chiave == chiave) {
                return i;
            }
        }
        return 0;
    }

    // A value sought or inserted, of 16 keys: twice the most slots, so that
    // a table fills, yet canc often hits and leaves lapidi for the walks to
    // pass. Negative keys hash near 2^64.
    Contato valore() {
        passo++;
        return Contato(s.tra(16) - 3, "payload " + std::to_string(passo) + " of a value sought or inserted");
    }

    int quanti(StatoPosto stato) const {
        int n = 0;
        for (std::size_t i = 1; i < posti.size(); i++) {
            n += posti[i].stato == stato ? 1 : 0;
        }
        return n;
    }

    // The slots after the records, in the order of their slots, and then
    // nuovo, when it has a key, went into m slots, each into the first
    // vuoto slot of its probes; none when one finds no room.
    std::optional<std::vector<PostoDelModello>> ricostruite(int m, const PostoDelModello& nuovo) {
        std::vector<PostoDelModello> nuovi(static_cast<std::size_t>(m) + 1);
        std::vector<PostoDelModello> daMettere;
        for (std::size_t i = 1; i < posti.size(); i++) {
            if (posti[i].stato == StatoPosto::pieno) {
                daMettere.push_back(posti[i]);
            }
        }
        if (nuovo.stato == StatoPosto::pieno) {
            daMettere.push_back(nuovo);
        }
        for (const PostoDelModello& p : daMettere) {
            int dove = 0;
            for (const int i : sonde(p.chiave, m)) {
                if (nuovi[static_cast<std::size_t>(i)].stato == StatoPosto::vuoto) {
                    dove = i;
                    break;
                }
            }
            if (dove == 0) {
                return std::nullopt;
            }
            nuovi[static_cast<std::size_t>(dove)] = p;
        }
        return nuovi;
    }

    // The most records of the rule's load in m slots, in tenths: 7 by
    // lineare, 8 by the others.
    int decimi() const { return scan == Scansione::lineare ? 7 : 8; }

    // The slot that holds key chiave in the slots p; 0 for none.
    static int doveIn(const std::vector<PostoDelModello>& p, int chiave) {
        for (std::size_t i = 1; i < p.size(); i++) {
            if (p[i].stato == StatoPosto::pieno && p[i].chiave == chiave) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }

    // The model's slots rebuilt into m slots with nuovo, when they can be:
    // the slot nuovo takes, or 0.
    int ricostruisciCon(int m, const PostoDelModello& nuovo) {
        const std::optional<std::vector<PostoDelModello>> ricostruiti = ricostruite(m, nuovo);
        if (!ricostruiti) {
            return 0;
        }
        posti = *ricostruiti;
        nCelle = m;
        return doveIn(posti, nuovo.chiave);
    }

    // What an insertion of nuovo does to the model, by the rules: how it
    // ends, and the slot that holds the key then (0 without room).
    std::pair<Inserimento, int> metti(const PostoDelModello& nuovo) {
        int lapide = 0;
        int libero = 0;
        for (const int i : sonde(nuovo.chiave)) {
            const PostoDelModello& p = in(i);
            if (p.stato == StatoPosto::pieno && p.chiave == nuovo.chiave) {
                return {Inserimento::rifiutato, i};
            }
            if (p.stato == StatoPosto::vuoto) {
                libero = i;
                break;
            }
            if (p.stato == StatoPosto::lapide && lapide == 0) {
                lapide = i;
            }
        }
        const bool senzaPosto = lapide == 0 && libero == 0;
        const int record = quanti(StatoPosto::pieno);
        const int lapidi = quanti(StatoPosto::lapide);
        if (cresce && (senzaPosto || (record + 1) * 10 > decimi() * nCelle)) {
            const int dove = ricostruisciCon(primoDelModello(2 * nCelle + 1), nuovo);
            if (dove != 0) {
                return {Inserimento::fatto, dove};
            }
        }
        if (senzaPosto) {
            return {Inserimento::senzaPosto, 0};
        }
        if (lapide == 0 && lapidi > 0 && 2 * lapidi >= nCelle - record - 1) {
            const int dove = ricostruisciCon(nCelle, nuovo);
            if (dove != 0) {
                return {Inserimento::fatto, dove};
            }
        }
        const int dove = lapide != 0 ? lapide : libero;
        in(dove) = nuovo;
        return {Inserimento::fatto, dove};
    }

    void verifica() {
        int pieni = 0;
        r.se(t.nCelle() != static_cast<card>(nCelle), "nCelle()");
        r.se(t.scansione() != scan, "scansione()");
        for (int i = 1; i <= nCelle && r.ok(); i++) {
            const PostoDelModello& p = in(i);
            r.se(t.stato(i) != p.stato, "a slot's state");
            if (r.ok() && p.stato == StatoPosto::pieno) {
                pieni++;
                r.se(t.valore(i).chiave != p.chiave || t.valore(i).dato != p.dato, "a slot's value");
            }
        }
        r.se(t.n() != static_cast<card>(pieni), "n()");
        r.se(t.crescita() != cresce, "crescita()");
        std::vector<int> percorse;
        for (const Contato& c : t) {
            percorse.push_back(c.chiave);
        }
        std::vector<int> attese;
        for (std::size_t i = 1; i < posti.size(); i++) {
            if (posti[i].stato == StatoPosto::pieno) {
                attese.push_back(posti[i].chiave);
            }
        }
        r.se(percorse != attese, "the walk through the values");
        r.se(t.lapidi() != static_cast<card>(quanti(StatoPosto::lapide)), "lapidi()");
        r.se(Contato::vivi() != pieni, "elements leaked or destroyed twice");
    }

    static void ins(ModelloAperta& q) {
        Contato c = q.valore();
        const Contato prima = c;
        const std::pair<Inserimento, int> atteso = q.metti(PostoDelModello{StatoPosto::pieno, prima.chiave, prima.dato});
        const Inserimento esito = q.t.ins(c);
        q.r.se(esito != atteso.first, "what ins returned");
        if (atteso.first == Inserimento::rifiutato) {
            q.r.se(c.dato != q.in(atteso.second).dato, "a refused ins did not hand back the stored value");
        } else {
            q.r.se(!(c == prima), "ins changed its argument");
        }
    }
    // From the value itself or from a temporary; the argument stays as it
    // is, and the result points at the slot that holds the key.
    static void aggiungi(ModelloAperta& q) {
        const Contato c = q.valore();
        const bool temporaneo = q.s.tra(2) == 0;
        const std::pair<Inserimento, int> atteso = q.metti(PostoDelModello{StatoPosto::pieno, c.chiave, c.dato});
        const Contato prima = c;
        const TabellaAperta<Contato>::Aggiunta a = temporaneo ? q.t.aggiungi(Contato(c)) : q.t.aggiungi(c);
        q.r.se(a.esito != atteso.first, "what aggiungi returned");
        q.r.se(static_cast<bool>(a) != (atteso.first == Inserimento::fatto), "what aggiungi's result tests");
        q.r.se(!(c == prima), "aggiungi changed its argument");
        if (atteso.second == 0) {
            q.r.se(a.valore != nullptr, "aggiungi pointed at a value with no room");
        } else {
            q.r.se(a.valore != &q.t.valore(atteso.second), "aggiungi pointed at another slot");
        }
    }
    static void cerca(ModelloAperta& q) {
        Contato c = q.valore();
        const Contato prima = c;
        const int i = q.trova(c.chiave);
        const bool visto = q.t.cerca(c);
        q.r.se(visto != (i != 0), "what cerca returned");
        if (i != 0) {
            q.r.se(c.chiave != prima.chiave || c.dato != q.in(i).dato, "cerca handed back the wrong value");
        } else {
            q.r.se(!(c == prima), "a missed cerca changed its argument");
        }
    }
    static void canc(ModelloAperta& q) {
        const Contato c = q.valore();
        const int i = q.trova(c.chiave);
        q.r.se(q.t.canc(c) != (i != 0), "what canc returned");
        if (i != 0) {
            q.in(i) = PostoDelModello{StatoPosto::lapide, 0, ""};
        }
    }
    // Through the pointer, the payload of the value found changes.
    static void trova(ModelloAperta& q) {
        const Contato c = q.valore();
        const int i = q.trova(c.chiave);
        Contato* p = q.t.trova(c);
        q.r.se((p != nullptr) != (i != 0), "what trova returned");
        if (p != nullptr && i != 0) {
            q.r.se(p != &q.t.valore(i), "trova pointed at another slot");
            p->dato = "changed in place at step " + std::to_string(q.passo);
            q.in(i).dato = p->dato;
        }
    }
    // Into 1 to 8 slots, which may be too few, or past INT_MAX.
    static void ridimensiona(ModelloAperta& q) {
        const int scelta = q.s.tra(10);
        if (scelta >= 8) {
            const card m = scelta == 8 ? (card{1} << 32) + 3 : static_cast<card>(INT_MAX) + 1;
            q.r.se(q.t.ridimensiona(m), "ridimensiona past INT_MAX");
            return;
        }
        const int m = 1 + scelta;
        const std::optional<std::vector<PostoDelModello>> ricostruiti = q.ricostruite(m, PostoDelModello());
        const bool fatto = q.t.ridimensiona(static_cast<card>(m));
        q.r.se(fatto != ricostruiti.has_value(), "what ridimensiona returned");
        if (ricostruiti) {
            q.posti = *ricostruiti;
            q.nCelle = m;
        }
    }
    // Room for 0 to 19 records: the first prime, at least 2, that holds the
    // records asked for, or those stored, at the rule's load.
    static void riserva(ModelloAperta& q) {
        const int n = std::max(q.s.tra(20), q.quanti(StatoPosto::pieno));
        const int p = primoDelModello(std::max(2, (10 * n + q.decimi() - 1) / q.decimi()));
        bool fatto = p <= q.nCelle;
        if (!fatto) {
            const std::optional<std::vector<PostoDelModello>> ricostruiti = q.ricostruite(p, PostoDelModello());
            if (ricostruiti) {
                q.posti = *ricostruiti;
                q.nCelle = p;
                fatto = true;
            }
        }
        q.r.se(q.t.riserva(static_cast<card>(n)) != fatto, "what riserva returned");
    }
    static void crescita(ModelloAperta& q) {
        q.cresce = !q.cresce;
        q.t.crescita(q.cresce);
    }
    // Rarely, so that the slots fill and lapidi pile up.
    static void svuota(ModelloAperta& q) {
        if (q.s.tra(4) == 0) {
            q.t.svuota();
            for (PostoDelModello& p : q.posti) {
                p = PostoDelModello();
            }
        }
    }
};

inline const Operazione<ModelloAperta> operazioniDellAperta[] = {
    {"ins", 3, ModelloAperta::ins},
    {"aggiungi", 2, ModelloAperta::aggiungi},
    {"cerca", 2, ModelloAperta::cerca},
    {"trova", 1, ModelloAperta::trova},
    {"canc", 3, ModelloAperta::canc},
    {"ridimensiona", 1, ModelloAperta::ridimensiona},
    {"riserva", 1, ModelloAperta::riserva},
    {"crescita", 1, ModelloAperta::crescita},
    {"svuota", 1, ModelloAperta::svuota},
};

inline std::string modelloAperta(Scelte& s, Scansione scan, bool collidente) {
    return sequenza("TabellaAperta", s, [&s, scan, collidente] {
        ChiaveDiContato vera;
        ChiaveCollidente sempreUguale;
        const std::string nome =
            std::string("TabellaAperta ") + nomeDi(scan) + (collidente ? " with a colliding key" : "");
        ModelloAperta m(s, collidente ? sempreUguale : vera, scan, nome.c_str());
        percorri(m, operazioniDellAperta);
        return m.r.esito();
    });
}

}  // namespace modelli

#endif
