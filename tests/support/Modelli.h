// Modelli: sequences of the containers' public operations, each step
// checked against a standard container that does the same thing.
//
// The choices that make a sequence come from Scelte: a seeded generator in
// the unit tests, the input bytes in the fuzzer. The elements are Contato,
// so a step that leaks or destroys an element twice shows in the count of
// live elements, which must always equal what the model holds.
//
// Each sequence returns an empty string when every step agreed with the
// model, or else a description of the first step that did not.
#ifndef MODELLI_H
#define MODELLI_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

typedef std::uint64_t card;

#include "Contato.h"
#include "Iteratore.h"
#include "Lista.h"
#include "TabellaHash.h"
#include "Vettore.h"

// Where a sequence's choices come from: a generator, for a fixed number of
// steps, or bytes, for one step more as long as bytes remain.
class Scelte {
public:
    Scelte(int passi, std::mt19937& g) : gen(&g), restano(passi) {}
    Scelte(const std::uint8_t* d, std::size_t n) : dati(d), fine(d + n) {}

    bool altroPasso() {
        if (gen == nullptr) {
            return dati < fine;
        }
        return restano-- > 0;
    }

    // A choice between 0 and n - 1; 0 once the bytes have run out.
    int tra(int n) {
        if (gen != nullptr) {
            return static_cast<int>((*gen)() % static_cast<std::uint32_t>(n));
        }
        return dati < fine ? *dati++ % n : 0;
    }

private:
    std::mt19937* gen = nullptr;
    const std::uint8_t* dati = nullptr;
    const std::uint8_t* fine = nullptr;
    int restano = 0;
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

// A table whose cells a test can read, through the cell vector that
// TabellaHash keeps protected.
template <class T>
class TabellaAperta : public TabellaHash<T> {
public:
    using TabellaHash<T>::TabellaHash;

    std::vector<T> valoriDellaCella(int i) {
        std::vector<T> v;
        for (Iteratore<T> it(this->tab[i]); !it.isNull(); it.MoveNext()) {
            v.push_back(it.getCurrentValue());
        }
        return v;
    }
};

namespace modelli {

// Collects the first disagreement, tagged with the step and the operation
// it happened at. Messages are put together only when something is wrong.
class Registro {
public:
    explicit Registro(const char* nome) : sequenza(nome) {}

    void passo(int p, int op) {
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
            testo = std::string(sequenza) + ", step " + std::to_string(numero) + ", operation " +
                    std::to_string(operazione) + ": " + cosa;
        }
    }

    bool ok() const { return testo.empty(); }
    const std::string& esito() const { return testo; }

private:
    const char* sequenza;
    int numero = 0;
    int operazione = 0;
    std::string testo;
};

inline std::string elenco(const std::list<int>& l) {
    std::ostringstream os;
    for (int k : l) {
        os << k << ' ';
    }
    return os.str();
}

// The keys from head to tail, and whether coda is the last node (null on
// an empty list).
inline std::list<int> chiavi(const Lista<Contato>& l, bool& codaGiusta) {
    std::list<int> v;
    const Nodo<Contato>* ultimo = nullptr;
    for (const Nodo<Contato>* p = l.getTesta(); p != nullptr; p = p->getNextNodo()) {
        v.push_back(p->getValore().chiave);
        ultimo = p;
    }
    codaGiusta = l.getCoda() == ultimo;
    return v;
}

}  // namespace modelli

