// Read-only access to a table's cells, which TabellaHash keeps protected,
// for the programs and tests that show or check what each cell holds.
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
