// Vettore<T>: a fixed-length array whose valid indices run from vimin to
// vimax, both chosen at construction.
//
// Invariants:
// - elementi is null exactly while the vector holds no storage (a
//   default-constructed vector, or a copy of one); otherwise it points to
//   one array of vimax - vimin + 1 elements, owned by the vector.
// - The element with index i sits at elementi[i - vimin].
// - Copies are deep: each vector owns its own array.
#ifndef VETTORE_H
#define VETTORE_H

#include <cassert>
#include <climits>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

template <class T>
class Vettore {
    static_assert(std::is_destructible<T>::value,
                  "Vettore<T>: T must be destructible: the vector destroys its elements with its array");
    static_assert(std::is_default_constructible<T>::value,
                  "Vettore<T>: T must be default-constructible: init builds every element before it is assigned");

protected:
    T* elementi;
    int vimin;
    int vimax;

public:
    // A vector without storage, with the empty range 0..-1.
    Vettore() : elementi(NULL), vimin(0), vimax(-1) {}

    Vettore(int iMn, int iMx) : elementi(NULL), vimin(0), vimax(-1) { init(iMn, iMx); }

    Vettore(const Vettore<T>& v) : elementi(NULL), vimin(v.vimin), vimax(v.vimax) {
        if (v.elementi != NULL) {
            const std::size_t quanti = static_cast<std::size_t>(n());
            // The array is held by unique_ptr until every element is copied,
            // so a throwing copy frees it.
            std::unique_ptr<T[]> nuovi(new T[quanti]);
            for (std::size_t k = 0; k < quanti; k++) {
                nuovi[k] = v.elementi[k];
            }
            elementi = nuovi.release();
        }
    }

    Vettore<T>& operator=(const Vettore<T>& v) {
        if (this == &v) {
            return *this;
        }
        // Copy first, then swap: a failed copy leaves this vector unchanged.
        Vettore<T> copia(v);
        scambia(copia);
        return *this;
    }

    virtual ~Vettore() {
        if (elementi != NULL) {
            delete[] elementi;
        }
    }

    // Gives the vector the range iMn..iMx, with value-initialised
    // elements. Storage held before is released only once the new array
    // exists, so a failed allocation leaves the vector as it was.
    void init(int iMn, int iMx) {
        assert(iMx>=iMn);
        // The count is worked out in 64 bits: iMx - iMn + 1 in int would
        // overflow for wide ranges, and n() has to fit in an int.
        const long long quanti = static_cast<long long>(iMx) - iMn + 1;
        assert(quanti <= INT_MAX);
        // Value-initialised, so that no element of a scalar type holds an
        // indeterminate value.
        T* nuovi = new T[static_cast<std::size_t>(quanti)]();
        if (elementi != NULL) {
            delete[] elementi;
        }
        elementi = nuovi;
        vimin = iMn;
        vimax = iMx;
    }

    // Exchanges this vector's array and range with v's, in constant time
    // and without touching an element.
    void scambia(Vettore<T>& v) {
        std::swap(elementi, v.elementi);
        std::swap(vimin, v.vimin);
        std::swap(vimax, v.vimax);
    }

    T& operator[](int i) {
        assert(!nullo());
        assert(i >= imin() && i <= imax());
        return elementi[i - vimin];
    }

    const T& operator[](int i) const {
        assert(!nullo());
        assert(i >= imin() && i <= imax());
        return elementi[i - vimin];
    }

    int n() const { return imax() - imin() + 1; }
    bool nullo() const { return elementi == NULL; }
    int imin() const { return vimin; }
    int imax() const { return vimax; }
};

#endif
