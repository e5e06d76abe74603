// schedario: reads four employee records at the keyboard, keeps them in a
// hash table keyed by name, and looks one name up.
#include "Dipendente.h"

#include <iostream>
#include <string>

#include "TabellaHash.h"
#include "Dialogo.h"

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
    // The standard streams need not stay in step with C's stdio, which the
    // program does not use; cin stays tied to cout, so every prompt is
    // flushed before each read.
    std::ios::sync_with_stdio(false);
    if (argc > 1) {
        return rispondiAgliArgomenti(argc, argv);
    }
    HashDipN hdNome;
    TabellaHash<Dipendente> tabDip1(celleDellaTabella, hdNome);

    Dipendente d1;
    NessunoGuarda nessuno;
    leggiSchede(std::cin, tabDip1, d1, nessuno);
    Dipendente daCercare;
    cercaScheda(std::cin, tabDip1, d1, daCercare, nessuno);
    return esito();
}
