/*
 * Exercises the linked list Lista through its public members, first with int and string values for
 * order, ends and copies, then with Contato values for lifetimes and failures. Most tests fill a
 * list, run one member, and compare the contents read back by valori or chiavi. Contato carries
 * static counters shared by the tests: how many objects are alive, how many copies were made, and
 * at which copy or comparison to throw. The failure tests hand one of those counters to
 * fallisciOgniVolta together with the call and a check to run after each failure. The death tests
 * at the end match the text of the violated condition.
 */
#include "Lista.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "Caso.h"

#include "ConContati.h"
#include "Liste.h"
#include "ModelloLista.h"

namespace {

// Two lists sharing nodes would free them twice.
static_assert(!std::is_copy_constructible_v<Lista<int>>);
static_assert(!std::is_copy_assignable_v<Lista<int>>);

// A list, and so each cell of a table, is two pointers and nothing more.
static_assert(sizeof(Lista<int>) == 2 * sizeof(Nodo<int>*));

TEST(Lista, IlPrimoInserimentoETestaECoda) {
    Lista<int> l;
    EXPECT_EQ(l.getTesta(), nullptr);
    l.addInCoda(1);
    EXPECT_NE(l.getTesta(), nullptr);
    EXPECT_EQ(l.getTesta(), l.getCoda());

    Lista<int> t;
    t.addInTesta(1);
    EXPECT_EQ(t.getTesta(), t.getCoda());
}

TEST(Lista, InserimentiInTestaEInCodaTengonoLOrdine) {
    Lista<int> l;
    riempi(l, {2, 3});
    l.addInTesta(1);
    l.addInCoda(4);
    EXPECT_EQ(valori(l), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(l.valInTesta(), 1);
    EXPECT_EQ(l.valInCoda(), 4);
}

TEST(Lista, DelInTestaSvuotaELaListaRestaUsabile) {
    Lista<int> l;
    // Removing from an empty list is allowed and changes nothing.
    l.delInTesta();
    EXPECT_EQ(valori(l), std::vector<int>{});
    riempi(l, {1, 2});
    l.delInTesta();
    EXPECT_EQ(valori(l), std::vector<int>{2});
    l.delInTesta();
    EXPECT_EQ(valori(l), std::vector<int>{});
    // The list was emptied one node at a time, so this append fails if coda still refers to the
    // deleted last node.
    l.addInCoda(3);
    EXPECT_EQ(valori(l), std::vector<int>{3});
}

TEST(Lista, SvuotaELaListaRestaUsabile) {
    Lista<int> l;
    l.svuota();
    riempi(l, {1, 2, 3});
    l.svuota();
    EXPECT_EQ(l.getTesta(), nullptr);
    EXPECT_EQ(valori(l), std::vector<int>{});
    l.addInCoda(4);
    EXPECT_EQ(valori(l), std::vector<int>{4});
    EXPECT_EQ(l.getTesta(), l.getCoda());
}

// Both expected results start from prima, not from each other, because each test gets its own
// list. With prima {1, 2, 1, 3, 1} and valore 1, delInCoda drops just the final 1 and gives {1, 2,
// 1, 3}, while cancellaTutti gives {2, 3}.
struct Rimozione : Caso {
    std::vector<int> prima;
    int valore;  // for cancellaTutti
    std::vector<int> dopoDelInCoda;
    std::vector<int> dopoCancellaTutti;
};

class ListaRimozione : public ::testing::TestWithParam<Rimozione> {
protected:
    void SetUp() override {
        for (int x : GetParam().prima) {
            l.addInCoda(x);
        }
    }
    Lista<int> l;
};

// After each removal an append must still land at the tail.
TEST_P(ListaRimozione, DelInCoda) {
    l.delInCoda();
    EXPECT_EQ(valori(l), GetParam().dopoDelInCoda);
    l.addInCoda(99);
    std::vector<int> atteso = GetParam().dopoDelInCoda;
    atteso.push_back(99);
    EXPECT_EQ(valori(l), atteso);
}

TEST_P(ListaRimozione, CancellaTutti) {
    l.cancellaTutti(GetParam().valore);
    EXPECT_EQ(valori(l), GetParam().dopoCancellaTutti);
    l.addInCoda(99);
    std::vector<int> atteso = GetParam().dopoCancellaTutti;
    atteso.push_back(99);
    EXPECT_EQ(valori(l), atteso);
}

// Between them the cases remove a match at the head, in the middle and at the tail, empty the list
// completely, and find no match. In "in_coda" the matching 3 is the last node, so coda has to move
// back to 2 before 99 is appended.
INSTANTIATE_TEST_SUITE_P(
    Casi, ListaRimozione,
    ::testing::Values(Rimozione{{"vuota"}, {}, 1, {}, {}}, Rimozione{{"uno"}, {1}, 1, {}, {}},
                      Rimozione{{"assente"}, {1, 2}, 3, {1}, {1, 2}},
                      Rimozione{{"sparsi"}, {1, 2, 1, 3, 1}, 1, {1, 2, 1, 3}, {2, 3}},
                      Rimozione{{"tutti"}, {5, 5, 5}, 5, {5, 5}, {}},
                      Rimozione{{"in_coda"}, {1, 2, 3}, 3, {1, 2}, {1, 2}}),
    NomeDelCaso());

// Nodes link forward only, so the caller passes the node to remove and the one before it, or null
// when the node is the head.
TEST(Lista, CancellaNodoInTestaInMezzoEInCoda) {
    Lista<int> l;
    riempi(l, {1, 2, 3, 4});
    Nodo<int>* n1 = l.getTesta();
    Nodo<int>* n2 = n1->getNextNodo();
    Nodo<int>* n3 = n2->getNextNodo();
    l.cancellaNodo(n3, n2);
    EXPECT_EQ(valori(l), (std::vector<int>{1, 2, 4}));
    // With 3 gone the list is 1, 2, 4, so n2 is now the node before the tail.
    l.cancellaNodo(l.getCoda(), n2);
    EXPECT_EQ(valori(l), (std::vector<int>{1, 2}));
    l.cancellaNodo(n1, nullptr);
    EXPECT_EQ(valori(l), std::vector<int>{2});
    l.cancellaNodo(l.getTesta(), nullptr);
    EXPECT_EQ(valori(l), std::vector<int>{});
}

// Node addresses are compared, not values, so the result must be the first of the two 7s.
TEST(Lista, CercaTrovaIlPrimoNodoUguale) {
    Lista<int> l;
    riempi(l, {4, 7, 7});
    EXPECT_EQ(l.cerca(7), l.getTesta()->getNextNodo());
    EXPECT_EQ(l.cerca(4), l.getTesta());
    EXPECT_EQ(l.cerca(5), nullptr);
    Lista<int> vuota;
    EXPECT_EQ(vuota.cerca(4), nullptr);
}

TEST(Lista, LeLettureSonoCopie) {
    Lista<std::string> l;
    std::string s = "a";
    l.addInCoda(s);
    s = "b";
    std::string t = l.valInTesta();
    t = "c";
    EXPECT_EQ(l.valInTesta(), "a");
    EXPECT_EQ(l.valInCoda(), "a");
}

using ListaContato = ConContati;

TEST_F(ListaContato, OgniNodoELiberatoUnaVolta) {
    {
        Lista<Contato> l;
        for (int i = 0; i < 5; i++) {
            l.addInCoda(Contato(i, "x"));
        }
        l.addInTesta(Contato(-1, "x"));
        // Five appended values plus the one at the head; the temporaries are already destroyed
        // when the count is read.
        EXPECT_EQ(Contato::vivi(), 6);
        l.delInTesta();
        l.delInCoda();
        l.cancellaTutti(Contato(2, "x"));
        // The keys were -1, 0, 1, 2, 3, 4; the removals take -1, 4 and 2, which leaves 0, 1 and 3.
        EXPECT_EQ(Contato::vivi(), 3);
    }
    // The scope has closed, so the list's destructor must have freed the three remaining nodes.
    EXPECT_EQ(Contato::vivi(), 0);

    Lista<Contato> l;
    l.addInCoda(Contato(1, "x"));
    l.addInCoda(Contato(2, "x"));
    l.svuota();
    EXPECT_EQ(Contato::vivi(), 0);
}

TEST_F(ListaContato, UnInserimentoCopiaIlValoreUnaVoltaSola) {
    Lista<Contato> l;
    const Contato c(1, "uno");
    Contato::copiati = 0;
    l.addInCoda(c);
    l.addInTesta(c);
    EXPECT_EQ(Contato::copiati, 2) << "the by-value parameter is the only copy; the rest are moves";
}

// A copy that fails while addInCoda stores the value, at any of the copies
// and moves on the way into the node, leaves the list as it was.
TEST_F(ListaContato, UnaCopiaFallitaInAddInCodaLasciaLaListaComEra) {
    // An append to an empty list also sets the head, so both the empty and the filled list are
    // tried.
    for (int prima : {0, 2}) {
        Lista<Contato> l;
        for (int k = 1; k <= prima; k++) {
            l.addInCoda(Contato(k, "x"));
        }
        const Contato c(9, "x");
        for (int n = 1; n <= 3; n++) {
            Contato::falliscaAllaCopia = n;
            EXPECT_THROW(l.addInCoda(c), Fallimento) << "copy " << n;
            // Disarmed before the list is read back, so that no copy made by the checks can throw.
            Contato::falliscaAllaCopia = 0;
            bool codaGiusta = false;
            EXPECT_EQ(valori(l, codaGiusta).size(), static_cast<std::size_t>(prima)) << "copy " << n;
            EXPECT_TRUE(codaGiusta) << "copy " << n;
        }
        l.addInCoda(c);
        EXPECT_EQ(l.valInCoda().chiave, 9) << "the list stays usable";
        // The nodes from prima, the one just appended, and c itself: 4 when prima is 2. A higher
        // count would mean a failed attempt had leaked a value.
        EXPECT_EQ(Contato::vivi(), prima + 2);
    }
}

// Each member that copies or compares a value, failed at each such call in
// turn, leaves the list as it was: the same values in the same order, coda
// on the last. (A Contato fails before it changes anything.)
struct Fallibile : Caso {
    void (*fa)(Lista<Contato>&);
    bool confronto;  // whether operator== fails, rather than a copy
};

// ConContati is already the test fixture, so the parameter comes from WithParamInterface rather
// than TestWithParam.
class ListaFallibile : public ConContati, public ::testing::WithParamInterface<Fallibile> {};

TEST_P(ListaFallibile, UnFallimentoLasciaLaListaComEra) {
    Lista<Contato> l;
    for (int k = 1; k <= 3; k++) {
        l.addInCoda(Contato(k, "x"));
    }
    const int fallimenti = fallisciOgniVolta(
        GetParam().confronto ? Contato::falliscaAlConfronto : Contato::falliscaAllaCopia, [&] { GetParam().fa(l); },
        [&](int n) { EXPECT_EQ(chiavi(l), (std::vector<int>{1, 2, 3})) << "failure " << n; });
    // Without this the test would pass even if nothing had failed and the check had never run.
    EXPECT_GT(fallimenti, 0) << "the member never called what was set to fail";
}

// cerca appears twice because it can fail on a copy or on a comparison. Key 3 is on the last node,
// so the search passes over every node before it finds a match.
INSTANTIATE_TEST_SUITE_P(
    OgniChiamata, ListaFallibile,
    ::testing::Values(Fallibile{{"AddInTesta"}, [](Lista<Contato>& l) { l.addInTesta(Contato(9, "x")); }, false},
                      Fallibile{{"AddInCoda"}, [](Lista<Contato>& l) { l.addInCoda(Contato(9, "x")); }, false},
                      Fallibile{{"Cerca_Copia"}, [](Lista<Contato>& l) { l.cerca(Contato(3, "x")); }, false},
                      Fallibile{{"Cerca_Confronto"}, [](Lista<Contato>& l) { l.cerca(Contato(3, "x")); }, true},
                      Fallibile{{"ValInTesta"}, [](Lista<Contato>& l) { l.valInTesta(); }, false},
                      Fallibile{{"ValInCoda"}, [](Lista<Contato>& l) { l.valInCoda(); }, false}),
    NomeDelCaso());

// cancellaTutti removes as it goes, so a failure part-way keeps what it has
// removed already: the list is still whole and well linked, every value
// that does not match is there in its order, and only matching ones are
// gone.
TEST_F(ListaContato, CancellaTuttiFallitoAMetaLasciaUnaListaIntegra) {
    for (int* contatore : {&Contato::falliscaAllaCopia, &Contato::falliscaAlConfronto}) {
        Lista<Contato> l;
        for (int k : {1, 2, 1, 3, 1}) {
            l.addInCoda(Contato(k, "x"));
        }
        // Carries the size from one failure to the next: the calls all work on the same list, so
        // it may shrink or stay but never grow.
        std::size_t restanti = 5;
        const int fallimenti = fallisciOgniVolta(
            *contatore, [&] { l.cancellaTutti(Contato(1, "x")); },
            [&](int n) {
                std::vector<int> k = chiavi(l);
                EXPECT_LE(k.size(), restanti) << "failure " << n << ": nothing comes back";
                restanti = k.size();
                // How many 1s are left depends on where the call failed, so they are dropped
                // before comparing: {2, 3, 1} and {2, 1, 3, 1} both reduce to {2, 3}.
                k.erase(std::remove(k.begin(), k.end(), 1), k.end());
                EXPECT_EQ(k, (std::vector<int>{2, 3})) << "failure " << n;
            });
        EXPECT_GT(fallimenti, 0);
        EXPECT_EQ(chiavi(l), (std::vector<int>{2, 3}));
        l.svuota();
    }
}

TEST(ListaDeathTest, IValoriInTestaEInCodaDiUnaListaVuotaFermanoIlProgramma) {
    Lista<int> l;
    EXPECT_DEATH(l.valInTesta(), "testa != NULL");
    // valInCoda also tests the head, hence the same message for both members.
    EXPECT_DEATH(l.valInCoda(), "testa != NULL");
}

// EXPECT_DEATH runs its statement in a child process, so the list here stays intact for the next
// check. The three calls break one precondition each: a null predecessor is for the head only, the
// predecessor must link to the node (the head links to 2, not 3), and the node must not be null.
TEST(ListaDeathTest, CancellaNodoConUnPrecedenteSbagliatoFermaIlProgramma) {
    Lista<int> l;
    riempi(l, {1, 2, 3});
    Nodo<int>* n3 = l.getCoda();
    EXPECT_DEATH(l.cancellaNodo(n3, nullptr), "n == testa");
    EXPECT_DEATH(l.cancellaNodo(n3, l.getTesta()), "getNextNodo\\(\\) == n");
    EXPECT_DEATH(l.cancellaNodo(nullptr, nullptr), "n != NULL");
}

}  // namespace
