// A libFuzzer fuzzer of the containers' operations. The first byte of an
// input picks a container, and the bytes after it choose a sequence of its
// operations (the models in tests/support), each step checked against a standard container.
// A disagreement, or an element left alive at the end, aborts; so do the
// sanitizers on a bad access or a leak.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ModelloLista.h"
#include "ModelloTabella.h"
#include "ModelloVettore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    if (n == 0) {
        return 0;
    }
    modelli::Scelte s(dati + 1, n - 1);
    std::string esito;
    switch (dati[0] % 4) {
        case 0:
            esito = modelli::modelloLista(s);
            break;
        case 1:
            esito = modelli::modelloTabella(s, false);
            break;
        case 2:
            esito = modelli::modelloTabella(s, true);
            break;
        default:
            esito = modelli::modelloVettore(s);
            break;
    }
    if (!esito.empty() || Contato::vivi() != 0) {
        static_cast<void>(std::fprintf(stderr, "%s (%d elements alive)\n", esito.c_str(), Contato::vivi()));
        std::abort();
    }
    Contato::azzera();
    return 0;
}