// A Lista with two cursors on it, against a std::list of keys and the
// cursors' positions (0 is the head, the list's size is past the end).
// A change made to the list other than through a cursor leaves the
// cursors stale, so both go back to the head after it.
inline std::string modelloLista(Scelte& s) {
    modelli::Registro r("Lista");
    {
        Lista<Contato> l;
        std::list<int> m;
        Iteratore<Contato> it[2] = {Iteratore<Contato>(l), Iteratore<Contato>(l)};
        std::size_t pos[2] = {0, 0};
        const auto aCapo = [&] {
            for (int c = 0; c < 2; c++) {
                it[c].VaiInTesta();
                pos[c] = 0;
            }
        };
        const auto valoreIn = [&](std::size_t p) { return *std::next(m.begin(), static_cast<std::ptrdiff_t>(p)); };
        for (int passo = 1; r.ok() && s.altroPasso(); passo++) {
            const int op = s.tra(18);
            const int c = s.tra(2);
            const int k = s.tra(8);
            r.passo(passo, op);
            switch (op) {
                case 0:
                case 1:
                    l.addInCoda(elemento(k));
                    m.push_back(k);
                    aCapo();
                    break;
                case 2:
                    l.addInTesta(elemento(k));
                    m.push_front(k);
                    aCapo();
                    break;
                case 3:
                    l.delInTesta();
                    if (!m.empty()) {
                        m.pop_front();
                    }
                    aCapo();
                    break;
                case 4:
                    l.delInCoda();
                    if (!m.empty()) {
                        m.pop_back();
                    }
                    aCapo();
                    break;
                case 5:
                    if (s.tra(4) == 0) {
                        l.svuota();
                        m.clear();
                        aCapo();
                    }
                    break;
                case 6:
                    l.cancellaTutti(elemento(k));
                    m.remove(k);
                    aCapo();
                    break;
                case 7: {
                    Nodo<Contato>* n = l.cerca(elemento(k));
                    std::size_t atteso = 0;
                    for (int x : m) {
                        if (x == k) {
                            break;
                        }
                        atteso++;
                    }
                    Nodo<Contato>* giusto = l.getTesta();
                    for (std::size_t p = 0; p < atteso && giusto != nullptr; p++) {
                        giusto = giusto->getNextNodo();
                    }
                    r.se(n != giusto, "cerca found the wrong node");
                    break;
                }
                case 8:
                    if (!m.empty()) {
                        r.se(l.valInTesta().chiave != m.front(), "valInTesta");
                        r.se(l.valInCoda().chiave != m.back(), "valInCoda");
                    }
                    break;
                case 9:
                    if (!m.empty()) {
                        // A node chosen at random, unlinked with its predecessor.
                        const std::size_t p = static_cast<std::size_t>(s.tra(static_cast<int>(m.size())));
                        Nodo<Contato>* prima = nullptr;
                        Nodo<Contato>* n = l.getTesta();
                        for (std::size_t q = 0; q < p; q++) {
                            prima = n;
                            n = n->getNextNodo();
                        }
                        l.cancellaNodo(n, prima);
                        m.erase(std::next(m.begin(), static_cast<std::ptrdiff_t>(p)));
                        aCapo();
                    }
                    break;
                case 10:
                    it[c].VaiInTesta();
                    pos[c] = 0;
                    break;
                case 11:
                    it[c].VaiInCoda();
                    pos[c] = m.empty() ? 0 : m.size() - 1;
                    break;
                case 12:
                    if (pos[c] < m.size()) {
                        it[c].MoveNext();
                        pos[c]++;
                    }
                    break;
                case 13:
                    if (pos[c] > 0) {
                        it[c].MoveBack();
                        pos[c]--;
                    }
                    break;
                case 14:
                    if (pos[c] < m.size()) {
                        it[c].setCurrentValue(elemento(k));
                        *std::next(m.begin(), static_cast<std::ptrdiff_t>(pos[c])) = k;
                    }
                    break;
                case 15:
                    // The other cursor goes stale, and back to the head.
                    it[c].InserisciQui(elemento(k));
                    m.insert(std::next(m.begin(), static_cast<std::ptrdiff_t>(pos[c])), k);
                    it[1 - c].VaiInTesta();
                    pos[1 - c] = 0;
                    break;
                case 16:
                    if (pos[c] < m.size()) {
                        it[c].CancellaCorrente();
                        m.erase(std::next(m.begin(), static_cast<std::ptrdiff_t>(pos[c])));
                        it[1 - c].VaiInTesta();
                        pos[1 - c] = 0;
                    }
                    break;
                default:
                    r.se((it[0] == it[1]) != (pos[0] == pos[1]), "operator==");
                    r.se((it[0] != it[1]) != (pos[0] != pos[1]), "operator!=");
                    break;
            }
            bool codaGiusta = false;
            const std::list<int> v = modelli::chiavi(l, codaGiusta);
            if (v != m) {
                r.errore("the list holds " + modelli::elenco(v) + "for " + modelli::elenco(m));
            }
            r.se(!codaGiusta, "coda is not the last node");
            r.se(Contato::vivi() != static_cast<int>(m.size()), "elements leaked or destroyed twice");
            for (int d = 0; d < 2 && r.ok(); d++) {
                r.se(it[d].isNull() != (pos[d] == m.size()), "isNull of a cursor");
                if (r.ok() && pos[d] < m.size()) {
                    r.se(it[d].getCurrentValue().chiave != valoreIn(pos[d]), "getCurrentValue of a cursor");
                }
            }
        }
    }
    r.se(Contato::vivi() != 0, "the destroyed list left elements alive");
    return r.esito();
}

