// Modelli: sequences of the containers' public operations, each step
// checked against a standard container that does the same thing.
//
// Each container has a table of named operations, each with its weight
// and its step; a sequence picks its steps from the table, and checks the
// whole state after each. The choices come from Scelte: a seeded generator
// in the unit tests, the input bytes in the fuzzer. The elements are
// Contato, so a step that leaks or destroys an element twice shows in the
// count of live elements, which must always equal what the model holds.
//
// Each sequence returns an empty string when every step agreed with the
// model, or else a description of the first step that did not: the
// container, where the choices came from, the step and its operation.
#ifndef MODELLI_H
#define MODELLI_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

typedef std::uint64_t card;

#include "Catena.h"
#include "Celle.h"
#include "Contato.h"
#include "Iteratore.h"
#include "Lista.h"
#include "TabellaHash.h"
#include "Vettore.h"

namespace modelli {

// Where a sequence's choices come from: a generator seeded with seme, for
// a fixed number of steps, or bytes, for one step more as long as bytes
// remain.
class Scelte {
public:
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a count and a seed, named where they are passed
    Scelte(int passi, std::uint32_t seme) : gen(seme), restano(passi), origine("seed " + std::to_string(seme)) {}
    Scelte(const std::uint8_t* d, std::size_t n) : dati(d), fine(d + n), origine("the fuzzer's input") {}

    bool altroPasso() {
        if (gen) {
            return restano-- > 0;
        }
        return dati < fine;
    }

    // A choice between 0 and n - 1; 0 once the bytes have run out.
    int tra(int n) {
        if (gen) {
            return static_cast<int>((*gen)() % static_cast<std::uint32_t>(n));
        }
        return dati < fine ? *dati++ % n : 0;
    }

    const std::string& da() const { return origine; }

private:
    std::optional<std::mt19937> gen;
    const std::uint8_t* dati = nullptr;
    const std::uint8_t* fine = nullptr;
    int restano = 0;
    std::string origine;
};

// The element with key k. Its payload follows from the key, but is
// long enough to live on the heap, so that a leak shows to a leak checker.
inline Contato elemento(int k) { return Contato(k, "elemento numero " + std::to_string(k)); }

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

// The values of cell i of t, in chain order.
template <class T>
std::vector<T> valoriDellaCella(const TabellaHash<T>& t, int i) {
    bool codaGiusta = false;
    return valori(cellaDi(t, i), codaGiusta);
}

// Collects the first disagreement, tagged with the sequence, where its
// choices came from, the step and its operation. Messages are put together
// only when something is wrong.
class Registro {
public:
    Registro(const char* nome, const Scelte& s) : sequenza(nome), scelte(s) {}

    void passo(int p, const char* op) {
        numero = p;
        operazione = op;
    }

    void se(bool sbagliato, const char* cosa) {
        if (sbagliato) {
            errore(cosa);
        }
    }

    void errore(const std::string& cosa) {
        if (testo.empty()) {
            testo = std::string(sequenza) + ", " + scelte.da() + ", step " + std::to_string(numero) + " (" +
                    operazione + "): " + cosa;
        }
    }

    bool ok() const { return testo.empty(); }
    const std::string& esito() const { return testo; }

private:
    const char* sequenza;
    const Scelte& scelte;
    int numero = 0;
    const char* operazione = "before the first step";
    std::string testo;
};

// One operation of a sequence: its name, how often it is chosen against
// the others, and its step on the sequence's state M.
template <class M>
struct Operazione {
    const char* nome;
    int peso;
    void (*passo)(M&);
};

// Runs m's sequence: each step picks an operation from the table by
// weight, runs it, and checks the whole state.
template <class M, std::size_t N>
void percorri(M& m, const Operazione<M> (&operazioni)[N]) {
    int totale = 0;
    for (const Operazione<M>& op : operazioni) {
        totale += op.peso;
    }
    for (int passo = 1; m.r.ok() && m.s.altroPasso(); passo++) {
        int scelta = m.s.tra(totale);
        const Operazione<M>* op = operazioni;
        while (scelta >= op->peso) {
            scelta -= op->peso;
            op++;
        }
        m.r.passo(passo, op->nome);
        op->passo(m);
        m.verifica();
    }
}

inline std::string elenco(const std::vector<int>& v) {
    std::string e;
    for (int k : v) {
        e += std::to_string(k) + ' ';
    }
    return e;
}

// A Lista with two cursors on it, against a std::list of keys and the
// cursors' positions (0 is the head, the list's size is past the end).
// A change made to the list other than through a cursor leaves the
// cursors stale, so both go back to the head after it.
struct ModelloLista {
    Scelte& s;
    Registro r;
    Lista<Contato> l;
    std::list<int> m;
    Iteratore<Contato> it[2] = {Iteratore<Contato>(l), Iteratore<Contato>(l)};
    std::size_t pos[2] = {0, 0};

