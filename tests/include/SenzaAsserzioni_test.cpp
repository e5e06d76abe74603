// The tables with NDEBUG defined, as a release build of a program of one's
// own defines it: what they do where the reference says that a broken
// precondition is refused all the same. Built with the tests' warnings, and
// -Werror in CI, it also shows that no variable of the headers is left
// unused once their assertions are gone. A program of its own, so that no
// other test meets its instances of the tables.
#define NDEBUG

#include <cstdint>

typedef std::uint64_t card;

#include "TabellaAperta.h"
#include "TabellaHash.h"

#include <gtest/gtest.h>

namespace {

class ChiaveValore : public ChiaveHash<card> {
public:
    card hash(const card& v) override { return v; }
    bool equivalenti(const card& a, const card& b) override { return a == b; }
};

// Refused with false, where the assertion would have stopped the program,
// and the table as it was.
TEST(SenzaAsserzioni, RidimensionareAZeroPostiERifiutato) {
    ChiaveValore ch;
    TabellaAperta<card> t(3, ch, Scansione::lineare);
    card cinque = 5;
    ASSERT_EQ(t.ins(cinque), Inserimento::fatto);
    EXPECT_FALSE(t.ridimensiona(0));
    EXPECT_EQ(t.nCelle(), 3u);
    EXPECT_EQ(t.n(), 1u);
    EXPECT_TRUE(t.cerca(cinque));
}

// Past INT_MAX: 2^32 + 3 slots, which an int would cut to 3, and then a
// rebuild into 3 slots whose walks would run over 2^32 + 3.
TEST(SenzaAsserzioni, UnNumeroDiPostiOltreIntMaxERifiutato) {
    ChiaveValore ch;
    TabellaAperta<card> t(11, ch, Scansione::doppia);
    for (card v = 1; v <= 5; v++) {
        card w = v;
        ASSERT_EQ(t.ins(w), Inserimento::fatto);
    }
    EXPECT_FALSE(t.ridimensiona((card{1} << 32) + 3));
    EXPECT_EQ(t.nCelle(), 11u);
    EXPECT_EQ(t.n(), 5u);
}

// The chained table builds and answers as ever.
TEST(SenzaAsserzioni, LaTabellaACateneFunzionaComeSempre) {
    ChiaveValore ch;
    TabellaHash<card> t(3, ch);
    card sette = 7;
    EXPECT_TRUE(t.ins(sette));
    EXPECT_TRUE(t.cerca(sette));
    EXPECT_EQ(t.cella(sette), 2);
}

}  // namespace