// A TabellaHash of a few cells, against a map from each key to its
// payload and the keys of each cell in the order they went in. With
// collidente, every key lands in one cell.
inline std::string modelloTabella(Scelte& s, bool collidente) {
    modelli::Registro r(collidente ? "TabellaHash with a colliding key" : "TabellaHash");
    {
        ChiaveDiContato vera;
        ChiaveCollidente sempreUguale;
        ChiaveDiContato* const scelta = collidente ? &sempreUguale : &vera;
        ChiaveDiContato& ch = *scelta;
        const int nCelle = 1 + s.tra(7);
        TabellaAperta<Contato> t(static_cast<card>(nCelle), ch);
        std::map<int, std::string> m;
        std::vector<std::vector<int>> celle(static_cast<std::size_t>(nCelle) + 1);
        const auto cellaDi = [&](int k) {
            return static_cast<int>(ch.hash(elemento(k)) % static_cast<card>(nCelle) + 1);
        };
        for (int passo = 1; r.ok() && s.altroPasso(); passo++) {
            const int op = s.tra(8);
            // Negative keys hash to values near 2^64, far from the cell count.
            const int k = s.tra(40) - 3;
            r.passo(passo, op);
            Contato c(k, "payload " + std::to_string(passo) + " of a value sought or inserted");
            const Contato prima = c;
            const auto trovato = m.find(k);
            switch (op) {
                case 0:
                case 1:
                case 2: {
                    const bool inserito = t.ins(c);
                    r.se(inserito != (trovato == m.end()), "what ins returned");
                    if (trovato == m.end()) {
                        m[k] = prima.dato;
                        celle[static_cast<std::size_t>(cellaDi(k))].push_back(k);
                        r.se(!(c == prima), "ins changed the value it inserted");
                    } else {
                        r.se(c.dato != trovato->second, "a refused ins did not hand back the stored value");
                    }
                    break;
                }
                case 3:
                case 4: {
                    const bool visto = t.cerca(c);
                    r.se(visto != (trovato != m.end()), "what cerca returned");
                    if (trovato != m.end()) {
                        r.se(c.chiave != k || c.dato != trovato->second, "cerca handed back the wrong value");
                    } else {
                        r.se(!(c == prima), "a missed cerca changed its argument");
                    }
                    break;
                }
                case 5:
                case 6: {
                    const bool tolto = t.canc(c);
                    r.se(tolto != (trovato != m.end()), "what canc returned");
                    if (trovato != m.end()) {
                        m.erase(trovato);
                        std::vector<int>& cella = celle[static_cast<std::size_t>(cellaDi(k))];
                        for (auto p = cella.begin(); p != cella.end(); ++p) {
                            if (*p == k) {
                                cella.erase(p);
                                break;
                            }
                        }
                    }
                    break;
                }
                default:
                    if (s.tra(4) == 0) {
                        t.svuota();
                        m.clear();
                        for (std::vector<int>& cella : celle) {
                            cella.clear();
                        }
                    }
                    break;
            }
            r.se(t.n() != m.size(), "n()");
            r.se(t.nCelle() != static_cast<card>(nCelle), "nCelle()");
            for (int i = 1; i <= nCelle && r.ok(); i++) {
                const std::vector<Contato> v = t.valoriDellaCella(i);
                const std::vector<int>& attesi = celle[static_cast<std::size_t>(i)];
                r.se(v.size() != attesi.size(), "the number of values in a cell");
                for (std::size_t q = 0; q < v.size() && r.ok(); q++) {
                    r.se(v[q].chiave != attesi[q] || v[q].dato != m[attesi[q]],
                         "a cell out of order, or with a wrong payload");
                }
            }
            // The table's elements, the two kept here, and nothing else.
            r.se(Contato::vivi() != static_cast<int>(m.size()) + 2, "elements leaked or destroyed twice");
        }
    }
    r.se(Contato::vivi() != 0, "the destroyed table left elements alive");
    return r.esito();
}

