/*
 * Checks the integer-indexed vector, whose range iMn..iMx includes both ends, first through plain
 * values and copies and then through element counts. Suites on the ConContati fixture store
 * Contato elements, whose live count shows a leak or double destruction and whose planned failures
 * interrupt a copy or an init halfway. Random sequences then compare the vector with a std::vector
 * model. The death tests come last and match the text of the condition that stopped the program.
 */
#include "Vettore.h"

#include <climits>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "ConContati.h"
#include "ModelloVettore.h"

namespace {

using namespace modelli;

struct Intervallo {
    int iMn;
    int iMx;
    // Expected element count, written by hand so that it checks n() independently: -3..2 holds 6.
    int n;
};

void PrintTo(const Intervallo& c, std::ostream* os) { *os << c.iMn << ".." << c.iMx; }

class VettoreIntervallo : public ::testing::TestWithParam<Intervallo> {};

TEST_P(VettoreIntervallo, OgniIndiceDelRangeHaIlSuoElemento) {
    const Intervallo r = GetParam();
    Vettore<int> v(r.iMn, r.iMx);
    EXPECT_EQ(v.n(), r.n);
    EXPECT_EQ(v.imin(), r.iMn);
    EXPECT_EQ(v.imax(), r.iMx);
    EXPECT_FALSE(v.nullo());
    // Counting k rather than the index keeps i from overflowing at INT_MAX.
    for (int k = 0; k < r.n; k++) {
        EXPECT_EQ(v[r.iMn + k], 0) << "elements start value-initialised, index " << r.iMn + k;
        v[r.iMn + k] = k + 1;
    }
    // A second pass after all the writes: had two indices shared an element, the later write would
    // show here.
    for (int k = 0; k < r.n; k++) {
        EXPECT_EQ(v[r.iMn + k], k + 1) << "index " << r.iMn + k;
    }
}

INSTANTIATE_TEST_SUITE_P(Intervalli, VettoreIntervallo,
                         ::testing::Values(Intervallo{1, 100, 100}, Intervallo{5, 5, 1}, Intervallo{-3, 2, 6},
                                           Intervallo{INT_MAX - 2, INT_MAX, 3}, Intervallo{INT_MIN, INT_MIN + 1, 2}));

TEST(Vettore, IlVettoreDiDefaultNonHaMemoria) {
    Vettore<int> v;
    EXPECT_TRUE(v.nullo());
    EXPECT_EQ(v.n(), 0);
}

TEST(Vettore, LaCopiaEProfonda) {
    Vettore<std::string> v(1, 3);
    v[1] = "uno";
    v[3] = "tre";
    Vettore<std::string> c(v);
    c[1] = "cambiato";
    EXPECT_EQ(v[1], "uno");
    EXPECT_EQ(c[3], "tre");
    EXPECT_EQ(c.imin(), 1);
    EXPECT_EQ(c.imax(), 3);

    Vettore<std::string> vuoto;
    EXPECT_TRUE(Vettore<std::string>(vuoto).nullo());
}

TEST(Vettore, LAssegnamentoCopiaRangeEValori) {
    Vettore<std::string> a(1, 2);
    a[1] = "a1";
    Vettore<std::string> b(-5, 5);
    b = a;
    EXPECT_EQ(b.imin(), 1);
    EXPECT_EQ(b.imax(), 2);
    EXPECT_EQ(b[1], "a1");
    // Writing to b and finding a unchanged shows that the assignment copied the elements.
    b[1] = "b1";
    EXPECT_EQ(a[1], "a1");

    Vettore<std::string>& stesso = a;
    a = stesso;
    // Self-assignment must keep the contents; releasing the old array before copying would lose
    // "a1".
    EXPECT_EQ(a[1], "a1");
    EXPECT_EQ(a.n(), 2);

    b = Vettore<std::string>();
    EXPECT_TRUE(b.nullo());
}

TEST(Vettore, LIndicizzazioneConstLeggeLoStessoElemento) {
    Vettore<int> v(10, 12);
    v[11] = 7;
    const Vettore<int>& c = v;
    // Equal addresses show that the const access refers to the stored element, not to a copy of
    // it.
    EXPECT_EQ(&c[11], &v[11]);
    EXPECT_EQ(c[11], 7);
}

using VettoreContato = ConContati;

TEST_F(VettoreContato, OgniElementoEDistruttoUnaVolta) {
    {
        Vettore<Contato> v(1, 10);
        EXPECT_EQ(Contato::vivi(), 10);
        Vettore<Contato> c(v);
        EXPECT_EQ(Contato::vivi(), 20);
        // Ten new copies replace c's ten old elements, so the count stays at 20.
        c = v;
        EXPECT_EQ(Contato::vivi(), 20);
        // A second init releases the first array.
        v.init(0, 2);
        // 3 elements in v for 0..2, plus the 10 still in c.
        EXPECT_EQ(Contato::vivi(), 13);
        EXPECT_EQ(v.n(), 3);
    }
    EXPECT_EQ(Contato::vivi(), 0);
}

// Puts Contato(k, "k") at every index k of v.
void numera(Vettore<Contato>& v) {
    // k is incremented past the last index, so imax() must be below INT_MAX.
    for (int k = v.imin(); k <= v.imax(); k++) {
        v[k] = Contato(k, std::to_string(k));
    }
}

// Whether v has the range iMn..iMx and holds Contato(k, "k") at each k.
::testing::AssertionResult numerato(Vettore<Contato>& v, int iMn, int iMx) {
    if (v.nullo() || v.imin() != iMn || v.imax() != iMx) {
        return ::testing::AssertionFailure() << "range " << v.imin() << ".." << v.imax();
    }
    for (int k = iMn; k <= iMx; k++) {
        if (!(v[k] == Contato(k, std::to_string(k)))) {
            return ::testing::AssertionFailure() << "index " << k << " holds " << v[k].chiave;
        }
    }
    return ::testing::AssertionSuccess();
}

// Each operation that copies or creates elements fails at every element in
// turn; the vector concerned must come out as it went in, and the fixture
// then finds every element made destroyed once.
TEST_F(VettoreContato, UnaCopiaFallitaNonCambiaIlVettoreAssegnato) {
    Vettore<Contato> a(1, 3);
    numera(a);
    Vettore<Contato> b(-2, 2);
    numera(b);
    for (int n = 1; n <= 3; n++) {
        Contato::falliscaAllaCopia = n;
        EXPECT_THROW(b = a, Fallimento) << "copy " << n;
        EXPECT_TRUE(numerato(b, -2, 2)) << "copy " << n;
        EXPECT_TRUE(numerato(a, 1, 3)) << "copy " << n;
        // 3 elements in a plus 5 in b. The copies must succeed before b gives up its own array.
        EXPECT_EQ(Contato::vivi(), 8) << "the half-made copy is freed";
    }
}

TEST_F(VettoreContato, UnaCopiaFallitaNellaCostruzioneLiberaCioCheHaFatto) {
    Vettore<Contato> a(1, 3);
    numera(a);
    for (int n = 1; n <= 3; n++) {
        Contato::falliscaAllaCopia = n;
        // The cast makes this an expression; a bare Vettore<Contato>(a); would declare a new,
        // empty vector named a and throw nothing.
        EXPECT_THROW(static_cast<void>(Vettore<Contato>(a)), Fallimento) << "copy " << n;
        EXPECT_EQ(Contato::vivi(), 3) << "copy " << n;
        EXPECT_TRUE(numerato(a, 1, 3));
    }
}

TEST_F(VettoreContato, UnaInitFallitaLasciaIlVettoreComEra) {
    Vettore<Contato> v(1, 3);
    numera(v);
    // The range 0..9 needs ten default constructions, so n reaches the last one too.
    for (int n = 1; n <= 10; n++) {
        Contato::falliscaAllaCostruzione = n;
        EXPECT_THROW(v.init(0, 9), Fallimento) << "element " << n;
        EXPECT_TRUE(numerato(v, 1, 3)) << "element " << n;
        EXPECT_EQ(Contato::vivi(), 3) << "element " << n;
    }
}

// Seeded sequences of writes, reads, copies, assignments and re-inits over
// random ranges, each step checked against a std::vector.
TEST_F(VettoreContato, SequenzeCasualiConcordanoConStdVector) {
    for (std::uint32_t seme = 1; seme <= 200; seme++) {
        Scelte s(200, seme);
        // An empty string means that the model agreed at every step; the first seed that disagrees
        // ends the test.
        ASSERT_EQ(modelloVettore(s), "") << "seed " << seme;
    }
}

TEST(VettoreDeathTest, UnRangeRovesciatoFermaIlProgramma) {
    EXPECT_DEATH(Vettore<int>(3, 2), "iMx>=iMn");
    Vettore<int> v;
    // 0..-1 would hold zero elements, yet init refuses it: only a default vector is empty here.
    EXPECT_DEATH(v.init(0, -1), "iMx>=iMn");
}

TEST(VettoreDeathTest, UnRangeTroppoAmpioFermaIlProgramma) {
    EXPECT_DEATH(Vettore<char>(INT_MIN, INT_MAX), "quanti <= INT_MAX");
    // -1..INT_MAX has INT_MAX + 2 indices, just over the limit, while the range above has 2^32,
    // which would wrap to 0 in 32 bits.
    EXPECT_DEATH(Vettore<char>(-1, INT_MAX), "quanti <= INT_MAX");
}

TEST(VettoreDeathTest, UnIndiceFuoriRangeFermaIlProgramma) {
    Vettore<int> v(1, 100);
    // Indices 0 and 101 lie just outside 1..100. The pattern is a regular expression, so the
    // parentheses are escaped to match literally.
    EXPECT_DEATH(v[0], "i >= imin\\(\\) && i <= imax\\(\\)");
    EXPECT_DEATH(v[101], "i >= imin\\(\\) && i <= imax\\(\\)");
    const Vettore<int>& c = v;
    EXPECT_DEATH(c[0], "i >= imin\\(\\) && i <= imax\\(\\)");
    EXPECT_DEATH(c[101], "i >= imin\\(\\) && i <= imax\\(\\)");
}

TEST(VettoreDeathTest, IndicizzareUnVettoreSenzaMemoriaFermaIlProgramma) {
    Vettore<int> v;
    EXPECT_DEATH(v[0], "!nullo\\(\\)");
    const Vettore<int>& c = v;
    EXPECT_DEATH(c[0], "!nullo\\(\\)");
}

}  // namespace
