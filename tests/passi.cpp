// passi: a run of the dialogue on standard input, told by Cronaca.h, its
// steps written on standard output as the web page's module gives them,
// through the same fields of Schema.h:
//
//   passi [--aperto] [--riassunto] < INPUT
//
// --aperto runs it as on an input still open, which stops where the
// program would wait for more; --riassunto writes the .passi form of
// tests/dialoghi in place of JSON.
#include "Dipendente.h"

#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "TabellaHash.h"
#include "Dialogo.h"
#include "cronaca/Cronaca.h"
#include "cronaca/Schema.h"
#include "Racconto.h"

int main(int argc, char** argv) {
    bool aperto = false;
    bool inBreve = false;
    for (int k = 1; k < argc; k++) {
        if (std::strcmp(argv[k], "--aperto") == 0) {
            aperto = true;
        } else if (std::strcmp(argv[k], "--riassunto") == 0) {
            inBreve = true;
        } else {
            std::cerr << "usage: passi [--aperto] [--riassunto] < INPUT\n";
            return 2;
        }
    }
    const std::string ingresso{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const Corsa c = racconta(ingresso, aperto);
    std::cout << (inBreve ? riassunto(c) : json(c) + "\n");
    return std::cout.flush() ? 0 : 1;
}
