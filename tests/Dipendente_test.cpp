/*
 * Checks how a Dipendente starts out, is read from a stream and is written to one. The reading
 * tests take their input from a string stream while the prompts go to standard output, so a
 * fixture diverts std::cout and each test compares both the prompts and the fields left in the
 * record. The writing tests need no diversion, since the output operator writes to the stream it
 * is given.
 */
#include "Dipendente.h"

#include <iostream>
#include <sstream>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Caso.h"

namespace {

using namespace std::string_literals;

// Captures what is written to standard output while the test runs.
class ConsoleCatturata : public ::testing::Test {
protected:
    // Only the buffer is swapped, so std::cout must get the old one back before catturato is
    // destroyed with the fixture.
    void SetUp() override { vecchio = std::cout.rdbuf(catturato.rdbuf()); }
    void TearDown() override { std::cout.rdbuf(vecchio); }
    std::string uscita() const { return catturato.str(); }

    std::ostringstream catturato;
    std::streambuf* vecchio = nullptr;
};

TEST(Dipendente, IlRecordDiDefaultEVuoto) {
    Dipendente d;
    EXPECT_EQ(d.codice, 0u);
    EXPECT_EQ(d.nome, "");
    EXPECT_EQ(d.eta, 0);
    EXPECT_EQ(d.salario, 0);
}

struct Lettura : Caso {
    std::string ingresso;
    Dipendente prima;  // what the record holds before the read
    std::string prompt;
    Dipendente dopo;
    bool riuscita;  // whether the stream is still good for further reads
};

// WithParamInterface adds just the parameter: TestWithParam would bring in a second
// ::testing::Test base beside the one of ConsoleCatturata.
class DipendenteLettura : public ConsoleCatturata, public ::testing::WithParamInterface<Lettura> {};

const char* const quattroPrompt = "\ncodice? nome? eta? salario? ";
const char* const rifiuto = "\ncodice? codice non valido";

TEST_P(DipendenteLettura, ChiedeELeggeIlRecord) {
    const Lettura& c = GetParam();
    std::istringstream ci(c.ingresso);
    Dipendente d = c.prima;
    EXPECT_EQ(&(ci >> d), &ci);
    EXPECT_EQ(uscita(), c.prompt);
    EXPECT_EQ(d.codice, c.dopo.codice);
    EXPECT_EQ(d.nome, c.dopo.nome);
    EXPECT_EQ(d.eta, c.dopo.eta);
    EXPECT_EQ(d.salario, c.dopo.salario);
    // Reaching the end of input is not a failure: "spazi_qualsiasi" ends right after 950 and the
    // stream still converts to true.
    EXPECT_EQ(static_cast<bool>(ci), c.riuscita);
}

Dipendente verdi() { return {3, "Verdi", 20, 100}; }

// A number that can't be parsed is stored as 0, so "abc" is refused like a typed 0, but leaves the
// stream failed. One out of range is stored as the nearest limit: 40000 gives eta 32767, and a
// codice of 2^64 gives 2^64 - 1, which is not 0, so the prompts go on while later fields keep
// their values. A codice of -5 wraps to 2^64 - 5 without failing.
INSTANTIATE_TEST_SUITE_P(
    Casi, DipendenteLettura,
    ::testing::Values(
        Lettura{{"completo"}, "7\nRossi\n41\n950\n", {}, quattroPrompt, {7, "Rossi", 41, 950}, true},
        Lettura{{"spazi_qualsiasi"}, "  7 Rossi\t41\r\n 950", {}, quattroPrompt, {7, "Rossi", 41, 950}, true},
        Lettura{{"codice_zero_tiene_il_resto"}, "0\nRossi\n41\n950\n", verdi(), rifiuto, {0, "Verdi", 20, 100}, true},
        Lettura{{"codice_negativo_si_avvolge"}, "-5 Neri -30 -10", {}, quattroPrompt,
                {18446744073709551611u, "Neri", -30, -10}, true},
        Lettura{{"estremi"}, "18446744073709551615 N -32768 -9223372036854775808", {}, quattroPrompt,
                {18446744073709551615u, "N", -32768, INT64_MIN}, true},
        Lettura{{"testo_per_il_codice"}, "abc 7", verdi(), rifiuto, {0, "Verdi", 20, 100}, false},
        Lettura{{"fine_dopo_il_nome"}, "7 Rossi", verdi(), quattroPrompt, {7, "Rossi", 20, 100}, false},
        Lettura{{"eta_fuori_range"}, "7 Rossi 40000 5", verdi(), quattroPrompt, {7, "Rossi", 32767, 100}, false},
        Lettura{{"codice_fuori_range"}, "18446744073709551616 Rossi", verdi(), quattroPrompt,
                {18446744073709551615u, "Verdi", 20, 100}, false}),
    NomeDelCaso());

// Unlike "abc" on a good stream, a read on a stream that has already failed stores nothing, so
// codice stays 3 rather than becoming 0.
TEST_F(ConsoleCatturata, UnoStreamGiaFallitoNonCambiaIlRecord) {
    std::istringstream ci("x");
    int n = 0;
    ci >> n;
    ASSERT_FALSE(ci);
    Dipendente d = verdi();
    ci >> d;
    EXPECT_EQ(uscita(), quattroPrompt) << "the code it still holds is not 0";
    EXPECT_EQ(d.nome, "Verdi");
    EXPECT_EQ(d.codice, 3u);
}

struct Scrittura : Caso {
    Dipendente d;
    std::string atteso;
};

class DipendenteScrittura : public ::testing::TestWithParam<Scrittura> {};

TEST_P(DipendenteScrittura, ScriveQuattroRighe) {
    std::ostringstream co;
    EXPECT_EQ(&(co << GetParam().d), &co);
    EXPECT_EQ(co.str(), GetParam().atteso);
}

// A name is written up to its first NUL, so "Ro\0ssi" shows as "Ro", while bytes of 0x80 or more
// pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Casi, DipendenteScrittura,
    ::testing::Values(
        Scrittura{{"esempio"}, {7, "Rossi", 41, 950}, "\ncodice: 7\nnome: Rossi\neta: 41\nsalario: 950\n"},
        Scrittura{{"estremi"}, {18446744073709551615u, "", -32768, INT64_MIN},
                  "\ncodice: 18446744073709551615\nnome: \neta: -32768\nsalario: -9223372036854775808\n"},
        Scrittura{{"nome_con_nul"}, {1, "Ro\0ssi"s, 2, 3}, "\ncodice: 1\nnome: Ro\neta: 2\nsalario: 3\n"},
        Scrittura{{"byte_alti"}, {1, "Caf\xC3\xA9", 2, 1234567}, "\ncodice: 1\nnome: Caf\xC3\xA9\neta: 2\nsalario: 1234567\n"}),
    NomeDelCaso());

}  // namespace
