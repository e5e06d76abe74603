// Lista<T>: a singly linked list with a head and a tail pointer.
//
// Invariants:
// - The list owns its nodes; each is allocated on its own and freed when
//   it is removed or when the list is destroyed.
// - The list is empty exactly when testa is null; coda is then null too.
// - While the list is non-empty, following next from testa reaches coda,
//   whose next is null.
// - Values go in and come out by copy.
#ifndef LISTA_H
#define LISTA_H

#include <cassert>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "Nodo.h"

template <class T>
class Lista {
    static_assert(std::is_copy_constructible<T>::value,
                  "Lista<T>: T must be copy-constructible: values go in and come out by copy");
    static_assert(std::is_copy_assignable<T>::value,
                  "Lista<T>: T must be copy-assignable: its nodes replace their values by assignment");

protected:
    Nodo<T>* testa;
    Nodo<T>* coda;

public:
    Lista() : testa(NULL), coda(NULL) {}

    // A copy would share the nodes, and both lists would free them.
    Lista(const Lista<T>&) = delete;
    Lista<T>& operator=(const Lista<T>&) = delete;

    ~Lista() {
        if (testa == NULL) {
            return;
        }
        while (testa != coda) {
            Nodo<T>* primo = testa;
            testa = testa->getNextNodo();
            delete primo;
        }
        delete testa;
    }

    Nodo<T>* getTesta() const { return testa; }
    Nodo<T>* getCoda() const { return coda; }

    void addInTesta(T i) {
        testa = new Nodo<T>(std::move(i), testa);
        if (coda == NULL) {
            coda = testa;
        }
    }

    // coda is assigned only once the node is fully built, so a failed copy
    // of i leaves the list unchanged.
    void addInCoda(T i) {
        Nodo<T>* vecchiaCoda = coda;
        coda = new Nodo<T>(std::move(i), NULL);
        if (testa == NULL) {
            testa = coda;
        } else {
            vecchiaCoda->setNextNodo(coda);
        }
    }

    // The first node whose value equals i, or null when there is none.
    // Like every operation here, it takes its value by copy.
    // cppcheck-suppress passedByValue
    Nodo<T>* cerca(T i) const {
        for (Nodo<T>* p = testa; p != NULL; p = p->getNextNodo()) {
            if (p->getValore() == i) {
                return p;
            }
        }
        return NULL;
    }

    T valInTesta() const {
        assert(testa != NULL);
        return testa->getValore();
    }

    T valInCoda() const {
        assert(testa != NULL);
        return coda->getValore();
    }

    // Does nothing on an empty list.
    void delInTesta() {
        if (testa == NULL) {
            return;
        }
        Nodo<T>* primo = testa;
        testa = testa->getNextNodo();
        if (testa == NULL) {
            coda = NULL;
        }
        delete primo;
    }

    // Does nothing on an empty list. Takes time linear in the length: the
    // node before the tail is found by walking from the head.
    void delInCoda() {
        if (testa == NULL) {
            return;
        }
        Nodo<T>* prec = NULL;
        for (Nodo<T>* p = testa; p != coda; p = p->getNextNodo()) {
            prec = p;
        }
        cancellaNodo(coda, prec);
    }

    // Removes every node whose value equals i.
    // cppcheck-suppress passedByValue
    void cancellaTutti(T i) {
        Nodo<T>* prec = NULL;
        Nodo<T>* p = testa;
        while (p != NULL) {
            Nodo<T>* succ = p->getNextNodo();
            if (p->getValore() == i) {
                cancellaNodo(p, prec);
            } else {
                prec = p;
            }
            p = succ;
        }
    }

    // Unlinks and frees the node n of this list, whose predecessor is prec
    // (null when n is the head).
    void cancellaNodo(Nodo<T>* n, Nodo<T>* prec) {
        assert(n != NULL);
        assert(prec == NULL ? n == testa : prec->getNextNodo() == n);
        if (prec == NULL) {
            testa = n->getNextNodo();
        } else {
            prec->setNextNodo(n->getNextNodo());
        }
        if (n == coda) {
            coda = prec;
        }
        delete n;
    }

    void svuota() {
        while (testa != NULL) {
            delInTesta();
        }
    }
};

#endif
