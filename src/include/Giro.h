// Giro.h: the walk of a TabellaAperta, apart from the table: the byte
// that says what a slot holds, the remainder that gives a value its home
// slot, the probes from there one by one, and, by lineare, eight slots'
// bytes read at once.
//
// Invariants:
// - A slot's byte is Controllo::vuoto (0), Controllo::lapide (1), or for a
//   pieno slot the impronta of its value's hash, 0x80 and 7 bits of it.
// - Resto(d), for 1 <= d < 2^32, gives x mod d for every 64-bit x, by a
//   multiplication: no division once it is made. Resto(0) divides by
//   nothing, and its remainders are not ones.
// - A Giro of m slots stands on probe k's slot of the probe rule, k = 0,
//   1, ..., each slot below m + 1 and reached from the one before by
//   additions modulo m.
//
// The including file declares card, the unsigned 64-bit type of hashes and
// counts, before including this header. The names below, but Scansione,
// StatoPosto and Visita, which the table's interface uses, are the table's
// parts, in the namespace tabellaAperta.
#ifndef GIRO_H
#define GIRO_H

#include <cassert>
#include <cstdint>

// How probe k moves away from a value's home slot.
enum class Scansione { lineare, quadratica, doppia };

// What a slot holds.
enum class StatoPosto { vuoto, pieno, lapide };

// One probe of a walk, as the table tells it: the probe's number k, from
// 0; the slot it looked at; what the slot held; for a pieno slot, the
// impronta of its value's hash (0 for another), beside cercata, that of
// the value sought; whether the two impronte are one, so that the key
// compared the two values; and whether they are equivalent.
struct Visita {
    card k;
    int posto;
    StatoPosto stato;
    unsigned char impronta;
    unsigned char cercata;
    bool confrontato;
    bool uguale;
};

namespace tabellaAperta {

// The bytes of a slot: vuoto, which a new array of bytes starts with, a
// lapide, and for a pieno slot the impronta of its value's hash, 0x80 and
// 7 bits of the hash from both its halves, so that a hash of 32 bits
// counts as one of 64.
struct Controllo {
    static const unsigned char vuoto = 0;
    static const unsigned char lapide = 1;
    static unsigned char impronta(card h) { return static_cast<unsigned char>(0x80 | (((h ^ (h >> 32)) >> 25) & 0x7F)); }
};

// x mod d, for a divisor d from 1 to 2^32 - 1 fixed when the Resto is
// made: the quotient is the high half of x times a magic number, with two
// shifts (Granlund and Montgomery, "Division by invariant integers using
// multiplication", 1994: for l the bits of d - 1, the magic number is
// floor(2^64 (2^l - d) / d) + 1, and the quotient (t + ((x - t) >> 1)) >>
// (l - 1), t being the high half), exact for every 64-bit x.
struct Resto {
    card d;
    card magico;
    unsigned primo;
    unsigned secondo;

    explicit Resto(card divisore) : d(divisore), magico(1), primo(0), secondo(0) {
        if (d == 0) {
            return;
        }
        unsigned l = 0;
        while ((card{1} << l) < d) {
            l++;
        }
        // 2^l - d is below d, so the quotient fits in 64 bits: two steps
        // of long division by d, 32 bits each.
        const card a = (card{1} << l) - d;
        const card alto = (a << 32) / d;
        const card basso = (((a << 32) % d) << 32) / d;
        magico = (alto << 32 | basso) + 1;
        primo = l > 0 ? 1 : 0;
        secondo = l > 0 ? l - 1 : 0;
    }

    // The high 64 bits of a * b: one multiplication where the compiler has
    // 128-bit integers, four of 32 bits otherwise.
    static card alto(card a, card b) {
#if defined(__SIZEOF_INT128__)
        __extension__ typedef unsigned __int128 doppio;
        return static_cast<card>(static_cast<doppio>(a) * b >> 64);
#else
        const card a0 = a & 0xFFFFFFFF;
        const card a1 = a >> 32;
        const card b0 = b & 0xFFFFFFFF;
        const card b1 = b >> 32;
        const card medio = (a0 * b0 >> 32) + (a1 * b0 & 0xFFFFFFFF) + a0 * b1;
        return a1 * b1 + (a1 * b0 >> 32) + (medio >> 32);
#endif
    }

    card di(card x) const {
        const card t = alto(magico, x);
        return x - ((t + ((x - t) >> primo)) >> secondo) * d;
    }
};

// The probes of a value among m slots, k = 0, 1, ..., one by one, from its
// home, casa + 1: probe k adds p(k+1) - p(k) to the slot, 1 for lineare,
// the double hash's step for doppia, and 2k + 1 for quadratica, whose step
// then grows by 2; each modulo m (1 mod m and 2 mod m written out, with no
// division). passo is the first step: 1, or doppia's 1 + h mod (m - 1).
struct Giro {
    card celle;
    card i;
    card passo;
    card crescita;

    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the home, the step, the slots, as the rule names them
    Giro(card casa, card primoPasso, card m, Scansione s)
        : celle(m), i(casa), passo(m > 1 ? primoPasso : 0), crescita(s == Scansione::quadratica && m > 2 ? 2 : 0) {}

    int posto() const { return static_cast<int>(i + 1); }

    void avanti() {
        i = piu(i, passo);
        passo = piu(passo, crescita);
    }

