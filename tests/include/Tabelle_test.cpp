// The contract that the two tables share, written once and run on each:
// TabellaHash, and TabellaAperta by each probing. What ins, cerca and canc
// do with a value, what they leave when a call of theirs fails, and that
// every value a table holds is destroyed once.
#include <climits>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

typedef std::uint64_t card;

#include "TabellaAperta.h"
#include "TabellaHash.h"

#include <gtest/gtest.h>

#include "ConContati.h"
#include "ModelloTabella.h"

namespace {

using namespace modelli;

// Each table as the contract reaches it: built from a number of cells and
// a key, with metti, its ins as the contract reads it (true when it
// stored), and foto, what every cell or slot holds, in order.
class Catene : public TabellaHash<Contato> {
public:
    Catene(card p, ChiaveHash<Contato>& k) : TabellaHash<Contato>(p, k) {}
    bool metti(Contato& c) { return ins(c); }
    std::vector<std::string> foto() const {
        std::vector<std::string> f;
        for (int i = 1; i <= static_cast<int>(nCelle()); i++) {
            std::string cella;
            for (const Contato& c : valoriDellaCella<Contato>(*this, i)) {
                cella += std::to_string(c.chiave) + ":" + c.dato + " ";
            }
            f.push_back(cella);
        }
        return f;
    }
};

template <Scansione S>
class Aperta : public TabellaAperta<Contato> {
public:
    Aperta(card p, ChiaveHash<Contato>& k) : TabellaAperta<Contato>(p, k, S) {}
    bool metti(Contato& c) { return ins(c) == Inserimento::fatto; }
    std::vector<std::string> foto() const {
        std::vector<std::string> f;
        for (int i = 1; i <= static_cast<int>(nCelle()); i++) {
            const StatoPosto s = stato(i);
            f.push_back(s == StatoPosto::vuoto    ? "."
                        : s == StatoPosto::lapide ? "x"
                                                  : std::to_string(valore(i).chiave) + ":" + valore(i).dato);
        }
        return f;
    }
};

// Each table's name, as its assertions name it.
template <class Tabella>
const char* nomeDi();
template <>
const char* nomeDi<Catene>() {
    return "TabellaHash";
}
template <>
const char* nomeDi<Aperta<Scansione::lineare>>() {
    return "TabellaAperta";
}
template <>
const char* nomeDi<Aperta<Scansione::quadratica>>() {
    return "TabellaAperta";
}
template <>
const char* nomeDi<Aperta<Scansione::doppia>>() {
    return "TabellaAperta";
}

template <class Tabella>
class Contratto : public ConContati {
protected:
    // Stores "dato" followed by k under every key k from 1 to quanti.
    static void riempi(Tabella& t, int quanti) {
        for (int k = 1; k <= quanti; k++) {
            Contato c(k, "dato" + std::to_string(k));
            ASSERT_TRUE(t.metti(c)) << "key " << k;
        }
    }
};

TYPED_TEST_SUITE_P(Contratto);

TYPED_TEST_P(Contratto, UnDuplicatoERifiutatoERestituisceIlValoreSalvato) {
    ChiaveDiContato ch;
    TypeParam t(100, ch);
    Contato primo(7, "primo");
    ASSERT_TRUE(t.metti(primo));
    const std::vector<std::string> prima = t.foto();
    Contato secondo(7, "secondo");
    EXPECT_FALSE(t.metti(secondo));
    EXPECT_EQ(secondo.dato, "primo") << "the argument comes back holding the stored value";
    EXPECT_EQ(t.n(), 1u);
    EXPECT_EQ(t.foto(), prima);
}

TYPED_TEST_P(Contratto, ChiaviDiverseConUnHashSonoTrovateTutte) {
    ChiaveCollidente ch;
    TypeParam t(100, ch);
    this->riempi(t, 3);
    EXPECT_EQ(t.n(), 3u);
    const std::vector<std::string> prima = t.foto();
    for (int k = 3; k >= 1; k--) {
        Contato cercato(k, "");
        ASSERT_TRUE(t.cerca(cercato)) << "key " << k;
        EXPECT_EQ(cercato.dato, "dato" + std::to_string(k));
    }
    EXPECT_EQ(t.foto(), prima) << "a search changes no stored value";
}

TYPED_TEST_P(Contratto, UnaRicercaMancataLasciaIntattoLArgomento) {
    ChiaveCollidente ch;
    TypeParam t(100, ch);
    Contato cercato(9, "intatto");
    EXPECT_FALSE(t.cerca(cercato)) << "empty table";
    EXPECT_EQ(cercato, Contato(9, "intatto"));
    this->riempi(t, 2);
    EXPECT_FALSE(t.cerca(cercato)) << "values of the same hash, none equivalent";
    EXPECT_EQ(cercato, Contato(9, "intatto"));
}

TYPED_TEST_P(Contratto, CancToglieProprioIlValoreEquivalente) {
    ChiaveCollidente ch;
    TypeParam t(100, ch);
    this->riempi(t, 3);
    EXPECT_TRUE(t.canc(Contato(2, "")));
    EXPECT_EQ(t.n(), 2u);
    EXPECT_EQ(Contato::vivi(), 2);
    EXPECT_FALSE(t.canc(Contato(2, ""))) << "removed already";
    for (int k = 1; k <= 3; k++) {
        Contato c(k, "");
        EXPECT_EQ(t.cerca(c), k != 2) << "key " << k;
    }
    Contato due(2, "di nuovo");
    EXPECT_TRUE(t.metti(due)) << "a removed key goes in again";
    EXPECT_EQ(t.n(), 3u);
}

TYPED_TEST_P(Contratto, SvuotaLasciaUnaTabellaVuotaEUsabile) {
    ChiaveDiContato ch;
    TypeParam t(40, ch);
    this->riempi(t, 25);
    ASSERT_TRUE(t.canc(Contato(5, "")));
    t.svuota();
    EXPECT_EQ(t.n(), 0u);
    EXPECT_EQ(Contato::vivi(), 0);
    EXPECT_EQ(t.foto(), TypeParam(40, ch).foto());
    Contato c(3, "di nuovo");
    EXPECT_TRUE(t.metti(c));
    EXPECT_EQ(t.n(), 1u);
}

TYPED_TEST_P(Contratto, DistruggereLaTabellaLiberaOgniValoreUnaVolta) {
    ChiaveDiContato ch;
    {
        TypeParam t(300, ch);
        this->riempi(t, 250);
        for (int k = 1; k <= 250; k += 3) {
            ASSERT_TRUE(t.canc(Contato(k, "")));
        }
        for (int k = 2; k <= 250; k += 7) {
            Contato c(k, "");
            EXPECT_EQ(t.cerca(c), k % 3 != 1) << "key " << k;
        }
        EXPECT_EQ(Contato::vivi(), 166);
    }
    EXPECT_EQ(Contato::vivi(), 0);
}

// One key object serves two tables at once: the table keeps nothing in it,
// so what one table holds is unknown to the other.
TYPED_TEST_P(Contratto, DueTabelleCondividonoUnaChiave) {
    ChiaveDiContato ch;
    TypeParam a(10, ch);
    TypeParam b(7, ch);
    Contato uno(1, "in a");
    ASSERT_TRUE(a.metti(uno));
    Contato unoInB(1, "in b");
    EXPECT_TRUE(b.metti(unoInB)) << "b has no 1 of its own yet";
    Contato cercato(1, "");
    ASSERT_TRUE(a.cerca(cercato));
    EXPECT_EQ(cercato.dato, "in a");
    EXPECT_TRUE(b.canc(Contato(1, "")));
    EXPECT_EQ(a.n(), 1u);
    EXPECT_EQ(b.n(), 0u);
}

// Every member that calls T or the key, failed at each of its calls in
// turn: a copy or a move of T, a hash, a comparison. Whatever fails, the
// table keeps its values, where they were, and its count, and the argument
// is left as it was, since a Contato fails before it changes anything.
// Once nothing is set to fail, the member does its work as usual. Three
// values share one hash, so that each member compares several; the calls
// of each kind that a member makes are those that the reference gives, and
// each of them failed once.
struct Fallibile {
    const char* nome;
    Membro membro;
    Guasto guasto;
    int chiave;
    bool esito;
    int chiamateCatene;  // copies and moves counted alike
    int chiamateAperta;
};

constexpr Membro ins = Membro::ins, cerca = Membro::cerca, canc = Membro::canc;
constexpr Guasto copia = Guasto::copia, hash = Guasto::hash, confronto = Guasto::confronto;

constexpr Fallibile fallibili[] = {
    // ins of a new key: the chain's 3 values each copied as they are
    // compared, and the new one copied, then moved twice into its node;
    // the slots' values are compared in place, and the new one copied in.
    {"InsNuovo_Copia", ins, copia, 4, true, 6, 1},
    {"InsNuovo_Hash", ins, hash, 4, true, 2, 1},
    {"InsNuovo_Confronto", ins, confronto, 4, true, 3, 3},
    // ins of key 2: the stored 2 copied, then moved into the argument.
    {"InsDuplicato_Copia", ins, copia, 2, false, 4, 2},
    {"InsDuplicato_Hash", ins, hash, 2, false, 2, 1},
    {"InsDuplicato_Confronto", ins, confronto, 2, false, 2, 2},
    {"CercaTrovato_Copia", cerca, copia, 2, true, 4, 2},
    {"CercaTrovato_Hash", cerca, hash, 2, true, 1, 1},
    {"CercaTrovato_Confronto", cerca, confronto, 2, true, 2, 2},
    {"CercaMancato_Copia", cerca, copia, 9, false, 3, 0},
    {"CercaMancato_Hash", cerca, hash, 9, false, 1, 1},
    {"CercaMancato_Confronto", cerca, confronto, 9, false, 3, 3},
    {"CancTrovato_Copia", canc, copia, 2, true, 2, 0},
    {"CancTrovato_Hash", canc, hash, 2, true, 1, 1},
    {"CancTrovato_Confronto", canc, confronto, 2, true, 2, 2},
    {"CancMancato_Copia", canc, copia, 9, false, 3, 0},
    {"CancMancato_Hash", canc, hash, 9, false, 1, 1},
    {"CancMancato_Confronto", canc, confronto, 9, false, 3, 3},
};

TYPED_TEST_P(Contratto, UnFallimentoLasciaTabellaEArgomentoComErano) {
    const bool catene = std::is_same<TypeParam, Catene>::value;
    for (const Fallibile& f : fallibili) {
        SCOPED_TRACE(f.nome);
        Contato::azzera();
        {
            ChiaveFallibile ch;
            TypeParam t(100, ch);
            this->riempi(t, 3);
            const std::vector<std::string> prima = t.foto();
            Contato c(f.chiave, "argomento");
            bool esito = false;
            const int fallimenti = fallisciOgniVolta(
                contatoreDel(f.guasto, ch),
                [&] {
                    esito = f.membro == ins ? t.metti(c) : f.membro == cerca ? t.cerca(c) : t.canc(c);
                },
                [&](int n) {
                    EXPECT_EQ(t.n(), 3u) << "failure " << n;
                    EXPECT_EQ(t.foto(), prima) << "failure " << n;
                    EXPECT_EQ(c, Contato(f.chiave, "argomento")) << "failure " << n;
                });
            EXPECT_EQ(fallimenti, catene ? f.chiamateCatene : f.chiamateAperta);
            EXPECT_EQ(esito, f.esito);
            const bool aggiunto = f.membro == ins && f.esito;
            const bool tolto = f.membro == canc && f.esito;
            EXPECT_EQ(t.n(), 3u + aggiunto - tolto);
            EXPECT_EQ(Contato::vivi(), 4 + aggiunto - tolto);
        }
        EXPECT_EQ(Contato::vivi(), 0);
    }
}

// Neither copied nor moved: the deleted copy constructor is what a move
// selects, since no move constructor is declared.
TYPED_TEST_P(Contratto, NonSiCopiaNeSiSposta) {
    static_assert(!std::is_copy_constructible<TypeParam>::value, "no copy");
    static_assert(!std::is_move_constructible<TypeParam>::value, "no move");
    static_assert(!std::is_copy_assignable<TypeParam>::value, "no copy assignment");
    static_assert(!std::is_move_assignable<TypeParam>::value, "no move assignment");
}

// A table made in a function comes back from it as the function makes it:
// in C++17 a value returned as it is built is the caller's own, neither
// copied nor moved. A named table returned would need its move, which it
// has not (above).
template <class Tabella>
Tabella fatta(ChiaveHash<Contato>& ch) {
    return Tabella(7, ch);
}

TYPED_TEST_P(Contratto, SiRestituisceComeVieneFatta) {
    ChiaveDiContato ch;
    TypeParam t = fatta<TypeParam>(ch);
    Contato c(1, "uno");
    EXPECT_TRUE(t.metti(c));
    EXPECT_EQ(t.nCelle(), 7u);
    EXPECT_EQ(t.n(), 1u);
}

// A count of 0 cells, or one past INT_MAX, stops the program, with a
// message that names the table.
TYPED_TEST_P(Contratto, UnNumeroDiCelleFuoriRangeFermaIlProgramma) {
    ChiaveDiContato ch;
    const std::string nome = nomeDi<TypeParam>();
    // The function that asserts is the table's own: the file alone, or a
    // Vettore of the table's slots, would name it too.
    const std::string membro = nome + "<.*>::[a-zA-Z]+\\(.*Assertion .";
    EXPECT_DEATH(TypeParam(0, ch), membro + "iMx>=iMn");
    EXPECT_DEATH(TypeParam(static_cast<card>(INT_MAX) + 1, ch), membro + "p <= static_cast<card>\\(INT_MAX\\)");
    EXPECT_DEATH(TypeParam(UINT64_MAX, ch), membro + "p <= static_cast<card>\\(INT_MAX\\)");
}

REGISTER_TYPED_TEST_SUITE_P(Contratto, UnDuplicatoERifiutatoERestituisceIlValoreSalvato,
                            ChiaviDiverseConUnHashSonoTrovateTutte, UnaRicercaMancataLasciaIntattoLArgomento,
                            CancToglieProprioIlValoreEquivalente, SvuotaLasciaUnaTabellaVuotaEUsabile,
                            DistruggereLaTabellaLiberaOgniValoreUnaVolta, DueTabelleCondividonoUnaChiave,
                            UnFallimentoLasciaTabellaEArgomentoComErano, NonSiCopiaNeSiSposta,
                            SiRestituisceComeVieneFatta, UnNumeroDiCelleFuoriRangeFermaIlProgramma);

// The names of the instances in the tests' own names.
struct NomeDellaTabella {
    template <class T>
    static std::string GetName(int /*i*/) {
        return std::is_same<T, Catene>::value                         ? "catene"
               : std::is_same<T, Aperta<Scansione::lineare>>::value    ? "lineare"
               : std::is_same<T, Aperta<Scansione::quadratica>>::value ? "quadratica"
                                                                       : "doppia";
    }
};

using Tabelle =
    ::testing::Types<Catene, Aperta<Scansione::lineare>, Aperta<Scansione::quadratica>, Aperta<Scansione::doppia>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Ogni, Contratto, Tabelle, NomeDellaTabella);

}  // namespace