    explicit ModelloLista(Scelte& sc) : s(sc), r("Lista", sc) {}

    int chiave() { return s.tra(8); }
    int cursore() { return s.tra(2); }
    std::list<int>::iterator in(std::size_t p) { return std::next(m.begin(), static_cast<std::ptrdiff_t>(p)); }

    void aCapo() {
        for (int c = 0; c < 2; c++) {
            it[c].VaiInTesta();
            pos[c] = 0;
        }
    }

    void verifica() {
        bool codaGiusta = false;
        std::vector<int> v;
        for (const Contato& c : valori(l, codaGiusta)) {
            v.push_back(c.chiave);
        }
        if (v != std::vector<int>(m.begin(), m.end())) {
            r.errore("the list holds " + elenco(v) + "for " + elenco(std::vector<int>(m.begin(), m.end())));
        }
        r.se(!codaGiusta, "coda is not the last node");
        r.se(Contato::vivi() != static_cast<int>(m.size()), "elements leaked or destroyed twice");
        for (int d = 0; d < 2 && r.ok(); d++) {
            r.se(it[d].isNull() != (pos[d] == m.size()), "isNull of a cursor");
            if (r.ok() && pos[d] < m.size()) {
                r.se(it[d].getCurrentValue().chiave != *in(pos[d]), "getCurrentValue of a cursor");
            }
        }
    }

