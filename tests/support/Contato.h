// Contato: an element type that counts its constructions and destructions,
// so a test can prove that a container destroys every element it made
// exactly once: no leak, no double destruction.
#ifndef CONTATO_H
#define CONTATO_H

#include <string>
#include <utility>

#include <gtest/gtest.h>

struct Contato {
    static inline int costruiti = 0;
    static inline int distrutti = 0;

    int chiave = 0;
    std::string dato;

    Contato() { costruiti++; }
    Contato(int c, std::string d) : chiave(c), dato(std::move(d)) { costruiti++; }
    Contato(const Contato& c) : chiave(c.chiave), dato(c.dato) { costruiti++; }
    Contato& operator=(const Contato&) = default;
    ~Contato() { distrutti++; }

    bool operator==(const Contato& c) const { return chiave == c.chiave && dato == c.dato; }

    static int vivi() { return costruiti - distrutti; }
};

// A fixture that starts each test with the counters at zero and requires,
// at its end, one destruction for every construction.
class ConContati : public ::testing::Test {
protected:
    void SetUp() override {
        Contato::costruiti = 0;
        Contato::distrutti = 0;
    }
    void TearDown() override {
        EXPECT_EQ(Contato::costruiti, Contato::distrutti) << "elements leaked or destroyed twice";
    }
};

#endif
