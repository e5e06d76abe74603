// first error: TabellaHash<T>: T must be copy-constructible
// A table of values that can only be moved: the table copies every value
// that goes in or comes out.
#include <memory>

#include "contenitori.h"

class ChiavePuntatore : public ChiaveHash<std::unique_ptr<int>> {
public:
    card hash(const std::unique_ptr<int>& p) override { return static_cast<card>(*p); }
    bool equivalenti(const std::unique_ptr<int>& a, const std::unique_ptr<int>& b) override { return *a == *b; }
};

int main() {
    ChiavePuntatore chiave;
    TabellaHash<std::unique_ptr<int>> t(16, chiave);
    std::unique_ptr<int> p(new int(7));
    return t.ins(p) ? 0 : 1;
}
