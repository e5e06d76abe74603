// schedario: reads four employee records at the keyboard, keeps them in a
// hash table keyed by name, and looks one name up.
#include "Dipendente.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>
#include <utility>

#include "TabellaHash.h"

// The modulus of string2hash: the largest 64-bit signed value.
constexpr card nMax = static_cast<card>(std::numeric_limits<std::int64_t>::max());

// One step of string2hash: C, below nMax, plus the byte b taken as a signed
// 8-bit number, reduced modulo nMax, without a division.
// - A byte from 0 to 0x7F adds to C; the sum is below 2 nMax, so its
//   remainder takes one subtraction at most.
// - A byte from 0x80 counts as -d, for d from 1 to 128. When C >= d, the
//   unsigned sum wraps round to C - d. Otherwise it stands at 2^64 - d + C,
//   which is 2 nMax + 2 + C - d, and its remainder is 2 + C - d, or that
//   plus nMax when it is negative.
inline card passoDelHash(card C, unsigned char b) {
    if (b < 0x80) {
        C += b;
        return C >= nMax ? C - nMax : C;
    }
    const card d = 256u - b;
    if (C >= d) {
        return C - d;
    }
    return C + 2 >= d ? C + 2 - d : C + 2 + nMax - d;
}

// The sum of the eight bytes of w, all below 0x80: first four sums of two
// bytes, each below 0x100, in the four 16-bit lanes, then the four lanes
// added into the top lane by one multiplication, with no carry between
// lanes since the total is below 0x400.
inline card sommaDellaParola(std::uint64_t w) {
    const std::uint64_t pari = 0x00FF00FF00FF00FFu;
    w = (w & pari) + ((w >> 8) & pari);
    return (w * 0x0001000100010001u) >> 48;
}

// string2hash of s, read where it stands.
//
// Bytes below 0x80 only add, so for a run of them the remainder at every
// step comes to the remainder of the run's sum, taken once. The string
// goes by words of eight bytes: a word with no high byte is summed at
// once, any other one byte by byte, and so are the last bytes.
card sommaDeiByte(const std::string& s) {
    const std::size_t n = s.size();
    card C = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, s.data() + i, 8);
        if ((w & 0x8080808080808080u) == 0) {
            // At most 8 * 127 added to a value below nMax: below 2 nMax.
            C += sommaDellaParola(w);
            if (C >= nMax) {
                C -= nMax;
            }
        } else {
            for (std::size_t k = i; k < i + 8; k++) {
                C = passoDelHash(C, static_cast<unsigned char>(s[k]));
            }
        }
    }
    for (; i < n; i++) {
        C = passoDelHash(C, static_cast<unsigned char>(s[i]));
    }
    return C;
}

// Hash of a string: the sum of its bytes, each taken as a signed 8-bit
// number, reduced modulo nMax at every step. The string is taken by value:
// the hash works on its own copy.
// cppcheck-suppress passedByValue
card string2hash(const std::string s) {  // NOLINT(performance-unnecessary-value-param)
    return sommaDeiByte(s);
}

// Employees are keyed by name alone, compared byte for byte. The hash is
// string2hash of the name, read in place: a copy of the name to hash would
// change nothing but the cost.
class HashDipN : public ChiaveHash<Dipendente> {
public:
    card hash(const Dipendente& d) override { return sommaDeiByte(d.nome); }
    bool equivalenti(const Dipendente& d1, const Dipendente& d2) override { return d1.nome == d2.nome; }
};

// The program's fixed sizes: the cells of the table, and the records read.
const card celleDellaTabella = 100;
const int schedeDaLeggere = 4;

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

    // One record serves every iteration: after a code of 0 it still holds
    // the previous record, and after a refused duplicate the stored one.
    Dipendente d1;
    for (int i = 1; i <= schedeDaLeggere; i++) {
        std::cin >> d1;
        // A name already stored is refused silently.
        tabDip1.ins(d1);
    }

    Dipendente daCercare;
    std::cout << std::endl << "Nome del dipendente da cercare:" << std::endl;
    // The word is read whole into buff and searched for exactly as typed;
    // when no word could be read, nothing is searched for. buff starts with
    // the storage of d1's name, which is done with: reading a name keeps the
    // room that the longest one took, so a long word is read into room that
    // is there already, rather than growing a string of its own.
    std::string buff = std::move(d1.nome);
    const bool letta = static_cast<bool>(std::cin >> buff);
    if (letta) {
        daCercare.nome = std::move(buff);
    }
    if (letta && tabDip1.cerca(daCercare)) {
        std::cout << "Scheda del dipendente cercato:" << std::endl;
        std::cout << daCercare;
    } else {
        std::cout << "Non trovato!!!" << std::endl;
    }
    return esito();
}
