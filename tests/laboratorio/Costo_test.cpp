// The cost of a search measured on the real tables: the textbook's
// figures at load factors worked out by hand, and the measures of the
// four methods against them, where the tables' walks would show a fault.
#include "Dipendente.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Caso.h"
#include "TabellaAperta.h"
#include "Dialogo.h"
#include "laboratorio/Chiavi.h"
#include "laboratorio/Costo.h"

namespace {

struct Formula : Caso {
    Metodo metodo;
    bool trovato;
    double alfa;
    double attese;
};

class Formule : public ::testing::TestWithParam<Formula> {};

TEST_P(Formule, DannoIlCostoDelLibro) {
    const Formula& f = GetParam();
    double attese = -1;
    ASSERT_TRUE(costoAtteso(f.metodo, f.trovato, f.alfa, attese));
    EXPECT_NEAR(attese, f.attese, 1e-12);
}

// Each figure worked out by hand: at α = 1/2, 1 + 1/4 nodes, 1/2 node;
// (1 + 2)/2 and (1 + 4)/2 slots; 2 ln 2 and 2 slots. At α = 0.9, linear
// probing's miss walks (1 + 100)/2 slots, ten times the uniform 10.
INSTANTIATE_TEST_SUITE_P(Costo, Formule,
                         ::testing::Values(Formula{{"CateneTrova"}, Metodo::catene, true, 0.5, 1.25},
                                           Formula{{"CateneManca"}, Metodo::catene, false, 0.5, 0.5},
                                           Formula{{"LineareTrova"}, Metodo::lineare, true, 0.5, 1.5},
                                           Formula{{"LineareManca"}, Metodo::lineare, false, 0.5, 2.5},
                                           Formula{{"LineareMancaA09"}, Metodo::lineare, false, 0.9, 50.5},
                                           Formula{{"DoppiaTrova"}, Metodo::doppia, true, 0.5, 2 * std::log(2.0)},
                                           Formula{{"DoppiaManca"}, Metodo::doppia, false, 0.5, 2},
                                           Formula{{"DoppiaMancaA09"}, Metodo::doppia, false, 0.9, 10}),
                         NomeDelCaso());

TEST(Costo, LaScansioneQuadraticaNonHaFormula) {
    double attese = -1;
    EXPECT_FALSE(costoAtteso(Metodo::quadratica, true, 0.5, attese));
    EXPECT_FALSE(costoAtteso(Metodo::quadratica, false, 0.5, attese));
}

// The figure's points, measured once for the tests below.
const std::vector<PuntoDelCosto>& punti() {
    static const std::vector<PuntoDelCosto> p = costoDellaRicerca();
    return p;
}

TEST(Costo, OgniMetodoHaUnPuntoPerEsitoAdOgniCaricoDa01A09) {
    ASSERT_EQ(punti().size(), 4u * 17 * 2);
    std::size_t k = 0;
    for (const Metodo m : {Metodo::catene, Metodo::lineare, Metodo::quadratica, Metodo::doppia}) {
        for (int v = 2; v <= 18; v++) {
            for (const bool trovato : {true, false}) {
                const PuntoDelCosto& p = punti()[k++];
                EXPECT_EQ(p.metodo, m) << k;
                EXPECT_EQ(p.trovato, trovato) << k;
                // n = round(v/20 * 1009) records in 1009 slots.
                EXPECT_NEAR(p.alfa, v / 20.0, 0.5 / 1009) << k;
                EXPECT_EQ(p.conFormula, m != Metodo::quadratica) << k;
            }
        }
    }
}

// The measures lie near the formulas wherever these hold for a table of
// 1,009 slots: a walk that skipped slots, or looked at some twice, or a
// double hash that stepped by one, would move them well away. Linear
// probing's clusters make its measures spread more, and past α = 0.7 a
// finite table falls short of the formula's limit.
TEST(Costo, LeMisureStannoPressoLeFormule) {
    for (const PuntoDelCosto& p : punti()) {
        if (!p.conFormula) {
            continue;
        }
        double attese = 0;
        costoAtteso(p.metodo, p.trovato, p.alfa, attese);
        EXPECT_DOUBLE_EQ(p.attese, attese);
        const double finoA = p.metodo == Metodo::lineare ? 0.7 : 0.8;
        if (p.alfa <= finoA + 1e-9) {
            EXPECT_NEAR(p.misurate, p.attese, 0.25 * p.attese)
                << nome(p.metodo) << (p.trovato ? " trovato" : " assente") << " α " << p.alfa;
        }
    }
}

// Where the formulas say nothing: a search that finds looks at its own
// node or slot at least; an open table's miss at its last, empty slot;
// and quadratic probing, which spreads a cluster, walks no longer than
// linear probing from α = 0.5, where linear probing's clusters tell.
TEST(Costo, OgniRicercaGuardaAlmenoCioCheDeve) {
    const std::size_t perMetodo = punti().size() / 4;
    for (std::size_t k = 0; k < punti().size(); k++) {
        const PuntoDelCosto& p = punti()[k];
        if (p.trovato || p.metodo != Metodo::catene) {
            EXPECT_GE(p.misurate, 1.0) << k;
        }
        if (p.metodo == Metodo::quadratica && p.alfa >= 0.5) {
            EXPECT_LE(p.misurate, punti()[k - perMetodo].misurate) << k;
        }
    }
}

TEST(Costo, OgniCorsaMisuraLeStesseTabelle) {
    const std::vector<PuntoDelCosto> ancora = costoDellaRicerca();
    ASSERT_EQ(ancora.size(), punti().size());
    for (std::size_t k = 0; k < ancora.size(); k++) {
        EXPECT_EQ(ancora[k].misurate, punti()[k].misurate) << k;
    }
}

}  // namespace
