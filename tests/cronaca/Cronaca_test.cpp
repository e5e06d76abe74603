// The story that Cronaca.h tells of a run, against the steps expected of
// each dialogue case: tests/dialoghi/NAME.passi, every field of every step
// (see riassunto, in Racconto.h). The web page's module is checked against
// the same steps in node, through the passi tool.
#include "Dipendente.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "Caso.h"
#include "TabellaHash.h"
#include "Dialogo.h"
#include "cronaca/Cronaca.h"
#include "cronaca/Schema.h"
#include "Racconto.h"

namespace {

std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> casi() {
    std::vector<std::string> c;
    for (const auto& voce : std::filesystem::directory_iterator(SCHEDARIO_DIALOGHI)) {
        if (voce.path().extension() == ".in") {
            c.push_back(voce.path().stem().string());
        }
    }
    std::sort(c.begin(), c.end());
    return c;
}

class Dialoghi : public ::testing::TestWithParam<std::string> {};

// Each case's steps, as its .passi file gives them, and the output of the
// story, byte for byte its .out file.
TEST_P(Dialoghi, IPassiSonoQuelliAttesi) {
    const std::filesystem::path base = std::filesystem::path(SCHEDARIO_DIALOGHI) / GetParam();
    const Corsa c = racconta(leggi(base.string() + ".in"), false);
    EXPECT_TRUE(c.terminata);
    EXPECT_EQ(c.uscita, leggi(base.string() + ".out"));
    EXPECT_EQ(riassunto(c), leggi(base.string() + ".passi"));
}

INSTANTIATE_TEST_SUITE_P(Casi, Dialoghi, ::testing::ValuesIn(casi()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// Each step of the worked example stands where the run stood: the output
// and the input read never go back, and the last step has the whole output.
TEST(Cronaca, IPassiVannoAvantiNellUscitaENellIngresso) {
    const Corsa c = racconta("7 Rossi 41 950\n0\n12 Bianchi 35 870\n15 Rossi 50 990\nRossi\n", false);
    std::size_t uscita = 0;
    std::size_t letto = 0;
    for (const Passo& p : c.passi) {
        EXPECT_GE(p.uscita, uscita);
        EXPECT_GE(p.letto, letto);
        uscita = p.uscita;
        letto = p.letto;
    }
    EXPECT_EQ(uscita, c.uscita.size());
    EXPECT_TRUE(std::holds_alternative<Fine>(c.passi.back().evento));
}

// The last step is the end of the run, where tabDip1 is destroyed: its
// table is the one that goes, Rossi in cell 29 and Bianchi in cell 87,
// and it counts the two nodes freed.
TEST(Cronaca, LUltimoPassoMostraLaTabellaCheVieneLiberata) {
    const Corsa c = racconta("7 Rossi 41 950\n0\n12 Bianchi 35 870\n15 Rossi 50 990\nRossi\n", false);
    ASSERT_GE(c.passi.size(), 2u);
    const Tabella& fine = *c.passi.back().tabella;
    EXPECT_EQ(fine.nCelle, celleDellaTabella);
    EXPECT_EQ(fine.nEl, 2u);
    ASSERT_EQ(fine.piene.size(), 2u);
    EXPECT_EQ(fine.piene[0].n, 29);
    EXPECT_EQ(fine.piene[1].n, 87);
    EXPECT_EQ(std::get<Fine>(c.passi.back().evento).liberati, 2u);
}

struct Attesa : Caso {
    const char* ingresso;
    const char* uscita;
    const char* riassunto;
};

class Aperto : public ::testing::TestWithParam<Attesa> {};

// With the input open, the story stops where the program waits for more:
// the output as a terminal shows it, and the steps done by then.
TEST_P(Aperto, LaStoriaSiFermaDoveIlProgrammaAspetta) {
    const Corsa c = racconta(GetParam().ingresso, true);
    EXPECT_FALSE(c.terminata);
    EXPECT_EQ(c.uscita, GetParam().uscita);
    EXPECT_EQ(riassunto(c), GetParam().riassunto);
    for (const Passo& p : c.passi) {
        EXPECT_LE(p.uscita, c.uscita.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, Aperto,
                         ::testing::Values(Attesa{{"nulla"}, "", "\ncodice? ",
                                                  ""},
                                           Attesa{{"un_campo"}, "7\n", "\ncodice? nome? ",
                                                  R"(lettura scheda=1 campo=codice esito=letto da=0 a=1 preso=7 valore=7 byteDelValore=1 byteDelResto=0 uscita=9 letto=1
  tabella: {nCelle=100 nEl=0 metodo=catene piene=[] piuLunga=0 collisioni=0 lapidi=[] sondeMassime=0 oltreLaPrima=0}
  variabili: {conD1=1 d1={codice=7 nome= byteDelNome=0 eta=0 salario=0 esadecimale=} conDaCercare=0 daCercare={codice=0 nome= byteDelNome=0 eta=0 salario=0 esadecimale=} cursore={cella=0 posizione=0}}
)"},
                                           Attesa{{"una_scheda"}, "7 Rossi 41 950\n", "\ncodice? nome? eta? salario? \ncodice? ",
                                                  // One line: each read leaves the rest of it.
                                                  R"(lettura scheda=1 campo=codice esito=letto da=0 a=1 preso=7 valore=7 byteDelValore=1 resto=Rossi\x2041\x20950 byteDelResto=12 uscita=9 letto=1
  tabella: {nCelle=100 nEl=0 metodo=catene piene=[] piuLunga=0 collisioni=0 lapidi=[] sondeMassime=0 oltreLaPrima=0}
  variabili: {conD1=1 d1={codice=7 nome= byteDelNome=0 eta=0 salario=0 esadecimale=} conDaCercare=0 daCercare={codice=0 nome= byteDelNome=0 eta=0 salario=0 esadecimale=} cursore={cella=0 posizione=0}}
lettura scheda=1 campo=nome esito=letto da=1 a=7 preso=\x20Rossi valore=Rossi byteDelValore=5 resto=41\x20950 byteDelResto=6 uscita=15 letto=7
  variabili: {conD1=1 d1={codice=7 nome=Rossi byteDelNome=5 eta=0 salario=0 esadecimale=} conDaCercare=0 daCercare={codice=0 nome= byteDelNome=0 eta=0 salario=0 esadecimale=} cursore={cella=0 posizione=0}}
lettura scheda=1 campo=eta esito=letto da=7 a=10 preso=\x2041 valore=41 byteDelValore=2 resto=950 byteDelResto=3 uscita=20 letto=10
  variabili: {conD1=1 d1={codice=7 nome=Rossi byteDelNome=5 eta=41 salario=0 esadecimale=} conDaCercare=0 daCercare={codice=0 nome= byteDelNome=0 eta=0 salario=0 esadecimale=} cursore={cella=0 posizione=0}}
lettura scheda=1 campo=salario esito=letto da=10 a=14 preso=\x20950 valore=950 byteDelValore=3 byteDelResto=0 uscita=29 letto=14
  variabili: {conD1=1 d1={codice=7 nome=Rossi byteDelNome=5 eta=41 salario=950 esadecimale=} conDaCercare=0 daCercare={codice=0 nome= byteDelNome=0 eta=0 salario=0 esadecimale=} cursore={cella=0 posizione=0}}
offerta scheda=1 d1={codice=7 nome=Rossi byteDelNome=5 eta=41 salario=950 esadecimale=} ripresi=[] uscita=29 letto=14
hash perche=ins nome={codice=7 nome=Rossi byteDelNome=5 eta=41 salario=950 esadecimale=} altri=0 hash=528 nCelle=100 cella=29 funzione=somma uscita=29 letto=14
  addendi 1: {byte=82 valore=82 piena=82 giro=0 somma=82 ridotto=0}
  addendi 2: {byte=111 valore=111 piena=193 giro=0 somma=193 ridotto=0}
  addendi 3: {byte=115 valore=115 piena=308 giro=0 somma=308 ridotto=0}
  addendi 4: {byte=115 valore=115 piena=423 giro=0 somma=423 ridotto=0}
  addendi 5: {byte=105 valore=105 piena=528 giro=0 somma=528 ridotto=0}
hash perche=cercaInIns nome={codice=7 nome=Rossi byteDelNome=5 eta=41 salario=950 esadecimale=} altri=0 hash=528 nCelle=100 cella=29 funzione=somma uscita=29 letto=14
  addendi 1: {byte=82 valore=82 piena=82 giro=0 somma=82 ridotto=0}
  addendi 2: {byte=111 valore=111 piena=193 giro=0 somma=193 ridotto=0}
  addendi 3: {byte=115 valore=115 piena=308 giro=0 somma=308 ridotto=0}
  addendi 4: {byte=115 valore=115 piena=423 giro=0 somma=423 ridotto=0}
  addendi 5: {byte=105 valore=105 piena=528 giro=0 somma=528 ridotto=0}
inserita scheda=1 cella=29 posizione=1 uscita=29 letto=14
  tabella: {nCelle=100 nEl=1 metodo=catene piene=[{n=29 nodi=[{codice=7 nome=Rossi byteDelNome=5 eta=41 salario=950 esadecimale=}]}] piuLunga=1 collisioni=0 lapidi=[] sondeMassime=0 oltreLaPrima=0}
)"},
                                           Attesa{{"codice_zero"}, "0\n", "\ncodice? codice non valido\ncodice? ",
                                                  R"(lettura scheda=1 campo=codice esito=letto da=0 a=1 preso=0 valore=0 byteDelValore=1 byteDelResto=0 uscita=9 letto=1
  tabella: {nCelle=100 nEl=0 metodo=catene piene=[] piuLunga=0 collisioni=0 lapidi=[] sondeMassime=0 oltreLaPrima=0}
  variabili: {conD1=1 d1={codice=0 nome= byteDelNome=0 eta=0 salario=0 esadecimale=} conDaCercare=0 daCercare={codice=0 nome= byteDelNome=0 eta=0 salario=0 esadecimale=} cursore={cella=0 posizione=0}}
offerta scheda=1 d1={codice=0 nome= byteDelNome=0 eta=0 salario=0 esadecimale=} codiceZero ripresi=[nome eta salario] uscita=26 letto=1
hash perche=ins nome={codice=0 nome= byteDelNome=0 eta=0 salario=0 esadecimale=} altri=0 hash=0 nCelle=100 cella=1 funzione=somma uscita=26 letto=1
hash perche=cercaInIns nome={codice=0 nome= byteDelNome=0 eta=0 salario=0 esadecimale=} altri=0 hash=0 nCelle=100 cella=1 funzione=somma uscita=26 letto=1
inserita scheda=1 cella=1 posizione=1 uscita=26 letto=1
  tabella: {nCelle=100 nEl=1 metodo=catene piene=[{n=1 nodi=[{codice=0 nome= byteDelNome=0 eta=0 salario=0 esadecimale=}]}] piuLunga=1 collisioni=0 lapidi=[] sondeMassime=0 oltreLaPrima=0}
)"}),
                         NomeDelCaso());

struct Riga {
    card piena;
    bool giro;
    card somma;
    bool ridotto;
};

struct Aritmetica : Caso {
    const char* nomeDelRecord;
    std::vector<Riga> righe;
    int cella;
};

class Somme : public ::testing::TestWithParam<Aritmetica> {};

// The hash of a record's name, byte by byte, as ins works it out: each
// row's 64-bit sum, its wrap at 2^64, and the remainder modulo nMax; the
// rows worked out apart, with integers that do not wrap.
TEST_P(Somme, OgniRigaDelHashEQuellaDelProgramma) {
    const Aritmetica& a = GetParam();
    const Corsa c = racconta(std::string("7 ") + a.nomeDelRecord + " 41 950\n", false);
    const auto passo = std::find_if(c.passi.begin(), c.passi.end(), [](const Passo& p) { return std::holds_alternative<Hash>(p.evento); });
    ASSERT_NE(passo, c.passi.end());
    const Hash& h = std::get<Hash>(passo->evento);
    ASSERT_EQ(h.addendi.size(), a.righe.size());
    for (std::size_t k = 0; k < a.righe.size(); k++) {
        EXPECT_EQ(h.addendi[k].piena, a.righe[k].piena) << "row " << k;
        EXPECT_EQ(h.addendi[k].giro, a.righe[k].giro) << "row " << k;
        EXPECT_EQ(h.addendi[k].somma, a.righe[k].somma) << "row " << k;
        EXPECT_EQ(h.addendi[k].ridotto, a.righe[k].ridotto) << "row " << k;
    }
    EXPECT_EQ(h.hash, a.righe.back().somma);
    EXPECT_EQ(h.cella, a.cella);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Somme,
    ::testing::Values(
        Aritmetica{{"ascii"}, "Ab", {{65, false, 65, false}, {163, false, 163, false}}, 64},
        // Below 0 the sum goes round 2^64, which is 2 nMax + 2: its
        // remainder is 2 more than the signed sum plus nMax.
        Aritmetica{{"accenti"},
                   "\xC3\xA0\xC3\xA8\xC3\xA9",
                   {{18446744073709551555u, true, 9223372036854775748u, true},
                    {9223372036854775652u, false, 9223372036854775652u, false},
                    {9223372036854775591u, false, 9223372036854775591u, false},
                    {9223372036854775503u, false, 9223372036854775503u, false},
                    {9223372036854775442u, false, 9223372036854775442u, false},
                    {9223372036854775355u, false, 9223372036854775355u, false}},
                   56},
        Aritmetica{{"emoji"},
                   "\xF0\x9F\x98\x80",
                   {{18446744073709551600u, true, 9223372036854775793u, true},
                    {9223372036854775696u, false, 9223372036854775696u, false},
                    {9223372036854775592u, false, 9223372036854775592u, false},
                    {9223372036854775464u, false, 9223372036854775464u, false}},
                   65},
        // Past nMax without a wrap: the remainder alone changes the sum.
        Aritmetica{{"oltre_nMax"},
                   "\xC3z",
                   {{18446744073709551555u, true, 9223372036854775748u, true},
                    {9223372036854775870u, false, 63, true}},
                   64}),
    NomeDelCaso());

struct Fuori : Caso {
    const char* ingresso;
    Campo campo;
    const char* estremo;
    const char* minimo;
    const char* massimo;
};

class FuoriIntervallo : public ::testing::TestWithParam<Fuori> {};

// A number out of its field's range fails the stream: the field holds the
// range's end, the step gives the range, and no later read meets the rest
// of the line. Any white space may stand before the number, and a sign.
TEST_P(FuoriIntervallo, NessunaLetturaIncontraIlResto) {
    const Corsa c = racconta(GetParam().ingresso, false);
    const auto passo = std::find_if(c.passi.begin(), c.passi.end(), [](const Passo& p) {
        const auto* l = std::get_if<Lettura>(&p.evento);
        return l != nullptr && l->esito == Esito::fallito;
    });
    ASSERT_NE(passo, c.passi.end());
    const Lettura& l = std::get<Lettura>(passo->evento);
    EXPECT_EQ(l.campo, GetParam().campo);
    EXPECT_EQ(l.causa, Causa::intervallo);
    EXPECT_EQ(l.valore, GetParam().estremo);
    EXPECT_EQ(l.minimo, GetParam().minimo);
    EXPECT_EQ(l.massimo, GetParam().massimo);
    EXPECT_EQ(l.resto, "");
}

const char* const cardMassimo = "18446744073709551615";
const char* const int64Minimo = "-9223372036854775808";
const char* const int64Massimo = "9223372036854775807";

INSTANTIATE_TEST_SUITE_P(
    Casi, FuoriIntervallo,
    ::testing::Values(Fuori{{"codice"}, "18446744073709551616 Rossi 41 950\n", Campo::codice, cardMassimo, "0", cardMassimo},
                      Fuori{{"codice_con_il_piu"}, "+18446744073709551616 Rossi 41 950\n", Campo::codice, cardMassimo, "0", cardMassimo},
                      Fuori{{"codice_dopo_tabulazioni"}, "\t\v\f18446744073709551616 Rossi 41 950\n", Campo::codice, cardMassimo, "0",
                            cardMassimo},
                      Fuori{{"eta"}, "2 B 32768 1\n", Campo::eta, "32767", "-32768", "32767"},
                      Fuori{{"eta_con_il_piu"}, "2 B +32768 1\n", Campo::eta, "32767", "-32768", "32767"},
                      Fuori{{"eta_dopo_una_tabulazione"}, "2 B\t32768 1\n", Campo::eta, "32767", "-32768", "32767"},
                      Fuori{{"eta_negativa"}, "2 B -32769 1\n", Campo::eta, "-32768", "-32768", "32767"},
                      Fuori{{"salario"}, "7 Rossi 41 99999999999999999999 x\n", Campo::salario, int64Massimo, int64Minimo,
                            int64Massimo},
                      Fuori{{"salario_negativo_dopo_un_a_capo"}, "7 Rossi 41\r\n-99999999999999999999\n", Campo::salario, int64Minimo,
                            int64Minimo, int64Massimo}),
    NomeDelCaso());

struct Codice : Caso {
    const char* ingresso;
    const char* valore;
    bool giro;
};

class CodiceNegativo : public ::testing::TestWithParam<Codice> {};

// A negative code is read, and the field, with no sign, holds it plus 2^64;
// a code of -0 is 0, which needs no wrap.
TEST_P(CodiceNegativo, IlCodiceGiraA2Alla64) {
    const Corsa c = racconta(GetParam().ingresso, false);
    const auto& l = std::get<Lettura>(c.passi.front().evento);
    EXPECT_EQ(l.campo, Campo::codice);
    EXPECT_EQ(l.esito, Esito::letto);
    EXPECT_EQ(l.valore, GetParam().valore);
    EXPECT_EQ(l.giro, GetParam().giro);
}

INSTANTIATE_TEST_SUITE_P(Casi, CodiceNegativo,
                         ::testing::Values(Codice{{"meno_uno"}, "-1 Rossi 41 950\n", "18446744073709551615", true},
                                           Codice{{"il_piu_negativo"}, "-18446744073709551615 Rossi 41 950\n", "1", true},
                                           Codice{{"meno_zero"}, "-0 Rossi 41 950\n", "0", false},
                                           Codice{{"positivo"}, "7 Rossi 41 950\n", "7", false},
                                           Codice{{"piu"}, "+7 Rossi 41 950\n", "7", false},
                                           // White space of every kind before the sign.
                                           Codice{{"dopo_tabulazioni"}, "\t\v\f\r-1 Rossi 41 950\n", "18446744073709551615", true},
                                           Codice{{"piu_dopo_una_tabulazione"}, "\t+7 Rossi 41 950\n", "7", false}),
                         NomeDelCaso());

struct Lungo : Caso {
    std::size_t byte;
    std::size_t mostrati;
};

class NomeLungo : public ::testing::TestWithParam<Lungo> {};

// A long name is shown by its first byteMostrati bytes, with its whole
// length, wherever a step shows it: the read, the record offered, the
// table, and the record that the search found. The name's letters run
// through the alphabet, so that a cut that started from another byte
// shows other letters.
TEST_P(NomeLungo, SiMostraTagliatoConLaSuaLunghezza) {
    // Three codes of 0 after the record offer it again, refused; then the
    // search finds it.
    std::string nome;
    for (std::size_t k = 0; k < GetParam().byte; k++) {
        nome += static_cast<char>('a' + k % 26);
    }
    const Corsa c = racconta("7 " + nome + " 41 950\n0\n0\n0\n" + nome + "\n", false);
    const std::string inizio = nome.substr(0, GetParam().mostrati);
    const auto mostrato = [&inizio](const std::string& s) { return s == inizio; };
    const auto& l = std::get<Lettura>(c.passi.at(1).evento);
    EXPECT_EQ(l.campo, Campo::nome);
    EXPECT_TRUE(mostrato(l.valore)) << l.valore.size();
    EXPECT_EQ(l.byteDelValore, GetParam().byte);
    EXPECT_EQ(l.preso.size(), std::min<std::size_t>(GetParam().byte + 1, byteMostrati));
    const auto& o = std::get<Offerta>(c.passi.at(4).evento);
    EXPECT_TRUE(mostrato(o.d1.d.nome)) << o.d1.d.nome.size();
    EXPECT_EQ(o.d1.byteDelNome, GetParam().byte);
    const Passo& ultimo = c.passi.at(c.passi.size() - 2);
    ASSERT_EQ(ultimo.tabella->piene.size(), 1u);
    const Scheda& nodo = ultimo.tabella->piene[0].nodi.at(0);
    EXPECT_TRUE(mostrato(nodo.d.nome)) << nodo.d.nome.size();
    EXPECT_EQ(nodo.byteDelNome, GetParam().byte);
    const auto& r = std::get<Ricerca>(ultimo.evento);
    EXPECT_TRUE(r.trovato);
    EXPECT_TRUE(mostrato(r.trovata.d.nome)) << r.trovata.d.nome.size();
    EXPECT_EQ(r.trovata.byteDelNome, GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(Casi, NomeLungo,
                         ::testing::Values(Lungo{{"tutto"}, byteMostrati, byteMostrati},
                                           Lungo{{"un_byte_in_piu"}, byteMostrati + 1, byteMostrati},
                                           Lungo{{"tre_volte"}, 3 * byteMostrati, byteMostrati}),
                         NomeDelCaso());

struct RestoLungo : Caso {
    std::string riga;     // the line whose code is read first
    std::string resto;    // what the code's read keeps of the rest
    std::size_t byte;     // the rest's whole length
};

class Resto : public ::testing::TestWithParam<RestoLungo> {};

// What the code's read leaves on its line is kept to at most
// byteDelRestoMostrati bytes, never half a character, with its whole
// length.
TEST_P(Resto, SiTagliaTraDueCaratteriConLaSuaLunghezza) {
    const Corsa c = racconta(GetParam().riga + "\n", false);
    const auto& l = std::get<Lettura>(c.passi.at(0).evento);
    ASSERT_EQ(l.campo, Campo::codice);
    EXPECT_EQ(l.resto, GetParam().resto);
    EXPECT_EQ(l.byteDelResto, GetParam().byte);
}

std::string volte(const std::string& s, int n) {
    std::string r;
    for (int k = 0; k < n; k++) {
        r += s;
    }
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Resto,
    ::testing::Values(RestoLungo{{"breve"}, "1 Rossi 41 950", "Rossi 41 950", 12},
                      // 'a' and 39 of the 60 two-byte 'à': the 40th would end past byte 80.
                      RestoLungo{{"a_accentate"}, "1 a" + volte("à", 60) + " 20 100", "a" + volte("à", 39), 128},
                      RestoLungo{{"ottanta_x"}, "1 " + std::string(80, 'x'), std::string(80, 'x'), 80},
                      RestoLungo{{"cinquemila_x"}, "1 " + std::string(5000, 'x'), std::string(80, 'x'), 5000},
                      // 26 four-byte emoji take 104 bytes: 20 of them fit in 80.
                      RestoLungo{{"emoji"}, "1 " + volte("😀", 26), volte("😀", 20), 104},
                      // U+FF21, three bytes from 0xEF: 26 of them fit in 78.
                      RestoLungo{{"tre_byte"}, "1 " + volte("Ａ", 30), volte("Ａ", 26), 90}),
    NomeDelCaso());

// The worked example, and a run with two anagrams, which share cell 29.
const char* const esempio = "7 Rossi 41 950\n0\n12 Bianchi 35 870\n15 Rossi 50 990\nRossi\n";
const char* const anagrammi = "7 Rossi 41 950\n8 Sorsi 30 800\n0\n9 Verdi 1 2\nSorsi\n";

// Which record of main a case looks at.
enum class Quale { d1, daCercare };

struct Momento : Caso {
    const char* ingresso;
    const char* passo;  // the beginning of the step's line in the .passi form
    Quale quale;
    Dipendente atteso;
};

class Variabili : public ::testing::TestWithParam<Momento> {};

// At a step, d1 or daCercare holds what the program has written into it
// by then: each field read so far, the rest from the record before, and
// what ins and cerca copied.
TEST_P(Variabili, IlRecordEQuelloDelProgramma) {
    const Corsa c = racconta(GetParam().ingresso, false);
    Riassunto r;
    const Passo* trovato = nullptr;
    for (const Passo& p : c.passi) {
        if (r.passo(p).rfind(GetParam().passo, 0) == 0 && trovato == nullptr) {
            trovato = &p;
        }
    }
    ASSERT_NE(trovato, nullptr) << GetParam().passo;
    const ::Variabili& v = trovato->variabili;
    EXPECT_TRUE(v.conD1);
    if (GetParam().quale == Quale::daCercare) {
        EXPECT_TRUE(v.conDaCercare);
    }
    const Dipendente& d = GetParam().quale == Quale::d1 ? v.d1.d : v.daCercare.d;
    const Dipendente& a = GetParam().atteso;
    EXPECT_EQ(d.codice, a.codice);
    EXPECT_EQ(d.nome, a.nome);
    EXPECT_EQ(d.eta, a.eta);
    EXPECT_EQ(d.salario, a.salario);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Variabili,
    ::testing::Values(
        Momento{{"primo_codice"}, esempio, "lettura scheda=1 campo=codice", Quale::d1, {7, "", 0, 0}},
        Momento{{"a_meta_della_scheda"}, esempio, "lettura scheda=3 campo=nome", Quale::d1, {12, "Bianchi", 41, 950}},
        // A code of 0 reads nothing else: the record before is offered again.
        Momento{{"codice_zero"}, esempio, "lettura scheda=2 campo=codice", Quale::d1, {0, "Rossi", 41, 950}},
        Momento{{"codice_zero_offerto"}, esempio, "hash perche=ins nome={codice=0", Quale::d1, {0, "Rossi", 41, 950}},
        // The refusal's cerca has copied the stored record into d1.
        Momento{{"confronto_prima_della_copia"}, esempio, "confronto perche=cercaInIns cella=29 posizione=1 memorizzata={codice=7 nome=Rossi byteDelNome=5 eta=41 salario=950 esadecimale=} cercata={codice=15",
                Quale::d1, {15, "Rossi", 50, 990}},
        Momento{{"rifiutata"}, esempio, "rifiutata scheda=4", Quale::d1, {7, "Rossi", 41, 950}},
        // A failed read leaves its field as operator>> does, 0 on text
        // and the range's end out of it; the reads after it are skipped.
        Momento{{"eta_su_testo"}, "7 Rossi 41 950\n8 Bianchi xx 1\n", "lettura scheda=2 campo=eta", Quale::d1, {8, "Bianchi", 0, 950}},
        Momento{{"eta_fuori_intervallo"}, "7 Rossi 41 950\n8 Bianchi 32768 1\n", "lettura scheda=2 campo=eta", Quale::d1,
                {8, "Bianchi", 32767, 950}},
        Momento{{"codice_su_testo"}, "7 Rossi 41 950\nx\n", "lettura scheda=2 campo=codice", Quale::d1, {0, "Rossi", 41, 950}},
        // The next record's reads extract nothing: it is the same again.
        Momento{{"dopo_il_fallimento"}, "7 Rossi 41 950\n8 Bianchi xx 1\n", "offerta scheda=3", Quale::d1, {8, "Bianchi", 0, 950}},
        // The search lends d1's name to the word read.
        Momento{{"d1_nella_ricerca"}, esempio, "lettura scheda=0", Quale::d1, {7, "", 41, 950}},
        Momento{{"nome_cercato"}, esempio, "lettura scheda=0", Quale::daCercare, {0, "Rossi", 0, 0}},
        Momento{{"prima_della_copia"}, esempio, "confronto perche=ricerca", Quale::daCercare, {0, "Rossi", 0, 0}},
        Momento{{"trovato"}, esempio, "ricerca", Quale::daCercare, {7, "Rossi", 41, 950}},
        Momento{{"non_trovato"}, "7 Rossi 41 950\n0\n0\n0\nVerdi\n", "ricerca", Quale::daCercare, {0, "Verdi", 0, 0}},
        Momento{{"alla_fine"}, esempio, "fine", Quale::daCercare, {7, "Rossi", 41, 950}}),
    NomeDelCaso());

// daCercare is declared after the reads: no step before the search's read
// has it, and every step from it on does.
TEST(Cronaca, DaCercareNasceConLaRicerca) {
    const Corsa c = racconta(esempio, false);
    bool ricerca = false;
    for (const Passo& p : c.passi) {
        const auto* l = std::get_if<Lettura>(&p.evento);
        ricerca = ricerca || (l != nullptr && l->campo == Campo::cercato);
        EXPECT_EQ(p.variabili.conDaCercare, ricerca) << Riassunto().passo(p);
    }
    EXPECT_TRUE(ricerca);
}

// The cursor stands on the node of each comparison, and on no node at any
// other step: Sorsi goes after Rossi in cell 29, a code of 0 offers Sorsi
// again, and the search walks to it.
TEST(Cronaca, IlCursoreStaSulNodoConfrontato) {
    const Corsa c = racconta(anagrammi, false);
    std::vector<std::pair<int, int>> cursori;
    for (const Passo& p : c.passi) {
        const Cursore& k = p.variabili.cursore;
        EXPECT_EQ(k.cella != 0, std::holds_alternative<Confronto>(p.evento)) << Riassunto().passo(p);
        if (k.cella != 0) {
            cursori.emplace_back(k.cella, k.posizione);
        }
    }
    const std::vector<std::pair<int, int>> attesi = {{29, 1}, {29, 1}, {29, 2}, {29, 1}, {29, 2}};
    EXPECT_EQ(cursori, attesi);
}

}  // namespace
