// Main.cpp is the program's only translation unit. It is compiled in here
// with main renamed, so that string2hash and HashDipN can be called directly.
#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Caso.h"

#define main schedario_main
#include "Main.cpp"  // NOLINT(bugprone-suspicious-include): the program is this one file
#undef main

namespace {

using namespace std::string_literals;

struct Hash : Caso {
    std::string s;
    card atteso;
};

class String2hash : public ::testing::TestWithParam<Hash> {};

TEST_P(String2hash, SommaIByteConSegno) { EXPECT_EQ(string2hash(GetParam().s), GetParam().atteso); }

INSTANTIATE_TEST_SUITE_P(
    Casi, String2hash,
    ::testing::Values(Hash{{"vuota"}, "", 0}, Hash{{"abc"}, "abc", 294}, Hash{{"Rossi"}, "Rossi", 528},
                      Hash{{"Bianchi"}, "Bianchi", 686},
                      // 0x7F, the last byte that counts as positive.
                      Hash{{"byte_7F"}, "\x7F", 127},
                      // A byte of 0x80 or more counts as negative and wraps the sum.
                      Hash{{"byte_C3"}, "\xC3", 9223372036854775748u},
                      // 2^64 - 1 is twice the modulus plus one.
                      Hash{{"byte_FF"}, "\xFF", 1},
                      // The remainder is taken at every step, not only at the end.
                      Hash{{"alto_poi_basso"}, "\xC3" "A", 6},
                      Hash{{"nul_conta_zero"}, "a\0b"s, 195}),
    NomeDelCaso());

TEST(HashDipN, ChiaveESoloIlNomeConMaiuscoleDistinte) {
    HashDipN h;
    const Dipendente rossi{7, "Rossi", 41, 950};
    const Dipendente altroRossi{15, "Rossi", 50, 990};
    const Dipendente minuscolo{7, "rossi", 41, 950};
    const Dipendente prefisso{7, "Ross", 41, 950};
    EXPECT_TRUE(h.equivalenti(rossi, altroRossi));
    EXPECT_FALSE(h.equivalenti(rossi, minuscolo));
    EXPECT_FALSE(h.equivalenti(rossi, prefisso));
    EXPECT_FALSE(h.equivalenti(Dipendente{1, "a\0b"s, 0, 0}, Dipendente{1, "a\0c"s, 0, 0}))
        << "names are compared whole, past a NUL byte";
    EXPECT_EQ(h.hash(rossi), 528u);
    EXPECT_EQ(h.hash(altroRossi), h.hash(rossi));
}

TEST(HashDipN, NomiCheCollidonoRestanoDistinti) {
    HashDipN h;
    TabellaHash<Dipendente> t(100, h);
    // Anagrams share a hash; "A" and "Ad" (65 and 165) share cell 66.
    Dipendente dip[] = {{1, "Rossi", 41, 950}, {2, "Sorsi", 30, 800}, {3, "A", 20, 100}, {4, "Ad", 25, 200}};
    for (Dipendente& d : dip) {
        ASSERT_TRUE(t.ins(d));
    }
    EXPECT_EQ(t.cella(dip[0]), t.cella(dip[1]));
    EXPECT_EQ(t.cella(dip[2]), t.cella(dip[3]));
    for (const Dipendente& d : dip) {
        Dipendente cercato;
        cercato.nome = d.nome;
        ASSERT_TRUE(t.cerca(cercato));
        EXPECT_EQ(cercato.codice, d.codice);
        EXPECT_EQ(cercato.salario, d.salario);
    }
}

}  // namespace
