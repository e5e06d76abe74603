// Iteratore<T>: a cursor that walks a Lista<T> from its head.
//
// Invariants:
// - l is the list walked, bound for the cursor's whole life and not owned;
//   it is null only in a default-constructed cursor, which walks nothing.
// - corr is the current node; it is null once the cursor has passed the
//   last node, or on an empty list.
// - prec is the node before corr; it is null while corr is the head.
// - Changing the list other than through this cursor while the cursor is
//   on it leaves corr and prec stale.
#ifndef ITERATORE_H
#define ITERATORE_H

#include <cassert>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "Lista.h"

template <class T>
class Iteratore {
    static_assert(std::is_copy_constructible<T>::value,
                  "Iteratore<T>: T must be copy-constructible: getCurrentValue returns a copy");
    static_assert(std::is_copy_assignable<T>::value,
                  "Iteratore<T>: T must be copy-assignable: setCurrentValue replaces the current value");

private:
    Nodo<T>* corr;
    Nodo<T>* prec;
    Lista<T>* l;

public:
    Iteratore() : corr(NULL), prec(NULL), l(NULL) {}
    explicit Iteratore(Lista<T>& lista) : corr(lista.getTesta()), prec(NULL), l(&lista) {}

    void VaiInTesta() {
        assert(l != NULL);
        corr = l->getTesta();
        prec = NULL;
    }

    // On an empty list the cursor ends with corr and prec both null.
    void VaiInCoda() {
        assert(l != NULL);
        prec = NULL;
        corr = l->getTesta();
        while (corr != NULL && corr->getNextNodo() != NULL) {
            prec = corr;
            corr = corr->getNextNodo();
        }
    }

    bool isNull() const { return corr == NULL; }

    T getCurrentValue() const {
        assert(corr != NULL);
        return corr->getValore();
    }

    void setCurrentValue(T i) {
        assert(corr != NULL);
        corr->setValore(std::move(i));
    }

    void MoveNext() {
        assert(corr != NULL);
        prec = corr;
        corr = corr->getNextNodo();
    }

    // Steps back one node. The list is singly linked, so the new prec is
    // found by walking from the head.
    void MoveBack() {
        assert(prec != NULL);
        corr = prec;
        prec = NULL;
        for (Nodo<T>* p = l->getTesta(); p != corr; p = p->getNextNodo()) {
            prec = p;
        }
    }

    // Inserts a copy of i before the current node, or at the tail once the
    // cursor has passed the last node; the new node becomes current.
    void InserisciQui(T i) {
        assert(l != NULL);
        if (prec == NULL) {
            l->addInTesta(std::move(i));
            corr = l->getTesta();
        } else if (corr == NULL) {
            l->addInCoda(std::move(i));
            corr = l->getCoda();
        } else {
            Nodo<T>* nuovo = new Nodo<T>(std::move(i), corr);
            prec->setNextNodo(nuovo);
            corr = nuovo;
        }
    }

    // Removes the current node; the node after it becomes current.
    void CancellaCorrente() {
        assert(corr != NULL);
        Nodo<T>* succ = corr->getNextNodo();
        l->cancellaNodo(corr, prec);
        corr = succ;
    }

    // Two cursors are equal when they stand on the same node of the same list.
    bool operator==(const Iteratore<T>& it) const { return l == it.l && corr == it.corr; }
    bool operator!=(const Iteratore<T>& it) const { return !(*this == it); }
};

#endif
