// The name hash, the name key, and the two stages of the dialogue as the
// programs that share them watch them.
#include "Dipendente.h"

#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Caso.h"
#include "TabellaHash.h"
#include "Dialogo.h"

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
                      Hash{{"nul_conta_zero"}, "a\0b"s, 195},
                      // 0x80 counts as -128: 2^64 - 128 is 2 nMax - 126.
                      Hash{{"byte_80"}, "\x80", 9223372036854775681u},
                      // Up across the modulus, from nMax - 126.
                      Hash{{"byte_80_poi_7F"}, "\x80\x7F", 1},
                      Hash{{"byte_FF_FF_01"}, "\xFF\xFF\x01", 1},
                      // 64 letters, eight whole words of eight bytes summed at once,
                      // after a high byte leaves the sum at nMax - 59.
                      Hash{{"parole_oltre_il_modulo"}, "\xC3" + std::string(64, 'A'), 4101}),
    NomeDelCaso());

// string2hash step by step, as it is defined: each byte taken as a signed
// 8-bit number, added with unsigned 64-bit wrap-around, and the remainder
// modulo the largest 64-bit signed value taken at every step.
card passoPerPasso(const std::string& s) {
    const card nMax = 9223372036854775807u;
    card C = 0;
    for (const char c : s) {
        int b = static_cast<unsigned char>(c);
        if (b > 127) {
            b -= 256;
        }
        C = (C + static_cast<card>(static_cast<std::int64_t>(b))) % nMax;
    }
    return C;
}

TEST(String2hash, ConcordaConLaFormulaPassoPerPasso) {
    std::vector<std::string> casi = {"", "\x7f", "\x80", "\xff", "\x80\x7f", "\xff\xff\x01",
                                     // up across the modulus, and down below 0, one byte at a time
                                     "\xc3<", "\xc3;", "\x01\xff", "\x01\xfe", "\x01\x80", "\x7f\x80",
                                     "\x7f\x80\x80"};
    // Words of eight bytes: letters that fill whole words; a high byte in
    // the last word, or in the first; eight words and one byte more of
    // 0x7F, the largest byte that a word sums at once. Each from the start,
    // after high bytes that shift the words and leave the sum near the
    // modulus, or after eight words already summed.
    for (const std::string& prima : {""s, "\xc3"s, "\x80\x80"s, std::string(64, '~')}) {
        casi.push_back(prima + std::string(64, 'z'));
        casi.push_back(prima + std::string(63, 'z') + "\xff");
        casi.push_back(prima + "\x80" + std::string(127, 'z'));
        casi.push_back(prima + std::string(65, '\x7f'));
    }
    // Random strings rich in high bytes, made of runs that are either all
    // letters, long enough to fill words, or any bytes.
    // A fixed seed: every run tests the same strings.
    std::mt19937 gen(20261222);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    for (int n = 0; n < 20000; n++) {
        std::string s;
        for (unsigned corse = gen() % 5; corse > 0; corse--) {
            const unsigned lunghezza = gen() % 150;
            const bool soloLettere = gen() % 3 == 0;
            for (unsigned k = 0; k < lunghezza; k++) {
                s += static_cast<char>(soloLettere ? 'a' + gen() % 26 : 0x80 + gen() % 128 - (gen() % 3 == 0 ? 128 : 0));
            }
        }
        casi.push_back(s);
    }
    HashDipN h;
    for (const std::string& s : casi) {
        ASSERT_EQ(string2hash(s), passoPerPasso(s)) << ::testing::PrintToString(s);
        ASSERT_EQ(h.hash(Dipendente{1, s, 0, 0}), passoPerPasso(s)) << "the key hashes the name in place";
    }
}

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

// Writes down every step that a stage tells.
struct Registro {
    std::vector<std::string> passi;

    void letta(int i, const Dipendente& d1) { passi.push_back(std::to_string(i) + " letta " + d1.nome); }
    void offerta(int i, const Dipendente& d1, bool inserita) {
        passi.push_back(std::to_string(i) + (inserita ? " inserita " : " rifiutata ") + d1.nome + " " +
                        std::to_string(d1.codice));
    }
    void cercata(const Dipendente& /*d1*/, const Dipendente& d, bool letta, bool trovato) {
        passi.push_back("cercata " + d.nome + (letta ? " letta" : " non letta") + (trovato ? " trovata" : ""));
    }
};

struct Sessione : Caso {
    const char* ingresso;
    std::vector<std::string> passi;
};

class Stadi : public ::testing::TestWithParam<Sessione> {};

// A watcher sees each record as it was read, then as ins left it: after a
// refused duplicate, d1 holds the stored record.
TEST_P(Stadi, IlGuardianoVedeOgniPasso) {
    std::istringstream ci(GetParam().ingresso);
    std::ostringstream scritto;
    std::streambuf* cout = std::cout.rdbuf(scritto.rdbuf());
    HashDipN hdNome;
    TabellaHash<Dipendente> tabDip1(celleDellaTabella, hdNome);
    Dipendente d1;
    Dipendente daCercare;
    Registro r;
    leggiSchede(ci, tabDip1, d1, r);
    cercaScheda(ci, tabDip1, d1, daCercare, r);
    std::cout.rdbuf(cout);
    EXPECT_EQ(r.passi, GetParam().passi);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Stadi,
    ::testing::Values(
        Sessione{{"esempio"},
                 "7 Rossi 41 950\n0\n12 Bianchi 35 870\n15 Rossi 50 990\nRossi\n",
                 {"1 letta Rossi", "1 inserita Rossi 7", "2 letta Rossi", "2 rifiutata Rossi 7", "3 letta Bianchi",
                  "3 inserita Bianchi 12", "4 letta Rossi", "4 rifiutata Rossi 7", "cercata Rossi letta trovata"}},
        Sessione{{"codice_zero_primo"},
                 "0\n1 A 2 3\n4 B 5 6\n7 C 8 9\nZ\n",
                 {"1 letta ", "1 inserita  0", "2 letta A", "2 inserita A 1", "3 letta B", "3 inserita B 4",
                  "4 letta C", "4 inserita C 7", "cercata Z letta"}},
        // With nothing left to read, no name is searched for.
        Sessione{{"fine_subito"},
                 "",
                 {"1 letta ", "1 inserita  0", "2 letta ", "2 rifiutata  0", "3 letta ", "3 rifiutata  0",
                  "4 letta ", "4 rifiutata  0", "cercata  non letta"}}),
    NomeDelCaso());

}  // namespace
