// A libFuzzer fuzzer of the containers' operations. The first byte of an
// input picks a container (modulo 8: 0 to 3 the program's, 4 to 7
// TabellaAperta), and the bytes after it choose a sequence of its
// operations (the models in tests/support), each step checked against a standard container.
// A disagreement, or an element left alive at the end, aborts; so do the
// sanitizers on a bad access or a leak.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ModelloAperta.h"
#include "ModelloLista.h"
#include "ModelloTabella.h"
#include "ModelloVettore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    if (n == 0) {
        return 0;
    }
    modelli::Scelte s(dati + 1, n - 1);
    std::string esito;
    switch (dati[0] % 8) {
        case 0:
            esito = modelli::modelloLista(s);
            break;
        case 1:
            esito = modelli::modelloTabella(s, false);
            break;
        case 2:
            esito = modelli::modelloTabella(s, true);
            break;
        case 3:
            esito = modelli::modelloVettore(s);
            break;
        default:
            // 4 to 7: TabellaAperta, its probe sequence and its key picked
            // by the next two bytes.
            esito = modelli::modelloAperta(s, static_cast<Scansione>(s.tra(3)), s.tra(2) == 1);
            break;
    }
    if (!esito.empty() || Contato::vivi() != 0) {
        static_cast<void>(std::fprintf(stderr, "%s (%d elements alive)\n", esito.c_str(), Contato::vivi()));
        std::abort();
    }
    Contato::azzera();
    return 0;
}