    // a + b modulo the slot count, for a and b below it.
    card piu(card a, card b) const {
        assert(a < celle && b < celle);
        return a + b >= celle ? a + b - celle : a + b;
    }
};

// The slot of probe k, from 0, for a value of hash h among m slots, on its
// own: ((h mod m) + p(k)) mod m, plus 1, where p(k) is k, k*k, or
// k*(1 + h mod (m-1)) (k when m is 1). Every term is reduced mod m before
// it is multiplied: each factor is then below m <= INT_MAX < 2^31, so a
// product stays below 2^62 and never wraps at 2^64, and the slot is right
// for any k.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a hash and a probe number, h before k as in the rule
inline int sonda(card h, card k, card m, Scansione s) {
    assert(m >= 1);
    const card km = k % m;
    card passo = km;
    if (s == Scansione::quadratica) {
        passo = km * km % m;
    } else if (s == Scansione::doppia && m > 1) {
        passo = km * (1 + h % (m - 1)) % m;
    }
    return static_cast<int>((h % m + passo) % m + 1);
}

// The bytes of the eight slots from c[0] to c[7], c[j] in bits 8j to
// 8j + 7 whatever the machine's byte order: one load, where it is little
// endian.
inline std::uint64_t otto(const unsigned char* c) {
    return static_cast<std::uint64_t>(c[0]) | static_cast<std::uint64_t>(c[1]) << 8 |
           static_cast<std::uint64_t>(c[2]) << 16 | static_cast<std::uint64_t>(c[3]) << 24 |
           static_cast<std::uint64_t>(c[4]) << 32 | static_cast<std::uint64_t>(c[5]) << 40 |
           static_cast<std::uint64_t>(c[6]) << 48 | static_cast<std::uint64_t>(c[7]) << 56;
}

// Bit 8j + 7 set for each byte j of w that equals b, and no other bit:
// the bytes of w xor b that are 0, found with no carry from one byte into
// the next.
inline std::uint64_t uguali(std::uint64_t w, unsigned char b) {
    const std::uint64_t basso = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t x = w ^ (0x0101010101010101ull * b);
    return ~(((x & basso) + basso) | x | basso);
}

// What a walk met: the slot of the value equivalent to the one sought,
// the first lapide, and the vuoto slot where the walk stopped, 0 for any
// that it did not meet; and the probes at which it met the lapide and the
// vuoto slot.
struct Cammino {
    int uguale;
    int lapide;
    int vuoto;
    card kLapide;
    card kVuoto;
};

// scorri's walk from probe k, in slot i, on, cammino holding what the
// probes before it met, eight slots at a time where eight follow one
// another before the last slot, one by one near it; of each eight only
// those whose byte is cercata, vuoto, or a lapide while none has been met
// (when lapidi is true) are looked at. A function apart, so that scorri
// inlines where it is called.
template <class Uguale>
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): slot and probe counts, named as the walk names them
Cammino scorriOltre(const unsigned char* c, card m, card i, card k, unsigned char cercata, bool lapidi, Uguale uguale, Cammino cammino) {
    while (k < m) {
        std::uint64_t visti = 0;
        card quanti = 1;
        if (i + 7 <= m && m - k >= 8) {
            const std::uint64_t w = otto(c + i - 1);
            visti = uguali(w, cercata) | uguali(w, Controllo::vuoto);
            if (lapidi && cammino.lapide == 0) {
                visti |= uguali(w, Controllo::lapide);
            }
            quanti = 8;
        } else {
            const unsigned char b = c[i - 1];
            visti = b == cercata || b == Controllo::vuoto || (lapidi && b == Controllo::lapide) ? 0x80 : 0;
        }
        for (; visti != 0; visti &= visti - 1) {
            const card j = static_cast<card>(__builtin_ctzll(visti)) / 8;
            const int posto = static_cast<int>(i + j);
            const unsigned char b = c[posto - 1];
            if (b == cercata && uguale(posto)) {
                cammino.uguale = posto;
                return cammino;
            }
            if (b == Controllo::vuoto) {
                cammino.vuoto = posto;
                cammino.kVuoto = k + j;
                return cammino;
            }
            if (b == Controllo::lapide && cammino.lapide == 0) {
                cammino.lapide = posto;
                cammino.kLapide = k + j;
            }
        }
        k += quanti;
        i = i + quanti > m ? i + quanti - m : i + quanti;
    }
    return cammino;
}

// A walk by lineare from slot casa + 1 of m slots, whose bytes are c[0] ..
// c[m - 1] (slot i's is c[i - 1]), in the order of its probes: the first
// eight one by one, where most walks end, so that a slot's room is read as
// its byte is; then scorriOltre's. uguale(i) says whether slot i, whose
// byte is cercata, holds the value sought.
template <class Uguale>
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the slots and the home, named as the walk names them
inline Cammino scorri(const unsigned char* c, card m, card casa, unsigned char cercata, bool lapidi, Uguale uguale) {
    assert(casa < m);
    Cammino cammino{0, 0, 0, 0, 0};
    card i = casa;
    card k = 0;
    for (; k < m && k < 8; k++) {
        const unsigned char b = c[i];
        const int posto = static_cast<int>(i + 1);
        if (b == cercata && uguale(posto)) {
            cammino.uguale = posto;
            return cammino;
        }
        if (b == Controllo::vuoto) {
            cammino.vuoto = posto;
            cammino.kVuoto = k;
            return cammino;
        }
        if (lapidi && b == Controllo::lapide && cammino.lapide == 0) {
            cammino.lapide = posto;
            cammino.kLapide = k;
        }
        i = i + 1 == m ? 0 : i + 1;
    }
    return k < m ? scorriOltre(c, m, i + 1, k, cercata, lapidi, uguale, cammino) : cammino;
}

}  // namespace tabellaAperta

#endif