    // At the tail or at the head, in the list and in the model alike.
    template <bool inCoda>
    static void aggiungi(ModelloLista& q) {
        const int k = q.chiave();
        if (inCoda) {
            q.l.addInCoda(elemento(k));
            q.m.push_back(k);
        } else {
            q.l.addInTesta(elemento(k));
            q.m.push_front(k);
        }
        q.aCapo();
    }
    template <bool inCoda>
    static void togli(ModelloLista& q) {
        if (inCoda) {
            q.l.delInCoda();
        } else {
            q.l.delInTesta();
        }
        if (!q.m.empty()) {
            inCoda ? q.m.pop_back() : q.m.pop_front();
        }
        q.aCapo();
    }
    // Rarely, so that the list grows long.
    static void svuota(ModelloLista& q) {
        if (q.s.tra(4) == 0) {
            q.l.svuota();
            q.m.clear();
            q.aCapo();
        }
    }
    static void cancellaTutti(ModelloLista& q) {
        const int k = q.chiave();
        q.l.cancellaTutti(elemento(k));
        q.m.remove(k);
        q.aCapo();
    }
    static void cerca(ModelloLista& q) {
        const int k = q.chiave();
        Nodo<Contato>* n = q.l.cerca(elemento(k));
        Nodo<Contato>* giusto = q.l.getTesta();
        for (auto p = q.m.begin(); p != q.m.end() && *p != k && giusto != nullptr; ++p) {
            giusto = giusto->getNextNodo();
        }
        q.r.se(n != giusto, "cerca found the wrong node");
    }
    static void valInTestaEInCoda(ModelloLista& q) {
        if (!q.m.empty()) {
            q.r.se(q.l.valInTesta().chiave != q.m.front(), "valInTesta");
            q.r.se(q.l.valInCoda().chiave != q.m.back(), "valInCoda");
        }
    }
    // A node chosen at random, unlinked with its predecessor.
    static void cancellaNodo(ModelloLista& q) {
        if (!q.m.empty()) {
            const std::size_t p = static_cast<std::size_t>(q.s.tra(static_cast<int>(q.m.size())));
            Nodo<Contato>* prima = nullptr;
            Nodo<Contato>* n = q.l.getTesta();
            for (std::size_t k = 0; k < p; k++) {
                prima = n;
                n = n->getNextNodo();
            }
            q.l.cancellaNodo(n, prima);
            q.m.erase(q.in(p));
            q.aCapo();
        }
    }
    static void VaiInTesta(ModelloLista& q) {
        const int c = q.cursore();
        q.it[c].VaiInTesta();
        q.pos[c] = 0;
    }
    static void VaiInCoda(ModelloLista& q) {
        const int c = q.cursore();
        q.it[c].VaiInCoda();
        q.pos[c] = q.m.empty() ? 0 : q.m.size() - 1;
    }
    static void MoveNext(ModelloLista& q) {
        const int c = q.cursore();
        if (q.pos[c] < q.m.size()) {
            q.it[c].MoveNext();
            q.pos[c]++;
        }
    }
    static void MoveBack(ModelloLista& q) {
        const int c = q.cursore();
        if (q.pos[c] > 0) {
            q.it[c].MoveBack();
            q.pos[c]--;
        }
    }
    static void setCurrentValue(ModelloLista& q) {
        const int c = q.cursore();
        const int k = q.chiave();
        if (q.pos[c] < q.m.size()) {
            q.it[c].setCurrentValue(elemento(k));
            *q.in(q.pos[c]) = k;
        }
    }
    // The other cursor goes stale, and back to the head.
    static void InserisciQui(ModelloLista& q) {
        const int c = q.cursore();
        const int k = q.chiave();
        q.it[c].InserisciQui(elemento(k));
        q.m.insert(q.in(q.pos[c]), k);
        q.it[1 - c].VaiInTesta();
        q.pos[1 - c] = 0;
    }
    static void CancellaCorrente(ModelloLista& q) {
        const int c = q.cursore();
        if (q.pos[c] < q.m.size()) {
            q.it[c].CancellaCorrente();
            q.m.erase(q.in(q.pos[c]));
            q.it[1 - c].VaiInTesta();
            q.pos[1 - c] = 0;
        }
    }
    static void uguali(ModelloLista& q) {
        q.r.se((q.it[0] == q.it[1]) != (q.pos[0] == q.pos[1]), "operator==");
        q.r.se((q.it[0] != q.it[1]) != (q.pos[0] != q.pos[1]), "operator!=");
    }
};

inline const Operazione<ModelloLista> operazioniDellaLista[] = {
    {"addInCoda", 2, ModelloLista::aggiungi<true>},
    {"addInTesta", 1, ModelloLista::aggiungi<false>},
    {"delInTesta", 1, ModelloLista::togli<false>},
    {"delInCoda", 1, ModelloLista::togli<true>},
    {"svuota", 1, ModelloLista::svuota},
    {"cancellaTutti", 1, ModelloLista::cancellaTutti},
    {"cerca", 1, ModelloLista::cerca},
    {"valInTesta and valInCoda", 1, ModelloLista::valInTestaEInCoda},
    {"cancellaNodo", 1, ModelloLista::cancellaNodo},
    {"VaiInTesta", 1, ModelloLista::VaiInTesta},
    {"VaiInCoda", 1, ModelloLista::VaiInCoda},
    {"MoveNext", 1, ModelloLista::MoveNext},
    {"MoveBack", 1, ModelloLista::MoveBack},
    {"setCurrentValue", 1, ModelloLista::setCurrentValue},
    {"InserisciQui", 1, ModelloLista::InserisciQui},
    {"CancellaCorrente", 1, ModelloLista::CancellaCorrente},
    {"operator== and operator!=", 1, ModelloLista::uguali},
};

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

// A sequence that corre runs on a state of its own, and then a check that
// destroying the state left no element alive.
template <class Corre>
std::string sequenza(const char* nome, const Scelte& s, Corre corre) {
    std::string esito = corre();
    if (esito.empty() && Contato::vivi() != 0) {
        return std::string(nome) + ", " + s.da() + ": once destroyed, it left elements alive";
    }
    return esito;
}

inline std::string modelloLista(Scelte& s) {
    return sequenza("Lista", s, [&s] {
        ModelloLista m(s);
        percorri(m, operazioniDellaLista);
        return m.r.esito();
    });
}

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

inline std::string modelloVettore(Scelte& s) {
    return sequenza("Vettore", s, [&s] {
        ModelloVettore m(s);
        percorri(m, operazioniDelVettore);
        return m.r.esito();
    });
}

}  // namespace modelli

#endif