// Vettori over random ranges, small ones near the ends of int among them,
// against a std::vector and the range's lowest index. The steps write,
// read, copy, assign and re-init them.
inline std::string modelloVettore(Scelte& s) {
    modelli::Registro r("Vettore");
    {
        struct Modello {
            int iMn = 0;
            std::vector<int> v;  // the keys, from iMn up
        };
        const auto intervallo = [&s](int& iMn, int& iMx) {
            const int ampiezza = s.tra(6);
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
            iMx = iMn + ampiezza;
        };
        int iMn = 0;
        int iMx = 0;
        intervallo(iMn, iMx);
        Vettore<Contato> primo(iMn, iMx);
        Vettore<Contato> secondo;
        Vettore<Contato>* const vv[2] = {&primo, &secondo};
        Modello mm[2];
        mm[0].iMn = iMn;
        mm[0].v.assign(static_cast<std::size_t>(iMx - iMn) + 1, 0);
        for (int passo = 1; r.ok() && s.altroPasso(); passo++) {
            const int op = s.tra(6);
            const int a = s.tra(2);
            Vettore<Contato>& v = *vv[a];
            Modello& m = mm[a];
            r.passo(passo, op);
            const int n = static_cast<int>(m.v.size());
            switch (op) {
                case 0:
                case 1:
                    if (n > 0) {
                        const int p = s.tra(n);
                        const int k = 1 + s.tra(50);  // 0 stands for a default element
                        v[m.iMn + p] = elemento(k);
                        m.v[static_cast<std::size_t>(p)] = k;
                    }
                    break;
                case 2:
                    intervallo(iMn, iMx);
                    v.init(iMn, iMx);
                    m.iMn = iMn;
                    m.v.assign(static_cast<std::size_t>(iMx - iMn) + 1, 0);
                    break;
                case 3:
                    *vv[1 - a] = v;
                    mm[1 - a] = m;
                    break;
                case 4: {
                    // A copy is deep: changing it leaves the original alone.
                    Vettore<Contato> copia(v);
                    if (n > 0) {
                        copia[m.iMn] = elemento(99);
                    }
                    r.se(copia.n() != n, "the size of a copy");
                    break;
                }
                default: {
                    // Assignment to itself leaves the vector as it is.
                    const Vettore<Contato>& stesso = v;
                    // cppcheck-suppress selfAssignment
                    v = stesso;
                    break;
                }
            }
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
    }
    r.se(Contato::vivi() != 0, "the destroyed vectors left elements alive");
    return r.esito();
}

#endif
