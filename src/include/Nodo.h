// Nodo<T>: one node of a singly linked chain, holding its own copy of a
// value.
//
// Invariants:
// - valore is owned by the node; next is not. The list that links the
//   nodes owns them all, so a node's destructor never touches next.
// - next is null on the last node of a chain.
// - Copying a node copies its value and its link; since the link is not
//   owned, the implicit copy is safe.
#ifndef NODO_H
#define NODO_H

#include <cstddef>

template <class T>
class Nodo {
private:
    Nodo<T>* next;
    T valore;

public:
    explicit Nodo(T i) : next(NULL), valore(i) {}
    Nodo(T i, Nodo<T>* n) : next(n), valore(i) {}

    T getValore() const { return valore; }
    void setValore(T i) { valore = i; }
    Nodo<T>* getNextNodo() const { return next; }
    void setNextNodo(Nodo<T>* n) { next = n; }
};

#endif
