#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

typedef std::uint64_t card;

#include "TabellaAperta.h"

#include <gtest/gtest.h>

#include "Caso.h"
#include "ConContati.h"
#include "ModelloAperta.h"

namespace {

using namespace modelli;

constexpr Scansione lineare = Scansione::lineare, quadratica = Scansione::quadratica, doppia = Scansione::doppia;
constexpr StatoPosto vuoto = StatoPosto::vuoto, pieno = StatoPosto::pieno, lapide = StatoPosto::lapide;
constexpr Inserimento fatto = Inserimento::fatto, rifiutato = Inserimento::rifiutato,
                      senzaPosto = Inserimento::senzaPosto;

// Each value is its own hash, so a test chooses the hash directly.
class ChiaveValore : public ChiaveHash<card> {
public:
    card hash(const card& v) override { return v; }
    bool equivalenti(const card& a, const card& b) override { return a == b; }
};

// The keys of one hundred share a hash: 1000 .. 1099 all hash to 10, so a
// test chooses which keys collide and where their probes start.
class ChiaveACentinaia : public ChiaveDiContato {
public:
    // Integer division drops the last two digits: 1003 / 100 is 10, and in 7 slots 10 mod 7 is 3,
    // so probing starts at slot 4. Only the hash is overridden; values of one hundred still differ
    // by key under the inherited equivalenti.
    card hash(const Contato& c) override { return static_cast<card>(c.chiave / 100); }
};

// Each slot's state, and the key of each pieno one (0 for the others).
struct Foto {
    // Both vectors count from 0 and slots from 1, so slot i is at index i - 1.
    std::vector<StatoPosto> stati;
    std::vector<int> chiavi;
    // EXPECT_EQ needs this to compare two whole tables at once.
    bool operator==(const Foto& f) const { return stati == f.stati && chiavi == f.chiavi; }
};

template <class Ascolto, class Chiave>
Foto foto(const TabellaAperta<Contato, Ascolto, Chiave>& t) {
    Foto f;
    for (int i = 1; i <= static_cast<int>(t.nCelle()); i++) {
        f.stati.push_back(t.stato(i));
        f.chiavi.push_back(t.stato(i) == pieno ? t.valore(i).chiave : 0);
    }
    return f;
}

// GoogleTest finds this by its name and argument type, and calls it when a comparison fails. The
// table of ConLapide, for example, prints as ". . . 1000 x 1002 .".
void PrintTo(const Foto& f, std::ostream* os) {
    for (std::size_t i = 0; i < f.stati.size(); i++) {
        *os << (f.stati[i] == vuoto ? "." : f.stati[i] == lapide ? "x" : std::to_string(f.chiavi[i])) << ' ';
    }
}

template <class Ascolto, class Chiave>
Inserimento inserisci(TabellaAperta<Contato, Ascolto, Chiave>& t, int chiave) {
    Contato c(chiave, "dato" + std::to_string(chiave));
    return t.ins(c);
}

// The probe sequences worked out by hand, 1-based, k = 0 .. m-1.
struct Sonde : Caso {
    card m;
    Scansione scan;
    // The hash before any reduction modulo m, so it may exceed m.
    card h;
    std::vector<int> slot;
};

class TabellaSonde : public ::testing::TestWithParam<Sonde> {};

TEST_P(TabellaSonde, OgniSondaCadeNelSuoPosto) {
    const Sonde& c = GetParam();
    ChiaveValore ch;
    TabellaAperta<card> t(c.m, ch, c.scan);
    // An assertion, not an expectation: the loop indexes c.slot up to m - 1, and a shorter list
    // would be read past its end.
    ASSERT_EQ(c.slot.size(), c.m);
    for (card k = 0; k < c.m; k++) {
        EXPECT_EQ(t.posto(c.h, k), c.slot[k]) << "probe " << k;
        EXPECT_EQ(t.sonda(c.h, k), c.slot[k]) << "probe " << k;
    }
}

// Values of one hash fill the slots in the order of their probes, each
// in the first slot that none took before; once every slot the probes
// reach is taken, there is no room, even with other slots vuoto.
TEST_P(TabellaSonde, ValoriDiUnHashRiempionoLeSondeInOrdine) {
    const Sonde& c = GetParam();
    ChiaveACentinaia ch;
    TabellaAperta<Contato> t(c.m, ch, c.scan);
    std::vector<int> diversi;
    // Keeps each slot once, in the order first reached. For sette_quadratica, 4 5 1 6 6 1 5
    // becomes 4 5 1 6: four values fit and the fifth finds no room, though slots 2, 3 and 7 are
    // still vuoto.
    for (const int i : c.slot) {
        if (std::find(diversi.begin(), diversi.end(), i) == diversi.end()) {
            diversi.push_back(i);
        }
    }
    // Multiplying by 100 inverts the key's division, so every key from base to base + 99 hashes to
    // c.h. The loop uses at most eight of them, which leaves base + 99 as a new key for the
    // refused insertion.
    const int base = static_cast<int>(c.h) * 100;
    for (std::size_t j = 0; j < diversi.size(); j++) {
        ASSERT_EQ(inserisci(t, base + static_cast<int>(j)), fatto) << "value " << j;
        // Must stop the test on failure, because the next line may call valore only on a pieno
        // slot.
        ASSERT_EQ(t.stato(diversi[j]), pieno) << "value " << j;
        EXPECT_EQ(t.valore(diversi[j]).chiave, base + static_cast<int>(j)) << "value " << j;
    }
    const Foto pieni = foto(t);
    EXPECT_EQ(inserisci(t, base + 99), senzaPosto);
    // An insertion without room must leave every slot as it was.
    EXPECT_EQ(foto(t), pieni);
    EXPECT_EQ(t.n(), diversi.size());
    for (std::size_t j = 0; j < diversi.size(); j++) {
        Contato c2(base + static_cast<int>(j), "");
        EXPECT_TRUE(t.cerca(c2)) << "value " << j;
    }
}

// With h the hash, the slot is 1 plus, modulo m: h + k for lineare, h + k*k for quadratica, h +
// k*passo for doppia, where passo is 1 + h mod (m - 1). For sette_doppia, 10 mod 7 is 3 and passo
// is 1 + 10 mod 6 = 5, so k = 1 gives 8 mod 7 + 1 = 2. With a single slot m - 1 is 0 and cannot be
// a divisor, yet the answer must still be slot 1.
INSTANTIATE_TEST_SUITE_P(
    AMano, TabellaSonde,
    ::testing::Values(Sonde{{"sette_lineare"}, 7, lineare, 10, {4, 5, 6, 7, 1, 2, 3}},
                      Sonde{{"sette_quadratica"}, 7, quadratica, 10, {4, 5, 1, 6, 6, 1, 5}},
                      Sonde{{"sette_doppia"}, 7, doppia, 10, {4, 2, 7, 5, 3, 1, 6}},
                      Sonde{{"otto_lineare"}, 8, lineare, 13, {6, 7, 8, 1, 2, 3, 4, 5}},
                      Sonde{{"otto_quadratica"}, 8, quadratica, 13, {6, 7, 2, 7, 6, 7, 2, 7}},
                      Sonde{{"otto_doppia"}, 8, doppia, 13, {6, 5, 4, 3, 2, 1, 8, 7}},
                      Sonde{{"otto_doppia_passo_tre"}, 8, doppia, 2, {3, 6, 1, 4, 7, 2, 5, 8}},
                      Sonde{{"una_lineare"}, 1, lineare, 5, {1}},
                      Sonde{{"una_quadratica"}, 1, quadratica, 5, {1}},
                      Sonde{{"una_doppia"}, 1, doppia, 5, {1}}),
    NomeDelCaso());

// Past k = 2^32, k*k wraps at 2^64, and so does k*passo past 2^62 with a
// passo of 4: the slot must come from the exact product modulo m.
TEST(TabellaAperta, SondeLontaneNonTraboccano) {
    ChiaveValore ch;
    // The wrapped square would be 6 * 2^32 + 9, which is 5 modulo 7 and leads to slot 7 instead of
    // 2, so the expected value tells the two apart.
    TabellaAperta<card> q(7, ch, quadratica);
    // UINT64_MAX mod 7 is 1; (2^32 + 3) mod 7 is 0: slot 1 + 1.
    EXPECT_EQ(q.sonda(UINT64_MAX, (card{1} << 32) + 3), 2);
    // Here 4 * 2^63 would wrap to 0 and leave the probe at its home, slot 2.
    TabellaAperta<card> d(7, ch, doppia);
    // passo 1 + UINT64_MAX mod 6 = 4; 2^63 mod 7 is 1: (1 + 4) mod 7 + 1.
    EXPECT_EQ(d.sonda(UINT64_MAX, card{1} << 63), 6);
}

TEST(TabellaAperta, LaScansioneEIlNumeroDiPostiSonoQuelliDati) {
    ChiaveValore ch;
    for (const Scansione s : {lineare, quadratica, doppia}) {
        TabellaAperta<card> t(8, ch, s);
        EXPECT_EQ(t.scansione(), s);
        EXPECT_EQ(t.nCelle(), 8u);
        EXPECT_EQ(t.n(), 0u);
        for (int i = 1; i <= 8; i++) {
            EXPECT_EQ(t.stato(i), vuoto);
        }
    }
}

using ApertaContato = ConContati;

// Three values of hash 10 in 7 slots, by lineare: slots 4, 5 and 6; the
// middle one deleted leaves a lapide in slot 5.
struct ConLapide {
    ChiaveACentinaia ch;
    TabellaAperta<Contato> t{7, ch, lineare};
    ConLapide() {
        for (int k : {1000, 1001, 1002}) {
            inserisci(t, k);
        }
        EXPECT_TRUE(t.canc(Contato(1001, "")));
    }
};

TEST_F(ApertaContato, CancLasciaUnaLapideELiberaIlValore) {
    ConLapide c;
    EXPECT_EQ(foto(c.t), (Foto{{vuoto, vuoto, vuoto, pieno, lapide, pieno, vuoto}, {0, 0, 0, 1000, 0, 1002, 0}}));
    EXPECT_EQ(c.t.n(), 2u);
    EXPECT_EQ(c.t.lapidi(), 1u);
    EXPECT_EQ(Contato::vivi(), 2);
    EXPECT_FALSE(c.t.canc(Contato(1001, ""))) << "deleted already";
}

TEST_F(ApertaContato, LaRicercaPassaOltreUnaLapide) {
    // The probes for 1002 meet 1000 in slot 4, the lapide in slot 5, then the match in slot 6. A
    // search that stopped at the lapide as it does at a vuoto slot would lose 1002.
    ConLapide c;
    Contato cercato(1002, "");
    ASSERT_TRUE(c.t.cerca(cercato));
    EXPECT_EQ(cercato.dato, "dato1002");
    EXPECT_TRUE(c.t.canc(Contato(1002, ""))) << "canc too walks past the lapide";
    EXPECT_EQ(foto(c.t), (Foto{{vuoto, vuoto, vuoto, pieno, lapide, lapide, vuoto}, {0, 0, 0, 1000, 0, 0, 0}}));
}

TEST_F(ApertaContato, UnDuplicatoDietroUnaLapideERifiutato) {
    ConLapide c;
    Contato doppione(1002, "doppione");
    // ins must not settle for the lapide in slot 5 as soon as it meets it: 1002 lies one probe
    // further, and would end up stored twice.
    EXPECT_EQ(c.t.ins(doppione), rifiutato);
    EXPECT_EQ(doppione.dato, "dato1002") << "the argument comes back holding the stored value";
    EXPECT_EQ(c.t.n(), 2u);
    EXPECT_EQ(foto(c.t), (Foto{{vuoto, vuoto, vuoto, pieno, lapide, pieno, vuoto}, {0, 0, 0, 1000, 0, 1002, 0}}));
}

TEST_F(ApertaContato, UnNuovoValorePrendeLaPrimaLapide) {
    ConLapide c;
    EXPECT_EQ(inserisci(c.t, 1003), fatto);
    EXPECT_EQ(foto(c.t), (Foto{{vuoto, vuoto, vuoto, pieno, pieno, pieno, vuoto}, {0, 0, 0, 1000, 1003, 1002, 0}}));
    EXPECT_EQ(c.t.n(), 3u);
    EXPECT_EQ(c.t.lapidi(), 0u);
}

// With no vuoto slot left, a search stops after m probes, and an
// insertion takes the first lapide of its probes, or finds no room.
TEST_F(ApertaContato, SenzaPostiVuotiBastanoMSonde) {
    ChiaveACentinaia ch;
    TabellaAperta<Contato> t(3, ch, lineare);
    for (int k : {500, 501, 502}) {  // hash 5: slots 3, 1, 2
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    EXPECT_EQ(inserisci(t, 503), senzaPosto);
    Contato assente(503, "assente");
    EXPECT_FALSE(t.cerca(assente));
    EXPECT_EQ(assente, Contato(503, "assente"));
    // 502 sits in slot 2, the third and last probe, so a loop ending one probe early would miss
    // the duplicate.
    Contato ultimo(502, "");
    EXPECT_EQ(t.ins(ultimo), rifiutato) << "the last probe is compared too";
    ASSERT_TRUE(t.canc(Contato(501, "")));
    ASSERT_TRUE(t.canc(Contato(500, "")));
    EXPECT_EQ(foto(t), (Foto{{lapide, pieno, lapide}, {0, 502, 0}}));
    // Slots 3 and 1 are now lapidi and 502 is still in slot 2. All three probes are needed to rule
    // out a duplicate before slot 3 is reused.
    EXPECT_EQ(inserisci(t, 503), fatto);
    EXPECT_EQ(foto(t), (Foto{{lapide, pieno, pieno}, {0, 502, 503}})) << "the first lapide met, slot 3";
    // 504 finds slot 3 taken and uses the lapide in slot 1. That was the last one, so 505 is
    // turned away.
    EXPECT_EQ(inserisci(t, 504), fatto);
    EXPECT_EQ(inserisci(t, 505), senzaPosto);
    EXPECT_EQ(t.n(), 3u);
}

TEST_F(ApertaContato, SvuotaTogliePureLeLapidi) {
    ConLapide c;
    c.t.svuota();
    EXPECT_EQ(c.t.n(), 0u);
    EXPECT_EQ(Contato::vivi(), 0);
    EXPECT_EQ(foto(c.t), (Foto{std::vector<StatoPosto>(7, vuoto), std::vector<int>(7, 0)}));
    // 1005 also has hash 10, so it starts from slot 4 like the values removed.
    EXPECT_EQ(inserisci(c.t, 1005), fatto);
    EXPECT_EQ(c.t.stato(4), pieno) << "its home slot again";
}

// ins copies the value it stores and nothing else; a refusal and a hit
// copy the stored value once, and move it into the argument.
TEST_F(ApertaContato, LeCopieSonoQuelleDette) {
    // All keys get one hash, so each call has to compare along the same probes. The counts below
    // therefore also show that comparing copies nothing.
    ChiaveCollidente ch;
    TabellaAperta<Contato> t(10, ch, quadratica);
    inserisci(t, 1);
    inserisci(t, 2);
    // The new key goes first: 3 is stored after comparisons with 1 and 2, then 2 is refused as a
    // duplicate.
    for (const bool nuovo : {true, false}) {
        Contato c(nuovo ? 3 : 2, "");
        // Reset after c is built, so that only the work of ins is counted.
        Contato::copiati = Contato::spostati = 0;
        EXPECT_EQ(t.ins(c), nuovo ? fatto : rifiutato);
        EXPECT_EQ(Contato::copiati, 1) << (nuovo ? "new" : "refused");
        EXPECT_EQ(Contato::spostati, nuovo ? 0 : 1) << (nuovo ? "new" : "refused");
    }
    Contato c(1, "");
    Contato::copiati = Contato::spostati = 0;
    ASSERT_TRUE(t.cerca(c));
    EXPECT_EQ(Contato::copiati, 1);
    EXPECT_EQ(Contato::spostati, 1);
    Contato::copiati = Contato::spostati = 0;
    ASSERT_TRUE(t.canc(Contato(1, "")));
    EXPECT_EQ(Contato::copiati + Contato::spostati, 0);
}

struct Sequenza : Caso {
    Scansione scan;
    // Chooses the kind of key for the model: true asks for colliding hashes, which makes the probe
    // sequences overlap.
    bool collidente;
};

class ApertaCasuale : public ConContati, public ::testing::WithParamInterface<Sequenza> {};

TEST_P(ApertaCasuale, SequenzeCasualiConcordanoColModello) {
    // The seeds are fixed numbers and the message names the one that failed, so that sequence can
    // be run again alone. The assertion ends the test at the first disagreement.
    for (std::uint32_t seme = 1; seme <= 150; seme++) {
        Scelte s(300, seme);
        ASSERT_EQ(modelloAperta(s, GetParam().scan, GetParam().collidente), "") << "seed " << seme;
    }
}

INSTANTIATE_TEST_SUITE_P(OgniScansione, ApertaCasuale,
                         ::testing::Values(Sequenza{{"lineare"}, lineare, false},
                                           Sequenza{{"quadratica"}, quadratica, false},
                                           Sequenza{{"doppia"}, doppia, false},
                                           Sequenza{{"lineare_collidente"}, lineare, true},
                                           Sequenza{{"quadratica_collidente"}, quadratica, true},
                                           Sequenza{{"doppia_collidente"}, doppia, true}),
                         NomeDelCaso());

// Hears every walk, each call a line: what the table tells of its work.
template <class T>
struct Diario {
    std::vector<std::string> righe;
    void hash(const T& /*a*/, card h) { righe.push_back("hash " + std::to_string(h)); }
    void visita(const Visita& v) {
        righe.push_back("sonda " + std::to_string(v.k) + " posto " + std::to_string(v.posto) + " " +
                        (v.stato == vuoto                 ? "vuoto"
                         : v.stato == lapide              ? "lapide"
                         : v.impronta != v.cercata        ? "pieno d'altra impronta"
                         : !v.confrontato                 ? "pieno non confrontato"
                         : v.uguale                       ? "pieno uguale"
                                                          : "pieno diverso"));
    }
    void messa(int i, card k) { righe.push_back("messa " + std::to_string(i) + " sonda " + std::to_string(k)); }
    void ricostruita(card m) { righe.push_back("ricostruita " + std::to_string(m)); }
    void spostata(int i, card k) { righe.push_back("spostata " + std::to_string(i) + " sonda " + std::to_string(k)); }
    // The lines since the last were taken.
    std::vector<std::string> prendi() { return std::exchange(righe, {}); }
};

// Every slot pieno with a value of its own home slot: a search for a value
// of hash h walks all m probes, one by one, through the slots that sonda
// gives; so does an insertion, which then finds no room.
TEST_P(TabellaSonde, IlGiroVisitaLeSondeInOrdine) {
    const Sonde& c = GetParam();
    ChiaveValore ch;
    TabellaAperta<card, Diario<card>> t(c.m, ch, c.scan);
    for (card j = 0; j < c.m; j++) {
        card v = c.m * 1000 + j;
        ASSERT_EQ(t.ins(v), fatto);
    }
    t.ascolto().prendi();
    std::vector<std::string> attese{"hash " + std::to_string(c.h)};
    for (card k = 0; k < c.m; k++) {
        attese.push_back("sonda " + std::to_string(k) + " posto " + std::to_string(c.slot[k]) + " pieno diverso");
    }
    card cercato = c.h;
    EXPECT_FALSE(t.cerca(cercato));
    EXPECT_EQ(t.ascolto().prendi(), attese) << "cerca";
    EXPECT_EQ(t.ins(cercato), senzaPosto);
    EXPECT_EQ(t.ascolto().prendi(), attese) << "ins";
}

// What the walks of ins, cerca and canc tell, probe by probe, in 7 slots by
// lineare, three values of hash 10 in slots 4, 5 and 6.
TEST_F(ApertaContato, IlDiarioDiceOgniSondaEOgniPostoPreso) {
    ChiaveACentinaia ch;
    TabellaAperta<Contato, Diario<Contato>> t(7, ch, lineare);
    for (int k : {1000, 1001, 1002}) {
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    EXPECT_EQ(t.ascolto().prendi(),
              (std::vector<std::string>{"hash 10", "sonda 0 posto 4 vuoto", "messa 4 sonda 0", "hash 10", "sonda 0 posto 4 pieno diverso",
                                        "sonda 1 posto 5 vuoto", "messa 5 sonda 1", "hash 10", "sonda 0 posto 4 pieno diverso",
                                        "sonda 1 posto 5 pieno diverso", "sonda 2 posto 6 vuoto", "messa 6 sonda 2"}));
    ASSERT_TRUE(t.canc(Contato(1001, "")));
    EXPECT_EQ(t.ascolto().prendi(),
              (std::vector<std::string>{"hash 10", "sonda 0 posto 4 pieno diverso", "sonda 1 posto 5 pieno uguale"}));
    Contato cercato(1002, "");
    ASSERT_TRUE(t.cerca(cercato));
    EXPECT_EQ(t.ascolto().prendi(), (std::vector<std::string>{"hash 10", "sonda 0 posto 4 pieno diverso",
                                                              "sonda 1 posto 5 lapide", "sonda 2 posto 6 pieno uguale"}));
    Contato doppione(1002, "");
    ASSERT_EQ(t.ins(doppione), rifiutato);
    EXPECT_EQ(t.ascolto().prendi(), (std::vector<std::string>{"hash 10", "sonda 0 posto 4 pieno diverso",
                                                              "sonda 1 posto 5 lapide", "sonda 2 posto 6 pieno uguale"}));
    ASSERT_EQ(inserisci(t, 1003), fatto);
    EXPECT_EQ(t.ascolto().prendi(),
              (std::vector<std::string>{"hash 10", "sonda 0 posto 4 pieno diverso", "sonda 1 posto 5 lapide", "sonda 2 posto 6 pieno diverso",
                                        "sonda 3 posto 7 vuoto", "messa 5 sonda 1"}))
        << "the walk goes on to a vuoto slot, and the copy takes the lapide";
}

// Hears each probe, and counts it.
template <class T>
struct ContaVisite {
    card visite = 0;
    void hash(const T& /*a*/, card /*h*/) {}
    void visita(const Visita& /*v*/) { visite++; }
    void messa(int /*i*/, card /*k*/) {}
    void ricostruita(card /*m*/) {}
    void spostata(int /*i*/, card /*k*/) {}
};

// A table of n records in m slots whose keys come and go: each of 3n steps
// inserts a new key, a miss that walks to a vuoto slot, and removes the
// oldest. The insertions of the last n/10 steps walk at most twice as far
// as a miss among the same records with no lapide, after ridimensiona has
// cleared them: a walk at a load halfway from the records' to 1, which is
// where the lapidi are cleared, is at most twice as long by uniform
// hashing, and four times by lineare, whose runs cluster. Left to pile up
// while records passed 7/8 of the slots, the lapidi made the walks half
// the table long.
struct Ricambio : Caso {
    Scansione scan;
    card m;
    int n;
    double volte;
};

class ApertaSottoRicambio : public ::testing::TestWithParam<Ricambio> {};

TEST_P(ApertaSottoRicambio, LeCammineRestanoQuelleDeiRecord) {
    const Ricambio& c = GetParam();
    ChiaveValore ch;
    TabellaAperta<card, ContaVisite<card>> t(c.m, ch, c.scan);
    std::mt19937_64 caso(20270101);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    std::deque<card> dentro;
    for (int i = 0; i < c.n; i++) {
        card v = caso();
        ASSERT_EQ(t.ins(v), fatto);
        dentro.push_back(v);
    }
    const int ultimi = c.n / 10;
    card visite = 0;
    for (int passo = 0; passo < 3 * c.n; passo++) {
        card v = caso();
        const card prima = t.ascolto().visite;
        ASSERT_EQ(t.ins(v), fatto) << "step " << passo;
        if (passo >= 3 * c.n - ultimi) {
            visite += t.ascolto().visite - prima;
        }
        dentro.push_back(v);
        ASSERT_TRUE(t.canc(dentro.front())) << "step " << passo;
        dentro.pop_front();
    }
    ASSERT_TRUE(t.ridimensiona(c.m));
    t.ascolto().visite = 0;
    for (int i = 0; i < ultimi; i++) {
        card v = caso();
        ASSERT_FALSE(t.cerca(v));
    }
    const double ricambio = static_cast<double>(visite) / ultimi;
    const double soli = static_cast<double>(t.ascolto().visite) / ultimi;
    EXPECT_LE(ricambio, c.volte * soli) << "probes of an insertion under churn, against a miss among the records alone";
}

INSTANTIATE_TEST_SUITE_P(DiecimilaRecord, ApertaSottoRicambio,
                         ::testing::Values(Ricambio{{"doppia_a_nove_decimi"}, doppia, 11113, 10000, 2},
                                           Ricambio{{"doppia_a_meta"}, doppia, 20011, 10000, 2},
                                           Ricambio{{"quadratica_a_otto_decimi"}, quadratica, 12503, 10000, 2},
                                           Ricambio{{"lineare_a_sette_decimi"}, lineare, 14293, 10000, 4},
                                           Ricambio{{"lineare_a_nove_decimi"}, lineare, 11113, 10000, 4}),
                         NomeDelCaso());

// Beside each pieno slot, 7 bits of its value's hash: a walk passes a
// value whose bits differ with no call of the key. 10 and 10 + 7 * 2^25
// start at slot 4 of 7, and differ in bits 25 to 31.
TEST(TabellaAperta, UnImprontaDiversaRisparmiaIlConfronto) {
    class ChiaveContata : public ChiaveValore {
    public:
        int confronti = 0;
        bool equivalenti(const card& a, const card& b) override {
            confronti++;
            return ChiaveValore::equivalenti(a, b);
        }
    };
    ChiaveContata ch;
    TabellaAperta<card, Diario<card>> t(7, ch, lineare);
    const card lontano = 10 + (card{7} << 25);
    card dieci = 10;
    ASSERT_EQ(t.ins(dieci), fatto);
    card cercato = lontano;
    t.ascolto().prendi();
    EXPECT_FALSE(t.cerca(cercato));
    EXPECT_EQ(t.ascolto().prendi(), (std::vector<std::string>{"hash " + std::to_string(lontano), "sonda 0 posto 4 pieno d'altra impronta",
                                                              "sonda 1 posto 5 vuoto"}));
    EXPECT_EQ(ch.confronti, 0);
    ASSERT_EQ(t.ins(cercato), fatto);
    card dieciAncora = 10;
    EXPECT_TRUE(t.cerca(dieciAncora));
    EXPECT_EQ(ch.confronti, 1) << "10 compared with 10 alone";
    EXPECT_EQ(t.stato(5), pieno);
}

// When an insertion that takes a vuoto slot rebuilds the table: when the
// lapidi would be half the slots that the records leave, lapidi and vuoto
// slots together, or more. Each key is its own hash; the lapidi are the
// keys removed.
struct Soglia : Caso {
    card m;
    std::vector<int> inseriti;
    std::vector<int> tolti;
    int nuovo;
    bool ricostruita;
    std::vector<int> chiavi;  // of each slot after the insertion, 0 for none
    card lapidi;
};

class TabellaSoglia : public ConContati, public ::testing::WithParamInterface<Soglia> {};

TEST_P(TabellaSoglia, LeLapidiVannoViaQuandoSonoTroppe) {
    const Soglia& c = GetParam();
    ChiaveDiContato ch;
    TabellaAperta<Contato, Diario<Contato>> t(c.m, ch, lineare);
    for (const int k : c.inseriti) {
        ASSERT_EQ(inserisci(t, k), fatto) << "key " << k;
    }
    for (const int k : c.tolti) {
        ASSERT_TRUE(t.canc(Contato(k, ""))) << "key " << k;
    }
    t.ascolto().prendi();
    ASSERT_EQ(inserisci(t, c.nuovo), fatto);
    // The walk, then, when the table was rebuilt, that rebuild, and last
    // the slot where the new key went, at the probe that reaches it by
    // lineare from its home, key mod m + 1.
    const std::vector<std::string> righe = t.ascolto().prendi();
    const int posto = static_cast<int>(std::find(c.chiavi.begin(), c.chiavi.end(), c.nuovo) - c.chiavi.begin()) + 1;
    const card k = (static_cast<card>(posto) - 1 + c.m - static_cast<card>(c.nuovo) % c.m) % c.m;
    ASSERT_GE(righe.size(), 3u);
    EXPECT_EQ(righe.back(), "messa " + std::to_string(posto) + " sonda " + std::to_string(k));
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "ricostruita " + std::to_string(c.m)), c.ricostruita ? 1 : 0);
    EXPECT_EQ(foto(t).chiavi, c.chiavi);
    EXPECT_EQ(t.lapidi(), c.lapidi);
    EXPECT_EQ(t.n(), c.inseriti.size() - c.tolti.size() + 1);
    for (const int k : c.inseriti) {
        Contato cercato(k, "");
        EXPECT_EQ(t.cerca(cercato), std::find(c.tolti.begin(), c.tolti.end(), k) == c.tolti.end()) << "key " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OttoESedici, TabellaSoglia,
    ::testing::Values(
        // 4 records, 2 lapidi and the new one: 2 lapidi and 1 vuoto slot.
        Soglia{{"lapidi_piu_dei_vuoti"}, 8, {1, 2, 3, 4, 5, 6}, {1, 2}, 7, true, {0, 0, 0, 3, 4, 5, 6, 7}, 0},
        // 1 lapide and 2 vuoto slots.
        Soglia{{"lapidi_meno_dei_vuoti"}, 8, {1, 2, 3, 4, 5}, {1}, 7, false, {0, 0, 2, 3, 4, 5, 0, 7}, 1},
        // The new key's walk meets a lapide, which it takes.
        Soglia{{"una_lapide_sul_cammino"}, 8, {1, 2, 3, 4, 5, 6}, {1, 2}, 9, false, {0, 9, 0, 3, 4, 5, 6, 0}, 1},
        // 1 lapide and 3 vuoto slots in 16.
        Soglia{{"lapidi_troppo_poche"},
               16,
               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
               {1},
               14,
               false,
               {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 14, 0},
               1},
        // 2 lapidi, 3 vuoto slots: 2 of 5, below half.
        Soglia{{"lapidi_sotto_la_meta"},
               16,
               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
               {1, 2},
               14,
               false,
               {0, 0, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 14, 0},
               2},
        // 3 lapidi, 3 vuoto slots: half.
        Soglia{{"lapidi_alla_meta"},
               16,
               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
               {1, 2, 3},
               14,
               true,
               {0, 0, 0, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 14, 0},
               0},
        // Records past 7/8 of the slots: 14 records and a lapide, and 16
        // takes the last vuoto slot, which leaves the lapide all that is free.
        Soglia{{"oltre_i_sette_ottavi"},
               16,
               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
               {1},
               16,
               true,
               {16, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
               0},
        // Records away from their home slots: the rebuild takes them in the
        // order of their slots. 7 and 15 start at slot 8 (slots 8 and 1), 8
        // at slot 1 (slot 2); 2 and 3 go. In the order of the slots, 15
        // takes slot 8, 8 slot 1, 4 slot 5 and 7 slot 2; 5 then slot 6.
        Soglia{{"nell_ordine_dei_posti"}, 8, {7, 15, 8, 2, 3, 4}, {2, 3}, 5, true, {8, 7, 0, 0, 4, 5, 0, 15}, 0}),
    NomeDelCaso());

// An insertion that rebuilds the table tells its walk in the table as it
// was, the rebuild, each value's new slot, and then its walk again in the
// rebuilt table, which holds the others alone, to the slot it takes.
// 8 slots by lineare: 1 to 6 in slots 2 to 7, 1 and 2 removed; 14, at home
// in slot 7, takes slot 8, which leaves 3 slots free, the 2 lapidi among
// them: half or more.
TEST_F(ApertaContato, UnaRicostruzionePerUnInserimentoDiceIlCamminoDelNuovo) {
    ChiaveDiContato ch;
    TabellaAperta<Contato, Diario<Contato>> t(8, ch, lineare);
    for (int k = 1; k <= 6; k++) {
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    ASSERT_TRUE(t.canc(Contato(1, "")));
    ASSERT_TRUE(t.canc(Contato(2, "")));
    t.ascolto().prendi();
    ASSERT_EQ(inserisci(t, 14), fatto);
    EXPECT_EQ(t.ascolto().prendi(),
              (std::vector<std::string>{"hash 14", "sonda 0 posto 7 pieno diverso", "sonda 1 posto 8 vuoto", "ricostruita 8",
                                        "spostata 4 sonda 0", "spostata 5 sonda 0", "spostata 6 sonda 0", "spostata 7 sonda 0",
                                        "sonda 0 posto 7 pieno non confrontato", "sonda 1 posto 8 vuoto", "messa 8 sonda 1"}));
    EXPECT_EQ(foto(t), (Foto{{vuoto, vuoto, vuoto, pieno, pieno, pieno, pieno, pieno}, {0, 0, 0, 3, 4, 5, 6, 14}}));
    EXPECT_EQ(t.lapidi(), 0u);
    EXPECT_EQ(t.n(), 5u);
}

// What hears a rebuild's walk throws at the rebuilt table's first probe:
// the rebuild is made, and the copy that the insertion brought stands in
// its slot, counted, as when the walk is told whole.
struct OrecchioCheLancia : Diario<Contato> {
    bool lancia = false;
    void ricostruita(card m) {
        Diario<Contato>::ricostruita(m);
        lancia = true;
    }
    void visita(const Visita& v) {
        if (lancia) {
            throw Fallimento();
        }
        Diario<Contato>::visita(v);
    }
};

TEST_F(ApertaContato, UnAscoltoCheLanciaNelCamminoDopoLaRicostruzioneLasciaIlNuovoAlSuoPosto) {
    ChiaveDiContato ch;
    TabellaAperta<Contato, OrecchioCheLancia> t(8, ch, lineare);
    for (int k = 1; k <= 6; k++) {
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    ASSERT_TRUE(t.canc(Contato(1, "")));
    ASSERT_TRUE(t.canc(Contato(2, "")));
    EXPECT_THROW(static_cast<void>(inserisci(t, 14)), Fallimento);
    EXPECT_EQ(foto(t), (Foto{{vuoto, vuoto, vuoto, pieno, pieno, pieno, pieno, pieno}, {0, 0, 0, 3, 4, 5, 6, 14}}));
    EXPECT_EQ(t.n(), 5u);
    EXPECT_EQ(Contato::vivi(), 5);
}

// By quadratica, 8 slots reach only 3 slots from each home: k*k mod 8 is
// 0, 1 or 4. 7, 15 and 23 start at slot 8 and took 8, 1 and 4; 0 and 8
// start at slot 1, and took 2 and 5. Moved in the order of their slots,
// 15 takes 8, 0 takes 1, 23 takes 4, 8 takes 2: 7 finds 8, 1 and 4 taken,
// and no rebuild can be made, in 8 slots or for an insertion.
struct SenzaRicostruzione {
    ChiaveDiContato ch;
    TabellaAperta<Contato, Diario<Contato>> t{8, ch, quadratica};
    SenzaRicostruzione() {
        for (int k : {7, 15, 23, 0, 8}) {
            EXPECT_EQ(inserisci(t, k), fatto);
        }
    }
    const Foto prima{{pieno, pieno, vuoto, pieno, pieno, vuoto, vuoto, pieno}, {15, 0, 0, 23, 8, 0, 0, 7}};
};

TEST_F(ApertaContato, UnaRicostruzioneSenzaPostoNonCambiaNulla) {
    SenzaRicostruzione c;
    ASSERT_EQ(foto(c.t), c.prima);
    EXPECT_FALSE(c.t.ridimensiona(8));
    EXPECT_EQ(foto(c.t), c.prima);
    EXPECT_EQ(Contato::vivi(), 5);
}

TEST_F(ApertaContato, UnInserimentoLaCuiRicostruzioneNonRiesceVaAvanti) {
    SenzaRicostruzione c;
    ASSERT_EQ(inserisci(c.t, 2), fatto);  // slot 3
    ASSERT_TRUE(c.t.canc(Contato(2, "")));
    c.t.ascolto().prendi();
    // 5 records, 1 lapide and 5, at home in slot 6: 7 of 8 slots.
    ASSERT_EQ(inserisci(c.t, 5), fatto);
    EXPECT_EQ(c.t.ascolto().prendi(), (std::vector<std::string>{"hash 5", "sonda 0 posto 6 vuoto", "messa 6 sonda 0"}));
    EXPECT_EQ(foto(c.t), (Foto{{pieno, pieno, lapide, pieno, pieno, pieno, vuoto, pieno}, {15, 0, 0, 23, 8, 5, 0, 7}}));
    EXPECT_EQ(c.t.lapidi(), 1u);
}

// A rebuild that has room for the records but not for the new key: by
// quadratica in 8 slots, 15 starts at slot 8 and reaches only 8, 1 and 4.
// Before, 7, 23 and 8 hold 8, 1 and 2, and 4 is vuoto; moved in the order
// of their slots, 23 takes 8, 8 takes 1 and 7 takes 4. The insertion goes
// ahead in the table as it was, its lapide kept.
TEST_F(ApertaContato, UnaRicostruzioneSenzaPostoPerIlNuovoNonSiFa) {
    ChiaveDiContato ch;
    TabellaAperta<Contato, Diario<Contato>> t(8, ch, quadratica);
    for (int k : {6, 7, 21}) {
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    ASSERT_TRUE(t.canc(Contato(6, "")));
    for (int k : {23, 8, 12}) {
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    ASSERT_EQ(foto(t), (Foto{{pieno, pieno, vuoto, vuoto, pieno, pieno, lapide, pieno}, {23, 8, 0, 0, 12, 21, 0, 7}}));
    t.ascolto().prendi();
    ASSERT_EQ(inserisci(t, 15), fatto);
    EXPECT_EQ(t.ascolto().prendi().back(), "messa 4 sonda 2");
    EXPECT_EQ(foto(t), (Foto{{pieno, pieno, vuoto, pieno, pieno, pieno, lapide, pieno}, {23, 8, 0, 15, 12, 21, 0, 7}}));
    EXPECT_EQ(t.lapidi(), 1u);
}

// ridimensiona: the records, in the order of their slots, into m slots.
TEST_F(ApertaContato, RidimensionaPortaOgniValoreNeiNuoviPosti) {
    ChiaveACentinaia ch;
    TabellaAperta<Contato, Diario<Contato>> t(7, ch, lineare);
    for (int k : {1000, 1001, 1002, 300}) {  // hash 10: slots 4, 5, 6; hash 3: slot 4, taken, so 7
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    ASSERT_TRUE(t.canc(Contato(1001, "")));
    t.ascolto().prendi();
    ASSERT_TRUE(t.ridimensiona(11));
    EXPECT_EQ(t.ascolto().prendi(), (std::vector<std::string>{"ricostruita 11", "spostata 1 sonda 1", "spostata 4 sonda 0", "spostata 11 sonda 0"}))
        << "no walk is told, and each value's new slot in their order";
    // In 11 slots hash 10 starts at slot 11, hash 3 at slot 4.
    EXPECT_EQ(foto(t), (Foto{{pieno, vuoto, vuoto, pieno, vuoto, vuoto, vuoto, vuoto, vuoto, vuoto, pieno},
                             {1002, 0, 0, 300, 0, 0, 0, 0, 0, 0, 1000}}));
    EXPECT_EQ(t.nCelle(), 11u);
    EXPECT_EQ(t.n(), 3u);
    EXPECT_EQ(t.lapidi(), 0u);
    // In 3 slots, in the order of the 11: 1002 from hash 10 to slot 2, 300
    // from hash 3 to slot 1, 1000 from slot 2, taken, to slot 3.
    ASSERT_TRUE(t.ridimensiona(3));
    EXPECT_EQ(foto(t), (Foto{{pieno, pieno, pieno}, {300, 1002, 1000}}));
    EXPECT_FALSE(t.ridimensiona(2)) << "3 records in 2 slots";
    EXPECT_EQ(foto(t), (Foto{{pieno, pieno, pieno}, {300, 1002, 1000}}));
    EXPECT_EQ(Contato::vivi(), 3);
}

// The records that ridimensiona moves are moved when T's move cannot
// throw, and copied when it can, as Contato's can.
struct Mobile {
    static inline int copie = 0;
    static inline int mosse = 0;
    int k;
    explicit Mobile(int v) : k(v) {}
    Mobile(const Mobile& m) : k(m.k) { copie++; }
    Mobile(Mobile&& m) noexcept : k(m.k) { mosse++; }
    Mobile& operator=(const Mobile& m) = default;
    ~Mobile() = default;
};

class ChiaveMobile : public ChiaveHash<Mobile> {
public:
    card hash(const Mobile& m) override { return static_cast<card>(m.k); }
    bool equivalenti(const Mobile& a, const Mobile& b) override { return a.k == b.k; }
};

TEST_F(ApertaContato, RidimensionaSpostaSeLoSpostamentoNonPuoFallire) {
    ChiaveMobile chm;
    TabellaAperta<Mobile> mobili(10, chm, doppia);
    ChiaveDiContato chc;
    TabellaAperta<Contato> contati(10, chc, doppia);
    for (int k = 1; k <= 6; k++) {
        Mobile m(k);
        ASSERT_EQ(mobili.ins(m), fatto);
        ASSERT_EQ(inserisci(contati, k), fatto);
    }
    Mobile::copie = Mobile::mosse = 0;
    Contato::copiati = Contato::spostati = 0;
    ASSERT_TRUE(mobili.ridimensiona(13));
    ASSERT_TRUE(contati.ridimensiona(13));
    EXPECT_EQ(Mobile::copie, 0);
    EXPECT_EQ(Mobile::mosse, 6);
    EXPECT_EQ(Contato::copiati, 6);
    EXPECT_EQ(Contato::spostati, 0);
}

// A value whose move cannot throw, and whose copy can be made to: a rebuild
// for an insertion copies the new value first, and moves the others only
// once that copy is made, so that a copy that fails leaves every value
// where it was, whole.
struct MobileFallibile {
    static inline int falliscaAllaCopia = 0;
    int k;
    std::string dato;
    MobileFallibile(int v, std::string d) : k(v), dato(std::move(d)) {}
    MobileFallibile(const MobileFallibile& m) : k(m.k), dato((Contato::conta(falliscaAllaCopia), m.dato)) {}
    MobileFallibile(MobileFallibile&& m) noexcept : k(m.k), dato(std::move(m.dato)) {}
    MobileFallibile& operator=(const MobileFallibile& m) = default;
    ~MobileFallibile() = default;
};

class ChiaveMobileFallibile : public ChiaveHash<MobileFallibile> {
public:
    card hash(const MobileFallibile& m) override { return static_cast<card>(m.k); }
    bool equivalenti(const MobileFallibile& a, const MobileFallibile& b) override { return a.k == b.k; }
};

TEST(TabellaAperta, UnaCopiaFallitaNellaRicostruzioneNonSvuotaIValoriMossi) {
    ChiaveMobileFallibile ch;
    TabellaAperta<MobileFallibile> t(8, ch, lineare);
    for (int k = 1; k <= 6; k++) {
        MobileFallibile m(k, "dato" + std::to_string(k));
        ASSERT_EQ(t.ins(m), fatto);
    }
    ASSERT_TRUE(t.canc(MobileFallibile(1, "")));
    ASSERT_TRUE(t.canc(MobileFallibile(2, "")));
    MobileFallibile nuovo(7, "nuovo");
    MobileFallibile::falliscaAllaCopia = 1;
    EXPECT_THROW(static_cast<void>(t.ins(nuovo)), Fallimento);
    MobileFallibile::falliscaAllaCopia = 0;
    EXPECT_EQ(t.n(), 4u);
    EXPECT_EQ(t.lapidi(), 2u);
    for (int k = 3; k <= 6; k++) {
        MobileFallibile cercato(k, "");
        ASSERT_TRUE(t.cerca(cercato)) << "key " << k;
        EXPECT_EQ(cercato.dato, "dato" + std::to_string(k));
    }
}

// A key that fails at its n-th hash or comparison, each key its own hash.
class ChiaveFallibilePerChiave : public ChiaveFallibile {
public:
    card hash(const Contato& c) override {
        Contato::conta(falliscaAlHash);
        return static_cast<card>(c.chiave);
    }
};

// A rebuild, by ridimensiona or by the insertion that clears the lapidi,
// failed at each of its hashes and copies in turn: whatever fails, every
// slot, the counts and the argument stay as they were; with nothing set to
// fail, it is done. 8 slots by lineare: 4 records and 2 lapidi, so that
// the insertion of 7 rebuilds the table.
struct Ricostruzione : Caso {
    bool perIns;
    Guasto guasto;
    int chiamate;  // the insertion's hash and copy, and one for each record
};

class ApertaRicostruzione : public ConContati, public ::testing::WithParamInterface<Ricostruzione> {};

TEST_P(ApertaRicostruzione, UnFallimentoNonCambiaNulla) {
    const Ricostruzione& r = GetParam();
    ChiaveFallibilePerChiave ch;
    TabellaAperta<Contato> t(8, ch, lineare);
    for (int k = 1; k <= 6; k++) {
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    ASSERT_TRUE(t.canc(Contato(1, "")));
    ASSERT_TRUE(t.canc(Contato(2, "")));
    const Foto prima = foto(t);
    Contato nuovo(7, "nuovo");
    bool fatta = false;
    const int fallimenti = fallisciOgniVolta(
        contatoreDel(r.guasto, ch), [&] { fatta = r.perIns ? t.ins(nuovo) == fatto : t.ridimensiona(8); },
        [&](int n) {
            EXPECT_EQ(foto(t), prima) << "failure " << n;
            EXPECT_EQ(t.n(), 4u) << "failure " << n;
            EXPECT_EQ(t.lapidi(), 2u) << "failure " << n;
            EXPECT_EQ(nuovo, Contato(7, "nuovo")) << "failure " << n;
            EXPECT_EQ(Contato::vivi(), 5) << "failure " << n;
        });
    EXPECT_EQ(fallimenti, r.chiamate);
    EXPECT_TRUE(fatta);
    EXPECT_EQ(t.lapidi(), 0u);
    EXPECT_EQ(t.n(), r.perIns ? 5u : 4u);
}

INSTANTIATE_TEST_SUITE_P(OgniChiamata, ApertaRicostruzione,
                         ::testing::Values(Ricostruzione{{"ins_hash"}, true, Guasto::hash, 5},
                                           Ricostruzione{{"ins_copia"}, true, Guasto::copia, 5},
                                           Ricostruzione{{"ridimensiona_hash"}, false, Guasto::hash, 4},
                                           Ricostruzione{{"ridimensiona_copia"}, false, Guasto::copia, 4}),
                         NomeDelCaso());

// A value with no default constructor: the slots build it only when they
// take it.
struct SenzaDefault {
    explicit SenzaDefault(int v) : k(v) {}
    int k;
};
static_assert(!std::is_default_constructible<SenzaDefault>::value, "no default constructor");

class ChiaveSenzaDefault : public ChiaveHash<SenzaDefault> {
public:
    card hash(const SenzaDefault& s) override { return static_cast<card>(s.k); }
    bool equivalenti(const SenzaDefault& a, const SenzaDefault& b) override { return a.k == b.k; }
};

TEST(TabellaAperta, UnValoreSenzaCostruttorePredefinito) {
    ChiaveSenzaDefault ch;
    TabellaAperta<SenzaDefault> t(5, ch, doppia);
    for (int k = 1; k <= 4; k++) {
        SenzaDefault s(k);
        ASSERT_EQ(t.ins(s), fatto);
    }
    ASSERT_TRUE(t.canc(SenzaDefault(2)));
    ASSERT_TRUE(t.ridimensiona(7));
    SenzaDefault cercato(3);
    EXPECT_TRUE(t.cerca(cercato));
    EXPECT_EQ(t.n(), 3u);
    t.svuota();
    EXPECT_EQ(t.n(), 0u);
}

// The key of Contato that counts its hashes.
class ChiaveContaHash : public ChiaveDiContato {
public:
    int hash_ = 0;
    card hash(const Contato& c) override {
        hash_++;
        return ChiaveDiContato::hash(c);
    }
};

// A count of slots that no rebuild can take is refused at once, with no
// record hashed and nothing changed: fewer slots than records, and counts
// past INT_MAX, which an int would cut (2^32 + 3 to 3).
struct FuoriMisura : Caso {
    card m;
};

class ApertaFuoriMisura : public ConContati, public ::testing::WithParamInterface<FuoriMisura> {};

TEST_P(ApertaFuoriMisura, ERifiutatoSubitoSenzaCambiareNulla) {
    ChiaveContaHash ch;
    TabellaAperta<Contato> t(11, ch, doppia);
    for (int k = 1; k <= 5; k++) {
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    ASSERT_TRUE(t.canc(Contato(2, "")));
    const Foto prima = foto(t);
    ch.hash_ = 0;
    EXPECT_FALSE(t.ridimensiona(GetParam().m));
    EXPECT_EQ(ch.hash_, 0) << "a record was hashed";
    EXPECT_EQ(foto(t), prima);
    EXPECT_EQ(t.nCelle(), 11u);
    EXPECT_EQ(t.n(), 4u);
    EXPECT_EQ(t.lapidi(), 1u);
}

INSTANTIATE_TEST_SUITE_P(OgniMisura, ApertaFuoriMisura,
                         ::testing::Values(FuoriMisura{{"meno_dei_record"}, 3},
                                           FuoriMisura{{"oltre_int_max"}, static_cast<card>(INT_MAX) + 1},
                                           FuoriMisura{{"due_alla_trentadue_piu_tre"}, (card{1} << 32) + 3},
                                           FuoriMisura{{"il_massimo"}, UINT64_MAX}),
                         NomeDelCaso());

// As many slots as records: every slot pieno, no lapide, and a miss walks
// them all.
TEST_F(ApertaContato, RidimensionareANLiRiempieTutti) {
    ChiaveDiContato ch;
    TabellaAperta<Contato> t(11, ch, lineare);
    for (int k = 1; k <= 5; k++) {
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    ASSERT_TRUE(t.canc(Contato(2, "")));
    ASSERT_TRUE(t.ridimensiona(t.n()));
    EXPECT_EQ(foto(t).stati, std::vector<StatoPosto>(4, pieno));
    EXPECT_EQ(t.lapidi(), 0u);
    EXPECT_EQ(inserisci(t, 9), senzaPosto);
}

// trova points at the stored value, found by one walk with one hash and
// no copy, through which a field that the key does not read changes.
TEST_F(ApertaContato, TrovaDaIlValoreSalvatoSenzaCopiarlo) {
    ChiaveContaHash ch;
    TabellaAperta<Contato> t(10, ch, lineare);
    for (int k : {1, 11, 21}) {  // one home slot, 2
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    ch.hash_ = 0;
    Contato::copiati = Contato::spostati = 0;
    Contato* p = t.trova(Contato(11, ""));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p, &t.valore(3));
    EXPECT_EQ(Contato::copiati + Contato::spostati, 0);
    EXPECT_EQ(ch.hash_, 1);
    p->dato = "cambiato";
    Contato cercato(11, "");
    ASSERT_TRUE(t.cerca(cercato));
    EXPECT_EQ(cercato.dato, "cambiato");
    EXPECT_EQ(t.trova(Contato(31, "")), nullptr);
}

// aggiungi copies a value that it stores from a const T&, moves in one from
// a temporary, and leaves either alone when it refuses; its result points
// at the value stored, or at the one that refused it, and an if tests it.
struct DaAggiungere : Caso {
    bool temporaneo;
    int chiave;
    Inserimento esito;
    int copie;
    int mosse;
};

class ApertaAggiungi : public ConContati, public ::testing::WithParamInterface<DaAggiungere> {};

TEST_P(ApertaAggiungi, CopiaOSpostaSoloCioCheMette) {
    const DaAggiungere& c = GetParam();
    ChiaveCollidente ch;
    TabellaAperta<Contato> t(10, ch, quadratica);
    inserisci(t, 1);
    inserisci(t, 2);
    const Contato argomento(c.chiave, "argomento");
    Contato::copiati = Contato::spostati = 0;
    const TabellaAperta<Contato>::Aggiunta a =
        c.temporaneo ? t.aggiungi(Contato(c.chiave, "argomento")) : t.aggiungi(argomento);
    EXPECT_EQ(a.esito, c.esito);
    EXPECT_EQ(static_cast<bool>(a), c.esito == fatto);
    EXPECT_EQ(Contato::copiati, c.copie);
    EXPECT_EQ(Contato::spostati, c.mosse);
    EXPECT_EQ(argomento, Contato(c.chiave, "argomento"));
    ASSERT_NE(a.valore, nullptr);
    EXPECT_EQ(a.valore->chiave, c.chiave);
    EXPECT_EQ(a.valore->dato, c.esito == fatto ? "argomento" : "dato" + std::to_string(c.chiave));
    bool messo = false;
    if (t.aggiungi(Contato(9, "nove"))) {
        messo = true;
    }
    EXPECT_TRUE(messo);
}

INSTANTIATE_TEST_SUITE_P(OgniArgomento, ApertaAggiungi,
                         ::testing::Values(DaAggiungere{{"nuovo_da_const"}, false, 3, fatto, 1, 0},
                                           DaAggiungere{{"rifiutato_da_const"}, false, 2, rifiutato, 0, 0},
                                           DaAggiungere{{"nuovo_temporaneo"}, true, 3, fatto, 0, 1},
                                           DaAggiungere{{"rifiutato_temporaneo"}, true, 2, rifiutato, 0, 0}),
                         NomeDelCaso());

static_assert(!std::is_convertible<TabellaAperta<Contato>::Aggiunta, bool>::value,
              "an Aggiunta is tested, not turned into a number");

// The rule's slot count: the first prime at which n records are within
// 7/10 of the slots by lineare and 8/10 by the others, at least 2; none
// past INT_MAX, whose own count is INT_MAX, a prime.
struct Regola : Caso {
    card n;
    Scansione scan;
    card posti;
};

class PostiDellaRegola : public ::testing::TestWithParam<Regola> {};

TEST_P(PostiDellaRegola, SonoIlPrimoNumeroPrimoAlCaricoDellaRegola) {
    EXPECT_EQ(TabellaAperta<card>::postiPer(GetParam().n, GetParam().scan), GetParam().posti);
}

INSTANTIATE_TEST_SUITE_P(
    AlcuniRecord, PostiDellaRegola,
    ::testing::Values(Regola{{"nessuno"}, 0, lineare, 2}, Regola{{"uno"}, 1, doppia, 2},
                      Regola{{"sette_lineare"}, 7, lineare, 11}, Regola{{"sette_doppia"}, 7, doppia, 11},
                      Regola{{"otto_quadratica"}, 8, quadratica, 11}, Regola{{"cento_lineare"}, 100, lineare, 149},
                      Regola{{"un_milione_lineare"}, 1000000, lineare, 1428587},
                      Regola{{"un_milione_doppia"}, 1000000, doppia, 1250003},
                      Regola{{"l_ultimo_lineare"}, 1503238552, lineare, static_cast<card>(INT_MAX)},
                      Regola{{"uno_di_troppo_lineare"}, 1503238553, lineare, 0},
                      Regola{{"l_ultimo_doppia"}, 1717986917, doppia, static_cast<card>(INT_MAX)},
                      Regola{{"int_max"}, static_cast<card>(INT_MAX), doppia, 0}, Regola{{"il_massimo"}, UINT64_MAX, lineare, 0}),
    NomeDelCaso());

// riserva takes the rule's slots for the records asked for, and clears the
// lapidi as it does; it never takes fewer slots than the table has.
TEST_F(ApertaContato, RiservaPrendeIPostiDellaRegolaENonNeToglie) {
    ChiaveDiContato ch;
    TabellaAperta<Contato> t(5, ch, lineare);
    for (int k = 1; k <= 3; k++) {
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    ASSERT_TRUE(t.canc(Contato(2, "")));
    ASSERT_TRUE(t.riserva(100));
    EXPECT_EQ(t.nCelle(), 149u);
    EXPECT_EQ(t.lapidi(), 0u);
    EXPECT_EQ(t.n(), 2u);
    ASSERT_TRUE(t.riserva(10));
    EXPECT_EQ(t.nCelle(), 149u);
    EXPECT_FALSE(t.riserva(UINT64_MAX));
    EXPECT_EQ(t.nCelle(), 149u);
    for (int k : {1, 3}) {
        Contato cercato(k, "");
        EXPECT_TRUE(t.cerca(cercato)) << "key " << k;
    }
}

// With crescita on, the record that would pass 7/10 of 7 slots by lineare
// grows the table, into 17 slots, the first prime above 14: the rebuild
// is told as ridimensiona's, and then the record's walk in the new slots.
TEST_F(ApertaContato, LaCrescitaSiRaccontaComeUnaRicostruzione) {
    ChiaveDiContato ch;
    TabellaAperta<Contato, Diario<Contato>> t(7, ch, lineare);
    EXPECT_FALSE(t.crescita()) << "off, as built";
    t.crescita(true);
    for (int k = 1; k <= 4; k++) {  // slots 2 to 5
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    ASSERT_EQ(t.nCelle(), 7u) << "4 records are within 7/10 of 7 slots";
    t.ascolto().prendi();
    ASSERT_EQ(inserisci(t, 5), fatto);
    EXPECT_EQ(t.ascolto().prendi(),
              (std::vector<std::string>{"hash 5", "sonda 0 posto 6 vuoto", "ricostruita 17", "spostata 2 sonda 0", "spostata 3 sonda 0",
                                        "spostata 4 sonda 0", "spostata 5 sonda 0", "sonda 0 posto 6 vuoto", "messa 6 sonda 0"}));
    EXPECT_EQ(t.nCelle(), 17u);
    EXPECT_EQ(t.n(), 5u);
}

// Quadratic probes that find no slot grow the table too, when crescita is
// on: 7, 15, 23, 0 and 8 fill the 3 slots that 31's probes reach in 8
// (SenzaRicostruzione), and in 17 slots 31 is at home.
TEST_F(ApertaContato, LaCrescitaDaPostoACuiLeSondeNonNeTrovano) {
    SenzaRicostruzione c;
    EXPECT_EQ(inserisci(c.t, 31), senzaPosto) << "without crescita";
    c.t.crescita(true);
    ASSERT_EQ(inserisci(c.t, 31), fatto);
    EXPECT_EQ(c.t.nCelle(), 17u);
    EXPECT_EQ(c.t.valore(15).chiave, 31);
    EXPECT_EQ(c.t.n(), 6u);
}

// The stored values, in the order of their slots: 1000 and 1002 at home
// in 4 and 6 past 1001's lapide, 300 beyond them in 7.
TEST_F(ApertaContato, IlPercorsoDaIValoriNellOrdineDeiPosti) {
    ChiaveACentinaia ch;
    TabellaAperta<Contato> t(7, ch, lineare);
    EXPECT_TRUE(t.begin() == t.end()) << "an empty table";
    for (int k : {1000, 1001, 1002, 300}) {
        ASSERT_EQ(inserisci(t, k), fatto);
    }
    ASSERT_TRUE(t.canc(Contato(1001, "")));
    std::vector<int> chiavi;
    for (const Contato& c : t) {
        chiavi.push_back(c.chiave);
    }
    EXPECT_EQ(chiavi, (std::vector<int>{1000, 1002, 300}));
    const TabellaAperta<Contato>& sola = t;
    EXPECT_EQ(std::distance(sola.begin(), sola.end()), 3);
    EXPECT_EQ(sola.begin()->dato, "dato1000");
    auto i = sola.begin();
    EXPECT_EQ((i++)->chiave, 1000) << "i++ gives the slot it leaves";
    EXPECT_EQ(i->chiave, 1002);
    const auto piuGrande = std::max_element(sola.begin(), sola.end(), [](const Contato& a, const Contato& b) { return a.chiave < b.chiave; });
    EXPECT_EQ(piuGrande->chiave, 1002) << "a second pass over the same slots";
#if __cplusplus >= 202002L
    static_assert(std::forward_iterator<decltype(sola.begin())>, "what a forward iterator must do, as C++20 checks it");
#endif
}

// Keys spread by a mix of their bits, in a class that no other derives
// from: the table's calls of it inline.
class ChiaveMescolata final : public ChiaveDiContato {
public:
    card hash(const Contato& c) override {
        card z = static_cast<card>(c.chiave) * 0x9E3779B97F4A7C15u;
        return z ^ (z >> 29);
    }
};

struct Scansioni : Caso {
    Scansione scan;
};

class ApertaAscoltataESilenziosa : public ConContati, public ::testing::WithParamInterface<Scansioni> {};

// The same steps on a table that nobody hears, which walks lineare eight
// slots at a time and calls its final key's class directly, and on one
// that an Ascolto hears probe by probe, through ChiaveHash: after each,
// the same slots, and the same answers.
TEST_P(ApertaAscoltataESilenziosa, FannoGliStessiPassi) {
    ChiaveMescolata ch;
    TabellaAperta<Contato, Silenzio<Contato>, ChiaveMescolata> silenziosa(1009, ch, GetParam().scan);
    TabellaAperta<Contato, ContaVisite<Contato>> ascoltata(1009, ch, GetParam().scan);
    std::mt19937 caso(17);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    for (int passo = 0; passo < 6000; passo++) {
        const int k = static_cast<int>(caso() % 1100);
        const int op = static_cast<int>(caso() % 4);
        if (op < 2) {
            ASSERT_EQ(inserisci(silenziosa, k), inserisci(ascoltata, k)) << "step " << passo;
        } else if (op == 2) {
            ASSERT_EQ(silenziosa.canc(Contato(k, "")), ascoltata.canc(Contato(k, ""))) << "step " << passo;
        } else {
            ASSERT_EQ(silenziosa.trova(Contato(k, "")) == nullptr, ascoltata.trova(Contato(k, "")) == nullptr) << "step " << passo;
        }
        ASSERT_EQ(foto(silenziosa), foto(ascoltata)) << "step " << passo;
    }
    EXPECT_GT(ascoltata.ascolto().visite, 0u);
}

INSTANTIATE_TEST_SUITE_P(OgniScansione, ApertaAscoltataESilenziosa,
                         ::testing::Values(Scansioni{{"lineare"}, lineare}, Scansioni{{"quadratica"}, quadratica},
                                           Scansioni{{"doppia"}, doppia}),
                         NomeDelCaso());

TEST(TabellaApertaDeathTest, IlValoreDiUnPostoNonPienoFermaIlProgramma) {
    ChiaveValore ch;
    // A new table has only vuoto slots, so slot 1 is a valid number with no value to return.
    TabellaAperta<card> t(3, ch, lineare);
    EXPECT_DEATH(t.valore(1), "StatoPosto::pieno");
}

TEST(TabellaApertaDeathTest, RidimensionareAZeroPostiFermaIlProgramma) {
    ChiaveValore ch;
    TabellaAperta<card> t(3, ch, lineare);
    EXPECT_DEATH(static_cast<void>(t.ridimensiona(0)), "TabellaAperta<.*>::[a-zA-Z]+\\(.*Assertion .iMx>=iMn");
}

}  // namespace
