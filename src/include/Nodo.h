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
#include <type_traits>
#include <utility>

template <class T>
class Nodo {
    static_assert(std::is_copy_constructible<T>::value,
                  "Nodo<T>: T must be copy-constructible: a node holds its own copy and getValore returns one");
    static_assert(std::is_copy_assignable<T>::value,
                  "Nodo<T>: T must be copy-assignable: setValore replaces the value held");

private:
    Nodo<T>* next;
    T valore;

public:
    // The value comes in by copy; that copy is then moved into valore.
    explicit Nodo(T i) : next(NULL), valore(std::move(i)) {}
    Nodo(T i, Nodo<T>* n) : next(n), valore(std::move(i)) {}

    T getValore() const { return valore; }
    void setValore(T i) { valore = std::move(i); }
    Nodo<T>* getNextNodo() const { return next; }
    void setNextNodo(Nodo<T>* n) { next = n; }
};

#endif
