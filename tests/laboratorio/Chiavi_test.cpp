// The two other keys of employees by name: their hashes against values
// worked out apart, and how they spread anagrams, which string2hash puts
// in one cell.
#include "Dipendente.h"

#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Caso.h"
#include "TabellaHash.h"
#include "Dialogo.h"
#include "laboratorio/Chiavi.h"

namespace {

using namespace std::string_literals;

struct Hash : Caso {
    std::string s;
    card polinomio;
    card fnv;
};

class Hashes : public ::testing::TestWithParam<Hash> {};

TEST_P(Hashes, SonoQuelliAttesi) {
    EXPECT_EQ(polinomio31(GetParam().s), GetParam().polinomio);
    EXPECT_EQ(fnv1a(GetParam().s), GetParam().fnv);
}

// The FNV-1a values of "", "a" and "foobar" are the ones that its authors
// publish; the others were worked out in Python's integers.
INSTANTIATE_TEST_SUITE_P(
    Casi, Hashes,
    ::testing::Values(Hash{{"vuota"}, "", 0, 14695981039346656037u},
                      Hash{{"a"}, "a", 97, 0xaf63dc4c8601ec8cu},
                      Hash{{"abc"}, "abc", 96354, 0xe71fa2190541574bu},
                      Hash{{"foobar"}, "foobar", 3026088333, 0x85944171f73967e8u},
                      // Bytes of 0x80 and more count as unsigned, where string2hash
                      // takes them as negative.
                      Hash{{"byte_C3"}, "\xC3", 195, 0xaf647e4c8602ffd2u},
                      Hash{{"aeeacute"}, "\xC3\xA0\xC3\xA8\xC3\xA9", 5736424712u, 4810407698525166369u},
                      Hash{{"nul_conta"}, "a\0b"s, 93315, 0xe5d29919042666b2u},
                      // Twenty 0xFF bytes: the polynomial wraps round 2^64.
                      Hash{{"venti_FF"}, std::string(20, '\xFF'), 6545392176486164160u, 0x5f1c3870b1f0cd81u}),
    NomeDelCaso());

// Eight anagrams of one another: the same five bytes in eight orders.
const char* const anagrammi[] = {"rossi", "sorsi", "rosis", "risso", "sirso", "ossir", "siros", "orsis"};

template <class Chiave>
std::size_t celleOccupate(card nCelle) {
    Chiave ch;
    TabellaHash<Dipendente> t(nCelle, ch);
    std::set<int> celle;
    for (const char* nome : anagrammi) {
        Dipendente d;
        d.nome = nome;
        EXPECT_TRUE(t.ins(d)) << nome;
        celle.insert(t.cella(d));
    }
    EXPECT_EQ(t.n(), std::size(anagrammi));
    return celle.size();
}

struct Spargimento : Caso {
    card nCelle;
    std::size_t polinomio;
    std::size_t fnv;
};

class Anagrammi : public ::testing::TestWithParam<Spargimento> {};

TEST_P(Anagrammi, LaSommaLiAmmucchiaGliAltriLiSpargono) {
    const Spargimento& s = GetParam();
    EXPECT_EQ(celleOccupate<HashDipN>(s.nCelle), 1u);
    EXPECT_EQ(celleOccupate<HashDipPolinomio>(s.nCelle), s.polinomio);
    EXPECT_EQ(celleOccupate<HashDipFnv1a>(s.nCelle), s.fnv);
}

// The cells each key occupies, counted in Python on the same names.
INSTANTIATE_TEST_SUITE_P(Casi, Anagrammi,
                         ::testing::Values(Spargimento{{"celle_7"}, 7, 5, 5}, Spargimento{{"celle_8"}, 8, 3, 3},
                                           Spargimento{{"celle_100"}, 100, 4, 8},
                                           Spargimento{{"celle_1000"}, 1000, 7, 8}),
                         NomeDelCaso());

// Each key takes names as HashDipN does: case and every byte count, and
// nothing else of the record.
template <class Chiave>
void comeHashDipN() {
    Chiave ch;
    Dipendente a;
    Dipendente b;
    a.nome = b.nome = "Rossi";
    a.codice = 7;
    b.codice = 15;
    a.eta = 41;
    b.eta = 50;
    EXPECT_TRUE(ch.equivalenti(a, b));
    EXPECT_EQ(ch.hash(a), ch.hash(b));
    b.nome = "rossi";
    EXPECT_FALSE(ch.equivalenti(a, b));
    b.nome = "Rossi\0"s;
    EXPECT_FALSE(ch.equivalenti(a, b));
}

TEST(Chiavi, ConfrontanoINomiComeHashDipN) {
    comeHashDipN<HashDipPolinomio>();
    comeHashDipN<HashDipFnv1a>();
}

}  // namespace
