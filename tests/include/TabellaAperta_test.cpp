/*
 * Checks an open-addressing hash table first against results worked out by hand, then against a
 * model driven by random choices. The key object handed to a table supplies the hash, so a test
 * can steer values into known slots, and foto records all the slots to compare them as a whole.
 * canc turns a slot from pieno to lapide; searches walk past a lapide, ins may reuse it, and
 * svuota makes it vuoto again. Contato's counters are shared by all its objects, so a test zeroes
 * the copies and moves just before the call it measures. Other tests make calls throw midway or
 * stop the program.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>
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

Foto foto(const TabellaAperta<Contato>& t) {
    Foto f;
    for (int i = 1; i <= static_cast<int>(t.nCelle()); i++) {
        f.stati.push_back(t.stato(i));
        // The state is tested first because valore stops the program on a slot that is not pieno.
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

Inserimento inserisci(TabellaAperta<Contato>& t, int chiave) {
    // ins needs a named object, since on a refusal it writes the stored value into its argument.
    // That result is dropped here: c dies on return, and only the table's own copy still counts in
    // Contato::vivi().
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
    // Declared before the table that is built on it: members are constructed in this order and
    // destroyed in reverse, so the key outlives the table.
    ChiaveACentinaia ch;
    TabellaAperta<Contato> t{7, ch, lineare};
    ConLapide() {
        for (int k : {1000, 1001, 1002}) {
            inserisci(t, k);
        }
        t.canc(Contato(1001, ""));
    }
};

TEST_F(ApertaContato, CancLasciaUnaLapideELiberaIlValore) {
    ConLapide c;
    EXPECT_EQ(foto(c.t), (Foto{{vuoto, vuoto, vuoto, pieno, lapide, pieno, vuoto}, {0, 0, 0, 1000, 0, 1002, 0}}));
    EXPECT_EQ(c.t.n(), 2u);
    // The two stored values are the only ones alive: canc destroys the value at once and does not
    // keep it inside the lapide.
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
    // The probes run 4, 5, 6 and reach slot 7, whose vuoto state proves that 1003 is absent; only
    // then is the value put back in slot 5.
    EXPECT_EQ(inserisci(c.t, 1003), fatto);
    EXPECT_EQ(foto(c.t), (Foto{{vuoto, vuoto, vuoto, pieno, pieno, pieno, vuoto}, {0, 0, 0, 1000, 1003, 1002, 0}}));
    EXPECT_EQ(c.t.n(), 3u);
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

TEST_F(ApertaContato, DistruggereLaTabellaLiberaOgniValoreUnaVolta) {
    ChiaveDiContato ch;
    {
        TabellaAperta<Contato> t(300, ch, doppia);
        for (int k = 1; k <= 250; k++) {
            ASSERT_EQ(inserisci(t, k), fatto);
        }
        // Removes 1, 4, 7 and so on to 250, 84 values, which leaves 166. The table is thus
        // destroyed with pieno slots, lapidi and vuoto slots together.
        for (int k = 1; k <= 250; k += 3) {
            ASSERT_TRUE(t.canc(Contato(k, "")));
        }
        EXPECT_EQ(Contato::vivi(), 166);
    }
    // Read after the inner block has destroyed the table: a leaked value would leave the count
    // above 0, one destroyed twice would push it below.
    EXPECT_EQ(Contato::vivi(), 0);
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

// Every member that calls T or the key, failed at each of its calls in
// turn: whatever fails, every slot and the count stay as they were, and
// the argument too. Three values share one hash (slots 43, 44 and 45 of
// 100, by lineare), so that each member compares several; the calls of
// each kind are counted.
struct Fallibile : Caso {
    Membro membro;
    Guasto guasto;
    int chiave;
    // What the member returns once nothing is set to fail; for ins, true stands for fatto.
    bool esito;
    // How many calls of that kind one complete run makes, and so how many failures come before the
    // run that succeeds. It is 0 when the member never makes such a call.
    int chiamate;
};

class ApertaFallibile : public ConContati, public ::testing::WithParamInterface<Fallibile> {};

TEST_P(ApertaFallibile, UnFallimentoLasciaTabellaEArgomentoComErano) {
    const Fallibile& f = GetParam();
    ChiaveFallibile ch;
    TabellaAperta<Contato> t(100, ch, lineare);
    for (int k = 1; k <= 3; k++) {
        inserisci(t, k);
    }
    const Foto prima = foto(t);
    Contato c(f.chiave, "argomento");
    bool esito = false;
    const int fallimenti = fallisciOgniVolta(
        contatoreDel(f.guasto, ch),
        [&] {
            // ins returns an Inserimento and the other two a bool, so its result is reduced to
            // whether the value was stored.
            esito = f.membro == Membro::ins     ? t.ins(c) == fatto
                    : f.membro == Membro::cerca ? t.cerca(c)
                                                : t.canc(c);
        },
        [&](int n) {
            EXPECT_EQ(t.n(), 3u) << "failure " << n;
            EXPECT_EQ(foto(t), prima) << "failure " << n;
            // The argument is checked too because ins and cerca write into it when they find a
            // match; a failure there must not leave it half changed.
            EXPECT_EQ(c, Contato(f.chiave, "argomento")) << "failure " << n;
        });
    EXPECT_EQ(fallimenti, f.chiamate);
    EXPECT_EQ(esito, f.esito);
    const bool aggiunto = f.membro == Membro::ins && f.esito;
    const bool tolto = f.membro == Membro::canc && f.esito;
    EXPECT_EQ(t.n(), 3u + aggiunto - tolto);
    // Four are the three stored values and the argument c, which is still in scope.
    EXPECT_EQ(Contato::vivi(), 4 + aggiunto - tolto);
}

constexpr Membro ins = Membro::ins, cerca = Membro::cerca, canc = Membro::canc;
constexpr Guasto copia = Guasto::copia, hash = Guasto::hash, confronto = Guasto::confronto;

// The counts follow from keys 1, 2 and 3 lying in that order along the probes. Key 2 matches at
// the second comparison; 4 and 9 are compared with all three before a vuoto slot ends the search.
// A match in ins or cerca gives 2 under copia, since the move into the argument counts as well as
// the copy. canc hands nothing back, so its count there is 0.
INSTANTIATE_TEST_SUITE_P(OgniChiamata, ApertaFallibile,
                         ::testing::Values(Fallibile{{"InsNuovo_Copia"}, ins, copia, 4, true, 1},
                                           Fallibile{{"InsNuovo_Hash"}, ins, hash, 4, true, 1},
                                           Fallibile{{"InsNuovo_Confronto"}, ins, confronto, 4, true, 3},
                                           Fallibile{{"InsDuplicato_Copia"}, ins, copia, 2, false, 2},
                                           Fallibile{{"InsDuplicato_Hash"}, ins, hash, 2, false, 1},
                                           Fallibile{{"InsDuplicato_Confronto"}, ins, confronto, 2, false, 2},
                                           Fallibile{{"CercaTrovato_Copia"}, cerca, copia, 2, true, 2},
                                           Fallibile{{"CercaTrovato_Hash"}, cerca, hash, 2, true, 1},
                                           Fallibile{{"CercaTrovato_Confronto"}, cerca, confronto, 2, true, 2},
                                           Fallibile{{"CercaMancato_Copia"}, cerca, copia, 9, false, 0},
                                           Fallibile{{"CercaMancato_Hash"}, cerca, hash, 9, false, 1},
                                           Fallibile{{"CercaMancato_Confronto"}, cerca, confronto, 9, false, 3},
                                           Fallibile{{"CancTrovato_Copia"}, canc, copia, 2, true, 0},
                                           Fallibile{{"CancTrovato_Hash"}, canc, hash, 2, true, 1},
                                           Fallibile{{"CancTrovato_Confronto"}, canc, confronto, 2, true, 2},
                                           Fallibile{{"CancMancato_Copia"}, canc, copia, 9, false, 0},
                                           Fallibile{{"CancMancato_Hash"}, canc, hash, 9, false, 1},
                                           Fallibile{{"CancMancato_Confronto"}, canc, confronto, 9, false, 3}),
                         NomeDelCaso());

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

// Checked while compiling, so a copy or move added to the class breaks the build. The last line
// covers copy assignment as well, since an operator taking a const reference would also accept a
// temporary.
static_assert(!std::is_copy_constructible_v<TabellaAperta<int>>);
static_assert(!std::is_move_constructible_v<TabellaAperta<int>>);
static_assert(!std::is_move_assignable_v<TabellaAperta<int>>);

// GoogleTest runs suites whose names end in DeathTest before the others, because these tests start
// child processes.
TEST(TabellaApertaDeathTest, UnNumeroDiPostiFuoriRangeFermaIlProgramma) {
    ChiaveValore ch;
    // Zero is under the upper limit, so a different check stops it, hence the different text.
    EXPECT_DEATH(TabellaAperta<card>(0, ch, lineare), "iMx>=iMn");
    // The cast comes before the addition, since INT_MAX + 1 would overflow as an int. The
    // backslashes make the parentheses literal, as the expected text is a regular expression.
    EXPECT_DEATH(TabellaAperta<card>(static_cast<card>(INT_MAX) + 1, ch, lineare),
                 "p <= static_cast<card>\\(INT_MAX\\)");
    EXPECT_DEATH(TabellaAperta<card>(UINT64_MAX, ch, doppia), "p <= static_cast<card>\\(INT_MAX\\)");
}

TEST(TabellaApertaDeathTest, IlValoreDiUnPostoNonPienoFermaIlProgramma) {
    ChiaveValore ch;
    // A new table has only vuoto slots, so slot 1 is a valid number with no value to return.
    TabellaAperta<card> t(3, ch, lineare);
    EXPECT_DEATH(t.valore(1), "StatoPosto::pieno");
}

}  // namespace
