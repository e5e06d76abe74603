#include "Nodo.h"

#include <string>

#include <gtest/gtest.h>

#include "ConContati.h"

namespace {

TEST(Nodo, TieneUnaCopiaDelValoreEIlSuccessivo) {
    Nodo<std::string> ultimo("b");
    EXPECT_EQ(ultimo.getNextNodo(), nullptr);
    Nodo<std::string> primo("a", &ultimo);
    EXPECT_EQ(primo.getNextNodo(), &ultimo);
    EXPECT_EQ(primo.getValore(), "a");

    primo.setValore("c");
    EXPECT_EQ(primo.getValore(), "c");
    primo.setNextNodo(nullptr);
    EXPECT_EQ(primo.getNextNodo(), nullptr);
}

TEST(Nodo, CambiareLaCopiaLettaNonCambiaIlNodo) {
    std::string s = "originale";
    Nodo<std::string> n(s);
    s = "cambiato";
    std::string letto = n.getValore();
    letto[0] = 'X';
    EXPECT_EQ(n.getValore(), "originale");
}

using NodoContato = ConContati;

TEST_F(NodoContato, DistruggereUnNodoNonToccaIlSuccessivo) {
    Nodo<Contato>* dopo = new Nodo<Contato>(Contato(2, "dopo"));
    {
        Nodo<Contato> prima(Contato(1, "prima"), dopo);
        EXPECT_EQ(Contato::vivi(), 2);
    }
    EXPECT_EQ(Contato::vivi(), 1);
    EXPECT_EQ(dopo->getValore().dato, "dopo");
    delete dopo;
}

// A copy of a node has its own value and the same link, which neither owns:
// destroying both leaves the next node alone.
TEST_F(NodoContato, UnaCopiaDelNodoCondivideSoloIlLink) {
    Nodo<Contato> dopo(Contato(2, "dopo"));
    {
        const Nodo<Contato> primo(Contato(1, "primo"), &dopo);
        Nodo<Contato> copia(primo);
        copia.setValore(Contato(3, "copia"));
        EXPECT_EQ(copia.getNextNodo(), &dopo);
        EXPECT_EQ(primo.getValore().dato, "primo");
        EXPECT_EQ(Contato::vivi(), 3);
    }
    EXPECT_EQ(Contato::vivi(), 1);
    EXPECT_EQ(dopo.getValore().dato, "dopo");
}

// The value crosses the interface by copy, once: the node moves the copy it
// was given into the value it keeps.
TEST_F(NodoContato, IlNodoSpostaLaCopiaRicevutaNelValore) {
    const Contato c(1, "uno");
    Contato::copiati = Contato::spostati = 0;
    Nodo<Contato> n(c, nullptr);
    EXPECT_EQ(Contato::copiati, 1);
    EXPECT_EQ(Contato::spostati, 1);
    Nodo<Contato> solo(c);
    EXPECT_EQ(Contato::copiati, 2);
    EXPECT_EQ(Contato::spostati, 2);
    n.setValore(c);
    EXPECT_EQ(Contato::copiati, 3);
    EXPECT_EQ(Contato::spostati, 3);
}

// A copy that fails while a node is built, read or given a new value
// leaves nothing behind (the fixture counts every Contato), and a failed
// setValore keeps the old value, since a Contato fails before it changes.
TEST_F(NodoContato, UnaCopiaFallitaNonLasciaNulla) {
    const Contato c(1, "uno");
    EXPECT_GT(fallisciOgniVolta(Contato::falliscaAllaCopia, [&] { Nodo<Contato> n(c, nullptr); }, [](int) {}), 0);
    Nodo<Contato> n(c);
    EXPECT_GT(fallisciOgniVolta(Contato::falliscaAllaCopia, [&] { static_cast<void>(n.getValore()); }, [](int) {}), 0);
    const Contato nuovo(2, "due");
    EXPECT_GT(fallisciOgniVolta(Contato::falliscaAllaCopia, [&] { n.setValore(nuovo); },
                                [&](int f) { EXPECT_EQ(n.getValore(), c) << "failure " << f; }),
              0);
    EXPECT_EQ(n.getValore(), nuovo);
}

}  // namespace
