// The model of a TabellaAperta, for each scansione, with a real key or a
// colliding one, run by Modello.h's machinery. The model keeps its own
// slots and walks its own probes, worked out from the rules of open
// addressing with the small numbers of a few slots, and the table must
// agree with it slot by slot after every step: the lapidi cleared by an
// insertion when records and lapidi would pass 3/4 of the slots with
// lapidi at 1/8 of them at least, and ridimensiona into 1 to 8 slots,
// each moving the records in the order of their slots.
#ifndef MODELLOAPERTA_H
#define MODELLOAPERTA_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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
// m-1, each step worked out directly: with m at most 8, k*k and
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

struct ModelloAperta {
    Scelte& s;
    Registro r;
    ChiaveDiContato& ch;
    const Scansione scan;
    int nCelle;
    TabellaAperta<Contato> t;
    std::vector<PostoDelModello> posti;  // posti[1] .. posti[nCelle]
    int passo = 0;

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
        r.se(t.lapidi() != static_cast<card>(quanti(StatoPosto::lapide)), "lapidi()");
        r.se(Contato::vivi() != pieni, "elements leaked or destroyed twice");
    }

    static void ins(ModelloAperta& q) {
        Contato c = q.valore();
        const Contato prima = c;
        int lapide = 0;
        int libero = 0;
        int uguale = 0;
        for (const int i : q.sonde(c.chiave)) {
            const PostoDelModello& p = q.in(i);
            if (p.stato == StatoPosto::vuoto) {
                libero = i;
                break;
            }
            if (p.stato == StatoPosto::lapide && lapide == 0) {
                lapide = i;
            }
            if (p.stato == StatoPosto::pieno && p.chiave == c.chiave) {
                uguale = i;
                break;
            }
        }
        const Inserimento esito = q.t.ins(c);
        const int dove = lapide != 0 ? lapide : libero;
        if (uguale != 0) {
            q.r.se(esito != Inserimento::rifiutato, "ins did not refuse an equivalent value");
            q.r.se(c.dato != q.in(uguale).dato, "a refused ins did not hand back the stored value");
        } else if (dove == 0) {
            q.r.se(esito != Inserimento::senzaPosto, "ins found room where the probes have none");
            q.r.se(!(c == prima), "an ins without room changed its argument");
        } else {
            q.r.se(esito != Inserimento::fatto, "ins did not store a value that has room");
            q.r.se(!(c == prima), "ins changed the value it inserted");
            const PostoDelModello nuovo{StatoPosto::pieno, prima.chiave, prima.dato};
            const int lapidi = q.quanti(StatoPosto::lapide);
            const int usati = q.quanti(StatoPosto::pieno) + lapidi + 1;
            const bool daRicostruire = lapide == 0 && lapidi > 0 && usati * 4 > q.nCelle * 3 && lapidi * 8 >= q.nCelle;
            std::optional<std::vector<PostoDelModello>> ricostruiti;
            if (daRicostruire) {
                ricostruiti = q.ricostruite(q.nCelle, nuovo);
            }
            if (ricostruiti) {
                q.posti = *ricostruiti;
            } else {
                q.in(dove) = nuovo;
            }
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
    // Into 1 to 8 slots, which may be too few.
    static void ridimensiona(ModelloAperta& q) {
        const int m = 1 + q.s.tra(8);
        const std::optional<std::vector<PostoDelModello>> ricostruiti = q.ricostruite(m, PostoDelModello());
        const bool fatto = q.t.ridimensiona(static_cast<card>(m));
        q.r.se(fatto != ricostruiti.has_value(), "what ridimensiona returned");
        if (ricostruiti) {
            q.posti = *ricostruiti;
            q.nCelle = m;
        }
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
    {"cerca", 2, ModelloAperta::cerca},
    {"canc", 2, ModelloAperta::canc},
    {"ridimensiona", 1, ModelloAperta::ridimensiona},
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
