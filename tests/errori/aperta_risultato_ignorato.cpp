// first error: ignoring return value of
// The update that looks natural: on a hit, the count goes up and the value
// goes in again. But ins refuses a key that is stored already, and hands
// the stored value back, so the count would stay as it was; ins's result,
// left unused, says so as the program compiles (an error here, as under
// -Werror=unused-result).
#pragma GCC diagnostic error "-Wunused-result"
#include "contenitori.h"

#include <string>

struct Parola {
    std::string testo;
    int volte;
};

class ChiaveParola : public ChiaveHash<Parola> {
public:
    card hash(const Parola& p) override { return p.testo.size(); }
    bool equivalenti(const Parola& a, const Parola& b) override { return a.testo == b.testo; }
};

int main() {
    ChiaveParola chiave;
    TabellaAperta<Parola> t(16, chiave, Scansione::lineare);
    Parola p{"ciao", 1};
    if (t.cerca(p)) {
        p.volte++;
        t.ins(p);
    }
    return p.volte;
}
