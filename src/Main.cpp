// schedario: reads four employee records at the keyboard, keeps them in a
// hash table keyed by name, and looks one name up.
#include "Dipendente.h"

#include <iostream>
#include <limits>
#include <string>

#include "TabellaHash.h"

// Hash of a string: the sum of its bytes, each taken as a signed 8-bit
// number, reduced modulo the largest 64-bit signed value at every step.
// The string is taken by value: the hash works on its own copy.
// cppcheck-suppress passedByValue
card string2hash(const std::string s) {  // NOLINT(performance-unnecessary-value-param)
    const card nMax = static_cast<card>(std::numeric_limits<std::int64_t>::max());
    card C = 0;
    for (const char c : s) {
        // The byte as a signed 8-bit number, whatever the signedness of
        // plain char: 0x80 to 0xFF count as -128 to -1.
        int byte = static_cast<unsigned char>(c);
        if (byte > 127) {
            byte -= 256;
        }
        // A negative byte wraps the unsigned sum, as 64-bit arithmetic does.
        C = (C + static_cast<card>(static_cast<std::int64_t>(byte))) % nMax;
    }
    return C;
}

// Employees are keyed by name alone, compared byte for byte.
class HashDipN : public ChiaveHash<Dipendente> {
public:
    card hash(const Dipendente& d) override { return string2hash(d.nome); }
    bool equivalenti(const Dipendente& d1, const Dipendente& d2) override { return d1.nome == d2.nome; }
};

// What --help prints.
const char* const aiuto =
    "Uso: schedario [--help | --version]\n"
    "\n"
    "Chiede quattro schede di dipendenti (codice, nome, eta, salario), le tiene\n"
    "in una tabella hash per nome, poi chiede un nome e ne stampa la scheda.\n"
    "Legge lo standard input e scrive sullo standard output.\n"
    "\n"
    "  --help     mostra questo aiuto ed esce\n"
    "  --version  mostra la versione ed esce\n";

// The exit status once everything has been written: 0, or 1 with a line
// on standard error when standard output could not be written (a full
// disk, a closed descriptor), so that lost output is never reported as
// success. A failed write leaves the stream failed, so checking once at the
// end catches a failure at any point of the run.
int esito() {
    std::cout.flush();
    if (std::cout) {
        return 0;
    }
    std::cerr << "schedario: impossibile scrivere sullo standard output\n";
    return 1;
}

// A command line with arguments: --help or --version alone is answered;
// anything else is refused with status 2, and the dialogue never starts.
int rispondiAgliArgomenti(int argc, char* argv[]) {
    const std::string primo = argv[1];
    const bool opzione = primo == "--help" || primo == "--version";
    if (argc == 2 && opzione) {
        std::cout << (primo == "--help" ? aiuto : "schedario " SCHEDARIO_VERSIONE "\n");
        return esito();
    }
    std::cerr << "schedario: argomento non riconosciuto: '" << (opzione ? argv[2] : argv[1])
              << "' (schedario --help ne mostra l'uso)\n";
    return 2;
}

int main(int argc, char* argv[]) {
    if (argc > 1) {
        return rispondiAgliArgomenti(argc, argv);
    }
    HashDipN hdNome;
    TabellaHash<Dipendente> tabDip1(100, hdNome);

    // One record serves every iteration: after a code of 0 it still holds
    // the previous record, and after a refused duplicate the stored one.
    Dipendente d1;
    for (int i = 1; i <= 4; i++) {
        std::cin >> d1;
        // A name already stored is refused silently.
        tabDip1.ins(d1);
    }

    Dipendente daCercare;
    std::cout << std::endl << "Nome del dipendente da cercare:" << std::endl;
    // The word is read whole and searched for exactly as typed. When no
    // word could be read, nothing was asked for, and nothing is found.
    if (std::cin >> daCercare.nome && tabDip1.cerca(daCercare)) {
        std::cout << "Scheda del dipendente cercato:" << std::endl;
        std::cout << daCercare;
    } else {
        std::cout << "Non trovato!!!" << std::endl;
    }
    return esito();
}
