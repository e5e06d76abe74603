#include "Iteratore.h"

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Caso.h"

#include "ConContati.h"
#include "Liste.h"
#include "ModelloLista.h"

namespace {

using namespace modelli;

// The values a fresh cursor yields from the head, which must be the list's
// own, tail included.
std::vector<int> percorri(Lista<int>& l) {
    std::vector<int> v;
    for (Iteratore<int> it(l); !it.isNull(); it.MoveNext()) {
        v.push_back(it.getCurrentValue());
    }
    EXPECT_EQ(v, valori(l));
    return v;
}

TEST(Iteratore, SuUnaListaVuotaENulloSubito) {
    Lista<int> l;
    Iteratore<int> it(l);
    EXPECT_TRUE(it.isNull());
    it.VaiInTesta();
    EXPECT_TRUE(it.isNull());
    it.VaiInCoda();
    EXPECT_TRUE(it.isNull());
}

TEST(Iteratore, PercorreDallaTestaAllaCoda) {
    Lista<int> l;
    riempi(l, {1, 2, 3});
    Iteratore<int> it(l);
    for (int atteso : {1, 2, 3}) {
        ASSERT_FALSE(it.isNull());
        EXPECT_EQ(it.getCurrentValue(), atteso);
        it.MoveNext();
    }
    EXPECT_TRUE(it.isNull());
    it.VaiInTesta();
    EXPECT_EQ(it.getCurrentValue(), 1);
}

TEST(Iteratore, VaiInCodaEMoveBack) {
    Lista<int> l;
    riempi(l, {1, 2, 3});
    Iteratore<int> it(l);
    it.VaiInCoda();
    EXPECT_EQ(it.getCurrentValue(), 3);
    it.MoveBack();
    EXPECT_EQ(it.getCurrentValue(), 2);
    it.MoveBack();
    EXPECT_EQ(it.getCurrentValue(), 1);
    it.MoveNext();
    EXPECT_EQ(it.getCurrentValue(), 2);
    // From past the end, MoveBack comes back to the tail.
    it.MoveNext();
    it.MoveNext();
    ASSERT_TRUE(it.isNull());
    it.MoveBack();
    EXPECT_EQ(it.getCurrentValue(), 3);
}

// Wherever the cursor stands, VaiInCoda puts it on the tail, with the node
// before as prec.
TEST(Iteratore, VaiInCodaDaOgniPosizione) {
    Lista<int> l;
    riempi(l, {1, 2, 3});
    for (int passi = 0; passi <= 3; passi++) {
        Iteratore<int> it(l);
        for (int k = 0; k < passi; k++) {
            it.MoveNext();
        }
        it.VaiInCoda();
        ASSERT_FALSE(it.isNull()) << passi << " steps from the head";
        EXPECT_EQ(it.getCurrentValue(), 3) << passi << " steps from the head";
        it.MoveBack();
        EXPECT_EQ(it.getCurrentValue(), 2) << passi << " steps from the head";
    }
}

TEST(Iteratore, LeLettureSonoCopieESetCurrentValueScrive) {
    Lista<std::string> l;
    l.addInCoda("a");
    Iteratore<std::string> it(l);
    std::string letto = it.getCurrentValue();
    letto = "cambiato";
    EXPECT_EQ(l.valInTesta(), "a");
    it.setCurrentValue("b");
    EXPECT_EQ(l.valInTesta(), "b");
}

// A list filled with the case's values, and a cursor on it moved passi
// nodes on from the head.
template <class C>
class CursoreSpostato : public ::testing::TestWithParam<C> {
protected:
    void SetUp() override {
        for (int x : this->GetParam().prima) {
            l.addInCoda(x);
        }
        it.VaiInTesta();
        for (int k = 0; k < this->GetParam().passi; k++) {
            it.MoveNext();
        }
    }
    Lista<int> l;
    Iteratore<int> it{l};
};

struct Inserimento : Caso {
    std::vector<int> prima;
    int passi;  // MoveNext calls before InserisciQui
    std::vector<int> dopo;
};

class IteratoreInserimento : public CursoreSpostato<Inserimento> {};

TEST_P(IteratoreInserimento, InserisciQuiMetteIlValorePrimaDelCorrente) {
    it.InserisciQui(0);
    EXPECT_EQ(it.getCurrentValue(), 0);
    EXPECT_EQ(percorri(l), GetParam().dopo);
}

INSTANTIATE_TEST_SUITE_P(Casi, IteratoreInserimento,
                         ::testing::Values(Inserimento{{"vuota"}, {}, 0, {0}}, Inserimento{{"testa"}, {1, 2}, 0, {0, 1, 2}},
                                           Inserimento{{"mezzo"}, {1, 2}, 1, {1, 0, 2}},
                                           Inserimento{{"oltre_la_coda"}, {1, 2}, 2, {1, 2, 0}}),
                         NomeDelCaso());

struct Cancellazione : Caso {
    std::vector<int> prima;
    int passi;  // MoveNext calls before CancellaCorrente
    std::vector<int> dopo;
    bool nulloDopo;  // whether the cursor has passed the end afterwards
};

class IteratoreCancellazione : public CursoreSpostato<Cancellazione> {};

TEST_P(IteratoreCancellazione, CancellaCorrentePassaAlSuccessivo) {
    it.CancellaCorrente();
    EXPECT_EQ(it.isNull(), GetParam().nulloDopo);
    EXPECT_EQ(percorri(l), GetParam().dopo);
    // The cursor stays usable: an insertion lands where it stands.
    it.InserisciQui(9);
    std::vector<int> atteso = GetParam().dopo;
    atteso.insert(atteso.begin() + GetParam().passi, 9);
    EXPECT_EQ(percorri(l), atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi, IteratoreCancellazione,
                         ::testing::Values(Cancellazione{{"unico"}, {1}, 0, {}, true},
                                           Cancellazione{{"testa"}, {1, 2, 3}, 0, {2, 3}, false},
                                           Cancellazione{{"mezzo"}, {1, 2, 3}, 1, {1, 3}, false},
                                           Cancellazione{{"coda"}, {1, 2, 3}, 2, {1, 2}, true}),
                         NomeDelCaso());

TEST(Iteratore, UgualiQuandoStannoSulloStessoNodoDellaStessaLista) {
    Lista<int> l;
    riempi(l, {1, 2});
    Lista<int> altra;
    Iteratore<int> a(l);
    Iteratore<int> b(l);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    b.MoveNext();
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    a.MoveNext();
    EXPECT_TRUE(a == b);
    Iteratore<int> suAltra(altra);
    Iteratore<int> fineDiL(l);
    fineDiL.MoveNext();
    fineDiL.MoveNext();
    EXPECT_FALSE(suAltra == fineDiL) << "both are past the end, but of different lists";
    // The observers work on a cursor seen through a const reference.
    const Iteratore<int>& costante = fineDiL;
    EXPECT_TRUE(costante.isNull());
    EXPECT_TRUE(costante != a);
    EXPECT_FALSE(costante == suAltra);
}

using IteratoreContato = ConContati;

TEST_F(IteratoreContato, InserimentiECancellazioniNonPerdonoNodi) {
    Lista<Contato> l;
    l.addInCoda(Contato(1, "x"));
    l.addInCoda(Contato(3, "x"));
    Iteratore<Contato> it(l);
    it.MoveNext();
    it.InserisciQui(Contato(2, "x"));
    EXPECT_EQ(Contato::vivi(), 3);
    it.VaiInTesta();
    it.CancellaCorrente();
    it.CancellaCorrente();
    EXPECT_EQ(Contato::vivi(), 1);
    EXPECT_EQ(it.getCurrentValue().chiave, 3);
}

// Seeded sequences of every operation of the list and of two cursors on
// it, each step checked against a std::list.
TEST_F(IteratoreContato, SequenzeCasualiConcordanoConStdList) {
    for (std::uint32_t seme = 1; seme <= 200; seme++) {
        Scelte s(300, seme);
        ASSERT_EQ(modelloLista(s), "") << "seed " << seme;
    }
}

// Each member that copies a value, failed at each copy in turn, from the
// head, from the middle and from past the tail: the list keeps its values
// and the cursor stays on its node. (A Contato fails before it changes
// anything, setCurrentValue's value included.)
struct Fallibile : Caso {
    int passi;  // MoveNext calls before the member
    void (*fa)(Iteratore<Contato>&);
};

class IteratoreFallibile : public ConContati, public ::testing::WithParamInterface<Fallibile> {};

TEST_P(IteratoreFallibile, UnaCopiaFallitaLasciaListaECursoreComErano) {
    Lista<Contato> l;
    for (int k = 1; k <= 3; k++) {
        l.addInCoda(Contato(k, "x"));
    }
    Iteratore<Contato> it(l);
    for (int k = 0; k < GetParam().passi; k++) {
        it.MoveNext();
    }
    const Iteratore<Contato> dove = it;
    const int fallimenti = fallisciOgniVolta(Contato::falliscaAllaCopia, [&] { GetParam().fa(it); },
                                             [&](int n) {
                                                 EXPECT_EQ(chiavi(l), (std::vector<int>{1, 2, 3})) << "failure " << n;
                                                 EXPECT_TRUE(it == dove) << "failure " << n;
                                             });
    EXPECT_GT(fallimenti, 0) << "the member never copied";
}

void inserisci(Iteratore<Contato>& it) { it.InserisciQui(Contato(9, "x")); }
void scrivi(Iteratore<Contato>& it) { it.setCurrentValue(Contato(9, "x")); }
void leggi(Iteratore<Contato>& it) { static_cast<void>(it.getCurrentValue()); }

INSTANTIATE_TEST_SUITE_P(OgniCopia, IteratoreFallibile,
                         ::testing::Values(Fallibile{{"InserisciQui_testa"}, 0, inserisci},
                                           Fallibile{{"InserisciQui_mezzo"}, 1, inserisci},
                                           Fallibile{{"InserisciQui_oltre_la_coda"}, 3, inserisci},
                                           Fallibile{{"SetCurrentValue"}, 1, scrivi},
                                           Fallibile{{"GetCurrentValue"}, 1, leggi}),
                         NomeDelCaso());

TEST(IteratoreDeathTest, LeggereOAvanzareOltreLaFineFermaIlProgramma) {
    Lista<int> l;
    Iteratore<int> it(l);
    EXPECT_DEATH(it.getCurrentValue(), "corr != NULL");
    EXPECT_DEATH(it.MoveNext(), "corr != NULL");
    EXPECT_DEATH(it.setCurrentValue(1), "corr != NULL");
    EXPECT_DEATH(it.CancellaCorrente(), "corr != NULL");
}

TEST(IteratoreDeathTest, MoveBackDallaTestaFermaIlProgramma) {
    Lista<int> l;
    riempi(l, {1});
    Iteratore<int> it(l);
    EXPECT_DEATH(it.MoveBack(), "prec != NULL");
}

TEST(IteratoreDeathTest, UnCursoreSenzaListaFermaIlProgramma) {
    Iteratore<int> it;
    EXPECT_TRUE(it.isNull());
    EXPECT_DEATH(it.VaiInTesta(), "l != NULL");
    EXPECT_DEATH(it.InserisciQui(1), "l != NULL");
}

}  // namespace
