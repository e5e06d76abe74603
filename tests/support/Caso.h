// Caso: the base of the cases of a parameterised test. Its nome names the
// case in test output and, through NomeDelCaso, in the test's own name.
// Without it GoogleTest would print a case as raw bytes, reading its
// padding too.
#ifndef CASO_H
#define CASO_H

#include <ostream>
#include <string>

#include <gtest/gtest.h>

struct Caso {
    const char* nome;

    friend std::ostream& operator<<(std::ostream& os, const Caso& c) { return os << c.nome; }
};

// The name generator of INSTANTIATE_TEST_SUITE_P for cases derived from Caso.
struct NomeDelCaso {
    template <class C>
    std::string operator()(const ::testing::TestParamInfo<C>& i) const {
        return i.param.nome;
    }
};

#endif
