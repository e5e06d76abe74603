// Counting words: the table maps each word to an index into a vector of
// counts. A count is then changed in the vector, in place, where a count
// kept in the table would take canc and ins for every word seen again,
// since cerca hands back a copy. One ins does the whole work: it stores a
// new word with the next free index, and for a word stored already it
// refuses and hands back the stored value, index included.
//
// The text comes on standard input; a word is a run of letters, in lower
// case.
#include <schedario/contenitori.h>

#include <cctype>
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

class Parola {
public:
    std::string testo;
    std::size_t indice = 0;
};

class ChiaveParola : public ChiaveHash<Parola> {
public:
    card hash(const Parola& p) override {
        card h = 0;
        for (const char c : p.testo) {
            h = h * 31 + static_cast<unsigned char>(c);
        }
        return h;
    }
    bool equivalenti(const Parola& a, const Parola& b) override { return a.testo == b.testo; }
};

// The next word of in into parola; false at the end of the text.
bool prossima(std::istream& in, std::string& parola) {
    parola.clear();
    char c;
    while (in.get(c)) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            parola += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!parola.empty()) {
            return true;
        }
    }
    return !parola.empty();
}

int main() {
    ChiaveParola chiave;
    TabellaHash<Parola> indici(64, chiave);
    std::vector<std::string> parole;  // each word once, in the order first seen
    std::vector<int> conteggi;        // conteggi[i] counts parole[i]
    std::size_t lette = 0;

    Parola p;
    while (prossima(std::cin, p.testo)) {
        p.indice = conteggi.size();
        if (indici.ins(p)) {
            parole.push_back(p.testo);
            conteggi.push_back(1);
        } else {
            conteggi[p.indice]++;
        }
        lette++;
    }

    std::cout << lette << " parole, " << indici.n() << " diverse; piu' di una volta:\n";
    for (std::size_t i = 0; i < parole.size(); i++) {
        if (conteggi[i] > 1) {
            std::cout << parole[i] << " " << conteggi[i] << "\n";
        }
    }
    return 0;
}
