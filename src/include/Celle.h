// Celle: read-only access to a table's cells, which TabellaHash keeps
// protected, for a program that shows or checks what each cell holds, or
// goes through every value that a table holds:
//
//     for (int i = 1; i <= static_cast<int>(t.nCelle()); i++)
//         for (const Nodo<T>* p = cellaDi(t, i).getTesta(); p != NULL; p = p->getNextNodo())
//             ... p->getValore() ...
//
// The cells come back as const lists, which nothing can add to or remove
// from through this view. Their nodes, though, are reached through
// getTesta, which gives a Nodo<T>* even on a const list: walk them as
// const Nodo<T>*, since a value changed in place could leave its cell and
// no search would find it.
#ifndef CELLE_H
#define CELLE_H

#include "TabellaHash.h"

template <class T>
class Celle : public TabellaHash<T> {
public:
    // Cell i of t, 1 <= i <= t.nCelle(). A pointer to the protected member,
    // taken here, reaches it in any table.
    static const Lista<T>& di(const TabellaHash<T>& t, int i) { return (t.*(&Celle::tab))[i]; }

    Celle() = delete;
};

// Cell i of t.
template <class T>
const Lista<T>& cellaDi(const TabellaHash<T>& t, int i) {
    return Celle<T>::di(t, i);
}

#endif
