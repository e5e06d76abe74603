#include <climits>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

typedef std::uint64_t card;

#include "TabellaHash.h"

#include <gtest/gtest.h>

#include "Caso.h"
#include "ConContati.h"
#include "ModelloTabella.h"

namespace {

using namespace modelli;

// Each value is its own hash, so a test chooses the cell directly.
class ChiaveValore : public ChiaveHash<card> {
public:
    card hash(const card& v) override { return v; }
    bool equivalenti(const card& a, const card& b) override { return a == b; }
};

std::vector<std::string> dati(const std::vector<Contato>& v) {
    std::vector<std::string> d;
    d.reserve(v.size());
    for (const Contato& c : v) {
        d.push_back(c.dato);
    }
    return d;
}

// Stores "dato" followed by k under every key k from 1 to quanti.
void riempi(TabellaHash<Contato>& t, int quanti) {
    for (int k = 1; k <= quanti; k++) {
        Contato c(k, "dato" + std::to_string(k));
        ASSERT_TRUE(t.ins(c));
    }
}

struct Cella {
    card hash;
    int cella;
};

void PrintTo(const Cella& c, std::ostream* os) { *os << "hash " << c.hash << ", cell " << c.cella; }

class TabellaCella : public ::testing::TestWithParam<Cella> {};

TEST_P(TabellaCella, IlValoreFinisceNellaSuaCella) {
    ChiaveValore ch;
    TabellaHash<card> t(100, ch);
    card v = GetParam().hash;
    EXPECT_EQ(t.cella(v), GetParam().cella);
    ASSERT_TRUE(t.ins(v));
    EXPECT_EQ(valoriDellaCella(t, GetParam().cella), std::vector<card>{GetParam().hash});
    EXPECT_TRUE(t.cerca(v));
}

INSTANTIATE_TEST_SUITE_P(Cento, TabellaCella,
                         ::testing::Values(Cella{0, 1}, Cella{99, 100}, Cella{100, 1}, Cella{199, 100},
                                           Cella{UINT64_MAX, 16}));

TEST(TabellaHash, NCelleEIlNumeroDatoAllaCostruzione) {
    ChiaveValore ch;
    TabellaHash<card> cento(100, ch);
    EXPECT_EQ(cento.nCelle(), 100u);
    TabellaHash<card> una(1, ch);
    card v = 12345;
    EXPECT_EQ(una.cella(v), 1);
    ASSERT_TRUE(una.ins(v));
    EXPECT_EQ(valoriDellaCella(una, 1), std::vector<card>{12345});
}

using TabellaContato = ConContati;

// Removing the tail of a chain moves the tail: the next append lands after
// the new one.
TEST_F(TabellaContato, UnAccodamentoDopoLaCodaTolta) {
    ChiaveCollidente ch;
    TabellaHash<Contato> t(100, ch);
    riempi(t, 3);
    EXPECT_TRUE(t.canc(Contato(2, "")));
    EXPECT_TRUE(t.canc(Contato(3, "")));
    Contato nuovo(4, "dato4");
    ASSERT_TRUE(t.ins(nuovo));
    EXPECT_EQ(dati(valoriDellaCella(t, 43)), (std::vector<std::string>{"dato1", "dato4"}));
}

// Counts the calls the table makes to its key.
class ChiaveContante : public ChiaveCollidente {
public:
    card hash(const Contato& c) override {
        hashes++;
        return ChiaveCollidente::hash(c);
    }
    bool equivalenti(const Contato& a, const Contato& b) override {
        confronti++;
        cercate.push_back(b.chiave);
        return ChiaveCollidente::equivalenti(a, b);
    }
    int hashes = 0;
    int confronti = 0;
    std::vector<int> cercate;  // the second argument of every comparison
};

// What each step costs, all keys in one chain, as the containers' reference
// gives it:
// - ins hashes twice, once for the cell and once in cerca; cerca and canc
//   hash once;
// - each compares with the chain's values until one is equivalent, the
//   stored value first and the one given second;
// - each copies every stored value it compares; cerca copies the match
//   once more into its argument, and ins copies the value that it stores.
TEST_F(TabellaContato, LaChiaveVieneChiamataQuantoDice) {
    enum Operazione { ins, cerca, canc };
    struct Passo {
        Operazione op;
        int chiave;
        bool esito;
        int hashes;     // counted from the start
        int confronti;  // counted from the start
        int copie;      // made by this step
    };
    ChiaveContante ch;
    TabellaHash<Contato> t(100, ch);
    for (const Passo& p : {Passo{ins, 1, true, 2, 0, 1}, Passo{ins, 2, true, 4, 1, 2}, Passo{ins, 2, false, 6, 3, 3},
                           Passo{cerca, 1, true, 7, 4, 2}, Passo{ins, 3, true, 9, 6, 3},
                           Passo{cerca, 9, false, 10, 9, 3}, Passo{canc, 2, true, 11, 11, 2}}) {
        Contato c(p.chiave, "");
        ch.cercate.clear();
        Contato::copiati = 0;
        const bool esito = p.op == ins ? t.ins(c) : p.op == cerca ? t.cerca(c) : t.canc(c);
        EXPECT_EQ(esito, p.esito) << "key " << p.chiave;
        EXPECT_EQ(ch.hashes, p.hashes) << "key " << p.chiave;
        EXPECT_EQ(ch.confronti, p.confronti) << "key " << p.chiave;
        EXPECT_EQ(Contato::copiati, p.copie) << "key " << p.chiave;
        for (const int cercata : ch.cercate) {
            EXPECT_EQ(cercata, p.chiave) << "the value given comes second";
        }
    }
}

TEST_F(TabellaContato, UnInserimentoCopiaIlValoreUnaVoltaSola) {
    ChiaveDiContato ch;
    TabellaHash<Contato> t(100, ch);
    Contato c(1, "uno");
    Contato::copiati = 0;
    ASSERT_TRUE(t.ins(c));
    EXPECT_EQ(Contato::copiati, 1) << "into an empty cell, nothing is compared: one copy is stored";
}

// A copy that fails inside ins, at any point (while cerca compares the
// values of the cell, or while the new value is stored), leaves the count
// and every cell as they were.
TEST_F(TabellaContato, UnInserimentoFallitoLasciaLaTabellaComEra) {
    ChiaveCollidente ch;
    TabellaHash<Contato> t(100, ch);
    riempi(t, 3);
    Contato nuovo(4, "dato4");
    for (int n = 1; n <= 6; n++) {
        Contato::falliscaAllaCopia = n;
        EXPECT_THROW(t.ins(nuovo), Fallimento) << "copy " << n;
        Contato::falliscaAllaCopia = 0;
        EXPECT_EQ(t.n(), 3u);
        EXPECT_EQ(dati(valoriDellaCella(t, 43)), (std::vector<std::string>{"dato1", "dato2", "dato3"}));
    }
    EXPECT_EQ(Contato::vivi(), 4);
}

// A node of a stored value stays where it is while other values come and
// go, in its cell and in others: ins adds a node, canc frees only the node
// of the value that it removes. Under AddressSanitizer a read of a freed
// node fails the test.
TEST_F(TabellaContato, UnNodoResisteAInsEACancDiAltriValori) {
    for (bool collidente : {false, true}) {
        ChiaveDiContato perChiave;
        ChiaveCollidente tuttiInUna;
        TabellaHash<Contato> t(10, collidente ? static_cast<ChiaveDiContato&>(tuttiInUna) : perChiave);
        riempi(t, 5);
        Contato tre(3, "");
        const int cella = t.cella(tre);
        const Nodo<Contato>* nodo = cellaDi(t, cella).getTesta();
        while (nodo->getValore().chiave != 3) {
            nodo = nodo->getNextNodo();
        }
        for (int k = 6; k <= 40; k++) {
            Contato c(k, "dato" + std::to_string(k));
            ASSERT_TRUE(t.ins(c));
        }
        for (int k : {1, 2, 4, 5, 13, 23, 33}) {
            ASSERT_TRUE(t.canc(Contato(k, "")));
        }
        EXPECT_EQ(nodo->getValore(), Contato(3, "dato3")) << (collidente ? "one chain" : "by key");
        bool ancoraInCatena = false;
        for (const Nodo<Contato>* p = cellaDi(t, cella).getTesta(); p != nullptr; p = p->getNextNodo()) {
            ancoraInCatena = ancoraInCatena || p == nodo;
        }
        EXPECT_TRUE(ancoraInCatena) << (collidente ? "one chain" : "by key");
    }
}

// Removing during a walk: the next node is taken before canc frees the
// current one, which is the only node canc frees. Every value that the
// walk picks goes, every other stays, in chains of one and in one chain
// of all.
TEST_F(TabellaContato, CancDuranteUnGiroToglieProprioQuelliScelti) {
    for (bool collidente : {false, true}) {
        ChiaveDiContato perChiave;
        ChiaveCollidente tuttiInUna;
        TabellaHash<Contato> t(7, collidente ? static_cast<ChiaveDiContato&>(tuttiInUna) : perChiave);
        riempi(t, 30);
        for (int i = 1; i <= static_cast<int>(t.nCelle()); i++) {
            const Nodo<Contato>* p = cellaDi(t, i).getTesta();
            while (p != nullptr) {
                const Nodo<Contato>* dopo = p->getNextNodo();
                const Contato c = p->getValore();
                if (c.chiave % 3 != 0) {
                    ASSERT_TRUE(t.canc(c));
                }
                p = dopo;
            }
        }
        EXPECT_EQ(t.n(), 10u);
        for (int k = 1; k <= 30; k++) {
            Contato c(k, "");
            EXPECT_EQ(t.cerca(c), k % 3 == 0) << "key " << k << (collidente ? ", one chain" : ", by key");
        }
        EXPECT_EQ(Contato::vivi(), 10);
    }
}

TEST_F(TabellaContato, SequenzeCasualiConcordanoConUnaMappa) {
    for (bool collidente : {false, true}) {
        for (std::uint32_t seme = 1; seme <= 150; seme++) {
            Scelte s(300, seme);
            ASSERT_EQ(modelloTabella(s, collidente), "") << "seed " << seme;
        }
    }
}

// A hash that disagrees with equivalenti is not detected: here 3 and 13
// are equivalent but hash apart. Whether the second is refused as a
// duplicate or stored beside the first depends only on whether the cell
// count happens to send both to one cell.
class ChiaveDiscorde : public ChiaveDiContato {
public:
    bool equivalenti(const Contato& a, const Contato& b) override { return a.chiave % 10 == b.chiave % 10; }
};

struct Discordanza : Caso {
    card celle;
    bool rifiutato;
};

class TabellaDiscorde : public ConContati, public ::testing::WithParamInterface<Discordanza> {};

TEST_P(TabellaDiscorde, UnHashDiscordeNonERilevato) {
    ChiaveDiscorde ch;
    TabellaHash<Contato> t(GetParam().celle, ch);
    Contato tre(3, "tre");
    ASSERT_TRUE(t.ins(tre));
    Contato tredici(13, "tredici");
    EXPECT_EQ(t.ins(tredici), !GetParam().rifiutato);
    EXPECT_EQ(t.n(), GetParam().rifiutato ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Celle, TabellaDiscorde,
                         ::testing::Values(Discordanza{{"dieci_una_cella"}, 10, true},
                                           Discordanza{{"sette_due_celle"}, 7, false}),
                         NomeDelCaso());

// Tables used at once from several threads, one table to a thread and one
// key object for all: the key keeps no state, and the tables share nothing
// else. (card values, since Contato's counters are shared.)
TEST(TabellaHash, TabelleDiverseInThreadDiversi) {
    ChiaveValore ch;
    constexpr int fili = 4;
    std::vector<std::unique_ptr<TabellaHash<card>>> tabelle;
    tabelle.reserve(fili);
    for (int f = 0; f < fili; f++) {
        tabelle.push_back(std::make_unique<TabellaHash<card>>(50, ch));
    }
    std::vector<std::thread> lavori;
    lavori.reserve(fili);
    for (int f = 0; f < fili; f++) {
        lavori.emplace_back([&tabelle, f] {
            TabellaHash<card>& t = *tabelle[static_cast<std::size_t>(f)];
            for (card k = 1; k <= 2000; k++) {
                card v = k * fili + static_cast<card>(f);
                t.ins(v);
            }
            for (card k = 1; k <= 2000; k += 2) {
                t.canc(k * fili + static_cast<card>(f));
            }
        });
    }
    for (std::thread& l : lavori) {
        l.join();
    }
    for (int f = 0; f < fili; f++) {
        TabellaHash<card>& t = *tabelle[static_cast<std::size_t>(f)];
        EXPECT_EQ(t.n(), 1000u) << "thread " << f;
        for (card k = 1; k <= 2000; k++) {
            card v = k * fili + static_cast<card>(f);
            EXPECT_EQ(t.cerca(v), k % 2 == 0) << "thread " << f << ", value " << v;
        }
    }
}

// A key object may be owned, and deleted, through the key class.
class ChiaveConStato : public ChiaveDiContato {
public:
    Contato stato{1, "a member that must be destroyed with the key"};
};

static_assert(std::has_virtual_destructor_v<ChiaveHash<Contato>>);

TEST_F(TabellaContato, UnaChiaveSiDistruggeAttraversoLaClasseBase) {
    std::unique_ptr<ChiaveHash<Contato>> ch = std::make_unique<ChiaveConStato>();
    EXPECT_EQ(Contato::vivi(), 1);
    ch.reset();
    EXPECT_EQ(Contato::vivi(), 0) << "the derived destructor ran";
}

}  // namespace
