#include "Vettore.h"

#include <climits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Contato.h"

namespace {

struct Intervallo {
    int iMn;
    int iMx;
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
    b[1] = "b1";
    EXPECT_EQ(a[1], "a1");

    Vettore<std::string>& stesso = a;
    a = stesso;
    EXPECT_EQ(a[1], "a1");
    EXPECT_EQ(a.n(), 2);

    b = Vettore<std::string>();
    EXPECT_TRUE(b.nullo());
}

TEST(Vettore, LIndicizzazioneConstLeggeLoStessoElemento) {
    Vettore<int> v(10, 12);
    v[11] = 7;
    const Vettore<int>& c = v;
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
        c = v;
        EXPECT_EQ(Contato::vivi(), 20);
        // A second init releases the first array.
        v.init(0, 2);
        EXPECT_EQ(Contato::vivi(), 13);
        EXPECT_EQ(v.n(), 3);
    }
    EXPECT_EQ(Contato::vivi(), 0);
}

using VettoreDeathTest = ::testing::Test;

TEST(VettoreDeathTest, UnRangeRovesciatoFermaIlProgramma) {
    EXPECT_DEATH(Vettore<int>(3, 2), "iMx>=iMn");
    Vettore<int> v;
    EXPECT_DEATH(v.init(0, -1), "iMx>=iMn");
}

TEST(VettoreDeathTest, UnRangeTroppoAmpioFermaIlProgramma) {
    EXPECT_DEATH(Vettore<char>(INT_MIN, INT_MAX), "quanti <= INT_MAX");
    EXPECT_DEATH(Vettore<char>(-1, INT_MAX), "quanti <= INT_MAX");
}

TEST(VettoreDeathTest, UnIndiceFuoriRangeFermaIlProgramma) {
    Vettore<int> v(1, 100);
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
