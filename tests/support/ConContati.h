// ConContati: a fixture that starts each test with Contato's counters at
// zero and requires, at its end, one destruction for every construction.
#ifndef CONCONTATI_H
#define CONCONTATI_H

#include <gtest/gtest.h>

#include "Contato.h"

class ConContati : public ::testing::Test {
protected:
    void SetUp() override { Contato::azzera(); }
    void TearDown() override {
        EXPECT_EQ(Contato::costruiti, Contato::distrutti) << "elements leaked or destroyed twice";
        Contato::azzera();
    }
};

#endif
