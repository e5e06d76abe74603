// The model of a Lista and its cursors, run by Modello.h's machinery.
#ifndef MODELLOLISTA_H
#define MODELLOLISTA_H

#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <vector>

#include "Catena.h"
#include "Contato.h"
#include "Iteratore.h"
#include "Lista.h"
#include "Modello.h"

namespace modelli {

// The keys, each followed by a space.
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
    // Declared after l because members are built in declaration order, and each cursor is
    // constructed on l.
    Iteratore<Contato> it[2] = {Iteratore<Contato>(l), Iteratore<Contato>(l)};
    std::size_t pos[2] = {0, 0};

    explicit ModelloLista(Scelte& sc) : s(sc), r("Lista", sc) {}

    int chiave() { return s.tra(8); }
    int cursore() { return s.tra(2); }
    // Walks from the head, so p may run from 0 to m.size(), where it gives end(); a larger p would
    // step past the end.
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
        // The vector that valori returns lasts until the loop ends. Only the keys are kept, so its
        // elements are gone before the live ones are counted below.
        for (const Contato& c : valori(l, codaGiusta)) {
            v.push_back(c.chiave);
        }
        if (v != std::vector<int>(m.begin(), m.end())) {
            // Each key brings its own trailing space, so keys 1 2 against 1 3 read "the list holds
            // 1 2 for 1 3 ".
            r.errore("the list holds " + elenco(v) + "for " + elenco(std::vector<int>(m.begin(), m.end())));
        }
        r.se(!codaGiusta, "coda is not the last node");
        r.se(Contato::vivi() != static_cast<int>(m.size()), "elements leaked or destroyed twice");
        for (int d = 0; d < 2 && r.ok(); d++) {
            // A cursor is null exactly when its position equals the size, so on an empty list
            // position 0 already counts as past the end.
            r.se(it[d].isNull() != (pos[d] == m.size()), "isNull of a cursor");
            // Asks r.ok() again so that a cursor whose isNull was wrong is not read.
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
        // The list's own removal is called even when it is empty, and must then change nothing;
        // only the model needs the guard, since popping an empty std::list is undefined.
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
        // Walks the real nodes in step with the model up to the first k. With keys 3 5 5, k = 5
        // stops at the second node, and k = 4 runs off the end to null, which cerca must then
        // return.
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
        // Also keeps tra from being called with 0, which would divide by zero.
        if (!q.m.empty()) {
            const std::size_t p = static_cast<std::size_t>(q.s.tra(static_cast<int>(q.m.size())));
            // Stays null when p is 0, as the head has no predecessor. The walk can trust the
            // model's size because percorri stops at the first disagreement.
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
        // On an empty list size() - 1 would wrap around, so the position stays 0, which is also
        // past the end.
        q.pos[c] = q.m.empty() ? 0 : q.m.size() - 1;
    }
    static void MoveNext(ModelloLista& q) {
        const int c = q.cursore();
        // From the last element the cursor may still move once, to past the end; from there it is
        // left alone.
        if (q.pos[c] < q.m.size()) {
            q.it[c].MoveNext();
            q.pos[c]++;
        }
    }
    static void MoveBack(ModelloLista& q) {
        const int c = q.cursore();
        // A cursor past the end may move back too, and must land on the last element.
        if (q.pos[c] > 0) {
            q.it[c].MoveBack();
            q.pos[c]--;
        }
    }
    static void setCurrentValue(ModelloLista& q) {
        const int c = q.cursore();
        const int k = q.chiave();
        // The other cursor keeps its place, since no node is added or removed; if it stands on the
        // same element, verifica expects it to read the new key.
        if (q.pos[c] < q.m.size()) {
            q.it[c].setCurrentValue(elemento(k));
            *q.in(q.pos[c]) = k;
        }
    }
    // The other cursor goes stale, and back to the head.
    static void InserisciQui(ModelloLista& q) {
        const int c = q.cursore();
        const int k = q.chiave();
        // The position stays the same, so the cursor must end on the new element: with keys 4 7
        // and position 1, inserting 9 gives 4 9 7 and the cursor reads 9. Past the end, the
        // element is appended.
        q.it[c].InserisciQui(elemento(k));
        q.m.insert(q.in(q.pos[c]), k);
        q.it[1 - c].VaiInTesta();
        q.pos[1 - c] = 0;
    }
    static void CancellaCorrente(ModelloLista& q) {
        const int c = q.cursore();
        if (q.pos[c] < q.m.size()) {
            // Again the position stays, so the cursor must pass to the successor: removing 9 from
            // 4 9 7 leaves it on 7. Removing the last element leaves it past the end.
            q.it[c].CancellaCorrente();
            q.m.erase(q.in(q.pos[c]));
            q.it[1 - c].VaiInTesta();
            q.pos[1 - c] = 0;
        }
    }
    static void uguali(ModelloLista& q) {
        // Equal positions must mean equal cursors, including two that are both past the end.
        q.r.se((q.it[0] == q.it[1]) != (q.pos[0] == q.pos[1]), "operator==");
        q.r.se((q.it[0] != q.it[1]) != (q.pos[0] != q.pos[1]), "operator!=");
    }
};

// The weights add up to 18, so percorri draws 0 to 17: 0 and 1 give addInCoda, 2 gives addInTesta,
// 3 delInTesta, and so on in table order.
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

inline std::string modelloLista(Scelte& s) {
    return sequenza("Lista", s, [&s] {
        // Local to the lambda, so that the list is destroyed before sequenza counts the live
        // elements; the result is returned as a copy and outlives it.
        ModelloLista m(s);
        percorri(m, operazioniDellaLista);
        return m.r.esito();
    });
}

}  // namespace modelli

#endif
