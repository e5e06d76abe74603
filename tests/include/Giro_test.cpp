// The walk's parts, against the rule that each stands for: Resto against
// the remainder, Giro against sonda's formula, scorri against a walk of
// the same slots one byte at a time.
#include <climits>
#include <cstdint>
#include <random>
#include <vector>

typedef std::uint64_t card;

#include "Giro.h"

#include <gtest/gtest.h>

#include "Caso.h"

namespace {

using tabellaAperta::Cammino;
using tabellaAperta::Controllo;
using tabellaAperta::Giro;
using tabellaAperta::Resto;

struct Divisore : Caso {
    card d;
};

class RestoDi : public ::testing::TestWithParam<Divisore> {};

// Every remainder, for the numbers where one goes wrong first: near 0, near
// d and its multiples, near the powers of two, and near 2^64.
TEST_P(RestoDi, EQuelloDellaDivisione) {
    const card d = GetParam().d;
    const Resto r(d);
    std::vector<card> numeri = {0, 1, 2, d - 1, d, d + 1, 2 * d - 1, 2 * d, UINT64_MAX, UINT64_MAX - 1, UINT64_MAX - d};
    for (int b = 1; b < 64; b++) {
        const card p = card{1} << b;
        numeri.insert(numeri.end(), {p - 1, p, p + 1, p / d * d, p / d * d - 1});
    }
    for (card q : {card{1} << 32, card{1} << 40, UINT64_MAX / d}) {
        numeri.insert(numeri.end(), {q * d, q * d - 1, q * d + d - 1});
    }
    std::mt19937_64 caso(d);
    for (int i = 0; i < 10000; i++) {
        numeri.push_back(caso() >> (i % 64));
    }
    for (const card x : numeri) {
        ASSERT_EQ(r.di(x), x % d) << x << " mod " << d;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AlcuniDivisori, RestoDi,
    ::testing::Values(Divisore{{"uno"}, 1}, Divisore{{"due"}, 2}, Divisore{{"tre"}, 3}, Divisore{{"sette"}, 7},
                      Divisore{{"dieci"}, 10}, Divisore{{"duecentocinquantacinque"}, 255},
                      Divisore{{"duecentocinquantasei"}, 256}, Divisore{{"centomila_e_tre"}, 100003},
                      Divisore{{"undici_mila_centotredici"}, 11113}, Divisore{{"due_milioni_e_tre"}, 2000003},
                      Divisore{{"due_alla_trenta_piu_uno"}, (card{1} << 30) + 1},
                      Divisore{{"int_max_meno_uno"}, static_cast<card>(INT_MAX) - 1},
                      Divisore{{"int_max"}, static_cast<card>(INT_MAX)},
                      Divisore{{"due_alla_trentuno"}, card{1} << 31},
                      Divisore{{"due_alla_trentadue_meno_uno"}, (card{1} << 32) - 1}),
    NomeDelCaso());

// Every divisor from 1 to 3,000, each of 64 numbers: the shifts of each
// bit length.
TEST(Resto, OgniDivisorePiccolo) {
    std::mt19937_64 caso(7);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    for (card d = 1; d <= 3000; d++) {
        const Resto r(d);
        for (int i = 0; i < 64; i++) {
            const card x = caso() >> i;
            ASSERT_EQ(r.di(x), x % d) << x << " mod " << d;
        }
    }
}

// A Giro from the home and the first step that the table gives it stands,
// probe after probe, on sonda's slot, for every m from 1 to 40, with hashes
// near 0 and 2^64 and at random.
TEST(Giro, OgniSondaEQuellaDellaFormula) {
    std::mt19937_64 caso(11);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    for (const Scansione s : {Scansione::lineare, Scansione::quadratica, Scansione::doppia}) {
        for (card m = 1; m <= 40; m++) {
            for (const card h : {card{0}, card{1}, m - 1, m, UINT64_MAX, caso(), caso(), caso()}) {
                Giro g(h % m, s == Scansione::doppia && m > 1 ? 1 + h % (m - 1) : 1, m, s);
                for (card k = 0; k < 3 * m; k++, g.avanti()) {
                    ASSERT_EQ(g.posto(), tabellaAperta::sonda(h, k, m, s)) << "m " << m << ", h " << h << ", probe " << k;
                }
            }
        }
    }
}

// The walk of lineare one slot at a time, as the heard table makes it.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): as scorri's
Cammino unoAllaVolta(const std::vector<unsigned char>& c, card casa, unsigned char cercata, bool lapidi,
                     const std::vector<bool>& uguale) {
    const card m = c.size();
    Cammino cammino{0, 0, 0, 0, 0};
    for (card k = 0; k < m; k++) {
        const int posto = static_cast<int>((casa + k) % m + 1);
        const unsigned char b = c[static_cast<std::size_t>(posto - 1)];
        if (b == cercata && uguale[static_cast<std::size_t>(posto)]) {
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
    }
    return cammino;
}

// Slots of every kind, in tables of 1 to 70 slots, at loads from light to
// full: the eight-byte walk meets what the walk one byte at a time meets,
// from every home, across the end of the slots, when the value sought is
// there, when only its impronta is, and when the slots hold no vuoto one.
TEST(Scorri, IncontraQuelloCheIncontraLaCamminataUnoAllaVolta) {
    std::mt19937_64 caso(13);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    for (card m = 1; m <= 70; m++) {
        for (int prova = 0; prova < 40; prova++) {
            const unsigned char cercata = static_cast<unsigned char>(0x80 | caso() % 4);
            const card vuoti = prova % 5 == 0 ? 0 : caso() % 4;
            std::vector<unsigned char> c(m);
            std::vector<bool> uguale(m + 1, false);
            for (card i = 0; i < m; i++) {
                const card scelta = caso() % 10;
                c[i] = scelta < vuoti ? Controllo::vuoto
                       : scelta < 6   ? Controllo::lapide
                                      : static_cast<unsigned char>(0x80 | caso() % 4);
                uguale[i + 1] = c[i] == cercata && caso() % 3 == 0;
            }
            for (card casa = 0; casa < m; casa++) {
                for (const bool lapidi : {false, true}) {
                    const Cammino atteso = unoAllaVolta(c, casa, cercata, lapidi, uguale);
                    const Cammino c8 = tabellaAperta::scorri(c.data(), m, casa, cercata, lapidi,
                                                            [&uguale](int i) { return static_cast<bool>(uguale[static_cast<std::size_t>(i)]); });
                    ASSERT_EQ(c8.uguale, atteso.uguale) << "m " << m << ", home " << casa;
                    ASSERT_EQ(c8.vuoto, atteso.vuoto) << "m " << m << ", home " << casa;
                    ASSERT_EQ(c8.kVuoto, atteso.kVuoto) << "m " << m << ", home " << casa;
                    ASSERT_EQ(c8.lapide, atteso.lapide) << "m " << m << ", home " << casa;
                    ASSERT_EQ(c8.kLapide, atteso.kLapide) << "m " << m << ", home " << casa;
                }
            }
        }
    }
}

}  // namespace
