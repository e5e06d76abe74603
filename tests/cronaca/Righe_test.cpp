// The line that each kind of step lights, against the project's files: its
// fragment stands on exactly one line of its function, so that a header
// changed under a step fails here before the page lights a wrong line.
#include "Dipendente.h"

#include <fstream>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TabellaHash.h"
#include "Dialogo.h"
#include "cronaca/Passi.h"
#include "cronaca/Schema.h"
#include "cronaca/Righe.h"

namespace {

std::string leggi(const std::string& file) {
    std::ifstream f(std::string(SCHEDARIO_RADICE) + "/" + file, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string rigaN(const std::string& testo, int n) {
    std::istringstream s(testo);
    std::string r;
    for (int k = 0; k < n; k++) {
        std::getline(s, r);
    }
    return r;
}

Lettura lettura(Campo c) {
    Lettura e;
    e.campo = c;
    return e;
}

Hash hashDi(const std::string& nome, Funzione f) {
    Hash e;
    e.nome.d.nome = nome;
    e.funzione = f;
    return e;
}

Confronto confronto(Perche p) {
    Confronto e;
    e.perche = p;
    return e;
}

Ricerca ricerca(bool letta, bool trovato) {
    Ricerca e;
    e.letta = letta;
    e.trovato = trovato;
    return e;
}

Cancellata cancellata(bool tolta) {
    Cancellata e;
    e.tolta = tolta;
    return e;
}

struct Atteso {
    Evento evento;
    const char* parola;  // what the line must hold

    // Named by its word in the test's output: GoogleTest would otherwise
    // print the step's raw bytes, its padding too.
    friend std::ostream& operator<<(std::ostream& os, const Atteso& a) { return os << a.parola; }
};

// One step of every kind, and of every field, reason and answer that
// changes its line.
std::vector<Atteso> attesi() {
    return {
        {lettura(Campo::codice), "d.codice"},
        {lettura(Campo::nome), "d.nome"},
        {lettura(Campo::eta), "d.eta"},
        {lettura(Campo::salario), "d.salario"},
        {lettura(Campo::cercato), "buff"},
        {Offerta{}, "ins(d1)"},
        {hashDi("", Funzione::somma), "return C;"},
        {hashDi("Rossi", Funzione::somma), "passoDelHash(C, static_cast<unsigned char>(s[i]))"},
        {hashDi("Bianchissimo", Funzione::somma), "sommaDellaParola(w)"},
        {hashDi("Rossiniàè", Funzione::somma), "passoDelHash(C, static_cast<unsigned char>(s[k]))"},
        {hashDi("Rossi", Funzione::polinomio), "h * 31 + b"},
        {hashDi("Rossi", Funzione::fnv1a), "fnvPrimo"},
        {confronto(Perche::ins), "equivalenti"},
        {confronto(Perche::cercaInIns), "equivalenti"},
        {confronto(Perche::ricerca), "equivalenti"},
        {confronto(Perche::canc), "equivalenti"},
        {Inserita{}, "addInCoda"},
        {Rifiutata{}, "return false"},
        {ricerca(true, true), "a = it.getCurrentValue()"},
        {ricerca(true, false), "return trovato"},
        {ricerca(false, false), "cerca(daCercare)"},
        {cancellata(true), "CancellaCorrente"},
        {cancellata(false), "return false"},
        {Svuotata{}, "svuota"},
        {Fine{}, "return"},
    };
}

class OgniPasso : public testing::TestWithParam<Atteso> {};

TEST_P(OgniPasso, itsFragmentStandsOnOneLineOfItsFunction) {
    Passo p;
    p.evento = GetParam().evento;
    const Luogo l = luogo(p);
    const std::string testo = leggi(l.file);
    ASSERT_FALSE(testo.empty()) << l.file;
    const Riga r = rigaDi(testo, l);
    ASSERT_GT(r.riga, 0) << l.file << ": " << l.funzione << " / " << l.frammento;
    EXPECT_LE(r.da, r.riga);
    EXPECT_LE(r.riga, r.a);
    EXPECT_NE(rigaN(testo, r.riga).find(GetParam().parola), std::string::npos) << rigaN(testo, r.riga);
}

INSTANTIATE_TEST_SUITE_P(Righe, OgniPasso, testing::ValuesIn(attesi()));

// The laboratory's open table: each of its lines, and the word it must hold.
struct AttesoAperto {
    Luogo luogo;
    const char* parola;

    friend std::ostream& operator<<(std::ostream& os, const AttesoAperto& a) { return os << a.luogo.frammento; }
};

std::vector<AttesoAperto> attesiAperti() {
    Hash perIns;
    Hash perCerca;
    perCerca.perche = Perche::ricerca;
    Sonda vuota;
    Sonda lapide;
    lapide.incontro = Incontro::lapide;
    Sonda piena;
    piena.incontro = Incontro::pieno;
    Ricerca trovata;
    trovata.trovato = true;
    Cancellata tolta;
    tolta.tolta = true;
    return {
        {righe::inAperta(perIns), "return C;"},
        {righe::inAperta(perCerca), "return C;"},
        {righe::luogoDellaCella(perIns), "% nCelle() + 1"},
        {righe::dellaCellaInAperta(perIns), "resto.di(h)"},
        {righe::inAperta(vuota), "vuoto"},
        {righe::inAperta(lapide), "lapide"},
        {righe::inAperta(piena), "equivalenti"},
        {righe::inAperta(Inserita{}), "new"},
        {righe::inAperta(Rifiutata{}), "rifiutato"},
        {righe::inAperta(SenzaPosto{}), "senzaPosto"},
        {righe::inAperta(Ricostruita{}), "ricostruita"},
        {righe::inAperta(trovata), "a = "},
        {righe::inAperta(Ricerca{}), "return false"},
        {righe::inAperta(tolta), "diLapide"},
        {righe::inAperta(Cancellata{}), "return false"},
        {righe::inAperta(Svuotata{}), "diVuoto"},
    };
}

class OgniPassoAperto : public testing::TestWithParam<AttesoAperto> {};

TEST_P(OgniPassoAperto, itsFragmentStandsOnOneLineOfItsFunction) {
    const Luogo l = GetParam().luogo;
    const std::string testo = leggi(l.file);
    ASSERT_FALSE(testo.empty()) << l.file;
    const Riga r = rigaDi(testo, l);
    ASSERT_GT(r.riga, 0) << l.file << ": " << l.funzione << " / " << l.frammento;
    EXPECT_NE(rigaN(testo, r.riga).find(GetParam().parola), std::string::npos) << rigaN(testo, r.riga);
}

INSTANTIATE_TEST_SUITE_P(Righe, OgniPassoAperto, testing::ValuesIn(attesiAperti()));

// The lookup itself, on texts made for it.
struct Testo {
    const char* testo;
    int riga;
    int da;
    int a;

    // Named by the line expected in the test's output, not by raw bytes.
    friend std::ostream& operator<<(std::ostream& os, const Testo& t) { return os << "line " << t.riga; }
};

class Trova : public testing::TestWithParam<Testo> {};

TEST_P(Trova, TrovaIlFrammentoSoloNellaSuaFunzione) {
    const Riga r = rigaDi(GetParam().testo, Luogo{"", "int f(", "return x;"});
    EXPECT_EQ(r.riga, GetParam().riga);
    EXPECT_EQ(r.da, GetParam().da);
    EXPECT_EQ(r.a, GetParam().a);
}

INSTANTIATE_TEST_SUITE_P(
    Testi, Trova,
    testing::Values(
        // on the third line of a function of four
        Testo{"// x\nint f(int x) {\n    return x;\n}\nint g() { return x; }\n", 3, 2, 4},
        // a one-line function
        Testo{"int f(int x) { return x; }\n", 1, 1, 1},
        // the opening's braces on a line of their own, and a last line without its line break
        Testo{"int f(int x)\n{\n    if (x) {\n        return x;\n    }\n    return 0;\n}", 4, 1, 7},
        // a line added at the top moves everything down by one
        Testo{"\n// x\nint f(int x) {\n    return x;\n}\n", 4, 3, 5},
        // the fragment twice in the function
        Testo{"int f(int x) {\n    return x;\n    return x;\n}\n", 0, 0, 0},
        // the fragment only outside it
        Testo{"int f(int x) {\n    return 0;\n}\nint g(int x) { return x; }\n", 0, 0, 0},
        // two functions that open alike
        Testo{"int f(int x) { return x; }\nint f(int x, int y) { return y; }\n", 0, 0, 0},
        // no such function, or a function never closed
        Testo{"int g(int x) { return x; }\n", 0, 0, 0}, Testo{"int f(int x) {\n    return x;\n", 0, 0, 0}));

}  // namespace
