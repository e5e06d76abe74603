// This example does not compile, on purpose: it shows what the compiler
// says when a key class declares its operations const. ChiaveHash's hash
// and equivalenti are not const, so a const member of the same name is
// another function, which overrides nothing, and the class stays abstract.
// g++ says, among other lines:
//
//   error: '... ChiaveConst::hash(const int&) const' marked 'override', but does not override
//   error: cannot declare variable 'chiave' to be of abstract type 'ChiaveConst'
//
// The signatures that override are exactly:
//
//   card hash(const T& v) override;
//   bool equivalenti(const T& a, const T& b) override;
//
// examples/prova.sh checks that this file fails to compile, with those
// errors.
#include <schedario/contenitori.h>

class ChiaveConst : public ChiaveHash<int> {
public:
    card hash(const int& v) const override { return static_cast<card>(v); }
    bool equivalenti(const int& a, const int& b) const override { return a == b; }
};

int main() {
    ChiaveConst chiave;
    TabellaHash<int> t(10, chiave);
    return 0;
}
